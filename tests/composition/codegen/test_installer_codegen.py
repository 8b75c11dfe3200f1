"""The installer generator stops on malformed manifests with a message naming the file and line."""

import io
import os
import re
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import installer_codegen  # noqa: E402
import unity_groups  # noqa: E402

HEAD = "installer Test\n"


class Generator(unittest.TestCase):
    def run_generator(self, *manifests, list_outputs=False):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, text in enumerate(manifests):
                path = os.path.join(folder, f"M{i}.manifest")
                with open(path, "w") as f:
                    f.write(text)
                paths.append(path)
            out = os.path.join(folder, "out")
            args = ["--out", out] + (["--list-outputs"] if list_outputs else []) + paths
            errors, printed = io.StringIO(), io.StringIO()
            with redirect_stderr(errors), redirect_stdout(printed):
                code = installer_codegen.main(args)
            written = {}
            for root, _, files in os.walk(out):
                for name in files:
                    with open(os.path.join(root, name)) as f:
                        written[os.path.relpath(os.path.join(root, name), out)] = f.read()
            return code, errors.getvalue(), printed.getvalue(), written


class RejectsMalformedManifests(Generator):
    def test_cases(self):
        grouped = HEAD + "form groups\n"
        cases = [
            ("no installer line", "group High\n", "M0.manifest:1: the manifest must start with 'installer <Name>'"),
            ("unknown statement", HEAD + "bnid A\n", "M0.manifest:2: unknown statement 'bnid'"),
            ("row before a group", grouped + "bind A\n", "M0.manifest:3: a row before the first 'group'"),
            ("unknown group", grouped + "group Later\n", "M0.manifest:3: expected 'group <Group>'"),
            ("groups out of order", grouped + "group Low\nbind A\ngroup High\n",
             "M0.manifest:5: group 'High' comes after group 'Low'"),
            ("group twice", grouped + "group High\ngroup High\n", "M0.manifest:4: group 'High' appears twice"),
            ("decreasing order", grouped + "group High\nbind A order=6000\nbind B order=5000\n",
             "M0.manifest:5: order 5000 of 'B' is below order 6000 of 'A' (line 4)"),
            ("signed orders compare as numbers", grouped + "group High\nbind A order=-1\nbind B order=-10\n",
             "M0.manifest:5: order -10 of 'B' is below order -1 of 'A'"),
            ("default order after a higher one", grouped + "group Low\nbind A order=1000000\nbind B\n",
             "M0.manifest:5: order 100000 of 'B' is below order 1000000 of 'A'"),
            ("class twice", grouped + "group High\nbind A\ngroup Low\nfactory A product=P\n",
             "M0.manifest:6: class 'A' appears twice (first on line 4)"),
            ("unknown option", grouped + "group High\nbind A lazy\n", "M0.manifest:4: unknown option 'lazy' for a bind row"),
            ("option of another row kind", grouped + "group High\ninstall A transient\n",
             "M0.manifest:4: unknown option 'transient' for a install row"),
            ("conflicting options", grouped + "group High\nbind A transient non-lazy\n",
             "M0.manifest:4: options 'transient' and 'non-lazy' of 'A' exclude each other"),
            ("order not a number", grouped + "group High\nbind A order=1e5\n",
             "M0.manifest:4: order '1e5' is not a whole number"),
            ("order beyond 32 bits", grouped + "group High\nbind A order=2147483648\n",
             "M0.manifest:4: order 2147483648 does not fit 32 bits"),
            ("factory without product", grouped + "group High\nfactory F\n",
             "M0.manifest:4: factory 'F' needs product=<Product>"),
            ("factory of three parameters", grouped + "group High\nfactory F product=P params=A,B,C\n",
             "M0.manifest:4: factory 'F' takes 3 creation parameters; at most 2"),
            ("bad class name", grouped + "group High\nbind A::B\n", "M0.manifest:4: 'A::B' is not a class name"),
            ("count mismatch", grouped + "expect High 2\ngroup High\nbind A\n",
             "M0.manifest:3: group 'High' holds 1 rows, expected 2"),
            ("asset outside settings", grouped + "group High\nasset _a A\n",
             "M0.manifest:4: asset rows belong to settings installers"),
            ("bind in settings", HEAD + "form settings\nbind A\n",
             "M0.manifest:3: a settings installer holds asset rows only, not 'bind'"),
            ("field twice", HEAD + "form settings\nasset _a A\nasset _a B\n",
             "M0.manifest:4: field '_a' appears twice (first on line 3)"),
            ("order in a list", HEAD + "form list\nbind A order=5\n",
             "M0.manifest:3: order applies to rows of groups; 'Test' is a list installer"),
            ("group in a list", HEAD + "form sub\ngroup High\n",
             "M0.manifest:3: 'group' applies to groups installers; 'Test' is a sub installer"),
            ("unclosed quote", grouped + "group High\nbind A label=\"Plan\n", "M0.manifest:4: cannot read the line"),
            ("panel outside prefabs", HEAD + "form settings\npanel _a A\n",
             "M0.manifest:3: panel rows belong to prefabs installers"),
            ("field outside settings", HEAD + "form prefabs\nfield _a A\n",
             "M0.manifest:3: field rows belong to settings installers"),
            ("factory in prefabs", HEAD + "form prefabs\nfactory F product=P\n",
             "M0.manifest:3: a prefabs installer holds field rows and plain classes, not 'factory'"),
            ("option of another field row", HEAD + "form prefabs\npanel _a A no-callback\n",
             "M0.manifest:3: unknown option 'no-callback' for a panel row"),
            ("template without its class", HEAD + "form prefabs\ntemplate _a\n",
             "M0.manifest:3: expected 'template <_field> <Class> [no-callback]'"),
            ("field twice in prefabs", HEAD + "form prefabs\npanel _a A\ntemplate _a B\n",
             "M0.manifest:4: field '_a' appears twice (first on line 3)"),
        ]
        for what, manifest, message in cases:
            with self.subTest(what):
                for list_outputs in (True, False):
                    code, errors, _, written = self.run_generator(manifest, list_outputs=list_outputs)
                    self.assertEqual(code, 1)
                    self.assertIn(message, errors)
                    self.assertEqual(written, {})

    def test_an_installer_made_twice(self):
        code, errors, _, _ = self.run_generator(HEAD, HEAD)
        self.assertEqual(code, 1)
        self.assertIn("M1.manifest:1: installer 'Test' is also made by", errors)


class RejectsLocationsThatBreakTheirRules(Generator):
    GAMEPLAY = "installer Gameplay\ngroup None\nbind Shared\nfactory Item.Factory product=Item\n"
    CHAPTER = ("installer Chapter\nchapter\ngroup None\nbind TutorialLocationsProgressUpdatedSystem\n"
               "bind Step\nbind TutorialStatisticsSystem\nbind ChapterTutorialInitializer order=300000\n")

    def chapter(self, old, new):
        self.assertIn(old, self.CHAPTER)
        return self.CHAPTER.replace(old, new)

    def test_cases(self):
        location = "installer Place\napart-from Gameplay\ngroup None\n"
        cases = [
            ("a location class also in the gameplay list", (self.GAMEPLAY, location + "bind Own\nbind Shared\n"),
             "M1.manifest:5: class 'Shared' is also a row of installer 'Gameplay'"),
            ("a chapter class also in a location list",
             (self.GAMEPLAY, location + "bind Own\n", self.CHAPTER.replace("chapter\n", "chapter\napart-from Place\n")
              .replace("bind Step", "bind Own")),
             "M2.manifest:6: class 'Own' is also a row of installer 'Place'"),
            ("apart from an installer not in the run", (location + "bind Own\n",),
             "M0.manifest:2: installer 'Gameplay' is not among the manifests of this run"),
            ("a chapter with no initializer row", (self.chapter("bind ChapterTutorialInitializer order=300000\n", ""),),
             "M0.manifest:6: the chapter's None group ends with 'TutorialStatisticsSystem', not with its "
             "...TutorialInitializer"),
            ("a chapter with two initializers",
             (self.chapter("bind Step\n", "bind OtherTutorialInitializer order=100000\n"),),
             "M0.manifest:7: 'ChapterTutorialInitializer' is a second initializer of the chapter"),
            ("an initializer at another order",
             (self.chapter("ChapterTutorialInitializer order=300000", "ChapterTutorialInitializer"),),
             "M0.manifest:7: the chapter's initializer 'ChapterTutorialInitializer' has order 100000, not 300000"),
            ("a chapter opening with a step",
             (self.chapter("bind TutorialLocationsProgressUpdatedSystem\nbind Step\n",
                           "bind Step\nbind TutorialLocationsProgressUpdatedSystem\n"),),
             "M0.manifest:4: the chapter's None group starts with 'Step', not 'TutorialLocationsProgressUpdatedSystem'"),
            ("statistics not last but one",
             (self.chapter("bind Step\nbind TutorialStatisticsSystem\n", "bind TutorialStatisticsSystem\nbind Step\n"),),
             "M0.manifest:6: the chapter's None group has 'Step' last but one, not 'TutorialStatisticsSystem'"),
            ("a chapter with no None group", ("installer Chapter\nchapter\ngroup High\nbind A\n",),
             "M0.manifest:2: a chapter needs a None group"),
        ]
        for what, manifests, message in cases:
            with self.subTest(what):
                code, errors, _, written = self.run_generator(*manifests)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)
                self.assertEqual(written, {})

    def test_a_factory_of_the_gameplay_list_leaves_its_product_free(self):
        location = "installer Place\napart-from Gameplay\ngroup None\nbind Item\n"
        code, errors, _, _ = self.run_generator(self.GAMEPLAY, location, self.CHAPTER)
        self.assertEqual(code, 0, errors)


ROW = re.compile(r'^\s*\{(\d+), ERowKind::(\w+), ExecutionPriority::(\w+), (-?\d+), "([^"]*)", "([^"]*)", "([^"]*)", '
                 r'([^,]+), "([^"]*)", "([^"]*)", "([^"]*)", (\d+)\},$')
FIELD = re.compile(r'^\s*\{"([^"]*)", "([^"]*)", Rows::EFieldHolds::(\w+)\},$')


def table(source):
    """The rows of a generated installer's table: (kind, group, order, label, class, flags, field, product, params)."""
    rows = []
    for line in source.splitlines():
        m = ROW.match(line)
        if m:
            line_no, kind, group, order, label, name, _, flags, _, field, product, params = m.groups()
            rows.append((kind, group, int(order), label, name, flags, field, product, int(params)))
    return rows


class GeneratesInstallers(Generator):
    MANIFEST = (HEAD + "group Urgent\nbind A order=-5\nbind B label=\"Two words\"\n"
                "group Low\ninstall S\nfactory F product=P params=X,Y order=200000\n")

    def test_lists_the_files_it_writes(self):
        code, _, printed, written = self.run_generator(self.MANIFEST, list_outputs=True)
        self.assertEqual(code, 0)
        self.assertEqual(written, {})
        names = sorted(os.path.basename(p) for p in printed.strip().split(";"))
        self.assertEqual(names, ["AllInstallerManifests.cpp", "AllInstallerManifests.h", "TestInstaller.cpp",
                                 "TestInstaller.h"])

    def test_group_operations_exist_for_non_empty_groups_only(self):
        code, _, _, written = self.run_generator(self.MANIFEST)
        self.assertEqual(code, 0)
        header = written[os.path.join("composition", "TestInstaller.h")]
        source = written[os.path.join("composition", "TestInstaller.cpp")]
        self.assertIn("static void Urgent(Platform::Di::Container& container);", header)
        self.assertIn("static void Low(Platform::Di::Container& container);", header)
        for empty in ("High", "Normal", "None", "VeryLow"):
            self.assertNotIn(f"static void {empty}(", header)
        self.assertIn("    Urgent(container);\n    Low(container);\n}", source)
        # Each group walks its own slice of the one table.
        self.assertIn("TestInstallerTable::kSource, std::span(TestInstallerTable::kRows).subspan(0, 2),\n"
                      "              TestInstallerTable::Binders().subspan(0, 2));", source.split("::Urgent(")[1])
        self.assertIn("TestInstallerTable::kSource, std::span(TestInstallerTable::kRows).subspan(2, 2),\n"
                      "              TestInstallerTable::Binders().subspan(2, 2));", source.split("::Low(")[1])
        # An installer includes no class header: only its own, the catalog's and the rows'.
        includes = [line for line in source.splitlines() if line.startswith('#include "')]
        self.assertEqual(includes, ['#include "composition/TestInstaller.h"', '#include "composition/GameCatalog.h"',
                                    '#include "composition/InstallRows.h"'])

    def test_rows_are_data_in_list_order(self):
        _, _, _, written = self.run_generator(self.MANIFEST)
        rows = table(written[os.path.join("composition", "TestInstaller.cpp")])
        self.assertEqual(rows, [
            ("Bind", "Urgent", -5, "", "A", "0", "", "", 0),
            ("Bind", "Urgent", 100000, "Two words", "B", "0", "", "", 0),
            ("SubInstaller", "Low", 100000, "", "S", "0", "", "", 0),
            ("Factory", "Low", 200000, "", "F", "0", "", "P", 2),
        ])

    def test_the_table_is_reachable_for_tests_without_the_row_header(self):
        _, _, _, written = self.run_generator(self.MANIFEST)
        header = written[os.path.join("composition", "TestInstaller.h")]
        source = written[os.path.join("composition", "TestInstaller.cpp")]
        # Declared over the row's forward declaration, so the header includes no row kinds.
        self.assertIn("namespace Composition::Rows {\nstruct Row;\n}", header)
        self.assertIn("std::span<const Composition::Rows::Row> TestInstallerRows();", header)
        self.assertNotIn("#include \"composition/InstallRows.h\"", header)
        self.assertIn("std::span<const Composition::Rows::Row> TestInstallerRows() {\n"
                      "    return TestInstallerTable::kRows;\n}", source)

    def test_an_installer_of_any_size_is_one_table_in_one_file(self):
        names = [f"L{i}" for i in range(700)]
        code, errors, printed, _ = self.run_generator(HEAD + "form list\n" + "".join(f"bind {n}\n" for n in names),
                                                      list_outputs=True)
        self.assertEqual(code, 0, errors)
        self.assertNotIn("Part", printed)
        _, _, _, written = self.run_generator(HEAD + "form list\n" + "".join(f"bind {n}\n" for n in names))
        source = written[os.path.join("composition", "TestInstaller.cpp")]
        self.assertEqual([row[4] for row in table(source)], names)
        self.assertIn("constexpr std::array<Rows::Row, 700> kRows{{", source)


class GeneratesPrefabInstallers(Generator):
    MANIFEST = (HEAD + "form prefabs\nasset _c C self-only\npanel _p P message\nbind B\n"
                "template _w W no-callback\nsub-installer _s S\n")

    def test_rows_run_in_list_order_in_the_none_operation(self):
        code, errors, _, written = self.run_generator(self.MANIFEST)
        self.assertEqual(code, 0, errors)
        header = written[os.path.join("composition", "TestInstaller.h")]
        source = written[os.path.join("composition", "TestInstaller.cpp")]
        self.assertIn("public Composition::GeneratedSettingsAssetInstaller", header)
        self.assertIn("void InstallBindings(Platform::Di::Container& container) override { None(container); }", header)
        self.assertIn("Rows::Run(container, ::Composition::GameCatalog(), TestInstallerTable::kSource, "
                      "TestInstallerTable::kRows, TestInstallerTable::Binders(), this);", source.split("::None(")[1])
        self.assertEqual(table(source), [
            ("Asset", "None", 100000, "", "C", "Rows::SelfOnly", "_c", "", 0),
            ("Panel", "None", 100000, "", "P", "Rows::Message", "_p", "", 0),
            ("Bind", "None", 100000, "", "B", "0", "", "", 0),
            ("Template", "None", 100000, "", "W", "Rows::NoCallback", "_w", "", 0),
            ("AssetInstaller", "None", 100000, "", "S", "0", "_s", "", 0),
        ])
        # A panel's field holds its reference and a template's the template; the others their class.
        fields = [FIELD.match(line).groups() for line in source.splitlines() if FIELD.match(line)]
        self.assertEqual(fields, [("_c", "C", "Class"), ("_p", "P", "Reference"), ("_w", "W", "Template"),
                                  ("_s", "S", "Class")])


class InstallersShareAUnit(Generator):
    def test_the_installers_of_every_form_declare_no_name_another_clashes_with(self):
        # The build compiles a few generated installers as one unit, which shares one unnamed namespace:
        # each keeps its table to a namespace of its own, and the aliases they share name one thing.
        manifests = [
            "installer One\nform groups\ngroup High\nbind A\n",
            "installer Two\nform list\nbind B\n",
            "installer Three\nform sub\nbind C\n",
            "installer Four\nform settings\nasset _a D\n",
            "installer Five\nform prefabs\npanel _p E message\n",
        ]
        code, errors, _, written = self.run_generator(*manifests)
        self.assertEqual(code, 0, errors)
        sources = {name: text for name, text in written.items() if name.endswith("Installer.cpp")}
        self.assertEqual(len(sources), len(manifests))
        seen = {}
        for name, text in sorted(sources.items()):
            own = unity_groups.own_namespace(name)
            names = unity_groups.file_scope_names(text, own)
            aliased = {n.split("==", 1)[0] for n in names if "==" in n}
            calls = unity_groups.called_names(text) - aliased
            for other, (other_names, other_calls) in seen.items():
                with self.subTest(first=other, then=name):
                    self.assertFalse(unity_groups.clash(names, calls, other_names, other_calls))
            seen[name] = (names, calls)


if __name__ == "__main__":
    unittest.main()
