#!/usr/bin/env python3
"""Fails when a folder under src/ includes a folder it may not.

Each folder of src/ is a layer. LAYERS lists them from the bottom up; a folder may include folders of the
levels below its own, never one of its own level or above. A folder missing from LAYERS fails too, so a new
folder is placed deliberately. docs/architecture.md explains the levels.
"""
import re
import sys
from pathlib import Path

LAYERS: list[list[str]] = [
    ["base"],                           # files, ini and TOML texts, language tables, resources
    ["device"],                         # reports, memory commands, the emulated mouse
    ["image"],                          # the 2048-byte image: sections, checksums, key codes, write checks
    ["macros", "settings", "shell"],    # macro data; setting models; the window's rules without widgets
    ["fire"],                           # fire (recoil) macros, built on macros
    ["editor", "platform"],             # operations on the whole state; hidapi, udev, desktop, key capture
    ["session"],                        # the mouse's life behind the window: link, monitor, reader, read-back
    ["cli", "gui"],                     # vkm-ctl; the window's widgets
    ["app", "virtual_mouse"],           # vkm-editor's main; the emulated mouse as a kernel HID device
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def level_of(layers: list[list[str]]) -> dict[str, int]:
    return {folder: level for level, folders in enumerate(layers) for folder in folders}


def includes(src: Path) -> dict[str, set[tuple[str, str]]]:
    """Each folder's includes of other folders, as (included folder, including file) pairs."""
    found: dict[str, set[tuple[str, str]]] = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        edges = found.setdefault(folder, set())
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if target != folder and (src / target).is_dir():
                edges.add((target, str(path.relative_to(src))))
    return found


def violations(src: Path, layers: list[list[str]]) -> list[str]:
    levels = level_of(layers)
    problems: list[str] = []
    found = includes(src)
    for folder in sorted(set(found) - set(levels)):
        problems.append(f"src/{folder} is not placed in a layer: add it to LAYERS in {Path(__file__).name}")
    for folder, edges in sorted(found.items()):
        if folder not in levels:
            continue
        for target, file in sorted(edges):
            if target in levels and levels[target] >= levels[folder]:
                relation = "beside" if levels[target] == levels[folder] else "above"
                problems.append(f"src/{file} includes {target}/, which sits {relation} {folder}/")
    return problems


def main() -> int:
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src"
    problems = violations(src, LAYERS)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
