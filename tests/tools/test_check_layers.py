"""The layer check on small planted trees: it passes a tree that keeps its layers and names the file,
line and both areas of every include that breaks them, every include that reaches no area, and every
include folder of the build that reaches outside its area."""

import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402

TABLE = """\
# bottom first
base      lib_base   :
model     lib_model  : base
model/keys           : base
world     lib_world  : model model/keys
tests/world          : top
top       lib_top    : world
app       lib_app    : top
bench/world_bench.cpp : world
"""


class Tree:
    def __init__(self, files, table=TABLE, links=None, compiles=None):
        self._dir = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self._dir.name)
        self.write("tools/layers.txt", table)
        for path, text in files.items():
            self.write(path, text)
        self.links = None
        if links is not None:
            self.links = os.path.join(self.root, "links.txt")
            with open(self.links, "w", encoding="utf-8") as f:
                f.write(links)
        # compiles: (target, source, include folders) with "<root>" and "<build>" in the folders, as
        # CMake writes them into a build folder inside the tree.
        self.compile_commands = None
        if compiles is not None:
            build = os.path.join(self.root, "build")
            entries = []
            for target, source, folders in compiles:
                flags = [f.replace("<root>", self.root).replace("<build>", build) for f in folders]
                folder = os.path.dirname(source)
                obj = f"{folder}/CMakeFiles/{target}.dir/{os.path.basename(source)}.o"
                command = ["/usr/bin/c++", *flags, "-o", obj, "-c", os.path.join(self.root, source)]
                entries.append({"directory": build, "command": " ".join(command), "file": os.path.join(self.root, source)})
            self.compile_commands = os.path.join(build, "compile_commands.json")
            self.write("build/compile_commands.json", json.dumps(entries))

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self):
        out = io.StringIO()
        args = ["--root", self.root] + (["--links", self.links] if self.links else [])
        if self.compile_commands:
            args += ["--compile-commands", self.compile_commands]
        with redirect_stdout(out), redirect_stderr(io.StringIO()):
            status = check_layers.main(args)
        self._dir.cleanup()
        return status, out.getvalue().splitlines()


GOOD = {
    "src/base/Base.h": "#pragma once\n#include <string>\n",
    "src/model/Model.h": '#pragma once\n#include "base/Base.h"\n',
    "src/model/keys/Key.h": '#pragma once\n#include "base/Base.h"\n',
    "src/world/World.cpp": '#include "world/World.h"\n#include "model/keys/Key.h"\n#include "base/Base.h"\n',
    "src/world/World.h": '#pragma once\n#include "model/Model.h"\n',
    "src/top/Top.h": '#include "world/World.h"\n#include "top_generated/Thing.h"\n',
    "src/top/CMakeLists.txt": "varnholt_installers(lib_top\n  OUT ${CMAKE_CURRENT_BINARY_DIR}/gen\n  PREFIX top_generated)\n",
    "tests/model/ModelTest.cpp": '#include "model/Model.h"\n#include "support/Fake.h"\n#include "ModelFixture.h"\n',
    "tests/model/ModelFixture.h": '#include "../support/Fake.h"\n',
    "tests/world/WorldTest.cpp": '#include "top/Top.h"\n',
    "tests/support/Fake.h": '#include "top/Top.h"\n',
    "src/app/App.h": '#include "top/Top.h"\n',
    "app/main.cpp": '#include "app/App.h"\n',
    "bench/world_bench.cpp": '#include "world/World.h"\n#include "support/Fake.h"\n',
    "bench/other_bench.cpp": '#include "top/Top.h"\n',
}

GOOD_LINKS = """\
lib_base:
lib_model: lib_base
lib_world: lib_model lib_base
lib_top: lib_world
lib_app: lib_top
"""


GOOD_COMPILES = [
    ("lib_world", "src/world/World.cpp",
     ["-I<root>/src", "-I<build>/generated", "-I<root>/src/world/detail", "-isystem", "/usr/include/bullet"]),
    ("lib_top", "build/src/top/gen/top_generated/Thing.cpp", ["-I<root>/src", "-I<build>/src/top/gen"]),
    ("model_tests", "tests/model/ModelTest.cpp", ["-I<root>/tests", "-I<root>/src"]),
    ("world_bench", "bench/world_bench.cpp", ["-I", "<root>/tests", "-I<root>/src"]),
]


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_layers_passes(self):
        # Includes of the own area, of areas reached through other lines, of nested areas, of headers
        # generated under a prefix the CMake files give, of files beside the includer, of test helpers,
        # and from tests and the executable; include folders of the common root, of the own area, of
        # the build folder and outside the tree.
        status, lines = Tree(GOOD, links=GOOD_LINKS, compiles=GOOD_COMPILES).check()
        self.assertEqual(lines, [])
        self.assertEqual(status, 0)

    def test_bad_includes_are_named_with_file_line_and_both_areas(self):
        cases = [
            ("a lower area includes a higher one", "src/base/Base.h", '#pragma once\n\n#include "world/World.h"\n',
             "src/base/Base.h:3: area base may not include area world (world/World.h)"),
            ("a nested area is held to its own line", "src/model/keys/Key.h", '#include "model/Model.h"\n',
             "src/model/keys/Key.h:1: area model/keys may not include area model (model/Model.h)"),
            ("an area beside another", "src/model/Model.h", '  #  include "model/keys/Key.h"\n',
             "src/model/Model.h:1: area model may not include area model/keys (model/keys/Key.h)"),
            ("a test reaches no further than the area it mirrors", "tests/model/ModelTest.cpp",
             '#include "world/World.h"\n',
             "tests/model/ModelTest.cpp:1: area model may not include area world (world/World.h)"),
            ("a benchmark reaches no further than its line", "bench/world_bench.cpp", '#include "top/Top.h"\n',
             "bench/world_bench.cpp:1: area bench/world_bench.cpp may not include area top (top/Top.h)"),
            ("nothing below includes the main job", "src/top/Top.h", '#include "app/App.h"\n',
             "src/top/Top.h:1: area top may not include area app (app/App.h)"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, lines = Tree({**GOOD, path: text}).check()
                self.assertEqual(status, 1)
                self.assertEqual(lines, [expected])

    def test_includes_that_reach_no_area_are_faults(self):
        cases = [
            ("written from the checkout's root", "src/world/World.cpp", '#include "src/base/Base.h"\n',
             "src/base/Base.h"),
            ("a folder of no area", "src/world/World.cpp", '#include "nowhere/Thing.h"\n', "nowhere/Thing.h"),
            ("a generated header under a prefix nobody gives", "src/top/Top.h", '#include "generated/Thing.h"\n',
             "generated/Thing.h"),
            ("a test helper from the game", "src/world/World.cpp", '#include "support/Fake.h"\n', "support/Fake.h"),
            ("a path beside the file that leaves its root", "src/world/World.cpp",
             '#include "../../tests/support/Fake.h"\n', "../../tests/support/Fake.h"),
            ("a test helper that does not exist", "tests/model/ModelTest.cpp", '#include "support/Missing.h"\n',
             "support/Missing.h"),
        ]
        for name, path, text, included in cases:
            with self.subTest(name):
                status, lines = Tree({**GOOD, path: text}).check()
                self.assertEqual(status, 1)
                self.assertEqual(
                    lines, [f"{path}:1: include {included} names no area of the layer table, nor a file beside it"])

    def test_include_folders_that_reach_outside_their_area_are_faults(self):
        cases = [
            ("the checkout's root", ("lib_world", "src/world/World.cpp", ["-I<root>/src", "-I<root>"]),
             "lib_world: include folder . reaches outside area world"),
            ("the file system's root", ("lib_world", "src/world/World.cpp", ["-I", "/"]),
             "lib_world: include folder / reaches outside area world"),
            ("another area's folder", ("lib_world", "src/world/World.cpp", ["-isystem", "<root>/src/base"]),
             "lib_world: include folder src/base reaches outside area world"),
            ("a nested area's folder", ("lib_model", "src/model/Model.cpp", ["-I<root>/src/model/keys"]),
             "lib_model: include folder src/model/keys reaches outside area model"),
            ("the tests from the game", ("lib_world", "src/world/World.cpp", ["-iquote<root>/tests"]),
             "lib_world: include folder tests reaches outside area world"),
            ("a folder of the tree outside src/ from a test", ("model_tests", "tests/model/ModelTest.cpp",
                                                              ["-I<root>/tools"]),
             "model_tests: include folder tools reaches outside area model"),
        ]
        for name, compile_, expected in cases:
            with self.subTest(name):
                status, lines = Tree(GOOD, compiles=GOOD_COMPILES + [compile_]).check()
                self.assertEqual(status, 1)
                self.assertEqual(lines, [expected])

    def test_a_source_outside_every_area_is_a_fault(self):
        status, lines = Tree({**GOOD, "src/stray/Stray.h": "#pragma once\n"}).check()
        self.assertEqual(status, 1)
        self.assertEqual(lines, ["src/stray/Stray.h: in no area of the layer table"])

    def test_faults_of_the_table_itself(self):
        cases = [
            ("a cycle", "a la : b\nb lb : c\nc lc : a\n", "the table has a cycle: a -> b -> c -> a"),
            ("an unknown area", "a la : nowhere\n", "area a names unknown area nowhere"),
            ("an area listed twice", "a la :\na lb :\n", "area a listed twice"),
            ("a line without a colon", "a la\n", "expected '<area> <targets...> : <areas...>'"),
        ]
        for name, table, expected in cases:
            with self.subTest(name):
                status, lines = Tree({}, table=table).check()
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(expected, lines[0])

    def test_the_table_is_compared_with_the_link_graph(self):
        cases = [
            ("a link the table does not reach", GOOD_LINKS.replace("lib_base:", "lib_base: lib_world"),
             "link graph: area base links area world, which its layer line does not reach"),
            ("a table line the links do not back", GOOD_LINKS.replace("lib_top: lib_world", "lib_top:"),
             "layer table: area top may include area world, but its targets do not link it"),
            ("a target the build does not define", GOOD_LINKS.replace("lib_app: lib_top\n", ""),
             "layer table: area app names target lib_app, which the build does not define"),
        ]
        for name, links, expected in cases:
            with self.subTest(name):
                status, lines = Tree(GOOD, links=links).check()
                self.assertEqual(status, 1)
                self.assertIn(expected, lines)


if __name__ == "__main__":
    unittest.main()
