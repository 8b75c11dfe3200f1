"""The context generator stops on malformed schemas with a message naming the file and line."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout, redirect_stderr
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import ecs_codegen  # noqa: E402
import ecs_codegen_writers  # noqa: E402

TYPES = "type TestId Gen.TestId header=ecs/codegen/TestTypes.h\n"


def generate(folder, schemas, types=TYPES, root=None):
    """Writes the inputs into the folder and runs the generator into folder/out: (exit code, errors)."""
    def write(name, text):
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    args = ["--types", write("test.types", types), "--out", os.path.join(folder, "out")]
    if root is not None:
        args += ["--root", write("Contexts.list", root)]
    args += [write(f"S{i}.schema", text) for i, text in enumerate(schemas)]
    errors = io.StringIO()
    with redirect_stderr(errors):
        code = ecs_codegen.main(args)
    return code, errors.getvalue()


class RejectsMalformedSchemas(unittest.TestCase):
    def run_generator(self, *schemas, types=TYPES):
        with tempfile.TemporaryDirectory() as folder:
            return generate(folder, schemas, types)

    def test_cases(self):
        cases = [
            ("duplicate component",
             "context A\ncomponent X A.XComponent flag\ncomponent X A.YComponent flag\n",
             "S0.schema:3: component 'X' appears twice"),
            ("duplicate index",
             "context A\ncomponent Id A.IdComponent data\n    field Value TestId\n"
             "index primary Id A.IdComponent Value\nindex multi Id A.IdComponent Value\n",
             "S0.schema:5: index 'Id' appears twice"),
            ("unknown field type",
             "context A\ncomponent X A.XComponent data\n    field Value Vector9\n",
             "S0.schema:3: unknown field type 'Vector9'"),
            ("unique data without fields",
             "context A\ncomponent X A.XComponent unique\n",
             "S0.schema:2: unique data component 'X' has no fields"),
            ("flag with fields",
             "context A\ncomponent X A.XComponent flag\n    field Value int\n",
             "S0.schema:2: flag component 'X' must not have fields"),
            ("index on a missing component",
             "context A\nindex multi Owner A.OwnerComponent Id\n",
             "S0.schema:2: index 'Owner' is on 'A.OwnerComponent', which context A does not have"),
            ("index on a missing field",
             "context A\ncomponent Owner A.OwnerComponent data\n    field Id TestId\n"
             "index multi Owner A.OwnerComponent Value\n",
             "S0.schema:4: index 'Owner': 'A.OwnerComponent' has no field 'Value'"),
            ("accessor hiding a framework member",
             "context A\ncomponent Enabled A.EnabledComponent flag\n",
             "S0.schema:2: accessor 'isEnabled' of 'Enabled' would hide a framework member"),
            ("final order with a wrong count",
             "context A\nexpected 2\norder final\ncomponent X A.XComponent flag\n",
             "S0.schema:1: order is final but 1 components are declared, not 2"),
        ]
        for what, schema, message in cases:
            with self.subTest(what):
                code, errors = self.run_generator(schema)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)

    def test_a_shared_class_must_agree_across_contexts(self):
        code, errors = self.run_generator(
            "context A\ncomponent Id G.IdComponent data\n    field Value TestId\n",
            "context B\ncomponent Id G.IdComponent data\n    field Value int\n")
        self.assertEqual(code, 1)
        self.assertIn("S1.schema:2: fields of 'G.IdComponent' differ from its definition", errors)

    def test_a_valid_schema_generates(self):
        code, errors = self.run_generator(
            "context A\ncomponent Id G.IdComponent data shared\n    field Value TestId\n",
            "context B\ncomponent Id G.IdComponent data shared\n")
        self.assertEqual((code, errors), (0, ""))


class ChecksTheRootList(unittest.TestCase):
    SCHEMAS = ("context A\ncomponent X A.XComponent flag\n", "context B\ncomponent Y B.YComponent flag\n")

    def run_with_root(self, root):
        with tempfile.TemporaryDirectory() as folder:
            code, errors = generate(folder, self.SCHEMAS, root=root)
            installer = ""
            if code == 0:
                with open(os.path.join(folder, "out", "ecs", "ContextsInstaller.cpp")) as f:
                    installer = f.read()
                self.sources = {}
                for name in ("Contexts.cpp", "A/AContext.cpp", "A/AContext.h"):
                    with open(os.path.join(folder, "out", "ecs", name)) as f:
                        self.sources[name] = f.read()
            return code, errors, installer

    def test_rejects_incomplete_or_repeated_sections(self):
        holder = "holder Names::Holder names/Holder.h\n"
        cases = [
            ("no holder", "[declaration]\nA\nB\n[binding]\nA\nB\n[arguments]\nA\nB\n",
             "Contexts.list:1: the list has no 'holder <Type> <header>' line"),
            ("a context missing", holder + "[declaration]\nA\n[binding]\nA\nB\n[arguments]\nA\nB\n",
             "Contexts.list:1: section 'declaration' does not list every context once: missing B"),
            ("a context without schema", holder + "[declaration]\nA\nB\nC\n[binding]\nA\nB\n[arguments]\nA\nB\n",
             "section 'declaration' does not list every context once: no schema for C"),
            ("a context twice", holder + "[declaration]\nA\nB\n[binding]\nA\nA\n",
             "Contexts.list:7: context 'A' appears twice in its section"),
            ("an unknown section", holder + "[order]\nA\n", "Contexts.list:2: unknown section 'order'"),
        ]
        for what, root, message in cases:
            with self.subTest(what):
                code, errors, _ = self.run_with_root(root)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)

    def test_binds_in_the_binding_order(self):
        code, errors, installer = self.run_with_root(
            "holder Names::Holder names/Holder.h\n[declaration]\nA\nB\n[binding]\nB\nA\n[arguments]\nA\nB\n")
        self.assertEqual((code, errors), (0, ""))
        self.assertLess(installer.index("BindBContext(container)"), installer.index("BindAContext(container)"))
        self.assertIn("WithArguments(Names::Holder{name})", installer)

    def test_the_root_compiles_no_context_class(self):
        # The root and its installer reach the contexts through functions compiled beside each
        # context, so neither includes a context's header.
        code, errors, installer = self.run_with_root(
            "holder Names::Holder names/Holder.h\n[declaration]\nA\nB\n[binding]\nA\nB\n[arguments]\nA\nB\n")
        self.assertEqual((code, errors), (0, ""))
        for source in (installer, self.sources["Contexts.cpp"]):
            self.assertNotIn("Context.h", source.replace("ecs/ContextMakers.h", ""))
            self.assertNotIn("AllContexts.h", source)
        context = self.sources["A/AContext.cpp"]
        for definition in ("AContext::AContext()", "AContext::~AContext() = default;",
                           "AContext& MakeAContext(", "AsContext(AContext& context)",
                           "InitializeEntityIndices(AContext& context)", "container.Bind<AContext>();"):
            self.assertIn(definition, context)
        self.assertIn("~AContext() override;", self.sources["A/AContext.h"])


class KeepsTheContextHeaderLight(unittest.TestCase):
    SCHEMA = ("context A\ncomponent Id G.IdComponent data\n    field Value TestId\n"
              "component Team G.TeamComponent data\n    field Value int\n"
              "component Settings G.SettingsComponent unique\n    field Volume float\n"
              "component Paused G.PausedComponent unique-flag\n"
              "index primary Id G.IdComponent Value\nindex multi Team G.TeamComponent Value\n")

    def test_the_bodies_that_instantiate_the_matcher_and_indices_are_in_the_source(self):
        # Every file that includes a context would otherwise parse its matcher and instantiate
        # each index's class template.
        with tempfile.TemporaryDirectory() as folder:
            code, errors = generate(folder, [self.SCHEMA])
            self.assertEqual((code, errors), (0, ""))
            with open(os.path.join(folder, "out", "ecs", "A", "AContext.h")) as f:
                header = f.read()
            with open(os.path.join(folder, "out", "ecs", "A", "AContext.cpp")) as f:
                source = f.read()
        for heavy in ("AMatcher.h", "platform/ecs/EntityIndex.h", "AMatcher::", "dynamic_cast", "GetEntityIndex("):
            self.assertNotIn(heavy, header)
        for declaration in ("AEntity* settingsEntity();", "void isPaused(bool value);",
                            "Platform::Ecs::PrimaryEntityIndex<AEntity, ::Gen::TestId>& entityIndexId();",
                            "AEntity* GetEntityWithId(AContext& context, const ::Gen::TestId& Value);",
                            "GetEntitiesWithTeam(AContext& context, std::int32_t Value);"):
            self.assertIn(declaration, header)
        for definition in ('#include "ecs/A/AMatcher.h"', '#include "platform/ecs/EntityIndex.h"',
                           "AEntity* AContext::settingsEntity() {", "void AContext::isPaused(bool value) {",
                           "AContext::entityIndexId() {", "AContext::SetSettings(", "AContext::RemoveSettings() {",
                           "AEntity* GetEntityWithId(AContext& context, const ::Gen::TestId& Value) {"):
            self.assertIn(definition, source)


class AssignsInPlaceOnlyWhereSafe(unittest.TestCase):
    SCHEMA = ("context A\ncomponent Pair G.PairComponent data\n    field X int\n    field Y float\n"
              "component Label G.LabelComponent data\n    field Text string\n    field Size int\n"
              "component Name G.NameComponent data\n    field Value string\n")

    def test_a_replace_writes_in_place_unless_an_argument_by_reference_may_be_overwritten_first(self):
        with tempfile.TemporaryDirectory() as folder:
            code, errors = generate(folder, [self.SCHEMA])
            self.assertEqual((code, errors), (0, ""))
            with open(os.path.join(folder, "out", "ecs", "A", "AEntity.cpp")) as f:
                source = f.read()
        def body(name):
            start = source.index(f"void AEntity::Replace{name}(")
            return source[start:source.index("\n}\n", start)]
        for name, in_place in (("Pair", True), ("Label", False), ("Name", True)):
            self.assertEqual("ComponentToAssign(" in body(name), in_place, name)
            self.assertIn("CreateComponent<", body(name))


class SplitsALargeContextIntoParts(unittest.TestCase):
    # Five components and three indices, in parts of at most two: three entity sources and two
    # sources of indices.
    SCHEMA = ("context A\n" + "".join(f"component C{i} G.C{i}Component data\n    field Value int\n" for i in range(5))
              + "index multi C0 G.C0Component Value\nindex multi C1 G.C1Component Value\n"
              "index primary C2 G.C2Component Value\n")

    def generate_in_parts(self, folder, list_only=False):
        with mock.patch.object(ecs_codegen_writers, "COMPONENTS_PER_SOURCE", 2), \
                mock.patch.object(ecs_codegen_writers, "INDICES_PER_SOURCE", 2):
            if not list_only:
                return generate(folder, [self.SCHEMA])
            listing = io.StringIO()
            with redirect_stdout(listing):
                code = ecs_codegen.main(["--types", os.path.join(folder, "test.types"), "--out",
                                         os.path.join(folder, "out"), "--list-outputs",
                                         os.path.join(folder, "S0.schema")])
            return code, listing.getvalue().strip().split(";")

    def test_every_accessor_and_index_is_defined_once_across_the_parts(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(self.generate_in_parts(folder), (0, ""))
            code, listed = self.generate_in_parts(folder, list_only=True)
            self.assertEqual(code, 0)
            written = sorted(os.path.join(root, name) for root, _, names in os.walk(os.path.join(folder, "out"))
                             for name in names)
            self.assertEqual(sorted(listed), written)
            a = os.path.join(folder, "out", "ecs", "A")
            sources = {}
            for name in sorted(os.listdir(a)):
                if name.endswith(".cpp"):
                    with open(os.path.join(a, name)) as f:
                        sources[name] = f.read()
        self.assertEqual(sorted(sources), ["AContext.cpp", "AContextIndices2.cpp", "AEntity.cpp", "AEntity2.cpp",
                                           "AEntity3.cpp"])
        entity = "".join(sources[f] for f in ("AEntity.cpp", "AEntity2.cpp", "AEntity3.cpp"))
        for i in range(5):
            for accessor in (f"void AEntity::AddC{i}(", f"void AEntity::ReplaceC{i}(", f"void AEntity::RemoveC{i}()"):
                self.assertEqual(entity.count(accessor), 1, accessor)
        self.assertIn("AComponentsLookup::componentNames()", sources["AEntity.cpp"])
        self.assertNotIn("componentNames", sources["AEntity2.cpp"] + sources["AEntity3.cpp"])
        context, further = sources["AContext.cpp"], sources["AContextIndices2.cpp"]
        # The context builds the first part itself and calls the second part's builder.
        self.assertIn("void AddAEntityIndices2(AContext& context);", context)
        self.assertIn("AddAEntityIndices2(*this);", context)
        self.assertIn("void AddAEntityIndices2(AContext& context) {", further)
        for name, where, elsewhere in (("C0", context, further), ("C1", context, further), ("C2", further, context)):
            for definition in (f'"{name}", ', f"AContext::entityIndex{name}() {{"):
                self.assertEqual(where.count(definition), 1, definition)
                self.assertNotIn(definition, elsewhere)
        self.assertIn("AEntity* GetEntityWithC2(AContext& context, std::int32_t Value) {", further)


class RemovesStaleOutputs(unittest.TestCase):
    def test_a_component_taken_out_leaves_no_header(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "out")
            # Another generator's files beside ours stay untouched.
            neighbour = os.path.join(out, "composition", "Kept.h")
            os.makedirs(os.path.dirname(neighbour))
            open(neighbour, "w").close()

            code, _ = generate(folder, ["context A\ncomponent X A.Old.XComponent flag\ncomponent Y A.YComponent flag\n"])
            self.assertEqual(code, 0)
            old = os.path.join(out, "ecs", "components", "A", "Old", "XComponent.h")
            self.assertTrue(os.path.exists(old))
            code, _ = generate(folder, ["context A\ncomponent Y A.YComponent flag\n"])
            self.assertEqual(code, 0)
            self.assertFalse(os.path.exists(old))
            self.assertFalse(os.path.exists(os.path.dirname(old)))
            self.assertTrue(os.path.exists(os.path.join(out, "ecs", "components", "A", "YComponent.h")))
            self.assertTrue(os.path.exists(neighbour))

if __name__ == "__main__":
    unittest.main()
