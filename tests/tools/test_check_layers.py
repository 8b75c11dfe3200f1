"""The layer check on small planted trees: it passes a tree that keeps its layers and names the file,
line and both areas of every include that breaks them."""

import io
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
    def __init__(self, files, table=TABLE, links=None):
        self._dir = tempfile.TemporaryDirectory()
        self.root = self._dir.name
        self.write("tools/layers.txt", table)
        for path, text in files.items():
            self.write(path, text)
        self.links = None
        if links is not None:
            self.links = os.path.join(self.root, "links.txt")
            with open(self.links, "w", encoding="utf-8") as f:
                f.write(links)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self):
        out = io.StringIO()
        args = ["--root", self.root] + (["--links", self.links] if self.links else [])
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
    "src/top/Top.h": '#include "world/World.h"\n#include "generated/Thing.h"\n',
    "tests/model/ModelTest.cpp": '#include "model/Model.h"\n#include "support/Fake.h"\n',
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


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_layers_passes(self):
        # Includes of the own area, of areas reached through other lines, of nested areas, of paths
        # that belong to no area, and from tests and the executable.
        status, lines = Tree(GOOD, links=GOOD_LINKS).check()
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
