"""The shape check on small planted trees: each rule names file and line of the shape it holds the
tree from, and passes the shapes that are safe."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_shapes  # noqa: E402
from planted import run_check, write_tree  # noqa: E402

LOCAL_THEN_LOOP = """\
Task<> View::Place() {
    const CancellationToken lifetime = Lifetime();
    for (int frame = 0; frame < 3; ++frame) {
        co_await Scheduler().WaitForFrames(1, lifetime);
    }
}
"""

WHILE_WITHOUT_BRACES = """\
Task<> AWindow::Showing() {
    const CancellationToken token = _lifetime.Token();
    co_await BuildPanels();
    while (_state != EState::Builded) co_await Scheduler().WaitForFrames(1, token);
}
"""

DO_LOOP = """\
Task<> Spin() {
    CancellationToken token{_source.Token()};
    do {
        step();
        co_await _scheduler.WaitMilliseconds(10, ETimeKind::Real, token);
    } while (running);
}
"""

SAFE = {
    "owner asked at each wait": """\
Task<> View::Place() {
    for (int frame = 0; frame < 3; ++frame) co_await Scheduler().WaitForFrames(1, Lifetime());
}
""",
    "token as a parameter": """\
Task<> Panel::Refresh(CancellationToken token) {
    while (busy) co_await _scheduler.WaitForFrames(1, token);
}
""",
    "declared inside the loop": """\
Task<> View::Place() {
    for (int frame = 0; frame < 3; ++frame) {
        const CancellationToken lifetime = Lifetime();
        co_await Scheduler().WaitForFrames(1, lifetime);
    }
}
""",
    "local used outside loops only": """\
Task<> Controller::Open() {
    const CancellationToken token = _lifetime.Token();
    co_await Enter(token);
    for (auto* window : _stack) window->Refresh();
}
""",
    "named in a comment and a string": """\
Task<> View::Place() {
    const CancellationToken lifetime = Lifetime();
    for (int frame = 0; frame < 3; ++frame) {
        // co_await Scheduler().WaitForFrames(1, lifetime);
        co_await Log("co_await Wait(lifetime)");
    }
}
""",
}


class ShapeCheckTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return run_check(check_shapes.main, root)

    def test_each_local_token_handed_to_a_wait_in_a_loop_is_named_with_its_line(self):
        status, lines = self.run_on(
            {
                "src/ui/View.cpp": LOCAL_THEN_LOOP,
                "src/ui/AWindow.cpp": WHILE_WITHOUT_BRACES,
                "tests/ui/Spin.cpp": DO_LOOP,
            }
        )
        self.assertEqual(status, 1)
        self.assertEqual(
            [line.split(": token-in-loop")[0] for line in lines],
            ["src/ui/AWindow.cpp:4", "src/ui/View.cpp:4", "tests/ui/Spin.cpp:5"],
        )

    def test_safe_shapes_pass(self):
        for name, text in SAFE.items():
            with self.subTest(name):
                status, lines = self.run_on({"src/ui/Safe.cpp": text})
                self.assertEqual((status, lines), (0, []))

    def test_an_allowed_file_is_passed_over(self):
        status, lines = self.run_on({"tests/platform/tasks/SchedulerLoopTest.cpp": LOCAL_THEN_LOOP})
        self.assertEqual((status, lines), (0, []))


REGISTRY = """\
void RegisterThings(Composition::Registry& registry) {
    registry.Add<Things::Radar>("Radar");
    registry.Add<::Things::Beacon>("Beacon");
}
"""

KEPT_IN_CLASS = """\
class Radar final : public IRadar {
public:
    Radar(GameContext& game, const RadarSettings& settings, IClock* clock)
        : _game(game), _settings{settings}, _group(game.GetGroup()), _clock(clock) {}

private:
    GameContext& _game;
    const RadarSettings& _settings;
    Group& _group;
    IClock* _clock;
};
"""

KEPT_OUT_OF_CLASS = {
    "src/things/Beacon.h": """\
class Beacon final : public ABeacon {
public:
    Beacon(ISignalBus& bus, Platform::Di::Lazy<IStore>& store);

private:
    ISignalBus* _bus = nullptr;
    Platform::Di::Lazy<IStore>& _store;
};
""",
    "src/things/Beacon.cpp": """\
Beacon::Beacon(ISignalBus& bus, Platform::Di::Lazy<IStore>& store) : ABeacon(bus), _bus(&bus), _store(store) {}
""",
}

NOT_REGISTERED = """\
class Helper {
public:
    explicit Helper(GameContext& game) : _game(game) {}

private:
    GameContext& _game;
};
"""

KEPT_THROUGH_NEEDS = """\
struct RadarNeeds {
    GameContext& _game;
};
class Radar final : public IRadar, private Platform::Di::Keeps<RadarNeeds> {
public:
    Radar(const RadarNeeds& needs, float range) : Keeps(needs), _range(range) {}

private:
    float _range;
};
"""

# (rule, file, text, the lines it names)
LINE_RULES = [
    ("hand-system", "src/things/Saver.h", """\
class Saver final : public ISaver, public Platform::Ecs::IExecuteSystem {
public:
    using Injection = Platform::Di::Interfaces<ISaver, Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;
    // using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem>;
};
""", [3]),
    ("standard-exception", "src/things/Parser.cpp", """\
class ParseFailure : public std::runtime_error {
    using runtime_error::runtime_error;
};
void Parse(int depth) {
    if (depth > 8) throw std::out_of_range("too deep");
    if (depth < 0) throw Platform::Exception("negative");
    Log("throw std::logic_error(x)");
}
""", [1, 5]),
    ("range-at", "src/things/Table.cpp", """\
int Read(const std::vector<int>& values, const Json& json, std::size_t i) {
    const int at = values[i]; // at(i) in a comment
    return values.at(i) + json->at("key") + at + LookAt(i) + Flat(i);
}
""", [3, 3]),
    ("swallowing-catch", "src/things/Runner.cpp", """\
void Run() {
    try {
        Step();
    } catch (...) {
        Log("failed");
    }
    try {
        Step();
    } catch (const std::exception& error) {
        Log(error.what());
    }
    try {
        Step();
    } catch (...) {
        Undo();
        throw;
    }
    try {
        Step();
    } catch (const Platform::DataException& error) {
        Log(error.what());
    }
}
""", [4, 9]),
    ("bare-discard", "src/things/Panel.cpp", """\
void Panel::Close() {
    (void)_bus.Unsubscribe(_token);
    // Either runs on its own.
    (void)Hide();
    (void)Fade();
    static_cast<void>(unusedName);
    (void)_give.Give(item); // no room: kept

    static_cast<void>(_transport.Send(bytes));
    std::ignore = Save();
}
""", [2, 9, 10]),
]

SAFE_LINES = {
    "hand-system in the system base itself": ("src/ecs/Systems.h", """\
template <typename... T>
class ASystem : public virtual Platform::Ecs::ISystem {
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, T...>;
};
"""),
    "the project's exception derives from the standard one": ("src/platform/core/Exception.h", """\
class Exception : public std::runtime_error {};
"""),
    "tests may throw standard exceptions": ("tests/things/FakeStore.cpp", """\
void FakeStore::Load() { throw std::runtime_error("broken on purpose"); }
"""),
}


class RuleTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return run_check(check_shapes.main, root)

    def test_each_line_rule_names_its_planted_lines(self):
        for rule, path, text, expected in LINE_RULES:
            with self.subTest(rule):
                status, lines = self.run_on({path: text})
                self.assertEqual(status, 1)
                self.assertEqual([line.split(": ")[0] for line in lines], [f"{path}:{n}" for n in expected])
                self.assertTrue(all(f": {rule}: " in line for line in lines), lines)

    def test_safe_line_shapes_pass(self):
        for name, (path, text) in SAFE_LINES.items():
            with self.subTest(name):
                self.assertEqual(self.run_on({path: text}), (0, []))

    def test_a_registered_class_keeping_a_collaborator_is_named_by_member(self):
        files = {"src/things/ThingsRegistry.cpp": REGISTRY, "src/things/Radar.h": KEPT_IN_CLASS}
        files.update(KEPT_OUT_OF_CLASS)
        status, lines = self.run_on(files)
        self.assertEqual(status, 1)
        self.assertEqual(
            [line.split(": a registered")[0] for line in lines],
            [
                "src/things/Beacon.h:6: kept-collaborator: `Beacon::_bus`",
                "src/things/Beacon.h:7: kept-collaborator: `Beacon::_store`",
                "src/things/Radar.h:7: kept-collaborator: `Radar::_game`",
                "src/things/Radar.h:8: kept-collaborator: `Radar::_settings`",
            ],
        )

    def test_collaborators_kept_through_an_aggregate_or_by_an_unregistered_class_pass(self):
        for name, text in {"aggregate": KEPT_THROUGH_NEEDS, "unregistered": NOT_REGISTERED}.items():
            with self.subTest(name):
                files = {"src/things/ThingsRegistry.cpp": REGISTRY.replace("Things::Radar", "Things::" +
                                                                            ("Radar" if name == "aggregate" else "Other")),
                         "src/things/Radar.h": text}
                self.assertEqual(self.run_on(files), (0, []))

    def test_an_allowed_shape_that_is_gone_must_leave_the_list(self):
        path = next(relative for rule, relative in check_shapes.ALLOWED)
        status, lines = self.run_on({path: "// nothing left here\n"})
        self.assertEqual(status, 1)
        self.assertIn("allowed, but the shape is gone", lines[0])


if __name__ == "__main__":
    unittest.main()
