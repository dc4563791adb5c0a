#!/usr/bin/env python3
"""tools/tidy.sh keys a file's passes by what decides its answer, not by where the checkout lies: two checkouts of
the same sources share them, and a change to a header that a file reads gives that file a new key."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]


def checkout(top):
    """A small checkout at `top` whose database holds its paths as CMake writes them: absolute, with a generated
    precompiled header and a definition that names the top folder itself."""
    (top / "tools").mkdir(parents=True)
    shutil.copy(TOP / "tools/tidy.sh", top / "tools")
    shutil.copy(TOP / ".clang-tidy", top)
    (top / "src").mkdir()
    (top / "src/shape.h").write_text("#pragma once\nint area(int width, int height);\n")
    (top / "src/shape.cpp").write_text(
        '#include "shape.h"\nint area(int width, int height) { return width * height; }\n')
    (top / "src/other.cpp").write_text("int twice(int value) { return 2 * value; }\n")
    pch = top / "build/src/CMakeFiles/shapes.dir/cmake_pch.hxx"
    pch.parent.mkdir(parents=True)
    pch.write_text("#pragma GCC system_header\n#include <vector>\n")
    database = [{"directory": f"{top}/build/src",
                 "command": f'/usr/bin/c++ -DSOURCE_DIR=\\"{top}\\" -I{top}/src -std=c++20 -Xclang -include '
                            f"-Xclang {pch} -o CMakeFiles/shapes.dir/{name}.o -c {top}/src/{name}.cpp",
                 "file": f"{top}/src/{name}.cpp"} for name in ("shape", "other")]
    (top / "build/compile_commands.json").write_text(json.dumps(database))
    return top


def keys(top):
    listing = top / "keys.txt"
    subprocess.run([top / "tools/tidy.sh", "src"], check=True, env={**os.environ, "TIDY_KEYS": str(listing)})
    return dict(line.split() for line in listing.read_text().splitlines())


class TidyCache(unittest.TestCase):
    def test_keys_hold_across_checkouts_and_follow_the_headers(self):
        with tempfile.TemporaryDirectory() as folder:
            first = checkout(Path(folder, "ci2"))
            second = checkout(Path(folder, "elsewhere/at/a/longer/path/ci3"))
            before = keys(first)
            self.assertEqual(set(before), {"<root>/src/shape.cpp", "<root>/src/other.cpp"})
            self.assertNotIn("None", before.values())
            self.assertEqual(keys(second), before)

            (second / "src/shape.h").write_text("#pragma once\nlong area(long width, long height);\n")
            after = keys(second)
            self.assertNotEqual(after["<root>/src/shape.cpp"], before["<root>/src/shape.cpp"])
            self.assertEqual(after["<root>/src/other.cpp"], before["<root>/src/other.cpp"])

    def test_a_pass_kept_for_a_file_that_has_a_finding_fails_the_run(self):
        """A cache that misses what decides the answer holds a pass for a file that clang-tidy finds fault with: the
        passes checked again each time show it, and the finding stands."""
        with tempfile.TemporaryDirectory() as folder:
            top = checkout(Path(folder, "ci"))
            (top / "src/other.cpp").write_text("int* none() { return 0; }\n")  # 0 for a null pointer.
            cache = Path(folder, "cache")
            cache.mkdir()
            (cache / keys(top)["<root>/src/other.cpp"]).touch()
            run = subprocess.run([top / "tools/tidy.sh", "src"], capture_output=True, text=True,
                                 env={**os.environ, "TIDY_CACHE": str(cache), "TIDY_JOBS": "2"})
            self.assertEqual(run.returncode, 1, run.stderr)
            self.assertIn("other.cpp had passed as it is", run.stderr)
            self.assertIn("modernize-use-nullptr", run.stdout)


if __name__ == "__main__":
    unittest.main()
