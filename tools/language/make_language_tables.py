#!/usr/bin/env python3
"""Writes the language table resources LANG1..LANG3 from key_list.tsv.

Each table is UTF-16 little-endian with a byte-order mark and CR LF line ends. The first line is the
section header [langN]; every entry line is quoted whole ("Str001=Reset") because the table splitter
cuts unquoted text at blanks. Blank lines separate groups of keys.

Usage: make_language_tables.py [--check] [OUTPUT_DIR]   (default: resources/lang of the repository)
With --check nothing is written; the exit status is 1 when a committed table differs from the key list.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
KEY_LIST = HERE / "key_list.tsv"
DEFAULT_OUTPUT = HERE.parent.parent / "resources" / "lang"


def unquote(cell):
    if len(cell) < 2 or cell[0] != '"' or cell[-1] != '"':
        raise ValueError(f"not a quoted text: {cell!r}")
    return cell[1:-1]


def read_key_list():
    """Returns [(key, [text of table 1, 2, 3 or None when absent])] in file order."""
    rows = []
    for number, line in enumerate(KEY_LIST.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 4:
            raise ValueError(f"{KEY_LIST.name}:{number}: expected 4 columns, found {len(cells)}")
        key, first, second, third = cells
        texts = [unquote(first), unquote(second)]
        if third == "absent":
            texts.append(None)
        elif third == "=":
            texts.append(texts[1])
        else:
            texts.append(unquote(third))
        rows.append((key, texts))
    return rows


def group_of(key):
    """FontName and Title form one group, then the Str keys by hundreds."""
    return key[3] if key.startswith("Str") else ""


def table_text(rows, table_index):
    lines = [f"[lang{table_index + 1}]"]
    previous_group = None
    for key, texts in rows:
        text = texts[table_index]
        if text is None:
            continue
        if group_of(key) != previous_group:
            lines.append("")
            previous_group = group_of(key)
        entry = f"{key}={text}".replace('"', '""')
        lines.append(f'"{entry}"')
    return "".join(line + "\r\n" for line in lines)


def main():
    arguments = sys.argv[1:]
    check = "--check" in arguments
    arguments = [a for a in arguments if a != "--check"]
    output = pathlib.Path(arguments[0]) if arguments else DEFAULT_OUTPUT
    rows = read_key_list()
    stale = []
    for table_index in range(3):
        path = output / f"LANG{table_index + 1}.ini"
        data = b"\xff\xfe" + table_text(rows, table_index).encode("utf-16-le")
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path)
            continue
        output.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        print(f"{path}: {len(data)} bytes")
    for path in stale:
        print(f"{path} differs from {KEY_LIST.name}; run {pathlib.Path(__file__).name}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
