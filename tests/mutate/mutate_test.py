#!/usr/bin/env python3
"""scripts/mutate against a fixture with known mutants and a fake test run."""
import importlib.machinery
import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOOL = HERE.parent.parent / "scripts" / "mutate"

EXPECTED = {
    "kLockSeconds | 0.5f -> 0.55f": "caught by Fake.LockEndsAtHalfASecond",
    "kLockSeconds | 0.5f -> 0.45f": "caught by Fake.LockEndsAtHalfASecond",
    "kStrokesToFinish | 3 -> 4": "caught by Fake.ThreeStrokesFinish",
    "kStrokesToFinish | 3 -> 2": "caught by Fake.ThreeStrokesFinish",
    "kBubbleFullAbove | 0.9f -> 0.95f": "SURVIVED",
    "kBubbleFullAbove | 0.9f -> 0.85f": "equivalent",
    "if (strokes < 0) return false; | < -> <=": "caught by Fake.NegativeStrokesRefused",
    "if (strokes < 0) return false; | guard never taken": "caught by Fake.NegativeStrokesRefused",
    "return strokes >= kStrokesToFinish && opacity > kBubbleFullAbove; | >= -> >":
        "caught by Fake.ReadyAtTheCount",
    "return strokes >= kStrokesToFinish && opacity > kBubbleFullAbove; #2 | > -> >=": "SURVIVED",
    "delaySeconds | 2 -> 3": "SURVIVED",
    "delaySeconds | 2 -> 1": "not built",
}


class MutateTool(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="mutate-test-"))
        self.tree = self.dir / "tree"
        shutil.copytree(HERE / "fixture", self.tree)
        self.source = (self.tree / "src/timing.cpp").read_text()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def mutate(self, *extra):
        return subprocess.run(
            [sys.executable, str(TOOL), "--root", str(self.tree), "--targets", str(self.tree / "targets.tsv"),
             "--equivalent", str(self.tree / "equivalent.txt"), "--work", str(self.dir / "work"),
             "--configure", "", "--build-command", "! grep -q 'delaySeconds = 1,' src/timing.cpp",
             "--test-command", f"{sys.executable} fake_tests.py", "--slots", "2",
             "--report", str(self.dir / "report.tsv"), *extra],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)

    def test_each_known_mutant_gets_its_verdict(self):
        run = self.mutate("fixture")
        self.assertEqual(run.returncode, 1, run.stderr)  # two survivors
        found = {}
        for line in (self.dir / "report.tsv").read_text().splitlines():
            _, _, key, result = line.split("\t")
            found[key.split(" | ", 1)[1]] = result
        self.assertEqual(found, EXPECTED)
        self.assertIn("fixture          12       7         3           1          1", run.stdout)

    def test_the_files_are_left_as_they_were(self):
        self.mutate("src/timing.cpp")
        self.assertEqual((self.tree / "src/timing.cpp").read_text(), self.source)
        for slot in (self.dir / "work").iterdir():
            self.assertEqual((slot / "src/timing.cpp").read_text(), self.source)

    def test_a_failing_unchanged_tree_stops_the_run(self):
        (self.tree / "src/timing.cpp").write_text(self.source.replace("= 3;", "= 5;"))
        run = self.mutate("fixture")
        self.assertEqual(run.returncode, 2)
        self.assertIn("the unchanged tree fails Fake.ThreeStrokesFinish", run.stderr)

    def test_a_stale_equivalent_line_is_named(self):
        with open(self.tree / "equivalent.txt", "a") as f:
            f.write("src/timing.cpp | kGone | 1 -> 2 | no longer in the code\n")
        run = self.mutate("fixture")
        self.assertIn("names a mutant that is gone: src/timing.cpp | kGone | 1 -> 2", run.stderr)

    def test_an_equivalent_line_with_its_line_names_that_line_only(self):
        twin = "bool alsoRefused(int strokes) {\n  if (strokes < 0) return false;\n  return true;\n}\n"
        (self.tree / "src/timing.cpp").write_text(self.source + twin)
        twin_line = self.source.count("\n") + 2
        with open(self.tree / "equivalent.txt", "a") as f:
            f.write(f"src/timing.cpp:{twin_line} | if (strokes < 0) return false; | guard never taken | a twin\n")
        run = self.mutate("--list", "fixture")
        guards = [line for line in run.stdout.splitlines() if line.endswith("guard never taken") or
                  line.endswith("guard never taken\t(equivalent)")]
        self.assertEqual(len(guards), 2, run.stdout)
        self.assertFalse(guards[0].endswith("(equivalent)"), guards[0])
        self.assertIn(f"src/timing.cpp:{twin_line}\t", guards[1])
        self.assertTrue(guards[1].endswith("(equivalent)"), guards[1])

    def test_a_rerun_does_not_call_listed_mutants_gone(self):
        run = self.mutate("fixture")
        rerun = self.mutate("--rerun", str(self.dir / "report.tsv"), "fixture")
        self.assertNotIn("gone", rerun.stderr, run.stderr)

    def test_an_equivalent_line_without_a_reason_is_refused(self):
        (self.tree / "equivalent.txt").write_text("src/timing.cpp | kLockSeconds | 0.5f -> 0.55f\n")
        run = self.mutate("--list", "fixture")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("each line is path | anchor | change | why", run.stderr)


def load_tool():
    loader = importlib.machinery.SourceFileLoader("mutate_tool", str(TOOL))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("mutate_tool", loader))
    loader.exec_module(module)
    return module


class CatcherNames(unittest.TestCase):
    """The test named as a mutant's catcher is one that failed, not one that
    was running in a shard ended because another shard had failed."""

    def test_a_failed_parameterised_test_is_named_before_a_stopped_shards(self):
        stopped_shard = "[ RUN      ] Suite.Passing\n[       OK ] Suite.Passing (3 ms)\n[ RUN      ] Suite.Stopped\n"
        failed_shard = ("[ RUN      ] Cases/Table.Row/edge\n"
                        "[  FAILED  ] Cases/Table.Row/edge, where GetParam() = 4-byte object <0B-00 (x)> (75 ms)\n")
        self.assertEqual(load_tool().failed_tests(stopped_shard + failed_shard),
                         ["Cases/Table.Row/edge", "Suite.Stopped"])

    def test_a_test_that_never_ended_is_named_when_none_failed(self):
        self.assertEqual(load_tool().failed_tests("[ RUN      ] Suite.Crashes\n"), ["Suite.Crashes"])


if __name__ == "__main__":
    unittest.main()
