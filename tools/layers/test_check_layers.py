#!/usr/bin/env python3
"""The layer check against small source trees: what it must refuse and what it must let through."""
import tempfile
import unittest
from pathlib import Path

import check_layers
from check_layers import level_of, violations

LAYERS = [["low"], ["left", "right"], ["top"]]


class LayerCheck(unittest.TestCase):
    def check(self, files: dict[str, str]) -> list[str]:
        with tempfile.TemporaryDirectory() as folder:
            src = Path(folder)
            for name in ("low", "left", "right", "top"):
                (src / name).mkdir()
            for name, text in files.items():
                path = src / name
                path.parent.mkdir(exist_ok=True)
                path.write_text(text)
            return violations(src, LAYERS)

    def test_cases(self):
        cases = [
            # (files, expected problem fragments; none means the tree passes)
            ({"top/a.cpp": '#include "left/b.h"\n#include "low/c.h"\n'}, []),
            ({"left/a.h": '#include "low/b.h"\n#include "left/c.h"\n'}, []),
            ({"low/a.cpp": '#include "top/b.h"\n'}, ["src/low/a.cpp includes top/, which sits above low/"]),
            ({"left/a.cpp": '  #  include "right/b.h"\n'}, ["src/left/a.cpp includes right/, which sits beside left/"]),
            ({"extra/a.cpp": '#include "low/b.h"\n'}, ["src/extra is not placed in a layer"]),
            # Includes of files that are not folders of src/ (Qt, the standard library) are not layers.
            ({"low/a.cpp": '#include <QString>\n#include "moc_a.cpp"\n#include "generated/x.h"\n'}, []),
        ]
        for files, expected in cases:
            with self.subTest(files=files):
                problems = self.check(files)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, fragment in zip(problems, expected):
                    self.assertIn(fragment, problem)

    def test_session_sits_between_the_core_and_the_window(self):
        levels = level_of(check_layers.LAYERS)
        for below in ("device", "editor", "shell", "fire", "settings"):
            self.assertLess(levels[below], levels["session"], below)
        for above in ("gui", "app"):
            self.assertGreater(levels[above], levels["session"], above)


if __name__ == "__main__":
    unittest.main()
