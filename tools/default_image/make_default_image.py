#!/usr/bin/env python3
"""Writes the three default device images (identical, 2048 bytes each).

Usage: make_default_image.py [OUTPUT_DIR]          write the images (default: resources/images of the repository)
       make_default_image.py --check IMAGE_DIR    exit 1 unless the images there are what this script writes

The output is deterministic; the script refuses to write when a checksum comes out different from the
values the mouse's stock image carries.
"""

import sys
from pathlib import Path

IMAGE_SIZE = 2048


def hexbytes(text):
    return bytes.fromhex(text)


def section_checksum(section):
    """Low 8 bits of the sum of all but the last byte, XOR 0x5A."""
    return (sum(section[:-1]) & 0xFF) ^ 0x5A


def patch_checksum(code):
    """16-bit sum of the patch code XOR 0x015A."""
    return (sum(code) & 0xFFFF) ^ 0x015A


def vendor_section():
    v = bytearray(164)
    v[0:4] = hexbytes("1B CF 08 B8")  # vendor id 0x1BCF, product id 0x08B8
    v[4] = 0xBF  # IC type 2, 1000 Hz, sensor enhancement on
    v[5:9] = hexbytes("FF 7F FF AF")
    v[9:40] = hexbytes("20 35 29 10 30 1A 00 00 45 02 EF 10 EF 10 EF 10"
                       "FF 10 50 03 01 02 48 96 FA 20 1E 02 01 20 00")  # sensor registers
    v[40:42] = hexbytes("1C 1A")  # LED initial values
    v[42] = 0x3F  # lighting effects 0..5 enabled
    v[43:48] = hexbytes("05 63 98 BA 0A")  # six DPI levels: value indexes 3, 6, 8, 9, 10, 11
    v[48:57] = hexbytes("01 00 80 00 00 64 01 2C 08")  # breathing bounds, times 100 and 300, step 8
    # Ten lighting colours: red, orange, yellow, green, blue, spring green, cyan, violet, magenta, white.
    v[57:87] = hexbytes("FF0000 FF8000 FFFF00 00FF00 0000FF 00FF80 00FFFF 8000FF FF00FF FFFFFF")
    # Eight DPI-level colours: red, orange, yellow, green, cyan, blue, violet, pink.
    v[87:111] = hexbytes("FF0000 FF8000 FFFF00 00FF00 00FFFF 0000FF 8000FF FF40C3")
    v[111:127] = b"HID Gaming Mouse"
    v[139:143] = hexbytes("07 D1 F0 20")  # combination-key code 4; the other eight are empty
    v[163] = section_checksum(v)
    return v


def user_section():
    u = bytearray(28)
    u[0:4] = hexbytes("00 04 03 00")  # profile colour 1, office mode; LED mode 0, effect 4; DPI level 3
    u[18] = 0xFF  # Y offset of fire record 2 = -1
    u[27] = section_checksum(u)
    return u


def profile_section(codes):
    p = bytearray(hexbytes(codes))
    assert len(p) == 48
    p.append(0)
    p[48] = section_checksum(p)
    return p


PROFILE_CODES = [
    "01010000 01080000 0691003C 01020000 01100000 08000000 01040000 09000008 08000000 08000000 0E000000 08000000",
    "1006A0FF 0B120108 0A000000 01020000 0B110108 09010000 01040000 0B100108 09020000 08000000 0E000000 08000000",
    "01010000 01080000 0691003C 01020000 01100000 02080700 01040000 09000008 08000000 00000000 00000000 00000000",
]

# Codes FF FF; fire keys 1..3 with entries 1, 2, 4 and 60 ms each; I2C marker.
IDENTITY = hexbytes("FF FF 01 00 3C 02 00 3C 04 00 3C E0")


def patch_code():
    """Placeholder controller program: a jump to an idle loop, NOPs, one balance byte, then FF padding.

    The real firmware patch is not ours to ship. The balance byte makes the code sum to what the stock
    image's patch checksum 0x261A stands for (0x2740 modulo 65536).
    """
    stub = hexbytes("02 00 03 80 FE")  # LJMP 0003h; 0003h: SJMP 0003h
    code_length = 218  # stub, NOPs, balance byte; FF padding after it
    target_sum = 0x12740  # == 0x2740 modulo 65536
    padding = 512 - code_length
    balance = target_sum - sum(stub) - 0xFF * padding
    assert 0 <= balance <= 0xFF, balance
    code = stub + bytes(code_length - len(stub) - 1) + bytes([balance]) + b"\xff" * padding
    assert len(code) == 512
    return code


def fire_area():
    names = b"".join(f"Macro{n}".encode("utf-16-be").ljust(16, b"\0") for n in range(1, 11))
    # Records 1 and 3..10: press, wait t1, repeat 0 times {move (0, y), wait t2}, release, wait 40 ms.
    timings = {1: (40, 5, 50), 3: (24, 4, 40), 4: (24, 4, 30), 5: (24, 4, 40), 6: (24, 5, 40),
               7: (24, 18, 40), 8: (40, 5, 10), 9: (40, 18, 20), 10: (40, 32, 30)}
    records = b""
    for n in range(1, 11):
        if n == 2:  # a repeated click with a move of (0, 3) and 1 ms delays
            stream = hexbytes("FD 00 A1 FE 00 01 21 FE 00 01 04 00 03 FE 00 01 FC")
        else:
            t1, y, t2 = timings[n]
            stream = bytes([0xA1, 0xFE, 0, t1, 0xFD, 0, 0x04, 0, y, 0xFE, 0, t2, 0xFC, 0x21, 0xFE, 0, 40])
        records += stream.ljust(32, b"\0")
    area = names + records + b"\xff" * 32
    assert len(area) == 512
    return area


def default_image():
    image = bytearray(b"\xff" * IMAGE_SIZE)  # the reserved block and the unused range stay FF
    image[0:164] = vendor_section()
    image[164:192] = user_section()
    for i, codes in enumerate(PROFILE_CODES):
        image[192 + 49 * i:241 + 49 * i] = profile_section(codes)
    image[484:496] = IDENTITY
    image[496:1008] = bytes(512)  # empty onboard macro area
    code = patch_code()
    checksum = patch_checksum(code)
    image[1008:1024] = hexbytes("04 00 02 00 00 1A") + checksum.to_bytes(2, "big") + b"\xff" * 8
    image[1024:1536] = code
    image[1536:2048] = fire_area()
    return bytes(image)


def verify(image):
    expected = {"Vendor": (0, 164, 0x3F), "User": (164, 28, 0x5C), "Profile1": (192, 49, 0x6C),
                "Profile2": (241, 49, 0x33), "Profile3": (290, 49, 0x7B)}
    for name, (offset, length, value) in expected.items():
        section = image[offset:offset + length]
        if section[-1] != value or section_checksum(section) != value:
            sys.exit(f"{name} checksum is {section_checksum(section):#04x}, expected {value:#04x}")
    if image[1014:1016] != hexbytes("26 1A"):
        sys.exit(f"patch checksum is {image[1014:1016].hex()}, expected 261a")


def image_paths(directory):
    return [directory / f"VKM4207xData_Cfg{n}.bin" for n in (1, 2, 3)]


def main():
    args = sys.argv[1:]
    image = default_image()
    verify(image)
    if args[:1] == ["--check"] and len(args) == 2:
        stale = [p.name for p in image_paths(Path(args[1])) if not p.is_file() or p.read_bytes() != image]
        if stale:
            sys.exit("not as generated: " + ", ".join(stale))
        return
    out_dir = Path(args[0]) if args else Path(__file__).resolve().parents[2] / "resources/images"
    out_dir.mkdir(parents=True, exist_ok=True)
    for path in image_paths(out_dir):
        path.write_bytes(image)


if __name__ == "__main__":
    main()
