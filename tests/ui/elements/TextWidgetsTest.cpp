// The text and value widgets: start values, number and time texts, the text array and the wave
// number, each through the change-listener systems as a panel would see them.

#include "ui/elements/widgets/TextWidgets.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/character/CharacterFrame.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/listeners/ListenerSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace TextWidgetsTest {
namespace {

using namespace Ecs::Duderos;
using Dudero::ETimeFormat;
using Platform::Engine::SceneObject;

// The indices are set up in the constructor, before any entity can be created, the panel's root
// included.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

struct Panel : ::testing::Test {
    Panel() {
        engine.host.AddScene("Ui");
        // The root is made in the constructor body, when the context and all the systems below are
        // already built.
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Root);
    }

    // A widget on a new object with a label of its own.
    template <typename TWidget>
    TWidget& Widget(const std::string& name, Platform::Ui::Label*& label) {
        // The label is handed back through the reference parameter, but the widget is not
        // connected to it: each test does that with the widget's own setter. The authored text
        // lets a test tell a widget that wrote its start value, even an empty one, from one that
        // wrote nothing.
        SceneObject& object = engine.host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        label = &object.AddBehaviour<Platform::Ui::Label>();
        label->Text("authored");
        return object.AddBehaviour<TWidget>();
    }

    // The listener systems and the timer progress, in the VeryLow order.
    void Frame() {
        // The timers run before the time listeners, so a countdown step is on the label in the
        // same frame. The label listeners run before the generic object listeners, so texts that a
        // list hands to its children wait for the next frame.
        timers.Execute();
        level.Execute();
        labels.Execute();
        index.Execute();
        floats.Execute();
        colors.Execute();
        times.Execute();
        generic.Execute();
        strings.Execute();
        visible.Execute();
        values.Execute();
    }

    // The engine, the clock and the context are declared above the systems because the systems are
    // built from them. Members are built from top to bottom, so this order must be kept.
    Support::Engine::HeadlessEngine engine;
    Support::Character::FixedClock clock;
    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
    TimerProgressDuderoSystem timers{{dudero, clock}};
    OnLevelChangedDuderoSystem level{dudero};
    OnLabelChangedDuderoSystem labels{dudero};
    OnIndexChangedDuderoSystem index{dudero};
    OnFloatChangedDuderoSystem floats{dudero};
    OnColorChangedDuderoSystem colors{dudero};
    OnTimeChangedDuderoSystem times{dudero};
    OnGenericObjectChangedDuderoSystem generic{dudero};
    OnStringChangedDuderoSystem strings{dudero};
    OnVisibleChangedDuderoSystem visible{dudero};
    OnLocalizationValueChangedDuderoSystem values{dudero};
};

TEST_F(Panel, WidgetsShowTheirStartValuesAfterTheFirstRun) {
    Platform::Ui::Label* text = nullptr;
    Platform::Ui::Label* time = nullptr;
    Platform::Ui::Label* timer = nullptr;
    Platform::Ui::Label* wave = nullptr;
    auto& textWidget = Widget<Dudero::TextWidget>("Text", text);
    textWidget.SetLabel(*text);
    auto& timeWidget = Widget<Dudero::TimeWidget>("Time", time);
    timeWidget.SetTime(*time);
    auto& timerWidget = Widget<Dudero::TimerWidget>("Timer", timer);
    timerWidget.SetTimer(*timer);
    auto& waveWidget = Widget<Dudero::WaveWidget>("Wave", wave);
    waveWidget.SetIndex(*wave);
    // The time is set before the timer is built, as its countdown is measured against this clock.
    clock.now = 1'000'000;
    EXPECT_THROW(timerWidget.BuildHierarchy(dudero, root), Platform::Exception); // no clock yet
    // The failed build must leave no element behind, so the same widget can be built under the
    // same name once it has its clock.
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Timer"), nullptr);
    timerWidget.SetClock(clock);
    for (Dudero::AWidget* widget : std::vector<Dudero::AWidget*>{&textWidget, &timeWidget, &timerWidget, &waveWidget})
        widget->BuildHierarchy(dudero, root);
    Frame();
    // The expected empty text proves that the start value replaced the authored one. The timer
    // starts at 180 seconds, shown as three minutes.
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(time->Text(), "00:00:00");
    EXPECT_EQ(timer->Text(), "00:03:00");
    EXPECT_EQ(wave->Text(), "1");
    // The countdown ticks once a second on the game clock.
    clock.now += 1;
    // One second later 179 seconds remain, and a single frame is enough to calculate and show
    // them.
    Frame();
    EXPECT_EQ(timer->Text(), "00:02:59");
}

TEST_F(Panel, NumbersAndTimesFollowTheSharedFormats) {
    Platform::Ui::Label* count = nullptr;
    auto& countWidget = Widget<Dudero::CountWidget>("Count", count);
    countWidget.OnValidate(); // takes the label on its own object
    DuderoEntity* countElement = countWidget.BuildHierarchy(dudero, root);
    struct FloatCase {
        float value;
        const char* text;
    };
    for (const FloatCase& c : {FloatCase{0.0f, "0"}, FloatCase{-0.5f, "-0.5"}, FloatCase{100.0f, "100"},
                               FloatCase{1.0f / 3.0f, "0.3333333"}}) {
        // The expected texts have no padding zeros: 100 has no decimal point, and a third is cut
        // to seven digits.
        countElement->ReplaceFloat(c.value);
        Frame();
        EXPECT_EQ(count->Text(), c.text) << c.value;
    }
    // Level and float write to the same label. The float listener runs after the level listener
    // but its value has not changed, so it must not write over the 7.
    countElement->ReplaceLevel(7);
    countElement->ReplaceColor(Platform::Color{0, 1, 0, 1});
    Frame();
    EXPECT_EQ(count->Text(), "7");
    EXPECT_EQ(count->GetColor().g, 1.0f);

    Platform::Ui::Label* time = nullptr;
    auto& timeWidget = Widget<Dudero::TimeWidget>("Digital", time);
    timeWidget.SetTime(*time);
    DuderoEntity* timeElement = timeWidget.BuildHierarchy(dudero, root);
    struct TimeCase {
        ETimeFormat format;
        std::int32_t seconds;
        const char* text;
    };
    for (const TimeCase& c :
         {TimeCase{ETimeFormat::Digital, 0, "0"}, TimeCase{ETimeFormat::Digital, 59, "59"},
          TimeCase{ETimeFormat::Digital, 60, "1:00"}, TimeCase{ETimeFormat::DigitalMinutesRequired, 0, "0:00"},
          TimeCase{ETimeFormat::FullDigital, 90'000, "25:00:00"}}) {
        // The format is set before the time is replaced, so the text is made with the new format.
        // By the rows, 59 seconds show no minutes unless the format requires them, and 90,000
        // seconds are 25 hours, so hours do not wrap at 24.
        timeWidget.Format(c.format);
        timeElement->ReplaceTime(c.seconds);
        Frame();
        EXPECT_EQ(time->Text(), c.text) << c.seconds;
    }

    Platform::Ui::Label* clockLabel = nullptr;
    auto& clockWidget = Widget<Dudero::ClockWidget>("Clock", clockLabel);
    clockWidget.SetLabel(*clockLabel);
    DuderoEntity* clockElement = clockWidget.BuildHierarchy(dudero, root);
    struct ClockCase {
        float seconds;
        const char* text;
    };
    for (const ClockCase& c :
         {ClockCase{0.2f, "00:00:01"}, ClockCase{59.2f, "00:01:00"},
          ClockCase{std::numeric_limits<float>::quiet_NaN(), "00:00:00"}, ClockCase{1e30f, "596523:14:07"}}) {
        // Fractions round up: 0.2 shows as one second, and 59.2 becomes 60 and shows as one
        // minute. NaN shows as zero. The huge value is held at the largest 32-bit number,
        // 2,147,483,647 seconds, which is 596,523 hours, 14 minutes and 7 seconds.
        clockElement->ReplaceFloat(c.seconds);
        Frame();
        EXPECT_EQ(clockLabel->Text(), c.text) << c.seconds;
    }
}

TEST_F(Panel, ATextArraySpreadsItsListAndKeepsHiddenChildrenHidden) {
    // The helper gives every object a label, but the array shows its list through its children and
    // has no use for its own.
    Platform::Ui::Label* unused = nullptr;
    auto& array = Widget<Dudero::TextArrayWidget>("Array", unused);
    std::vector<Platform::Ui::Label*> children(5);
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto& child = Widget<Dudero::TextWidget>("T" + std::to_string(i), children[i]);
        child.SetLabel(*children[i]);
        // Children are added in index order, and the list's items go to them in that same order.
        array.AddWidget(child);
    }
    // Only the array is built here; building it builds the children added to it.
    DuderoEntity* element = array.BuildHierarchy(dudero, root);
    Frame();
    // A label on an inactive object is shown in parentheses, so one comparison covers both the
    // text and whether it is visible.
    auto texts = [&] {
        std::vector<std::string> shown;
        for (Platform::Ui::Label* label : children)
            shown.push_back(label->Owner().ActiveSelf() ? label->Text() : "(" + label->Text() + ")");
        return shown;
    };
    // Two items for five children: the first two show them, and the other three are emptied and
    // hidden.
    element->ReplaceGenericObject(AnyObject::Of(std::make_shared<std::vector<std::int32_t>>(std::vector{3, 4})));
    Frame();
    Frame(); // the labels' listeners run before the list's, so the texts show a frame later
    EXPECT_EQ(texts(), (std::vector<std::string>{"3", "4", "()", "()", "()"}));
    element->ReplaceGenericObject(
        AnyObject::Of(std::make_shared<std::vector<std::int32_t>>(std::vector{1, 2, 3, 4, 5})));
    Frame();
    Frame();
    // All five texts are written, but the three children hidden by the shorter list stay hidden. A
    // longer list fills hidden children without showing them.
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "(3)", "(4)", "(5)"}));

    // Another list type changes no child.
    element->ReplaceGenericObject(
        AnyObject::Of(std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{9})));
    // The list holds 64-bit numbers where the widget takes 32-bit ones. The exception leaves the
    // frame early, so the systems after the generic listeners do not run in it.
    EXPECT_THROW(Frame(), Platform::Exception);
    // The next frame must neither fail again over the same list nor show a text that came late.
    Frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "(3)", "(4)", "(5)"}));
}

TEST_F(Panel, TheWaveNumberReplaysItsClipOnEveryChangeAlsoAnEqualOne) {
    // The animation clock is tied to the engine's loop, which this test does not run. The clip's
    // time therefore moves only when the test or the widget sets it.
    Platform::Anim::AnimationClock animations(engine.loop);
    Platform::Ui::Label* label = nullptr;
    auto& wave = Widget<Dudero::WaveWidget>("Wave", label);
    auto clip = std::make_shared<const Platform::Anim::AnimationClip>(
        Platform::Anim::AnimationClipData{"Enter", 1.0f, false, {}, {}});
    // The player starts with an empty clip list, so a current state can only come from the widget
    // playing the clip it was given.
    auto& player = label->Owner().AddBehaviour<Platform::Anim::AnimationPlayer>(
        animations, std::vector<Platform::Anim::AnimationClipPtr>{}, false);
    wave.SetIndex(*label);
    wave.SetAnimation(clip, player);
    DuderoEntity* element = wave.BuildHierarchy(dudero, root);
    Frame();
    EXPECT_EQ(label->Text(), "1");
    // This must stop the test when there is no state, because the next line uses the pointer.
    ASSERT_NE(player.CurrentState(), nullptr);
    // The clip is moved away from its start, so a replay shows as a return to zero.
    player.CurrentState()->Time(0.5f);
    // The index is already 1, so the value stays equal and the replacement alone must start the
    // clip again.
    element->ReplaceIndex(1);
    Frame();
    EXPECT_EQ(player.CurrentState()->Clip(), clip);
    EXPECT_FLOAT_EQ(player.CurrentState()->Time(), 0.0f);
    EXPECT_TRUE(player.CurrentState()->IsPlaying());
}

TEST_F(Panel, TimersCountInWholeSecondsNeverBelowZeroAndSaturate) {
    struct Case {
        const char* name;
        double timestamp;
        double duration;
        bool isFuture;
        std::int32_t expected;
    };
    const std::int64_t now = 1'700'000'000;
    const Case cases[] = {
        {"ends in 10 seconds", now + 10.0, 0, false, 10},
        {"ended", now - 3.0, 0, false, 0},
        {"60 s begun 15.5 s ago", now - 15.5, 60, false, 44},
        {"future, 20 s to go of 60", now + 20.0, 60, true, 40},
        {"100 years ahead", now + 100.0 * 365 * 24 * 3600, 0, false, std::numeric_limits<std::int32_t>::max()},
        {"far past, future", -1e300, 0, true, std::numeric_limits<std::int32_t>::max()},
        {"far ahead, future", 1e300, 0, true, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0, false, 0},
    };
    // Without the future flag the rows fit timestamp plus duration minus now: 60 seconds begun
    // 15.5 ago leave 44.5, cut to 44. With it they fit now minus timestamp plus duration: 20
    // seconds to go of 60 give 40. Results below zero and NaN become 0. A hundred years are
    // 3,153,600,000 seconds, more than 32 bits hold, so the result stops at the maximum.
    for (const Case& c : cases) {
        EXPECT_EQ(TimerProgressDuderoSystem::Remaining(c.timestamp, c.duration, c.isFuture, now), c.expected) << c.name;
    }

    // Written only when the number changes.
    clock.now = now;
    DuderoEntity* element = DuderoContextExtensions::Create(dudero, *root, "Countdown", EUiType::Timer);
    element->AddTime(0);
    element->AddTimer(now + 10.0, 0, false);
    int writes = 0;
    // The subscription comes after both components are added, so only replacements are counted.
    // The clock stands still between the two runs, so the second works out 10 again and must not
    // write it.
    element->OnComponentReplaced().Subscribe(
        [&writes](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*, Platform::Ecs::IComponent*) { ++writes; });
    timers.Execute();
    timers.Execute();
    EXPECT_EQ(element->time().Value, 10);
    EXPECT_EQ(writes, 1);

    // A timer without Time names its element.
    DuderoEntity* broken = DuderoContextExtensions::Create(dudero, *root, "Broken", EUiType::Timer);
    // This element gets a timer but no time to write the result to.
    broken->AddTimer(0, 0, false);
    try {
        timers.Execute();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        // The message must hold the full path from the root and not just the element's own name.
        EXPECT_NE(std::string(error.what()).find("Root.Broken"), std::string::npos) << error.what();
    }
}

TEST_F(Panel, ALocalizedTimerShowsItsCaption) {
    Platform::Ui::Label* timer = nullptr;
    auto& widget = Widget<Dudero::TimerLocalizedWidget>("Offer", timer);
    // The caption sits on an object of its own, apart from the countdown's label, so each text can
    // be checked alone.
    Platform::Ui::Label& caption = engine.host.CreateObject("Caption").AddBehaviour<Platform::Ui::Label>();
    widget.SetClock(clock);
    widget.SetTimer(*timer);
    widget.SetLabel(caption);
    DuderoEntity* element = widget.BuildHierarchy(dudero, root);
    // The caption is set after the build and must appear after one frame. The clock has not moved,
    // so the countdown still shows its full three minutes.
    element->ReplaceLocalizationValue("Ends in");
    Frame();
    EXPECT_EQ(caption.Text(), "Ends in");
    EXPECT_EQ(timer->Text(), "00:03:00");
}

} // namespace

} // namespace TextWidgetsTest
