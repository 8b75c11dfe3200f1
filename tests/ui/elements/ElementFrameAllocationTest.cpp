// A frame of the element systems allocates nothing once warmed up, with changes and without; nor
// do the widgets whose numbers change every frame when they redraw.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/elements/ElementFrame.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/LocalizedWidgets.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each measurement follows the same pattern: three warm-up frames with changes let the frame grow
// what it keeps, then a counting scope is opened around one changed frame and another around one
// idle frame, and both must read zero. The redraw test below uses the same pattern with one scope
// around ten frames.
TEST(ElementFrameAllocation, AFrameAllocatesNothingAfterWarmUp) {
    Support::Elements::ElementFrame frame(500);
    // Pins the set of systems being measured, so the zeros below cannot come from a frame that
    // lost some of them.
    ASSERT_EQ(frame.SystemCount(), 45u);
    // Warmed on the same elements: an element that gains a fourth owner (the click systems'
    // collectors) keeps the owner array it makes for its later lives.
    for (int warm = 0; warm < 3; ++warm) {
        frame.clock.now += 1;
        frame.Change(3);
        frame.Run();
    }
    frame.clock.now += 1; // every countdown ticks
    // These totals already hold the warm-up's calls and clicks, so the checks below compare
    // differences: 50 calls and 5 clicks belong to the one measured frame.
    const std::int64_t heard = frame.counter.calls;
    const std::int64_t clicked = frame.clicks;
    // Opened before Change, so the writes to the elements are counted as well as the systems' run.
    Support::Counting::Scope changed;
    frame.Change(3);
    frame.Run();
    EXPECT_EQ(changed.Count(), 0u);
    // Shows that the measured frame did its work; a frame that skipped everything would also
    // allocate nothing.
    EXPECT_EQ(frame.counter.calls - heard, 50);
    EXPECT_EQ(frame.clicks - clicked, 5);
    Support::Counting::Scope idle;
    frame.Run();
    EXPECT_EQ(idle.Count(), 0u);
}

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

TEST(ElementFrameAllocation, TheMeterAndTimerRedrawWithoutAllocating) {
    using Ecs::Duderos::DuderoContextExtensions;
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    IndexedDudero dudero;
    DuderoEntity* root = DuderoContextExtensions::Create(dudero, "Root", Ecs::Duderos::EUiType::Root);
    auto labelled = [&](const char* name) -> Platform::Engine::SceneObject& {
        Platform::Engine::SceneObject& object = engine.host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Platform::Ui::Label>();
        return object;
    };
    Platform::Engine::SceneObject& meterObject = labelled("Meter");
    auto& meter = meterObject.AddBehaviour<Ecs::Duderos::LocalizedMeterWidget>();
    meter.SetLabel(*meterObject.GetBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& timerObject = labelled("Timer");
    auto& timer = timerObject.AddBehaviour<Dudero::LocalizedWithLabelAndTimerWidget>();
    timer.SetLabel(*timerObject.GetBehaviour<Platform::Ui::Label>());
    timer.Key("Ui.Repairing");
    timer.SpriteIndex(3);
    timer.SpriteColor(true, Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    DuderoEntity* weight = meter.BuildHierarchy(dudero, root);
    DuderoEntity* repair = timer.BuildHierarchy(dudero, root);
    weight->ReplaceLocalizationValue(" kg");
    repair->ReplaceLocalizationValue("Repairing the workbench");

    Ecs::Duderos::OnFloatChangedDuderoSystem floats{dudero};
    Ecs::Duderos::OnTimeChangedDuderoSystem times{dudero};
    Ecs::Duderos::OnIndexChangedDuderoSystem indices{dudero};
    Ecs::Duderos::OnLocalizationValueChangedDuderoSystem values{dudero};
    auto run = [&] {
        floats.Execute();
        times.Execute();
        indices.Execute();
        values.Execute();
    };
    // Warmed on the longest texts they show below.
    std::int32_t seconds = 400000;
    for (int warm = 0; warm < 3; ++warm) {
        // Negative and with four decimals, so its text is longer than those of 1.5 to 10.5 written
        // below.
        weight->ReplaceFloat(-123.4567f);
        repair->ReplaceTime(seconds);
        repair->ReplaceIndex(12345);
        run();
    }
    // Copied before the scope opens, because the copy itself may allocate and would be counted.
    const std::string warmed = timerObject.GetBehaviour<Platform::Ui::Label>()->Text();
    Support::Counting::Scope redraws;
    for (int frame = 0; frame < 10; ++frame) {
        weight->ReplaceFloat(1.5f + static_cast<float>(frame));
        // Counts down from 399999 to 399990, so each measured frame has a new time to draw.
        repair->ReplaceTime(--seconds);
        repair->ReplaceIndex(frame);
        run();
    }
    EXPECT_EQ(redraws.Count(), 0u);
    // The last frame is 9, so the value is 1.5 + 9 = 10.5, followed by the unit set once before
    // the warm-up.
    EXPECT_EQ(meterObject.GetBehaviour<Platform::Ui::Label>()->Text(), "10.5 kg");
    // The timer has left its warmed text, so the zero above was not reached by skipping the
    // redraw.
    EXPECT_NE(timerObject.GetBehaviour<Platform::Ui::Label>()->Text(), warmed);
}

} // namespace
