// A tree hosted on a scene object: copied from its blueprint, started before the object's first
// frame, stepped each frame, idle once it ends, gone with the object.

#include "ai/arbolet/ArboletTreeComponent.h"

#include "ai/arbolet/StandardKinds.h"
#include "ai/arbolet/TreeAssets.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Arbolet::Core::ArboletTreeComponent;
using Platform::ELogLevel;

struct Host {
    // The member order matters: members are built in the order they are declared, and the loop is
    // built from the clock and application, the assets from the kinds, time and random source
    // above them. The blueprint comes last and so is destroyed first.
    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock{0.1};
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0.0", false, {}, 30}};
    Platform::Engine::FrameLoop loop{time, clock, application};
    Platform::Engine::SceneHost host;
    Platform::Engine::SeededRandom random{2};
    Arbolet::Core::NodeKinds kinds;
    Arbolet::Core::TreeAssets assets{kinds, time, random};
    Arbolet::Core::BehaviourTreeHandle blueprint;

    Host() {
        // Must come before the tree is read: the JSON names its nodes by kind, and the same table
        // of kinds is handed to the reader.
        Arbolet::Standard::RegisterStandardKinds(kinds, assets);
        // The children are positions in the node array: 0 is the sequence, 1 the wait and 2 the
        // print. The message therefore appears just after the wait has succeeded.
        blueprint = Arbolet::Core::ReadTree(nlohmann::json::parse(R"({"nodes": [
            {"kind": "Sequence", "children": [1, 2]}, {"kind": "Wait", "interval": 0.25},
            {"kind": "Print", "message": "The crate creaks"}]})"),
                                            "Crate.json", "Crate", kinds, time, random);
    }
};

// Matches part of the text, not the whole line, so a message may carry more around it. Repeats are
// counted separately, which is what lets the tests tell "once" from "every frame".
int Lines(const Platform::LogCapture& log, ELogLevel level, const std::string& part) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) ++count;
    return count;
}

TEST(ArboletTreeComponent, WithoutATreeLogsOnceAndStaysIdle) {
    Host host;
    // In place before the component is added, so the error is caught whether it is logged while
    // adding or in one of the frames.
    Platform::LogCapture log;
    auto& component = host.host.CreateObject("Crate").AddBehaviour<ArboletTreeComponent>(nullptr, &host.loop);
    host.loop.RunFrames(5);
    EXPECT_EQ(component.Tree(), nullptr);
    EXPECT_EQ(Lines(log, ELogLevel::Error, "The behaviour tree is not set for Crate"), 1);
}

TEST(ArboletTreeComponent, RunsItsOwnCopyFromTheFirstFrameAndStaysIdleOnceItEnds) {
    Host host;
    Platform::LogCapture log;
    Platform::Engine::SceneObject& crate = host.host.CreateObject("Crate");
    auto& component = crate.AddBehaviour<ArboletTreeComponent>(host.blueprint.get(), &host.loop);
    ASSERT_NE(component.Tree(), nullptr);
    // The component steps a copy, so the blueprint stays untouched and is still uninitialized
    // after the first frame below.
    EXPECT_NE(component.Tree(), host.blueprint.get());
    EXPECT_EQ(component.Tree()->actor.Get(), &crate);
    // Adding the component makes the copy and ties it to its object, but initialization waits for
    // the loop's first frame.
    EXPECT_FALSE(component.Tree()->IsInitialized());

    host.loop.RunFrames(1);
    EXPECT_TRUE(component.Tree()->IsInitialized());
    // Still running after one frame, because the wait of 0.25 has not passed yet; the ten frames
    // below are enough for the wait and the print.
    EXPECT_TRUE(component.Tree()->IsRunning());
    EXPECT_FALSE(host.blueprint->IsInitialized());

    host.loop.RunFrames(10);
    EXPECT_FALSE(component.Tree()->IsRunning());
    EXPECT_EQ(Lines(log, ELogLevel::Log, "The crate creaks"), 1);
    // No new traversal begins by itself.
    host.loop.RunFrames(10);
    EXPECT_EQ(Lines(log, ELogLevel::Log, "The crate creaks"), 1);
}

TEST(ArboletTreeComponent, ADestroyedObjectTakesItsCopyAndStopsStepping) {
    Host host;
    Platform::Engine::SceneObject& crate = host.host.CreateObject("Crate");
    auto& component = crate.AddBehaviour<ArboletTreeComponent>(host.blueprint.get(), &host.loop);
    host.loop.RunFrames(1);
    ASSERT_NE(component.Tree(), nullptr);
    crate.Destroy();
    // The object is marked first and removed here. From this point the references to the crate and
    // its component must not be used, which is why nothing is read from them below.
    host.host.CollectDestroyed();
    host.loop.RunFrames(5);
    // There is no value left to compare: the test passes if the five frames run through without
    // the loop stepping a component that is gone.
    SUCCEED();
}

} // namespace
