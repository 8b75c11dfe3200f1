"""The shape check on small planted trees: it names file and line of each local cancellation token
handed to a wait inside a coroutine's loop, and passes the shapes that are safe."""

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


if __name__ == "__main__":
    unittest.main()
