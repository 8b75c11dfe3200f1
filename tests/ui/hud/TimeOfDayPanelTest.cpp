// The time-of-day panel's feed: the clock's game time reaches the presenter truncated to whole
// seconds, with the fraction of the day, and only once it changes.

#include "ui/hud/timeofday/TimeOfDayPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/hud/timeofday/TimeOfDayPanelPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TimeOfDayPanelTest {

using Ui::TimeOfDay::TimeOfDayPanelPresenter;
using Ui::TimeOfDay::Systems::ChangeGameTimeSystem;

// Runs the feed system against a hand-made shared context and records what the presenter's game
// time reports. The clock is the entity that carries global time, game time and day progress
// together.
struct GameTimeFeed : ::testing::Test {
    GameTimeFeed() {
        clock.AddGlobalTime(0.0f);
        clock.AddGameTime(0.0f);
        clock.AddTimeOfDayProgress(0.0f);
        // The last argument, false, keeps the current value from being reported on subscribing, so
        // the list starts empty and holds only what comes later.
        presenter.GameTime.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
                                         shown, [this](const std::int32_t& value) { shown.push_back(value); }),
                                     false);
    }

    // Members are built in this order, and the later ones take the earlier: the provider needs the
    // context, the system needs the presenter and the provider.
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    SharedEntity& clock = *shared.CreateEntity();
    TimeOfDayPanelPresenter presenter;
    ChangeGameTimeSystem system{{presenter}, provider};
    std::vector<std::int32_t> shown;
};

TEST_F(GameTimeFeed, TheSecondsAreTruncatedAndShownOnlyAfterAChange) {
    EXPECT_TRUE(shown.empty());
    clock.ReplaceTimeOfDayProgress(45296.7f / 86400.0f);
    // 45296.7 must arrive as 45296; rounding to the nearest second would give 45297. The progress
    // keeps its fraction and is not cut.
    clock.ReplaceGameTime(45296.7f);
    system.Execute();
    ASSERT_EQ(shown, std::vector<std::int32_t>{45296});
    EXPECT_FLOAT_EQ(presenter.Progress.Value(), 45296.7f / 86400.0f);

    // Dispose both puts the game time back to 0 and removes the listener added by the fixture.
    presenter.Dispose();
    EXPECT_EQ(presenter.GameTime.Value(), 0);
    EXPECT_EQ(presenter.GameTime.ListenerCount(), 0u);
}

TEST_F(GameTimeFeed, AnEntityWithoutTheClockIsLeftAlone) {
    system.Execute(); // the clock's own start
    shown.clear();
    SharedEntity& other = *shared.CreateEntity();
    // This entity has a game time but neither global time nor day progress, so its 100 must not
    // reach the presenter.
    other.AddGameTime(100.0f);
    system.Execute();
    EXPECT_TRUE(shown.empty());
}

// The panel over its shipped template, built under a root element.
struct TimeOfDayPanel : ::testing::Test {
    TimeOfDayPanel() {
        // The panel is loaded by its address, so the template has to be registered under the same
        // address that BindPanel is given below.
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::TimeOfDay::TimeOfDayPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::TimeOfDay::BuildTimeOfDayPanel(object, scene.tweens, scene.scheduler);
            });
        scene.container.BindInstance(presenter);
        scene.container.BindInstance(model);
        scene.container.BindInstance(provider);
        scene.BindPanel<Ui::TimeOfDay::TimeOfDayPanel>(std::string(Ui::TimeOfDay::TimeOfDayPanelAddress));
    }

    // Runs the time listener system first, since it carries a changed time from the entity to the
    // widget, then reads the widget's label. If the view, widget or label is missing, the result
    // is "no label", so the comparison fails with a readable text instead of a null access.
    std::string Shown() {
        times.Execute();
        const Platform::Ui::Label* label = nullptr;
        if (const auto* view = panel().GetView<Ui::TimeOfDay::TimeOfDayPanelView>())
            if (const Dudero::TimeWidget* widget = view->GameTime.Get())
                label = widget->Owner().GetBehaviour<Platform::Ui::Label>();
        return label != nullptr ? label->Text() : std::string("no label");
    }

    Ui::TimeOfDay::TimeOfDayPanel& panel() { return scene.container.Resolve<Ui::TimeOfDay::TimeOfDayPanel>(); }

    // Declared before the scene: its container disposes what it was handed before they go.
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    TimeOfDayPanelPresenter presenter;
    Ui::TimeOfDay::TimeOfDayPanelModel model;
    Support::Windows::PanelScene scene;
    // The scene's own root element.
    DuderoEntity& root = *GetEntityWithName(scene.dudero, "Root");
    Ecs::Duderos::OnTimeChangedDuderoSystem times{scene.dudero};
};

TEST_F(TimeOfDayPanel, ShowsTheGameTimeFromItsFirstChangeOnAndIsBuiltOnce) {
    // Set before the panel is built, so the time element still being 0 afterwards shows that
    // building does not copy the present value.
    presenter.GameTime.Value(100);
    scene.Run(panel().LoadPanel());
    DuderoEntity* element = panel().BuildHierarchy(scene.dudero, &root);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(panel().FullName(), "Root.Panel");
    // A second build under the same root must return the same entity, not add another.
    EXPECT_EQ(panel().BuildHierarchy(scene.dudero, &root), element);
    DuderoEntity* time = GetEntityWithName(scene.dudero, "Root.Panel.GameTime");
    ASSERT_NE(time, nullptr);
    ASSERT_NE(GetEntityWithName(scene.dudero, "Root.Panel.TimePointer"), nullptr);
    EXPECT_EQ(time->time().Value, 0) << "the presenter's value is not pushed at once";

    // 12 x 3600 + 34 x 60 + 56 = 45296.
    presenter.GameTime.Value(45296);
    EXPECT_EQ(Shown(), "12:34:56");
    presenter.Progress.Value(0.5f);
    // The progress is on the pointer's entity as soon as the presenter changes; no system has to
    // run in between, unlike for the label.
    EXPECT_FLOAT_EQ(GetEntityWithName(scene.dudero, "Root.Panel.TimePointer")->float_().Value, 0.5f);
}

} // namespace TimeOfDayPanelTest
