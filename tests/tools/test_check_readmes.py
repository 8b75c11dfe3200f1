"""The README check on small planted trees: it names README and line of each path, file name or
code name in backticks the tree no longer has, and of each list of what an area may include."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_readmes  # noqa: E402
from planted import write_tree  # noqa: E402

SOURCES = {
    "src/app/GameSession.h": "namespace Ecs::Bootstrap {\nclass GameSession {\n    void RegisterScenes();\n};\n}\n",
    "src/app/GameSession.cpp": '// RegisterProject was here once.\nconst char* verdict = "FailedDuePosition";\n',
    "src/composition/ProjectComposition.h": "namespace Composition {\nvoid BuildProjectTemplate();\n}\n",
    "src/ecs/views/EntityLink.h": "class EntityLink {};\n",
    "src/ecs/Attack/Attack.schema": "component Power Ecs.Attack.PowerComponent data\n",
    "tools/layers.txt": "app : composition\n",
    "content/scenes/scenes.json": "{}\n",
}

# Each README line that holds, by the rule that finds it.
HOLDS = {
    "a path from the README's folder": "`GameSession.h` and `../composition/ProjectComposition.h`",
    "a path from the root": "`tools/layers.txt`",
    "a path from src/": "`ecs/views/EntityLink.h`",
    "a path from a section's folder": "`views/EntityLink.h`",
    "a folder": "`ecs/views/`",
    "a glob": "`../*/ProjectComposition.h`",
    "a content path": "`scenes/scenes.json`",
    "a class": "`GameSession`",
    "a qualified function": "`Composition::BuildProjectTemplate` and `GameSession::RegisterScenes()`",
    "a text form the code spells": "`FailedDuePosition`",
    "a schema's class": "`PowerComponent`",
    "a file's concept": "`EntityLink`",
    "words that are not code": "`expected`, `Kind_M`, `SECONDS`, `<Context>/`, `ecs/...`, `--strict`",
    "the pointer to the layer table": "May include: what its lines in tools/layers.txt reach.",
    "the pointer wrapped": "Namespace `Ecs::Bootstrap`. May include: what its lines in\ntools/layers.txt reach.",
    "the table's own words": "The table says which area may include which.",
}

# Each README line that fails, with the words its fault holds.
FAILS = {
    "a removed file": ("`GameApplication.cpp`", "`GameApplication.cpp` names no file or folder"),
    "a moved file": ("`pools/EntityLink.h`", "`pools/EntityLink.h` names no file or folder"),
    "a removed folder": ("`consent/`", "`consent/` names no file or folder"),
    "a name only a comment keeps": ("`RegisterProject`", "`RegisterProject` names no code"),
    "a qualified name with a missing part": ("`Composition::RegisterProject`", "(RegisterProject)"),
    "a list of includes": ("May include: `composition` and `app` (tools/layers.txt).",
                           "a list of what the area may include"),
    "a lowercase list of includes": ("Below ui/inventory/crate; may include the cells.",
                                     "a list of what the area may include"),
}


class CheckReadmesTest(unittest.TestCase):
    def check(self, readme, allowed=None, where="src/app/README.md"):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(SOURCES, **{where: "# app\n\n" + readme + "\n"}))
            return check_readmes.check(root, {} if allowed is None else allowed)

    def test_names_that_exist_hold(self):
        for what, line in HOLDS.items():
            with self.subTest(what):
                self.assertEqual(self.check(line), [])

    def test_stale_names_fail_with_readme_and_line(self):
        for what, (line, fault) in FAILS.items():
            with self.subTest(what):
                faults = self.check("Some words.\n\n" + line)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith("src/app/README.md:5: "), faults)
                self.assertIn(fault, faults[0])

    def test_docs_are_read_too(self):
        faults = self.check("`GameApplication.cpp`", where="docs/architecture.md")
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith("docs/architecture.md:3: "), faults)

    def test_fenced_blocks_are_left_alone(self):
        self.assertEqual(self.check("```\n`GameApplication.cpp` RegisterProject\n```"), [])

    def test_build_folders_are_neither_read_nor_searched(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(SOURCES, **{
                "build/dev/README.md": "`Missing.h`\n",
                "build/dev/generated/Generated.h": "class OnlyGenerated {};\n",
                "src/README.md": "`OnlyGenerated` and `Generated.h`\n",
            }))
            faults = check_readmes.check(root, {})
        self.assertEqual(len(faults), 2, faults)
        self.assertTrue(all(f.startswith("src/README.md:1: ") for f in faults), faults)

    def test_an_allowed_name_holds_and_an_unneeded_entry_fails(self):
        self.assertEqual(self.check("`AttackEntity.h`", {"AttackEntity.h": "generated"}), [])
        faults = self.check("`GameSession`", {"AttackEntity.h": "generated"})
        self.assertEqual(len(faults), 1)
        self.assertIn("no README writes any more", faults[0])

    def test_the_tree_passes_through_main(self):
        from planted import run_check
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(SOURCES, **{"src/README.md": "`GameSession` in `app/GameSession.h`\n"}))
            # main checks with the tree's own list, whose entries this tree does not write.
            status, lines = run_check(check_readmes.main, root)
        self.assertEqual(status, 1)
        self.assertTrue(all("ALLOWED" in line for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
