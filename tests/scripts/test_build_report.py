"""The build report on planted ninja logs: the last entry of an output counts, objects are counted by
the part of the tree they were compiled from, a group of sources apart from a source compiled alone,
and link and generator steps stay out of the compile time."""

import io
import os
import tempfile
import types
import unittest
from contextlib import redirect_stderr, redirect_stdout
from importlib.machinery import SourceFileLoader

HERE = os.path.dirname(os.path.abspath(__file__))
# The script's name has a dash, so it is loaded from its path.
LOADER = SourceFileLoader("build_report", os.path.join(HERE, "..", "..", "scripts", "build-report.py"))
build_report = types.ModuleType(LOADER.name)
LOADER.exec_module(build_report)

INSTALLER = "src/composition/CMakeFiles/varnholt_composition.dir/generated/composition/CityInstaller.cpp.o"
CONTEXT = "src/ecs/CMakeFiles/varnholt_contexts.dir/__/__/generated/ecs/Game/GameEntity.cpp.o"
GAME = "src/items/CMakeFiles/varnholt_items.dir/Storekeeper.cpp.o"
APP = "app/CMakeFiles/varnholt.dir/main.cpp.o"
TEST = "tests/items/CMakeFiles/items_tests.dir/StorekeeperTest.cpp.o"
BENCH = "bench/CMakeFiles/ecs_bench.dir/ecs_bench.cpp.o"


def log(*entries):
    """A v5 log of (start ms, end ms, output[, command hash]) entries."""
    lines = ["# ninja log v5"]
    for number, (start, end, output, *command) in enumerate(entries):
        lines.append(f"{start}\t{end}\t0\t{output}\t{command[0] if command else f'{number:016x}'}")
    return "\n".join(lines) + "\n"


def run(text, *options):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, ".ninja_log"), "w", encoding="utf-8") as f:
            f.write(text)
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            status = build_report.main([folder, *options])
    return status, out.getvalue().splitlines(), err.getvalue()


class BuildReportTest(unittest.TestCase):
    def test_each_object_is_counted_under_the_part_of_the_tree_it_was_compiled_from(self):
        cases = [
            (INSTALLER, "src/composition/generated/composition/CityInstaller.cpp", "generated"),
            (CONTEXT, "generated/ecs/Game/GameEntity.cpp", "generated"),
            ("tests/support/ecs/CMakeFiles/test_context.dir/generated/ecs/Test/TestContext.cpp.o",
             "tests/support/ecs/generated/ecs/Test/TestContext.cpp", "generated"),
            ("src/composition/CMakeFiles/varnholt_composition.dir/GameAssets.cpp.o", "src/composition/GameAssets.cpp",
             "game"),
            (GAME, "src/items/Storekeeper.cpp", "game"),
            (APP, "app/main.cpp", "game"),
            (TEST, "tests/items/StorekeeperTest.cpp", "tests"),
            ("tests/composition/CMakeFiles/probe.dir/probe/composition_probe/MapInstaller.cpp.o",
             "tests/composition/probe/composition_probe/MapInstaller.cpp", "tests"),
            (BENCH, "bench/ecs_bench.cpp", "benchmarks"),
            ("tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-7.cpp.o",
             "unity/tests/items/items_tests-7.cpp", "tests"),
            ("src/items/CMakeFiles/varnholt_items.dir/__/__/unity/src/items/varnholt_items-3.cpp.o",
             "unity/src/items/varnholt_items-3.cpp", "game"),
            ("CMakeFiles/probe.dir/Probe.cpp.o", "Probe.cpp", "other"),
        ]
        for output, source, area in cases:
            with self.subTest(output):
                self.assertEqual(build_report.source_of(output), source)
                self.assertEqual(build_report.area_of(source), area)

    def test_totals_shares_and_the_slowest_units(self):
        status, lines, _ = run(log(
            (0, 40000, INSTALLER),
            (0, 10000, CONTEXT),
            (0, 30000, GAME),
            (10000, 15000, APP),
            (0, 10000, TEST),
            (30000, 35000, BENCH),
            (40000, 47000, "src/items/libvarnholt_items.a"),
            (47000, 50000, "tests/items/items_tests"),
        ))
        self.assertEqual(status, 0)
        self.assertEqual(lines[0], "compile time: 100.0 s over 6 translation units (sum of their build times)")
        self.assertEqual(lines[1], "slowest 6:")
        self.assertEqual([line.split()[-1] for line in lines[2:8]], [
            "src/composition/generated/composition/CityInstaller.cpp", "src/items/Storekeeper.cpp",
            "generated/ecs/Game/GameEntity.cpp", "tests/items/StorekeeperTest.cpp", "app/main.cpp",
            "bench/ecs_bench.cpp"])
        self.assertEqual(lines[8], "units over 20 s: 2")
        self.assertEqual([line.split()[-1] for line in lines[9:11]], [
            "src/composition/generated/composition/CityInstaller.cpp", "src/items/Storekeeper.cpp"])
        shares = {line.split()[0]: line.split()[1:] for line in lines[12:16]}
        self.assertEqual(shares, {
            "game": ["35.0", "s", "35.0", "%", "2", "2"],
            "tests": ["10.0", "s", "10.0", "%", "1", "1"],
            "benchmarks": ["5.0", "s", "5.0", "%", "1", "1"],
            "generated": ["50.0", "s", "50.0", "%", "2", "2"],
        })
        self.assertEqual(lines[16], "compiled alone: 6 of 6 objects (100.0 %)")
        self.assertEqual(lines[17], "  of them: 3 the only source of their target, 2 generated, 1 benchmarks, "
                                    "0 left out of groups")
        self.assertEqual(lines[18], "  left out of groups: 0 of 0 objects that could group (0.0 %)")
        self.assertEqual(lines[19], "  compiled alone of the objects a group could hold (not the only source of "
                                    "their target): 3 of 3 (100.0 %)")
        self.assertEqual(lines[20], "link steps: 10.0 s over 2 libraries and programs")
        self.assertEqual(lines[21].split(), ["7.0", "s", "src/items/libvarnholt_items.a"])

    def test_groups_of_sources_count_apart_from_the_sources_compiled_alone(self):
        # A unit exactly at the budget is not over it; a group counts under its target's area.
        group = "tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-A.cpp.o"
        game_group = "src/items/CMakeFiles/varnholt_items.dir/__/__/unity/src/items/varnholt_items-B.cpp.o"
        _, lines, _ = run(log((0, 20000, group), (0, 20001, game_group), (0, 1000, GAME), (0, 1000, TEST)))
        self.assertEqual(lines[6], "units over 20 s: 1")
        self.assertEqual(lines[7].split(), ["20.0", "s", "unity/src/items/varnholt_items-B.cpp"])
        rows = {line.split()[0]: line.split()[-2:] for line in lines[9:11]}
        self.assertEqual(rows, {"game": ["2", "1"], "tests": ["2", "1"]})
        self.assertEqual(lines[11], "compiled alone: 2 of 4 objects (50.0 %)")
        # Each target holds a group and a source beside it: both alone ones could have grouped.
        self.assertEqual(lines[13], "  left out of groups: 2 of 4 objects that could group (50.0 %)")

    def test_alone_objects_are_told_apart_by_why_they_are_alone(self):
        grouped = "tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-A.cpp.o"
        beside = "tests/items/CMakeFiles/items_tests.dir/OtherTest.cpp.o"
        sole = "tests/app/CMakeFiles/app_alloc_tests.dir/AllocationTest.cpp.o"
        _, lines, _ = run(log((0, 1000, grouped), (0, 1000, beside), (0, 1000, sole), (0, 1000, BENCH),
                              (0, 1000, CONTEXT), (0, 1000, INSTALLER)))
        at = lines.index("compiled alone: 5 of 6 objects (83.3 %)")
        self.assertEqual(lines[at + 1], "  of them: 1 the only source of their target, 2 generated, 1 benchmarks, "
                                    "1 left out of groups")
        self.assertEqual(lines[at + 2], "  left out of groups: 1 of 2 objects that could group (50.0 %)")

    def test_a_group_of_generated_sources_could_group_and_the_only_source_of_a_target_no_group_holds(self):
        generated_group = ("src/ecs/CMakeFiles/varnholt_contexts.dir/__/__/unity/src/ecs/generated/"
                           "varnholt_contexts-generated-ecs-Game-GameContext.cpp.o")
        self.assertEqual(build_report.area_of(build_report.source_of(generated_group)), "generated")
        grouped = "tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-A.cpp.o"
        beside = "tests/items/CMakeFiles/items_tests.dir/OtherTest.cpp.o"
        sole = "tests/app/CMakeFiles/app_alloc_tests.dir/AllocationTest.cpp.o"
        sole_fixture = "tests/items/CMakeFiles/items_test_world.dir/ItemsWorld.cpp.o"
        _, lines, _ = run(log((0, 1000, generated_group), (0, 1000, CONTEXT), (0, 1000, grouped), (0, 1000, beside),
                              (0, 1000, sole), (0, 1000, sole_fixture), (0, 1000, BENCH)))
        at = lines.index("compiled alone: 5 of 7 objects (71.4 %)")
        # The generated source beside the group is generated code left alone, counted as such.
        self.assertEqual(lines[at + 1], "  of them: 2 the only source of their target, 1 generated, 1 benchmarks, "
                                        "1 left out of groups")
        self.assertEqual(lines[at + 2], "  left out of groups: 1 of 3 objects that could group (33.3 %)")
        self.assertEqual(lines[at + 3], "  compiled alone of the objects a group could hold (not the only source of "
                                        "their target): 3 of 5 (60.0 %)")

    def test_each_object_keeps_its_cause_when_the_slowest_are_listed_first(self):
        # Read in path order, the lone source of its target comes first; sorted by time it comes last
        # and the group first: a cause taken by position would count the group as the lone source.
        sole = "aaa/CMakeFiles/aaa.dir/Main.cpp.o"
        grouped = "tests/items/CMakeFiles/items_tests.dir/__/__/unity/tests/items/items_tests-A.cpp.o"
        beside = "tests/items/CMakeFiles/items_tests.dir/SlowTest.cpp.o"
        _, lines, _ = run(log((0, 1000, sole), (0, 5000, grouped), (0, 3000, beside)))
        at = lines.index("compiled alone: 2 of 3 objects (66.7 %)")
        self.assertEqual(lines[at + 1], "  of them: 1 the only source of their target, 0 generated, 0 benchmarks, "
                                    "1 left out of groups")
        self.assertEqual(lines[at + 2], "  left out of groups: 1 of 2 objects that could group (50.0 %)")

    def test_a_later_entry_of_an_output_replaces_the_earlier(self):
        # A rebuild of one object after a full build: its second time counts, once.
        _, lines, _ = run(log((0, 50000, GAME), (0, 10000, TEST), (0, 2000, GAME)))
        self.assertEqual(lines[0], "compile time: 12.0 s over 2 translation units (sum of their build times)")

    def test_a_step_with_many_outputs_counts_once_and_outside_the_compile_time(self):
        outputs = [f"generated/ecs/components/Ecs/Games/Component{n}.h" for n in range(50)]
        _, lines, _ = run(log(*[(0, 3000, o, "abc") for o in outputs], (3000, 4000, GAME)))
        self.assertEqual(lines[0], "compile time: 1.0 s over 1 translation units (sum of their build times)")
        self.assertEqual(lines[-1], "other steps (code generation, copies): 3.0 s over 1")

    def test_the_number_of_slowest_units_is_chosen(self):
        _, lines, _ = run(log((0, 3000, GAME), (0, 2000, TEST), (0, 1000, APP)), "--top", "2")
        self.assertEqual(lines[1], "slowest 2:")
        self.assertTrue(lines[4].startswith("units over 20 s:"))

    def test_a_log_it_cannot_read_is_refused_with_its_place(self):
        cases = [
            ("another format", "# ninja log v6\n", "not a ninja log of format v5"),
            ("a short line", "# ninja log v5\n0\t10\t0\tx.o\n", ".ninja_log:2: expected 5 tab-separated fields"),
            ("a time that is no number", "# ninja log v5\n0\tsoon\t0\tx.o\tab\n",
             ".ninja_log:2: start and end are not whole milliseconds"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                status, lines, err = run(text)
                self.assertEqual(status, 1)
                self.assertEqual(lines, [])
                self.assertIn(expected, err)

    def test_a_missing_log_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            err = io.StringIO()
            with redirect_stderr(err):
                status = build_report.main([folder])
        self.assertEqual(status, 1)
        self.assertIn(".ninja_log", err.getvalue())


    def test_the_target_of_an_object(self):
        cases = [
            (TEST, "items_tests"),
            (CONTEXT, "varnholt_contexts"),
            ("CMakeFiles/probe.dir/Probe.cpp.o", "probe"),
            ("generated/ecs/Game/GameEntity.h", ""),
        ]
        for output, target in cases:
            with self.subTest(output):
                self.assertEqual(build_report.target_of(output), target)


if __name__ == "__main__":
    unittest.main()
