#!/usr/bin/env python3
"""tools/make_sample.py keeps the survey's verdict by the digest of all that it reads: a second tree of the same
sources, wherever it lies, prints the kept verdict, and a changed picture, data file or script of the survey is
measured again. A verdict that breaks a rule is never kept."""

import contextlib
import io
import shutil
import sys
import tempfile
import types
import unittest
import unittest.mock
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TOP / "tools"))
import make_sample  # noqa: E402


class CountingSurvey(types.ModuleType):
    """Stands in for art.survey: counts the measurings, and breaks a rule where the room's picture says so."""

    def __init__(self):
        super().__init__("art.survey")
        self.runs = 0

    def Survey(self, files, sample):
        self.runs += 1
        return types.SimpleNamespace(run=lambda: {name: file.read_bytes() for name, file in files.items()})

    def table(self, measured):
        return f"{len(measured)} files measured"

    def broken_rules(self, measured):
        return [name for name, data in measured.items() if b"broken" in data]

    def report(self, broken):
        return [f"broken: {name}" for name in broken], [str(name) for name in broken]


def tree(top):
    """A checkout's sources and the files that its build draws from them."""
    (top / "sample").mkdir(parents=True)
    (top / "sample/levels.xml").write_text('<Level name="STUDY"/>\n')
    (top / "tools/art").mkdir(parents=True)
    (top / "tools/art/survey.py").write_text("# measures\n")
    (top / "tools/make_sample.py").write_text("# draws\n")
    (top / "drawn").mkdir()
    (top / "drawn/study.png").write_bytes(b"room")
    (top / "drawn/key.png").write_bytes(b"key")
    return top, {Path("rooms/study.png"): top / "drawn/study.png", Path("things/key.png"): top / "drawn/key.png"}


class SurveyCache(unittest.TestCase):
    def setUp(self):
        self.survey = CountingSurvey()
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.cache = self.folder / "cache"
        self.cache.mkdir()
        import art
        sys.modules["art.survey"] = self.survey
        self.addCleanup(sys.modules.pop, "art.survey")
        patched = unittest.mock.patch.object(art, "survey", self.survey, create=True)
        patched.start()
        self.addCleanup(patched.stop)

    def check(self, top, files):
        """How many times the survey measured, and what the build printed, for one build of the tree."""
        runs, out = self.survey.runs, io.StringIO()
        with contextlib.redirect_stdout(out), \
                unittest.mock.patch.object(make_sample, "SAMPLE", top / "sample"), \
                unittest.mock.patch.object(make_sample, "TOOLS", top / "tools"):
            make_sample.check_scenes(files, self.cache)
        return self.survey.runs - runs, out.getvalue()

    def test_the_same_sources_elsewhere_share_a_verdict_and_each_change_measures_again(self):
        first, files = tree(self.folder / "ci1")
        self.assertEqual(self.check(first, files)[0], 1)
        measured, printed = self.check(first, files)
        self.assertEqual(measured, 0)
        self.assertIn("2 files measured", printed)
        second, elsewhere = tree(self.folder / "a/longer/path/ci2")
        self.assertEqual(self.check(second, elsewhere)[0], 0)

        changes = [
            lambda: (second / "drawn/key.png").write_bytes(b"kez"),
            lambda: (second / "sample/levels.xml").write_text('<Level name="ATTIC"/>\n'),
            lambda: (second / "sample/attic_meta.xml").write_text("<Meta/>\n"),
            lambda: (second / "tools/art/survey.py").write_text("# measures otherwise\n"),
            lambda: (second / "tools/art/saliency.py").write_text("# ranks\n"),
            lambda: (second / "tools/make_sample.py").write_text("# draws and checks\n"),
        ]
        for change in changes:
            change()
            self.assertEqual(self.check(second, elsewhere)[0], 1)
            self.assertEqual(self.check(second, elsewhere)[0], 0)
        # The same picture under another name is another scene.
        renamed = {Path("things/old_key.png") if name == Path("things/key.png") else name: file
                   for name, file in elsewhere.items()}
        self.assertEqual(self.check(second, renamed)[0], 1)
        # Python's own caches are not sources.
        (second / "sample/__pycache__").mkdir()
        (second / "sample/__pycache__/room.cpython-311.pyc").write_bytes(b"\0")
        self.assertEqual(self.check(second, renamed)[0], 0)

    def test_a_verdict_that_breaks_a_rule_stops_the_build_each_time(self):
        top, files = tree(self.folder / "ci")
        (top / "drawn/key.png").write_bytes(b"broken key")
        for _ in range(2):
            with self.assertRaises(SystemExit) as stopped:
                self.check(top, files)
            self.assertIn("things/key.png", str(stopped.exception))
        self.assertEqual(self.survey.runs, 2)


if __name__ == "__main__":
    unittest.main()
