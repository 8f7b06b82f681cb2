#!/usr/bin/env python3
"""Seeds fuzz/corpus/<target>/ from the shipped resources and the test fixtures.

Run from the repository root; files are named by the SHA-1 of their bytes, as libFuzzer names the inputs
it adds, so running it again changes nothing. Inputs found by fuzzing (and crashes, kept as regression
cases) live beside the seeds.
"""
import hashlib
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# Image areas (offset, length) and record sizes of the image layout.
MACRO_AREA = (496, 512)
FIRE_AREA = (1536, 512)
FIRE_RECORDS_OFFSET, FIRE_RECORD_SIZE, FIRE_RECORD_COUNT = 160, 32, 10
NAME_FIELD_SIZE, MAX_STREAM_LENGTH = 16, 256


def add(target, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def hex_arrays(path):
    """The byte lists written as {0x.., 0x.., ...} in a test source."""
    text = path.read_text()
    for body in re.findall(r"\{((?:\s*0x[0-9A-Fa-f]{2}\s*,?\s*(?://[^\n]*)?)+)\}", text):
        values = re.findall(r"0x([0-9A-Fa-f]{2})", body)
        if len(values) >= 4:
            yield bytes(int(v, 16) for v in values)


def main():
    images = sorted((ROOT / "resources" / "images").glob("*.bin"))
    for image_path in images:
        image = image_path.read_bytes()
        for choice in (0, 1, 20):  # LED type, package entry and memory type come from the first byte
            add("fuzz_section_checks", bytes([choice]) + image)
        macro_area = image[MACRO_AREA[0]:sum(MACRO_AREA)]
        add("fuzz_macro_area", macro_area)
        add("fuzz_macro_stream", macro_area[64:])
        fire_area = image[FIRE_AREA[0]:sum(FIRE_AREA)]
        for n in range(FIRE_RECORD_COUNT):
            start = FIRE_RECORDS_OFFSET + n * FIRE_RECORD_SIZE
            add("fuzz_fire_record", bytes([0, FIRE_RECORD_SIZE]) + fire_area[start:start + FIRE_RECORD_SIZE])

    library = (ROOT / "resources" / "macros" / "PCMacroData.bin").read_bytes()
    add("fuzz_macro_library", library)
    record = NAME_FIELD_SIZE + MAX_STREAM_LENGTH
    for slot in range(0, len(library) // record):
        stream = library[slot * record + NAME_FIELD_SIZE:(slot + 1) * record]
        if stream.strip(b"\x00\xff"):
            add("fuzz_macro_stream", stream)

    for table in sorted((ROOT / "resources" / "lang").glob("*.ini")):
        add("fuzz_language_table", table.read_bytes())
    for layout in sorted((ROOT / "resources" / "layout").glob("*.ini")):
        add("fuzz_layout_ini", layout.read_bytes())

    for text in sorted((ROOT / "tests" / "data").glob("*.toml")):
        add("fuzz_image_text", text.read_bytes())
        add("fuzz_image_text", text.read_bytes().replace(b"levels = 6", b"levels = 12"))
    add("fuzz_image_text", b"format = 1\n[macros]\n[macro1]\nname = \"M\"\nevents = [\"0 10\", \"7 FD02\", \"8 FC\"]\n")
    add("fuzz_image_text", b"format = 1\n[raw]\n0x0004 = \"8F\"\n[lighting]\ntype = \"NT\"\nled_count = 3\n")

    for descriptor in hex_arrays(ROOT / "tests" / "device" / "test_report_descriptor.cpp"):
        add("fuzz_report_descriptor", descriptor)
    for stream in hex_arrays(ROOT / "tests" / "macros" / "test_macro_codec.cpp"):
        add("fuzz_macro_stream", stream)


if __name__ == "__main__":
    main()
