"""The entity-member check on small planted trees: it names file, line and class of each private
member that keeps an entity in a raw pointer, and passes what is no such member."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_entity_members  # noqa: E402
from planted import run_check, write_tree  # noqa: E402

CONTEXTS = "[declaration]\nGame\nStructure\n"

# Each planted header whose one member is a fault, with the class the fault names.
FAULTS = {
    "a system's member": ("""\
class ReviveSystem final : public Platform::Ecs::IExecuteSystem {
public:
    void Execute() override;

private:
    GameEntity* _player = nullptr;
};
""", "ReviveSystem", "_player"),
    "qualified, const and brace-initialized": ("""\
struct Holder {
    const ::Gaming::StructureEntity* _door{};
};
""", "Holder", "_door"),
    "a shared-component interface": ("""\
class Panel {
    IPositionEntity* _target;
};
""", "Panel", "_target"),
    "the framework's entity": ("""\
class Cache {
  public:
    int Size() const { return 0; }
  private:
    Platform::Ecs::Entity* _last = nullptr;
};
""", "Cache", "_last"),
    "a nested class": ("""\
class Outer {
    class Inner {
        GameEntity* _agent = nullptr;
    };
    int _count = 0;
};
""", "Inner", "_agent"),
}

# Headers with no fault: the shapes the rule leaves alone.
CLEAN = {
    "an EntityRef": 'class A {\n    Platform::Ecs::EntityRef<GameEntity> _agent{"A", EOnDestroyed::LetGo};\n};\n',
    "a parameter and a local": """\
class A {
public:
    void Link(GameEntity* agent) { GameEntity* local = agent; Use(local); }
    GameEntity* Agent() const;
    virtual void Apply(GameEntity* _agent) = 0;
};
""",
    "a function defined in the class": """\
class A {
    GameEntity* Find() { GameEntity* _found = nullptr; return _found; }
    int _count = 0;
};
""",
    "a scratch buffer": "class A {\n    std::vector<GameEntity*> _buffer;\n};\n",
    "a record's public field": "struct Hit {\n    GameEntity* Target = nullptr;\n    GameEntity* entity;\n};\n",
    "a namespace-scope pointer and a function's": "GameEntity* _global = nullptr;\nvoid F() { GameEntity* _x = nullptr; }\n",
    "a type that is no entity": "class A {\n    GameEntityLink* _link;\n    Platform::Engine::SceneObject* _object;\n};\n",
    "in a comment": "class A {\n    // GameEntity* _agent = nullptr;\n    int _count = 0;\n};\n",
}


class CheckEntityMembersTest(unittest.TestCase):
    def check(self, files, allowed=None):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict({"src/ecs/Contexts.list": CONTEXTS}, **files))
            return check_entity_members.check(root, {} if allowed is None else allowed)

    def test_a_raw_entity_member_fails_with_file_line_and_class(self):
        for what, (text, owner, member) in FAULTS.items():
            with self.subTest(what):
                faults = self.check({"src/a/A.h": "#pragma once\n\n" + text})
                self.assertEqual(len(faults), 1, faults)
                line = 3 + text.split("\n").index(next(l for l in text.split("\n") if member in l))
                self.assertTrue(faults[0].startswith(f"src/a/A.h:{line}: {owner}'s `{member}` "), faults)

    def test_what_is_no_member_keeping_an_entity_passes(self):
        for what, text in CLEAN.items():
            with self.subTest(what):
                self.assertEqual(self.check({"src/a/A.h": text}), [])

    def test_sources_are_read_and_only_under_src(self):
        member = FAULTS["a system's member"][0]
        self.assertEqual(len(self.check({"src/a/A.cpp": member})), 1)
        self.assertEqual(self.check({"tests/a/FakeTest.cpp": member, "bench/B.h": member}), [])

    def test_an_allowed_member_holds_and_an_entry_that_matches_nothing_fails(self):
        member = FAULTS["a system's member"][0]
        allowed = {("src/a/A.h", "_player"): "why"}
        self.assertEqual(self.check({"src/a/A.h": member}, allowed), [])
        faults = self.check({"src/a/A.h": CLEAN["an EntityRef"]}, allowed)
        self.assertEqual(len(faults), 1)
        self.assertIn("no longer keeps a raw entity pointer", faults[0])

    def test_main_reports_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {"src/ecs/Contexts.list": CONTEXTS, "src/a/A.h": FAULTS["a nested class"][0]})
            status, lines = run_check(check_entity_members.main, root)
        self.assertEqual(status, 1)
        self.assertTrue(any("Inner's `_agent`" in line for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
