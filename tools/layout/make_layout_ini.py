#!/usr/bin/env python3
"""Writes the layout resources ORG.ini and ORG1.ini..ORG3.ini into resources/layout/.

The key names and their order come from layout_keys.txt; this script gives every key its value: the enable
keys, font sizes and colours of each set, and the positions of our window design (1030 x 662 pixels; the
skin painter draws its pictures for the same positions). The files are UTF-8 without a byte-order mark, with
CR LF line ends. Run it from anywhere: python3 tools/layout/make_layout_ini.py
With --check it writes nothing and fails when a committed file differs from what it would write.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "resources" / "layout"

# A control placed here is outside every window and dialog: the layout hides it by position.
HIDDEN = 9000

WHITE = (255, 255, 255)
CYAN = (64, 196, 221)
ORANGE = (249, 100, 1)
BLUE_BORDER = (45, 114, 189)
HIGHLIGHT = (1, 83, 133)
LIST_BACK = (31, 31, 31)
MENU_BACK = (26, 26, 28)
DISABLED_TEXT = (112, 112, 112)

# Page pictures (top-left corners in the window).
P1 = (237, 100)  # 700 x 500 mouse picture
P2 = (187, 96)   # 800 x 374 advanced page
P3 = (185, 96)   # 804 x 378 lighting page
P4 = (186, 96)   # 802 x 376 macro page
P5 = (245, 120)  # 540 x 102 update picture
P6 = (240, 6)    # 720 x 650 fire page

# Where each key label of page 1 sits inside the mouse picture (label number -> top-left corner); the labels
# are 170 x 27. The left column holds the buttons on the left of the mouse, the right column the others.
KEY_LABEL_SLOTS = {
    1: (12, 60), 3: (12, 130), 5: (12, 200), 2: (12, 270), 9: (12, 340), 6: (12, 410),
    7: (518, 60), 4: (518, 130), 8: (518, 200), 10: (518, 270), 11: (518, 340), 12: (518, 410),
}
# Layout key k places the label KEY_LABEL_OF[k - 1].
KEY_LABEL_OF = [1, 4, 7, 2, 5, 8, 3, 6, 9, 10, 11, 12]

ENABLE = {  # key -> (org1, org2, org3)
    "Btn_A2": (1, 1, 1), "Btn_A3": (0, 0, 0), "Btn_A5": (0, 0, 0), "Btn_A4": (1, 1, 1), "Btn_A6": (0, 0, 0),
    "Btn_A7": (1, 1, 1),
    "Btn_B1": (1, 1, 1), "Btn_B2": (1, 1, 1), "Btn_B3": (0, 0, 0), "Btn_B4": (1, 1, 1), "Btn_B5": (0, 0, 1),
    "Btn_B11": (1, 1, 1), "Btn_B12": (0, 0, 1), "Btn_B6": (1, 1, 0), "Btn_B7": (1, 1, 1), "Btn_B8": (0, 1, 1),
    "Btn_B9": (0, 1, 0), "Btn_B10": (0, 0, 1),
    "Key1": (1, 1, 1), "Key2": (1, 1, 1), "Key3": (1, 1, 1), "Key4": (1, 1, 1), "Key5": (1, 1, 1),
    "Key6": (1, 0, 1), "Key7": (1, 1, 0), "Key8": (0, 1, 0), "Key9": (0, 1, 0), "Key10": (0, 1, 0),
    "Key11": (0, 0, 0), "Key12": (0, 0, 0),
    **{f"ComboKey{n}": (0, 0, 0) for n in range(1, 9)},
}

SIZES = {  # key -> (org1, org2, org3)
    "Size_A": (13, 13, 11), "Size_B": (13, 13, 13), "Size_C": (11, 11, 11), "Size_G": (10, 10, 10),
    "Size_D": (9, 9, 6), "Size_E": (9, 9, 9), "Size_F": (9, 9, 9), "Size_I": (11, 11, 12), "Size_J": (9, 9, 9),
    "Size_K": (12, 12, 9), "Size_L": (12, 12, 9), "Size_M": (12, 12, 9),
}


def colours(s):
    """Colour keys (without _R/_G/_B) of set s."""
    accent_text = CYAN if s == 3 else WHITE
    border = BLUE_BORDER if s == 3 else ORANGE
    return {
        "Color_A": accent_text, "Color_B": accent_text, "Color_C": WHITE,
        "Color_G": WHITE, "Color_G_Back": MENU_BACK, "Color_G_Border": border, "Color_G_SF": accent_text,
        "Color_G_SP": HIGHLIGHT,
        "Color_D_Selected": accent_text, "Color_D_notSelected": DISABLED_TEXT, "Color_D_Back": LIST_BACK,
        "Color_D_Border": border,
        "Color_E": WHITE,
        "Color_F": WHITE, "Color_F_LBack": LIST_BACK, "Color_F_LBorder": border, "Color_F_Font": WHITE,
        "Color_F_Back": LIST_BACK,
        "Color_I": WHITE,
        "Color_J": WHITE, "Color_J_Font": (255, 0, 255) if s == 3 else (0, 128, 0),
        "Color_J_Back": (232, 232, 232), "Color_J_Border": border,
        "Color_K": WHITE, "Color_K_AK": WHITE, "Color_L": WHITE, "Color_L_MN": WHITE,
        "Color_M": WHITE, "Color_M_MN": WHITE,
    }


def stack(names, enabled, first, pitch):
    """Positions along one axis: shown controls first, in order, then the hidden ones after them."""
    order = [n for n in names if enabled[n]] + [n for n in names if not enabled[n]]
    return {n: first + i * pitch for i, n in enumerate(order)}


def button_positions(s):
    enabled = {k: v[s - 1] == 1 for k, v in ENABLE.items()}
    pos = {
        "Btn_A2": (892, 616), "Btn_A3": (770, 616), "Btn_A5": (648, 616), "Btn_A4": (994, 20),
        "Btn_A6": (526, 616), "Btn_A7": (968, 20),
    }
    pages = ["Btn_B1", "Btn_B2", "Btn_B3", "Btn_B4", "Btn_B5", "Btn_B11", "Btn_B12"]
    pos.update({n: (30, y) for n, y in stack(pages, enabled, 92, 44).items()})
    files = ["Btn_B7", "Btn_B6"]  # from the bottom up
    pos.update({n: (30, y) for n, y in stack(files, enabled, 610, -40).items()})
    languages = ["Btn_B10", "Btn_B9", "Btn_B8"]  # from the right, ending left of the minimise button
    pos.update({n: (x, 14) for n, x in stack(languages, enabled, 852, -106).items()})
    return pos


def xy(values, name, point):
    values[name + "_X"], values[name + "_Y"] = point


def add(point, dx, dy):
    return (point[0] + dx, point[1] + dy)


def section_values(s):
    v = {}
    for key, per_set in SIZES.items():
        v[key] = per_set[s - 1]
    for name, rgb in colours(s).items():
        v[name + "_R"], v[name + "_G"], v[name + "_B"] = rgb
    for name, per_set in ENABLE.items():
        v[name + "_Enable"] = per_set[s - 1]

    # A, B: window buttons.
    for name, point in button_positions(s).items():
        xy(v, name, point)
    v["Btn_Space_F"], v["Btn_Space_B"] = 0, 0

    # C: mouse picture and key labels.
    xy(v, "P1", P1)
    for k, label in enumerate(KEY_LABEL_OF, start=1):
        xy(v, f"Key{k}", add(P1, *KEY_LABEL_SLOTS[label]))
    for n in range(1, 9):  # combo-key checks in a row under the picture
        xy(v, f"ComboKey{n}", (180 + 82 * (n - 1), 606))

    # G: key menus.
    v["M_L_W"], v["SP_L_W"], v["O_L_W"] = 190, 166, 154

    # D: advanced page. Left panel: DPI rows and the AIM row; right panel: pointer rows, report rate; fire keys
    # below the picture.
    xy(v, "P2", P2)
    v["DPI_Orientation"] = 1
    for n in range(1, 9):
        y = P2[1] + 30 + 39 * (n - 1)
        xy(v, f"DPI{n}_Check", (P2[0] + 12, y + 12))
        xy(v, f"DPI{n}", (P2[0] + 34, y + 12))
        xy(v, f"DPI{n}_Steps", (P2[0] + 90, y + 11))
        v[f"DPI{n}_Steps_D"] = 2
        xy(v, f"DPI{n}_Value", (P2[0] + 362, y + 12))
        xy(v, f"DPI{n}_Color", (P2[0] + 428, y))
    aim_y = P2[1] + 30 + 39 * 8 + 8
    xy(v, "AIMDPI", (P2[0] + 34, aim_y + 1))
    xy(v, "AIMDPI_Steps", (P2[0] + 90, aim_y))
    v["AIMDPI_Steps_D"] = 2
    xy(v, "AIMDPI_Value", (P2[0] + 362, aim_y + 1))
    right = P2[0] + 498
    xy(v, "Spd", (right, P2[1] + 44))
    xy(v, "IsControl", (right, P2[1] + 86))
    xy(v, "DbSpd", (right, P2[1] + 128))
    xy(v, "ScrSpd", (right, P2[1] + 188))
    xy(v, "IsScreen", (right, P2[1] + 228))
    v["Spd_D"], v["DbSpd_D"], v["ScrSpd_D"] = 0, 0, 0
    for n in range(1, 5):
        xy(v, f"Rep{n}", (right + 76 * (n - 1), P2[1] + 306))
    for n in range(1, 4):
        x = 200 + 270 * (n - 1)
        xy(v, f"FK{n}Cnt", (x + 90, 500))
        xy(v, f"FK{n}Time", (x + 90, 532))
        xy(v, f"FK{n}Continue", (x, 568))

    # E: lighting page. Left panel: the six modes; right panel: step time and the ten colours.
    xy(v, "P3", P3)
    for n in range(1, 7):
        xy(v, f"LEDMode{n}", (P3[0] + 28, P3[1] + 60 + 44 * (n - 1)))
    xy(v, "StepTime", (P3[0] + 330, P3[1] + 74))
    v["StepTime_D"] = 1
    for n in range(1, 11):
        xy(v, f"LEDColor{n}", (P3[0] + 330 + 44 * (n - 1), P3[1] + 176))

    # F: macro page. Three lists side by side, the buttons and delay options under them, the insert panel in
    # the place of the delay options.
    xy(v, "P4", P4)
    v["MacroNameHeight"] = 20
    lists = {"PCMacroName": (202, 216), "MseMacroName": (440, 216), "MacroContent": (678, 294)}
    for name, (x, w) in lists.items():
        xy(v, name, (x, P4[1] + 40))
        v[name + "_H"], v[name + "_W"] = 300, w
    xy(v, "BtnNew", (202, 488))
    xy(v, "BtnStart", (440, 488))
    xy(v, "DelayTime", (678, 484))
    xy(v, "RecDelay", (678, 508))
    v["RecDelay_H"] = 24
    xy(v, "DelayEdit", (800, 532))
    # The insert panel ends above the Reset button; its OK and Cancel keep clear of the kind's picture in
    # the panel's lower right corner.
    xy(v, "Insert", (760, 448))
    xy(v, "InsertList", (772, 460))
    xy(v, "InsertRecDelay", (772, 490))
    v["InsertRecDelay_H"] = 20
    xy(v, "InsertDelayEdit", (882, 508))
    xy(v, "InsertAxisEdit", (772, 490))
    xy(v, "InsertBtnStart", (772, 548))
    xy(v, "InsertBtnOK", (812, 580))
    xy(v, "InsertBtnCancel", (862, 580))

    # I: update page.
    xy(v, "P5", P5)
    xy(v, "lbl_BINPath", (P5[0], 252))
    xy(v, "lbl_LoadBin", (P5[0], 282))
    xy(v, "Btn_LoadBin", (P5[0], 322))
    xy(v, "Btn_Program", (P5[0] + 190, 322))
    xy(v, "Btn_WebLink", (P5[0] + 360, P5[1] + 20))

    # J: fire page. Presets in a column on the left, parameter columns (stages) on the right.
    xy(v, "P6", P6)
    for n in range(1, 8):
        xy(v, f"Fire{n}", (P6[0] + 24, P6[1] + 40 + 66 * (n - 1)))
    column_x = [P6[0] + 200 + 150 * c for c in range(3)]
    for n, column in zip(range(1, 6), [0, 1, 0, 1, 2]):
        xy(v, f"GunMode{n}", (column_x[column], P6[1] + 52))
    xy(v, "IsHasLK", (column_x[0], P6[1] + 420))
    rows = {"FireCnt{}": 100, "FireX{}": 140, "FireX{}_Offset": 180, "FireY{}": 220, "FireY{}_Offset": 260,
            "FireTime{}": 300, "FireColor{}": 340}
    for pattern, y in rows.items():
        for c in range(3):
            xy(v, pattern.format(c + 1), (column_x[c], P6[1] + y))
    if s != 3:  # sets 1 and 2 show no X field on the fire page
        for c in range(3):
            xy(v, f"FireX{c + 1}", (3550 + 90 * c, 8260))
    xy(v, "FireConfirm", (P6[0] + 450, P6[1] + 600))
    xy(v, "FireCancel", (P6[0] + 580, P6[1] + 600))

    # K, L, M: the input dialogs, in the coordinates of the 1000 x 660 dialog picture whose visible panel is
    # the rectangle (290, 220) - (710, 440).
    xy(v, "AKT", (310, 236))
    xy(v, "AKC", (310, 284))
    v["AKC_W"] = 380
    for name, x in (("MK_C", 316), ("MK_S", 406), ("MK_A", 496), ("MK_W", 586)):
        xy(v, name, (x, 334))
    for prefix in ("AK", "MN", "NewXY"):
        xy(v, prefix + "_Cfm", (345, 390))
        xy(v, prefix + "_Clear", (545, 390))
        xy(v, prefix + "_Close", (682, 230))
    xy(v, "MNT", (310, 236))
    xy(v, "MNC", (310, 296))
    v["MNC_W"] = 380
    xy(v, "NewX", (310, 276))
    xy(v, "NewY", (310, 322))
    xy(v, "NewXVal", (400, 272))
    xy(v, "NewYVal", (400, 318))
    v["NewXVal_W"], v["NewYVal_W"] = 290, 290
    return v


def read_key_groups():
    groups = []
    for line in (HERE / "layout_keys.txt").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("== "):
            groups.append((line[3:], []))
        else:
            groups[-1][1].append(line)
    return groups


# File name -> bytes, filled by the writers below.
FILES = {}


def write_lines(path, lines):
    FILES[path] = ("\r\n".join(lines) + "\r\n").encode("utf-8")


def banner(title):
    return f"//-------------------- {title} --------------------"


def write_section(s, groups):
    values = section_values(s)
    keys = [k for _, ks in groups for k in ks]
    missing = [k for k in keys if k not in values]
    unknown = sorted(set(values) - set(keys))
    if missing or unknown:
        raise SystemExit(f"org{s}: no value for {missing}; not in the key list: {unknown}")
    lines = [f"[org{s}]", f"; Layout of set {s}: positions in pixels of the 1030 x 662 window; a position of 2000 or more lies outside and hides its control."]
    for title, group_keys in groups:
        lines += ["", banner(title)]
        lines += [f"{k}={values[k]}" for k in group_keys]
    write_lines(OUT / f"ORG{s}.ini", lines)


def write_org():
    lines = [
        "[org]",
        "; Program-wide settings, read once at start.",
        "Web_Enable=0",
        "Web=https://example.com/vkm4207x-support",
        "Web_X=9700",
        "Web_Y=4",
        "Rev_Manu_ID=0",
        "Rev_Pro_ID=0",
        "; An empty Path keeps the macro library in the user's data folder.",
        "Path=",
        "TR_Enable=1",
        "GD_Enable=0",
        "DPILED_Status=1",
        "Gun6_Num=2",
        "Gun7_Num=3",
        "Num_Order=0",
        "ModeBCheckLeftKey=1",
        "Num_Order=0",
    ]
    write_lines(OUT / "ORG.ini", lines)


def main():
    groups = read_key_groups()
    for s in (1, 2, 3):
        write_section(s, groups)
    write_org()
    if "--check" in sys.argv[1:]:
        stale = [p.name for p, data in FILES.items() if not p.exists() or p.read_bytes() != data]
        if stale:
            raise SystemExit(f"out of date, run make_layout_ini.py: {', '.join(stale)}")
        return
    OUT.mkdir(parents=True, exist_ok=True)
    for path, data in FILES.items():
        path.write_bytes(data)


if __name__ == "__main__":
    main()
