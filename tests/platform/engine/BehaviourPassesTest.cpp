// The frame's GUI event and gizmo pass: who is called, in which order, and what a behaviour that
// goes or comes during a pass sees.

#include "platform/engine/BehaviourPasses.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BehaviourPassesTest {

using Platform::Engine::BehaviourPasses;

class Drawer final : public Platform::Engine::ABehaviour,
                     public Platform::Engine::IGuiBehaviour,
                     public Platform::Engine::IGizmoBehaviour {
public:
    Drawer(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void OnGui() override {
        _log.push_back(_name + ".Gui");
        if (onGui) onGui();
    }
    void OnDrawGizmos() override {
        _log.push_back(_name + ".Gizmo");
        if (throws) throw Platform::Exception("broken gizmo");
    }
    bool throws = false;
    std::function<void()> onGui;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// A behaviour that draws nothing: the passes leave it alone.
class Plain final : public Platform::Engine::ABehaviour {};

class Passes : public ::testing::Test {
protected:
    Support::Engine::HeadlessEngine engine;
    BehaviourPasses passes{engine.loop, engine.host};
    std::vector<std::string> log;

    Drawer& Add(const std::string& name) { return engine.host.CreateObject(name).AddBehaviour<Drawer>(name, log); }
    std::vector<std::string> Frame() {
        log.clear();
        engine.loop.RunFrame();
        return log;
    }
};

TEST_F(Passes, EveryFrameTheGuiEventThenTheGizmoPassOfActiveDrawersInTheOrderTheyCame) {
    Add("A");
    Drawer& b = Add("B");
    engine.host.CreateObject("Plain").AddBehaviour<Plain>();
    Add("C").Owner().SetActive(false);
    using Log = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Log{"A.Gui", "B.Gui", "A.Gizmo", "B.Gizmo"}));
    b.Enabled(false);
    EXPECT_EQ(Frame(), (Log{"A.Gui", "A.Gizmo"}));
    b.Enabled(true); // back, now after A
    EXPECT_EQ(Frame(), (Log{"A.Gui", "B.Gui", "A.Gizmo", "B.Gizmo"}));
}

TEST_F(Passes, ADrawerDestroyedDuringAPassIsSkippedAndOneAddedIsFirstCalledInTheNextPass) {
    Drawer& a = Add("A");
    Drawer& b = Add("B");
    bool done = false;
    a.onGui = [&] {
        if (done) return;
        done = true;
        b.Owner().Destroy();
        Add("C");
    };
    using Log = std::vector<std::string>;
    // C came during the GUI event: the gizmo pass after it already has it.
    EXPECT_EQ(Frame(), (Log{"A.Gui", "A.Gizmo", "C.Gizmo"}));
    EXPECT_EQ(Frame(), (Log{"A.Gui", "C.Gui", "A.Gizmo", "C.Gizmo"}));
}

TEST_F(Passes, OneDrawersErrorIsReportedAndTheOthersAndTheFrameEndStillRun) {
    engine.loop.IsStrict(false);
    Add("A").throws = true;
    Add("B");
    bool ended = false;
    engine.loop.OnFrameEnd().Subscribe([&] { ended = true; });
    const Platform::LogCapture logs;
    using Log = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Log{"A.Gui", "B.Gui", "A.Gizmo", "B.Gizmo"}));
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 1);
    EXPECT_TRUE(ended);
    // Strict, the first error leaves the frame as the loop's own errors do.
    engine.loop.IsStrict(true);
    EXPECT_THROW(engine.loop.RunFrame(), Platform::Engine::UnhandledErrorException);
}

TEST_F(Passes, ScenesUnloadedOrTheHostClearedLeaveNothingToCall) {
    Platform::Engine::Scene& scene = engine.host.AddScene("Game");
    Add("A");
    engine.host.UnloadSceneImmediate(scene);
    EXPECT_TRUE(Frame().empty());
    Add("B");
    engine.host.DestroyAll();
    EXPECT_TRUE(Frame().empty());
}

} // namespace BehaviourPassesTest
