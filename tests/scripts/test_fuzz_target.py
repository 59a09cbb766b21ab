"""scripts/fuzz-target passes a fuzz target only when it ran its whole time
and printed libFuzzer's final statistics: stand-in targets that end early
(as a process ended by the game's own code does, with status 0), that end
without statistics, or that fail, each make it fail.

Run: python3 -m unittest test_fuzz_target (from this folder)."""

import os
import stat
import subprocess
import tempfile
import time
import unittest

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "fuzz-target")
SECONDS = 2

# A stand-in for a libFuzzer target: it reads -max_total_time as libFuzzer
# does, then behaves as its body says.
STAND_IN = """#!/usr/bin/env bash
for argument in "$@"; do
  case "$argument" in -max_total_time=*) total="${argument#-max_total_time=}";; esac
done
%s
"""
WHOLE_TIME = 'sleep "$total"; echo "Done 7 runs in $total second(s)" >&2\n'
STATISTICS = 'echo "stat::number_of_executed_units: 7" >&2\necho "stat::peak_rss_mb: 30" >&2\n'


class FuzzTargetCheck(unittest.TestCase):
    def run_stand_in(self, body):
        folder = tempfile.mkdtemp(prefix="fuzz-target-")
        self.addCleanup(subprocess.run, ["rm", "-rf", folder])
        target = os.path.join(folder, "fuzz_stand_in")
        with open(target, "w") as script:
            script.write(STAND_IN % body)
        os.chmod(target, stat.S_IRWXU)
        began = time.monotonic()
        run = subprocess.run([RUNNER, str(SECONDS), target, "-max_len=64", folder], capture_output=True,
                             text=True, timeout=30)
        return run, time.monotonic() - began

    def test_a_target_that_runs_its_time_and_prints_its_statistics_passes(self):
        run, took = self.run_stand_in(WHOLE_TIME + STATISTICS)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertGreaterEqual(took, SECONDS)
        self.assertIn("stat::number_of_executed_units: 7", run.stdout, "the target's output is shown")

    def test_a_target_that_ends_early_fails_the_pass(self):
        table = [
            ("ended by the game with status 0", "exit 0", "stopped after 0s of 2s"),
            ("statistics but early", STATISTICS, "stopped after 0s of 2s"),
            ("its time but no statistics", WHOLE_TIME, "ended without its final statistics"),
            ("a crash", "echo '==1==ERROR: AddressSanitizer' >&2; exit 77", "failed (exit status 77)"),
        ]
        for label, body, said in table:
            with self.subTest(label):
                run, _ = self.run_stand_in(body)
                self.assertNotEqual(run.returncode, 0, label)
                self.assertIn("fuzz: fuzz_stand_in " + said, run.stderr)


if __name__ == "__main__":
    unittest.main()
