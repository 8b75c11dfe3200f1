// The diagnostic panels no scene binds: the minimap zoom over the radar's settings, the
// subscription indicator and the list of sent analytics events.

#include "debug/views/DebugPanels.h"

#include "economy/store/keys/ISubscriptionProvider.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/DebugConsole.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DebugPanelsTest {

using Platform::Engine::SceneObject;

// The step is taken first and the result then held at 1 or above: 3 - 5 = -2 becomes 1, 6 - 5
// lands exactly on 1, 10 - 5 stays 5, and a radius already at 1 does not move. Zooming out from 3
// gives 8.
TEST(MinimapZoom, EachStepMovesTheRadiusByFiveAndNeverBelowOne) {
    const struct {
        float radius;
        bool in;
        float expected;
    } cases[] = {{3.0f, true, 1.0f}, {6.0f, true, 1.0f}, {10.0f, true, 5.0f}, {3.0f, false, 8.0f}, {1.0f, true, 1.0f}};
    for (const auto& c : cases) {
        RadarContext radar;
        // The second value, 42, matches none of the radii, so a zoom that wrote the radius into
        // the wrong field or reset the other settings would show.
        radar.SetRadarSettings(c.radius, 42.0f, nullptr);
        Ui::DebugView::MinimapZoomDebugPanel panel{radar};
        c.in ? panel.ZoomIn() : panel.ZoomOut();
        EXPECT_EQ(radar.radarSettings().Radius, c.expected) << c.radius << (c.in ? " in" : " out");
        EXPECT_EQ(radar.radarSettings().UiRadius, 42.0f) << "the rest of the settings stay";
    }
}

class Subscriptions final : public Ui::Subscriptions::ISubscriptionProvider {
public:
    using Injection = Platform::Di::Interfaces<Ui::Subscriptions::ISubscriptionProvider>;
    // The id is ignored: one flag answers for a given subscription and for any at all, and a test
    // flips it between ticks.
    bool HasSubscription(const std::string&) const override { return any; }
    bool HasAnySubscription() const override { return any; }
    void ShowFirstSheet() override {}
    void ShowLastSheet() override {}
    void ShowLastSheetDirectly(std::function<void()>) override {}
    bool any = false;
};

class DebugPanels : public ::testing::Test {
protected:
    // Templates are registered under the same names that BindPanel is given below, so a name has
    // to change in both places. The window is made last, as the parent for the elements that the
    // tests build.
    DebugPanels() {
        scene.engine.assets.RegisterTemplate("Test/Subscription", [this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::DebugView::SubscriptionDebugPanelView>(scene.tweens, scene.scheduler);
            // This child is the part the panel switches on and off, and the indicator test reads
            // its active state.
            view.Container = object.CreateChild("Container").GetRef();
        });
        scene.engine.assets.RegisterTemplate("Test/Analytics", [this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::DebugView::DebugAnalyticsView>(scene.tweens, scene.scheduler);
            // The line prefab sits beside Container and not in it, so it is not counted among the
            // listed lines.
            SceneObject& prefab = object.CreateChild("Line");
            prefab.AddBehaviour<Platform::Ui::RectTransform>();
            auto& label = prefab.AddBehaviour<Platform::Ui::Label>();
            view.TextPrefab = label.Owner().GetBehaviourRefTo(label);
            // An inactive prefab means that a copy made for an event has to be switched on, since
            // Lines skips inactive children.
            prefab.SetActive(false);
            view.Container = object.CreateChild("Container").GetRef();
        });
        // Both objects are bound before Loaded resolves a panel. They are fixture fields, so a
        // test can change the flag or send an event while the panel is in use.
        scene.container.BindInstance(subscriptions);
        scene.container.BindInstance(analytics);
        scene.BindPanel<Ui::DebugView::SubscriptionDebugPanel>("Test/Subscription");
        scene.BindPanel<Ui::DebugView::DebugAnalytics>("Test/Analytics");
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Debug",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
    }
    // The scene is ended in the destructor's body, while every field of the fixture still exists.
    ~DebugPanels() override { scene.EndScene(); }

    template <typename TPanel>
    TPanel& Loaded() {
        // The load is run before the panel is returned, so a test can go straight to its view.
        auto& panel = scene.container.Resolve<TPanel>();
        scene.Run(panel.LoadPanel());
        return panel;
    }
    std::vector<std::string> Lines(const Ui::DebugView::DebugAnalytics& panel) {
        std::vector<std::string> lines;
        // The view and its container are dereferenced unchecked, so the panel passed in has to be
        // loaded.
        const SceneObject& container = *panel.GetView<Ui::DebugView::DebugAnalyticsView>()->Container;
        // Texts are collected in child order, so comparing the result with a list also checks the
        // order in which the events were added.
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (container.Child(i).ActiveSelf())
                lines.push_back(container.Child(i).GetBehaviour<Platform::Ui::Label>()->Text());
        return lines;
    }

    // This field and analytics are declared before the scene and so destroyed after it, which
    // keeps them alive as long as the container they are bound in.
    Subscriptions subscriptions;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::DebugConsole console;
    Support::Analytics::RecordingAnalyticsProvider provider;
    // Built from the three fields above, which therefore have to be declared before it: members
    // are initialised in the order of declaration.
    Zelk::Analytics::DebugAnalyticsController analytics{{console}, provider, time};
    Support::Windows::PanelScene scene;
    DuderoEntity* window = nullptr;
};

TEST_F(DebugPanels, TheSubscriptionIndicatorFollowsWhetherThePlayerHasOne) {
    auto& panel = Loaded<Ui::DebugView::SubscriptionDebugPanel>();
    SceneObject& container = *panel.GetView<Ui::DebugView::SubscriptionDebugPanelView>()->Container;
    // The repeated true checks that a tick sets the state and does not toggle it; the values after
    // it cover the change in both directions.
    for (bool any : {true, true, false, true}) {
        subscriptions.any = any;
        // The indicator is brought up to date by this tick, so the flag has to be set before it.
        panel.Tick();
        EXPECT_EQ(container.ActiveSelf(), any);
    }
}

TEST_F(DebugPanels, EverySentEventAddsOneTextOfItsNameAndParametersOnceItsElementIsBuilt) {
    auto& panel = Loaded<Ui::DebugView::DebugAnalytics>();
    // The panel is loaded but its element is not built yet, so this event must be missing from the
    // list below.
    analytics.Create("Early").Flush();
    DuderoEntity* built = panel.BuildHierarchy(scene.dudero, window);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name().Value, "Root.Debug.Panel");
    // Built again, it is the same element and listens once.
    EXPECT_EQ(panel.BuildHierarchy(scene.dudero, window), built);
    // The sub event is joined to the name with a dot and a parameter goes on the next line, giving
    // "A.B", a line break and "p -> 5". An event without parameters keeps the line break after its
    // name.
    analytics.Create("A").SubEvent("B").SetParameter("p", 5).Flush();
    analytics.Create("Dog").Flush();
    // The exact list proves several things at once: Early is absent, the second build did not make
    // each event appear twice, and the order is that of sending.
    EXPECT_EQ(Lines(panel), (std::vector<std::string>{"A.B\np -> 5", "Dog\n"}));
    panel.Dispose();
    analytics.Create("Late").Flush();
    // Two lines as before: disposing stops the listening, so Late adds nothing, but the lines
    // already shown remain.
    EXPECT_EQ(Lines(panel).size(), 2u);
}

} // namespace DebugPanelsTest
