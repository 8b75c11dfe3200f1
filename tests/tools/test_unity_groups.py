"""The groups of sources compiled together, formed from planted sources: a target's light sources in
path order up to the budget, a group ending with its folder, heavy sources, registries and the sources
named alone left out, and the file written only when it changes."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import unity_groups  # noqa: E402


def source(kilobytes=0, includes=0):
    """Bytes of a source that weighs 1 + includes / 5 + kilobytes / 10 (a registry: 3.5 + includes / 5; a
    test: half again)."""
    text = "".join(f'#include "h{n}.h"\n' for n in range(includes)).encode()
    return text + b" " * (kilobytes * 1000 - len(text) if kilobytes else 0)


def groups_of(files, alone=(), target="items_tests"):
    return unity_groups.unity_groups([(target, name) for name in files], files.__getitem__, alone)


class WeightTest(unittest.TestCase):
    def test_a_source_weighs_its_headers_and_its_size_and_a_registry_its_registration_first(self):
        cases = [
            ("src/items/Empty.cpp", b"", 1.0),
            ("src/items/Cell.cpp", source(includes=10), 3.0),
            ("src/items/Big.cpp", source(kilobytes=40), 5.0),
            ("tests/items/CellTest.cpp", source(includes=10), 4.5),
            # A registry pays its registration header first, then what it reads as any source does.
            ("src/items/ItemsRegistry.cpp", source(includes=10), 5.5),
            ("src/items/ItemsRegistry2.cpp", source(includes=4), 4.3),
            ("src/items/ItemsRegistry3.cpp", source(includes=40), 11.6),
            # An include that is commented out or a system header is not read through ours.
            ("src/items/Sys.cpp", b'#include <vector>\n// #include "x.h"\n  #  include "y.h"\n', 1.2),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertAlmostEqual(unity_groups.weight(name, text), expected, places=1)


class NamesTest(unittest.TestCase):
    def test_the_names_a_source_declares_where_its_neighbours_would_see_them(self):
        cases = [
            ("unnamed namespace", b"""namespace Saves {
namespace {
constexpr std::string_view RecordName = "Player.SaveData";
constexpr std::int64_t MinBytes = 1;
struct [[maybe_unused]] Point { int x; };
enum class ESource { A, B };
template <typename T>
void Replace(T& record, std::string_view name) {
    int local = 0;
    Helper(local);
}
using Cells = std::vector<int>;
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
MutationElement E(const char* id) { return {MutationId(id), 1}; }
} // namespace
} // namespace Saves
""", {"RecordName", "MinBytes", "Point", "ESource", "Replace", "Cells==std::vector<int>", "White", "E"}),
            ("static helpers and aliases at namespace scope", b"""using Json = nlohmann::json;
using Dudero::WidgetParts::RefTo;
using namespace Platform;
namespace Ui {
namespace Nav = ::Platform::Nav;
static float Clamp(float v) { return v; }
static constexpr int Limit = 3;
int Public(int v) { return v; }
class Widget;
}
""", {"Json==nlohmann::json", "RefTo=Dudero::WidgetParts::RefTo", unity_groups.USING_NAMESPACE, "Nav==Platform::Nav",
       "Clamp", "Limit"}),
            ("members, macros, comments and texts are no file-scope names", b"""namespace {
// struct Commented {};
const char* text = "struct Quoted {";
struct Fixture : testing::Test {
    int Member() const { return 1; }
    static int Shared;
};
TEST_F(Fixture, Works) {
    auto lambda = [] { return Fixture(); };
}
/* void Hidden() {} */
}
""", {"text", "Fixture"}),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(unity_groups.file_scope_names(text), expected)

    def test_a_using_directive_at_namespace_scope_is_marked_and_one_in_a_function_is_not(self):
        at_scope = b"namespace {\nusing namespace Ecs::Building;\n}\n"
        in_function = b"void F() {\n    using namespace Ecs::Building;\n}\n"
        self.assertIn(unity_groups.USING_NAMESPACE, unity_groups.file_scope_names(at_scope))
        self.assertNotIn(unity_groups.USING_NAMESPACE, unity_groups.file_scope_names(in_function))

    def test_a_namespace_named_after_the_source_keeps_its_names_and_its_directives_to_itself(self):
        cases = [
            ("its own namespace, an unnamed one inside", b"""namespace CrouchTest {
namespace {
using namespace StealthTests;
struct Fixture {};
void Helper() {}
} // namespace
} // namespace CrouchTest
""", {"CrouchTest", "own:CrouchTest"}),
            ("its own namespace inside a shared one", b"""namespace Tests::Base::CrouchTest {
using namespace Ecs::Base;
static int Count = 0;
}
""", {"CrouchTest", "own:CrouchTest"}),
            # Before and after it, and a namespace merely holding its name first, the names are shared.
            ("file scope around it", b"""namespace {
bool g_counting = false;
}
namespace CrouchTest::Inner {
using namespace Support;
}
namespace CrouchTest {
namespace { struct Own {}; }
}
using namespace Platform;
""", {"g_counting", "CrouchTest", "own:CrouchTest", unity_groups.USING_NAMESPACE}),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(unity_groups.file_scope_names(text, own="CrouchTest"), expected)
        # Without its own name given (or in another file) the same text is read as before.
        self.assertEqual(unity_groups.file_scope_names(cases[0][1], own="OtherTest"),
                         {unity_groups.USING_NAMESPACE, "Fixture", "Helper"})
        self.assertEqual(unity_groups.own_namespace("tests/creatures/stealth/CrouchTest.cpp"), "CrouchTest")

    def test_a_named_namespace_inside_an_unnamed_one_is_one_name_and_an_inline_one_is_not(self):
        cases = [
            ("named", b"namespace { namespace ArenaTable { constexpr int kRows = 1; int Binders(); } }\n",
             {"ArenaTable"}),
            ("nested twice", b"namespace { namespace Outer::Inner { struct Row {}; } }\n", {"Outer"}),
            ("beside the unnamed one's own names", b"namespace {\nusing R = Rows;\nnamespace T { int kSource; }\n"
             b"int Helper();\n}\n", {"R==Rows", "T", "Helper"}),
            # An inline namespace's names are reached unqualified, as if it were not there.
            ("inline", b"namespace { inline namespace V1 { int kRows = 1; } }\n", {"kRows"}),
            # Outside an unnamed namespace a named one's names are the linker's, as before.
            ("at file scope", b"namespace ArenaTable { int kRows = 1; }\n", set()),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(unity_groups.file_scope_names(text), expected)

    def test_the_names_a_source_calls_or_qualifies_unqualified(self):
        text = b"x = ReadRecord(name); y.Member(); p->Other(); Json::Path path; Saves::Put(w); // Gone()\n" \
               b"v.push_back(RefTo<Base>(widget));\n"
        self.assertEqual(unity_groups.called_names(text), {"ReadRecord", "Json", "Saves", "RefTo"})


class GroupTest(unittest.TestCase):
    def test_light_sources_are_grouped_in_path_order_up_to_the_budget(self):
        # Weights 9 + 9 fit in 24; a third 9 starts the next group.
        files = {f"src/items/{name}.cpp": source(includes=40) for name in "ABCD"}
        self.assertEqual(groups_of(files, target="varnholt_items"), [
            ("varnholt_items", ["src/items/A.cpp", "src/items/B.cpp"]),
            ("varnholt_items", ["src/items/C.cpp", "src/items/D.cpp"]),
        ])
        # A test's weight counts half again: two of those weigh 27.
        tests = {f"tests/items/{name}.cpp": source(includes=40) for name in "AB"}
        self.assertEqual(groups_of(tests), [])

    def test_a_group_ends_with_its_folder_once_it_has_two_sources(self):
        files = {
            "tests/items/a/One.cpp": b"", "tests/items/a/Two.cpp": b"",
            "tests/items/b/Three.cpp": b"", "tests/items/b/Four.cpp": b"",
            # A folder of one source joins the next folder's group.
            "tests/items/c/Five.cpp": b"", "tests/items/d/Six.cpp": b"", "tests/items/d/Seven.cpp": b"",
        }
        self.assertEqual(groups_of(files), [
            ("items_tests", ["tests/items/a/One.cpp", "tests/items/a/Two.cpp"]),
            ("items_tests", ["tests/items/b/Four.cpp", "tests/items/b/Three.cpp"]),
            ("items_tests", ["tests/items/c/Five.cpp", "tests/items/d/Seven.cpp", "tests/items/d/Six.cpp"]),
        ])

    def test_a_folder_named_with_a_budget_groups_to_it_and_the_folders_below_it_too(self):
        # Four tests of weight (1 + 0.2 * 10 + 0.1 * 10) * 1.5 = 6 in each folder: four fit in 24, two in 12.
        files = {f"tests/items/{folder}{n}.cpp": source(kilobytes=10, includes=10)
                 for folder in ("a/", "a/deep/", "a/near/", "b/") for n in "1234"}
        cases = [
            ("no budgets", {}, {"a": [4], "a/deep": [4], "a/near": [4], "b": [4]}),
            ("a folder and the ones below it", {"tests/items/a": 12.0},
             {"a": [2, 2], "a/deep": [2, 2], "a/near": [2, 2], "b": [4]}),
            ("the nearest folder named wins", {"tests/items/a": 12.0, "tests/items/a/near": 24.0},
             {"a": [2, 2], "a/deep": [2, 2], "a/near": [4], "b": [4]}),
            ("a budget above the tool's is the tool's", {"tests/items/b": 40.0, "tests/items/a/deep": 30.0},
             {"a": [4], "a/deep": [4], "a/near": [4], "b": [4]}),
        ]
        for name, budgets, expected in cases:
            with self.subTest(name):
                groups = unity_groups.unity_groups([("items_tests", f) for f in files], files.__getitem__,
                                                   budgets=budgets)
                found = {}
                for _, sources in groups:
                    folders = {unity_groups.folder_of(f)[len("tests/items/"):] for f in sources}
                    self.assertEqual(len(folders), 1, sources)
                    found.setdefault(folders.pop(), []).append(len(sources))
                self.assertEqual(found, expected)

    def test_a_group_across_folders_keeps_the_lowest_budget_of_its_sources(self):
        # A folder of one source (7.5) joins the next folder's; with two more the group would weigh
        # 22.5, which the tool's budget holds but the lower budget of the first folder does not.
        files = {"tests/items/a/1.cpp": source(includes=20), "tests/items/b/2.cpp": source(includes=20),
                 "tests/items/b/3.cpp": source(includes=20)}
        everything = [("items_tests", ["tests/items/a/1.cpp", "tests/items/b/2.cpp", "tests/items/b/3.cpp"])]
        self.assertEqual(groups_of(files), everything)
        lowered = unity_groups.unity_groups([("items_tests", f) for f in files], files.__getitem__,
                                            budgets={"tests/items/a": 16.0})
        self.assertEqual(lowered, [("items_tests", ["tests/items/a/1.cpp", "tests/items/b/2.cpp"])])

    def test_a_group_that_holds_a_registry_keeps_to_the_registry_budget(self):
        # Light sources weigh 3 (10 includes), empty ones 1, a registry 4.3 (4 includes), a large registry
        # 9.5 (30 includes); the registry budget here is 14.5 and the full one 24.
        light = source(includes=10)
        registry = source(includes=4)
        cases = [
            ("a registry takes its folder's lightest sources up to its budget; the rest group at the full one",
             {"src/items/AmmoRegistry.cpp": registry, **{f"src/items/{n}.cpp": light for n in "BCDEFG"}},
             [["src/items/AmmoRegistry.cpp", "src/items/B.cpp", "src/items/C.cpp", "src/items/D.cpp"],
              ["src/items/E.cpp", "src/items/F.cpp", "src/items/G.cpp"]]),
            # In path order the registry would come after a group of 18 and be left alone.
            ("a registry after its folder's other sources still heads a unit of them",
             {**{f"src/items/{n}.cpp": light for n in "ABCDEF"}, "src/items/ItemsRegistry.cpp": registry},
             [["src/items/A.cpp", "src/items/B.cpp", "src/items/C.cpp", "src/items/ItemsRegistry.cpp"],
              ["src/items/D.cpp", "src/items/E.cpp", "src/items/F.cpp"]]),
            # 4.3 + 1 + 1 fits, the 9 of B after them does not: the light ones go first, and B, left
            # alone, takes one of them back.
            ("the lightest sources join a registry first, not the first in path order",
             {"src/items/AmmoRegistry.cpp": registry, "src/items/B.cpp": source(includes=40),
              "src/items/C.cpp": b"", "src/items/D.cpp": b""},
             [["src/items/AmmoRegistry.cpp", "src/items/D.cpp"], ["src/items/B.cpp", "src/items/C.cpp"]]),
            ("two registries share a unit when their weights fit its budget, two large ones do not",
             {"src/items/a/AmmoRegistry.cpp": registry, "src/items/a/AmmoRegistry2.cpp": registry,
              "src/items/b/CellRegistry.cpp": source(includes=30), "src/items/b/CellRegistry2.cpp": source(includes=30)},
             [["src/items/a/AmmoRegistry.cpp", "src/items/a/AmmoRegistry2.cpp"]]),
            # A lone source may not join a registry's group past the registry budget either: it takes a
            # light one out of it instead.
            ("a source left alone does not join a registry's group past its budget",
             {"src/items/a/AmmoRegistry.cpp": registry, "src/items/a/B.cpp": light, "src/items/a/C.cpp": light,
              "src/items/b/D.cpp": source(includes=20)},
             [["src/items/a/AmmoRegistry.cpp", "src/items/a/C.cpp"], ["src/items/a/B.cpp", "src/items/b/D.cpp"]]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                groups = unity_groups.unity_groups([("varnholt_items", f) for f in files], files.__getitem__,
                                                   registry_budget=14.5)
                self.assertEqual(groups, [("varnholt_items", g) for g in expected])

    def test_a_source_added_to_one_folder_leaves_the_other_folders_groups_as_they_were(self):
        files = {f"tests/items/{folder}/{n}.cpp": b"" for folder in "ab" for n in "12"}
        before = groups_of(files)
        files["tests/items/a/3.cpp"] = b""
        after = groups_of(files)
        self.assertEqual(after[0], ("items_tests", ["tests/items/a/1.cpp", "tests/items/a/2.cpp", "tests/items/a/3.cpp"]))
        self.assertEqual(after[1:], before[1:])

    def test_heavy_sources_registries_and_the_named_ones_compile_alone(self):
        files = {
            "tests/items/A.cpp": b"",
            "tests/items/Heavy.cpp": source(kilobytes=60, includes=20),  # (1 + 4 + 6) * 1.5: heavy
            "tests/items/ItemsRegistry.cpp": source(includes=40),  # (3.5 + 8) * 1.5: heavy
            "tests/items/Named.cpp": b"",
            "tests/items/Z.cpp": b"",
        }
        self.assertEqual(groups_of(files, alone={"tests/items/Named.cpp": "clashes"}),
                         [("items_tests", ["tests/items/A.cpp", "tests/items/Z.cpp"])])

    def test_a_last_source_left_alone_joins_the_group_before_it_when_that_has_room(self):
        # Weights of 9: the third does not fit beside the first two (27 > 24), so it stays alone.
        heavy = {f"src/items/{name}.cpp": source(includes=40) for name in "ABC"}
        self.assertEqual(groups_of(heavy, target="varnholt_items"),
                         [("varnholt_items", ["src/items/A.cpp", "src/items/B.cpp"])])
        # Two light sources of one folder end their group; the last light one of the next folder joins it.
        light = {"tests/items/a/1.cpp": b"", "tests/items/a/2.cpp": b"", "tests/items/b/3.cpp": b""}
        self.assertEqual(groups_of(light), [
            ("items_tests", ["tests/items/a/1.cpp", "tests/items/a/2.cpp", "tests/items/b/3.cpp"])])

    def test_a_source_left_alone_takes_the_lightest_fitting_member_of_a_group_of_three(self):
        # Weights: "light" 3, "mid" 7, "big" 13; the full budget is 24. The first three fill a group
        # (3 + 7 + 13 = 23) and the last, of 13, fits beside none of them but the lightest.
        light, mid, big = source(includes=10), source(includes=30), source(includes=60)
        helper = b"namespace { void Probe() {} }\n"
        cases = [
            ("the lightest that fits leaves the group",
             {"src/items/A.cpp": light, "src/items/B.cpp": mid, "src/items/C.cpp": big, "src/items/D.cpp": big},
             [["src/items/B.cpp", "src/items/C.cpp"], ["src/items/A.cpp", "src/items/D.cpp"]]),
            ("a group of two gives none, as it would be left with one",
             {"src/items/A.cpp": light, "src/items/C.cpp": big, "src/items/D.cpp": big},
             [["src/items/A.cpp", "src/items/C.cpp"]]),
            ("one that clashes with the source stays; the next lightest that fits goes",
             {"src/items/A.cpp": helper + light, "src/items/B.cpp": mid, "src/items/C.cpp": source(includes=50),
              "src/items/D.cpp": helper + source(includes=50)},
             [["src/items/A.cpp", "src/items/C.cpp"], ["src/items/B.cpp", "src/items/D.cpp"]]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(groups_of(files, target="varnholt_items"), [("varnholt_items", g) for g in expected])

    def test_a_target_with_one_light_source_has_no_group_and_targets_stay_apart(self):
        sources = [("b_tests", "tests/b/One.cpp"), ("a_tests", "tests/a/One.cpp"), ("a_tests", "tests/a/Two.cpp"),
                   ("c_tests", "tests/a/Three.cpp")]
        groups = unity_groups.unity_groups(sources, lambda name: b"")
        self.assertEqual(groups, [("a_tests", ["tests/a/One.cpp", "tests/a/Two.cpp"])])


    def test_a_source_that_clashes_with_its_group_goes_to_another(self):
        files = {
            "tests/items/A.cpp": b"namespace { int Probe() { return 1; } }\n",
            "tests/items/B.cpp": b"namespace { struct Probe {}; }\n",  # declares what A declares
            "tests/items/C.cpp": b"int x = Probe();\n",  # calls what A declares
            "tests/items/D.cpp": b"namespace { void Read() {} }\n",
            "tests/items/E.cpp": b"void F() { Read(); }\n",  # calls what D declares
        }
        files["tests/items/F.cpp"] = b"using Platform::Vector3;\nusing Dudero::RefTo;\n"
        files["tests/items/G.cpp"] = b"using Platform::Vector3;\nusing Ui::RefTo;\n"  # RefTo: another one
        # A, B and C clash with each other, D with E, F with G (the same using-declaration in two
        # sources is no clash): the ones left alone join a group they do not clash with.
        self.assertEqual(groups_of(files), [
            ("items_tests", ["tests/items/C.cpp", "tests/items/D.cpp"]),
            ("items_tests", ["tests/items/A.cpp", "tests/items/E.cpp", "tests/items/F.cpp"]),
            ("items_tests", ["tests/items/B.cpp", "tests/items/G.cpp"]),
        ])


    def test_aliases_of_one_thing_share_a_group_and_a_call_of_a_neighbours_alias_does_not(self):
        rules = b"namespace Ecs::States {\nusing Rules = HumanStateRules;\nvoid A() { Rules::Walk(); }\n}\n"
        cases = [
            ("the same alias in two sources", {"src/states/A.cpp": rules, "src/states/B.cpp": rules},
             [["src/states/A.cpp", "src/states/B.cpp"]]),
            ("the same namespace alias in two sources",
             {"src/states/A.cpp": b"namespace Going = Tutorial::Going;\nvoid A() { Going::Aim(); }\n",
              "src/states/B.cpp": b"namespace {\nnamespace Going = Tutorial::Going;\n}\nvoid B() { Going::Aim(); }\n"},
             [["src/states/A.cpp", "src/states/B.cpp"]]),
            ("one name aliasing two things", {"src/states/A.cpp": rules,
                                              "src/states/B.cpp": b"namespace {\nusing Rules = OtherRules;\n}\n"}, []),
            # C's Rules:: means the Rules its headers declare, which A's alias would hide.
            ("a call of the alias by a source without it", {"src/states/A.cpp": rules,
                                                            "src/states/C.cpp": b"void C() { Rules::Walk(); }\n"}, []),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(groups_of(files, target="states"), [("states", g) for g in expected])

    def test_a_call_of_a_sources_own_namespace_is_no_clash_and_a_helper_of_its_name_is(self):
        own = b"namespace Persistence::Utf8 {\nnamespace { int Width() { return 1; } }\n}\n"
        caller = b"namespace Persistence {\nint Read() { return Utf8::Decode(); }\n}\n"
        helper = b"namespace {\nint Utf8() { return 8; }\n}\n"
        self.assertEqual(groups_of({"src/binary/Reader.cpp": caller, "src/binary/Utf8.cpp": own}, target="binary"),
                         [("binary", ["src/binary/Reader.cpp", "src/binary/Utf8.cpp"])])
        self.assertEqual(groups_of({"src/binary/Helper.cpp": helper, "src/binary/Utf8.cpp": own}, target="binary"), [])

    def test_a_group_holds_one_source_with_a_using_directive_and_reads_it_last(self):
        directive = b"using namespace Ecs::Building;\n"
        files = {"tests/items/A.cpp": directive, "tests/items/B.cpp": directive, "tests/items/C.cpp": b"",
                 "tests/items/D.cpp": b""}
        # A's group ends where B comes; A, left alone, finds no group without one and takes C from B's.
        self.assertEqual(groups_of(files), [("items_tests", ["tests/items/C.cpp", "tests/items/A.cpp"]),
                                            ("items_tests", ["tests/items/D.cpp", "tests/items/B.cpp"])])


    def test_sources_that_keep_their_directives_in_their_own_namespaces_share_a_group(self):
        def own(stem, helper):
            return (f"namespace {stem} {{\nnamespace {{\nusing namespace Ecs::Building;\n"
                    f"void {helper}() {{}}\n}}\n}} // namespace {stem}\n").encode()
        files = {"tests/items/ATest.cpp": own("ATest", "Probe"), "tests/items/BTest.cpp": own("BTest", "Probe"),
                 "tests/items/CTest.cpp": b"using namespace Ecs::Building;\n",
                 # The same file name in another folder names the same namespace: it goes elsewhere.
                 "tests/items/d/ATest.cpp": own("ATest", "Other"), "tests/items/d/E.cpp": b""}
        self.assertEqual(groups_of(files), [
            ("items_tests", ["tests/items/ATest.cpp", "tests/items/BTest.cpp", "tests/items/CTest.cpp"]),
            ("items_tests", ["tests/items/d/ATest.cpp", "tests/items/d/E.cpp"]),
        ])


class GeneratedTest(unittest.TestCase):
    def test_a_generated_source_weighs_what_its_kind_takes(self):
        cases = [
            ("generated/ecs/Game/GameContext.cpp", 8.0),
            ("generated/ecs/Game/GameContextIndices2.cpp", 8.0),
            ("generated/ecs/Game/GameEntity.cpp", 8.0),
            ("generated/ecs/Game/GameEntity3.cpp", 8.0),
            ("src/composition/generated/composition/CityInstaller.cpp", 1.0),
            ("generated/ecs/ContextsInstaller.cpp", 1.0),
            ("generated/ecs/Contexts.cpp", unity_groups.DEFAULT_GENERATED_WEIGHT),
            ("src/composition/generated/composition/AllInstallerManifests.cpp", unity_groups.DEFAULT_GENERATED_WEIGHT),
        ]
        for name, expected in cases:
            with self.subTest(name):
                self.assertEqual(unity_groups.generated_weight(name), expected)

    def test_generated_sources_are_grouped_by_weight_unread_and_apart_from_the_written_ones(self):
        written = {"src/composition/Catalog.cpp": b"", "src/composition/Rows.cpp": b""}
        generated = [("varnholt_composition", f"build/src/composition/generated/{name}Installer.cpp")
                     for name in ("City", "Arena", "Base")]
        generated += [("varnholt_contexts", f"build/generated/ecs/{context}/{context}{kind}.cpp")
                      for context in ("Game", "Map") for kind in ("Context", "Entity", "Entity2")]
        sources = [("varnholt_composition", name) for name in written]
        # Only the written sources are read: a generated one does not exist yet.
        groups = unity_groups.unity_groups(sources, written.__getitem__, generated=generated)
        self.assertEqual(groups, [
            ("varnholt_composition", ["src/composition/Catalog.cpp", "src/composition/Rows.cpp"]),
            ("varnholt_composition", ["build/src/composition/generated/ArenaInstaller.cpp",
                                      "build/src/composition/generated/BaseInstaller.cpp",
                                      "build/src/composition/generated/CityInstaller.cpp"]),
            # Weights of 8: three to a group at most, and a group of two ends with its folder.
            ("varnholt_contexts", ["build/generated/ecs/Game/GameContext.cpp", "build/generated/ecs/Game/GameEntity.cpp",
                                   "build/generated/ecs/Game/GameEntity2.cpp"]),
            ("varnholt_contexts", ["build/generated/ecs/Map/MapContext.cpp", "build/generated/ecs/Map/MapEntity.cpp",
                                   "build/generated/ecs/Map/MapEntity2.cpp"]),
        ])
        # A generated source named alone stays alone.
        alone = {"build/src/composition/generated/BaseInstaller.cpp": "kept apart"}
        groups = unity_groups.unity_groups([], written.__getitem__, alone, generated=generated[:3])
        self.assertEqual(groups, [("varnholt_composition", ["build/src/composition/generated/ArenaInstaller.cpp",
                                                            "build/src/composition/generated/CityInstaller.cpp"])])


class MainTest(unittest.TestCase):
    def run_main(self, folder, sources, alone=None, budgets=None, generated=None):
        with open(os.path.join(folder, "sources.txt"), "w", encoding="utf-8") as f:
            f.write(sources)
        args = ["--root", folder, "--sources", os.path.join(folder, "sources.txt"),
                "--out", os.path.join(folder, "groups.txt")]
        if alone is not None:
            with open(os.path.join(folder, "alone.txt"), "w", encoding="utf-8") as f:
                f.write(alone)
            args += ["--alone", os.path.join(folder, "alone.txt")]
        if budgets is not None:
            with open(os.path.join(folder, "budgets.txt"), "w", encoding="utf-8") as f:
                f.write(budgets)
            args += ["--budgets", os.path.join(folder, "budgets.txt")]
        if generated is not None:
            with open(os.path.join(folder, "generated.txt"), "w", encoding="utf-8") as f:
                f.write(generated)
            args += ["--generated", os.path.join(folder, "generated.txt")]
        err = io.StringIO()
        with redirect_stderr(err):
            status = unity_groups.main(args)
        return status, err.getvalue()

    def plant(self, folder, *names):
        for name in names:
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write("int x;\n")

    def test_writes_the_groups_and_leaves_an_unchanged_file_as_it_was(self):
        with tempfile.TemporaryDirectory() as folder:
            self.plant(folder, "src/a/One.cpp", "src/a/Two.cpp", "src/a/Three.cpp")
            sources = "lib src/a/One.cpp\nlib src/a/Two.cpp\n\nlib src/a/Three.cpp\n"
            alone = "# why\nsrc/a/Three.cpp its helper clashes  # with One's\n"
            self.assertEqual(self.run_main(folder, sources, alone), (0, ""))
            out = os.path.join(folder, "groups.txt")
            with open(out, encoding="utf-8") as f:
                self.assertEqual(f.read(), "lib src/a/One.cpp src/a/Two.cpp\n")
            os.utime(out, (0, 0))
            self.assertEqual(self.run_main(folder, sources, alone), (0, ""))
            self.assertEqual(os.stat(out).st_mtime, 0)

    def test_the_generated_sources_it_is_given_are_grouped_though_not_written_yet(self):
        with tempfile.TemporaryDirectory() as folder:
            self.plant(folder, "src/a/One.cpp", "src/a/Two.cpp")
            generated = "lib build/gen/AInstaller.cpp\nlib build/gen/BInstaller.cpp\n"
            self.assertEqual(self.run_main(folder, "lib src/a/One.cpp\nlib src/a/Two.cpp\n", generated=generated),
                             (0, ""))
            with open(os.path.join(folder, "groups.txt"), encoding="utf-8") as f:
                self.assertEqual(f.read(), "lib src/a/One.cpp src/a/Two.cpp\n"
                                           "lib build/gen/AInstaller.cpp build/gen/BInstaller.cpp\n")

    def test_bad_input_is_refused_with_its_place(self):
        cases = [
            ("a short line", "lib\n", None, "sources.txt:1: expected <target> <source>"),
            ("a missing source", "lib src/a/Gone.cpp\n", None, "Gone.cpp"),
            ("a source alone without its reason", "lib src/a/One.cpp\n", "\nsrc/a/One.cpp\n",
             "alone.txt:2: expected <source> <reason>"),
        ]
        budget = "expected <folder> <budget> <reason>, the budget above 0"
        cases += [
            ("a folder's budget without its reason", "lib src/a/One.cpp\n", None, "# why\nsrc/a 12\n",
             "budgets.txt:2: " + budget),
            ("a folder's budget that is no number", "lib src/a/One.cpp\n", None, "src/a twelve heavy\n",
             "budgets.txt:1: " + budget),
            ("a folder's budget of nothing", "lib src/a/One.cpp\n", None, "src/a 0 heavy\n",
             "budgets.txt:1: " + budget),
            ("a generated source without its target", "lib src/a/One.cpp\n", None, None, "build/gen/A.cpp\n",
             "generated.txt:1: expected <target> <source>"),
        ]
        for name, sources, alone, *budgets, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                self.plant(folder, "src/a/One.cpp")
                status, err = self.run_main(folder, sources, alone, *budgets)
                self.assertEqual(status, 1)
                self.assertIn(expected, err)
                self.assertFalse(os.path.exists(os.path.join(folder, "groups.txt")))


if __name__ == "__main__":
    unittest.main()
