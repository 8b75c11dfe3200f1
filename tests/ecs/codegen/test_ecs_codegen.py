"""The context generator stops on malformed schemas with a message naming the file and line."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import ecs_codegen  # noqa: E402

TYPES = "type TestId Gen.TestId header=ecs/codegen/TestTypes.h\n"


class RejectsMalformedSchemas(unittest.TestCase):
    def run_generator(self, *schemas, types=TYPES):
        with tempfile.TemporaryDirectory() as folder:
            types_path = os.path.join(folder, "test.types")
            with open(types_path, "w") as f:
                f.write(types)
            paths = []
            for i, text in enumerate(schemas):
                path = os.path.join(folder, f"S{i}.schema")
                with open(path, "w") as f:
                    f.write(text)
                paths.append(path)
            errors = io.StringIO()
            with redirect_stderr(errors):
                code = ecs_codegen.main(["--types", types_path, "--out", os.path.join(folder, "out")] + paths)
            return code, errors.getvalue()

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


if __name__ == "__main__":
    unittest.main()
