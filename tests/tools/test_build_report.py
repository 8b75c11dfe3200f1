"""The build report's count of the objects compiled alone, by cause, from planted build steps."""

import importlib.util
import os
import unittest

_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "build-report.py")
_spec = importlib.util.spec_from_file_location("build_report", _path)
build_report = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(build_report)


def step(start, end):
    return (start, end, f"compile {start} {end}")


class AloneByCauseTest(unittest.TestCase):
    def test_each_object_keeps_its_target_when_the_slowest_are_listed_first(self):
        # Read in path order, the lone source of `aaa` comes first; sorted by time it comes last and
        # the group first: a cause taken by position would count the group as the lone source.
        steps = {
            "aaa/CMakeFiles/aaa.dir/Main.cpp.o": step(0, 1000),
            "tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-A.cpp.o": step(0, 5000),
            "tests/items/CMakeFiles/items_tests.dir/Slow.cpp.o": step(0, 3000),
        }
        lines = build_report.report(steps)
        self.assertIn("compiled alone: 2 of 3 objects (66.7 %)", lines)
        self.assertIn("  of them: 1 the only source of their target, 0 generated, 0 benchmarks, 1 left out of groups",
                      lines)
        self.assertIn("  left out of groups: 1 of 2 objects that could group (50.0 %)", lines)
        self.assertEqual(lines[2].split(), ["5.0", "s", "unity/tests/items/items_tests-A.cpp"])

if __name__ == "__main__":
    unittest.main()
