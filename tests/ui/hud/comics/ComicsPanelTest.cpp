// The intro comics on a clock the test turns: pages on their own every 15 s or on a tap, taps
// within a second of a change ignored, the skip, and the one hand-over to the base.

#include "ui/hud/comics/ComicsPanel.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "support/core/ManualTime.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/hud/shared/ComicsPageBehaviour.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ComicsPanelTest {
namespace {

using Strings = std::vector<std::string>;

// Every key reads as "text of KEY".
class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing("text of " + std::string(key));
    }
    // Drops the first argument, so both overloads give the same text for a key.
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }
};

constexpr const char* Address = "Test/ComicsPanel";
// Half a second is exact in binary, so adding it up has no rounding error: 30 frames make exactly
// 15 seconds, and the tests can check the frame before a limit and the frame on it.
constexpr float Step = 0.5f;

// The comics of the given pages under their window, shown; the City is the map's current location.
class Comics {
public:
    // Builds everything up to the hierarchy but does not call Show, so a test can tick the panel
    // before the comics run.
    explicit Comics(Strings pages, int earlierShowings = 0) {
        // Raises the panel's own showing counter before the panel exists. With 1 the coming
        // showing is a later one, which reports no frames.
        for (int i = 0; i < earlierShowings; ++i) statistics.IncrementValue(Ui::Comics::ComicsPanel::CounterKey, 1.0);
        for (const char* name : {"Location.City", "Location.Base"}) {
            MapEntity& location = *contexts.map().CreateEntity();
            location.AddName(std::string(name));
        }
        ::GetEntityWithName(contexts.map(), "Location.City")->isCurrentLocation(true);
        // Appears as 42.38 in the stored analytics entry, rounded to two decimals.
        time.SetRealtimeSinceStartup(42.375);
        // Copies the page keys into the lambda, because the constructor's parameter is gone once
        // the constructor returns while the template stays registered with the engine.
        scene.engine.assets.RegisterTemplate(Address, [this, pages](Platform::Engine::SceneObject& object) {
            Ui::Comics::BuildComicsPanel(object, scene.tweens, scene.scheduler, pages);
        });
        // The services are bound before the panel is resolved further down, since that is when the
        // container has to supply them.
        scene.container.BindInstance<Zelk::Localization::ILocalization>(texts);
        scene.container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        scene.container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        scene.container.BindInstance(mapProvider);
        scene.container.BindInstance<Platform::Engine::ITime>(time);
        scene.container.BindInstance(presenter);
        scene.BindPanel<Ui::Comics::ComicsPanel>(Address);
        // The container's own bus, the one its classes are given.
        Platform::Di::SignalBus& bus = scene.container.Bus();
        // Both signals are declared before anything subscribes to them and before the panel that
        // sends them is resolved.
        bus.DeclareSignal<Ui::Hud::OnGotoLocation>();
        bus.DeclareSignal<Zelk::Scenes::OnPreloadSceneSignal>();
        (void)bus.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { goTo.push_back(signal.Location.Value()); });
        (void)bus.Subscribe<Zelk::Scenes::OnPreloadSceneSignal>(
            [this](const Zelk::Scenes::OnPreloadSceneSignal& signal) {
                preloads.push_back(signal.LocationId.Value());
            });

        // The order matters from here on: the panel is resolved, its template loaded, an active
        // window made, and the hierarchy then built under that window.
        panel = &scene.container.Resolve<Ui::Comics::ComicsPanel>();
        scene.Run(panel->LoadPanel());
        DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.dudero.uiRootEntity(),
                                                                             "Comics", Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
        panel->BuildHierarchy(scene.dudero, window);
    }

    void Show() { scene.Run(panel->Show()); }
    // Ticks the panel through that many seconds of frames of half a second.
    void Advance(float seconds) {
        time.SetUnscaledDelta(Step);
        // Runs whole frames and rounds up: 15 seconds are 30 ticks, 14.5 are 29, and 0.7 would be
        // 2. Only the frame delta is set, so the real time stays at 42.375 however long the comics
        // run.
        for (float passed = 0.0f; passed < seconds; passed += Step) panel->Tick();
    }
    Ui::Comics::ComicsPanelView& View() {
        Ui::Comics::ComicsPanelView* view = panel->GetView<Ui::Comics::ComicsPanelView>();
        // Throws instead of returning null, so that callers can use the reference without a check
        // and a missing view ends the test with a clear message.
        if (view == nullptr) throw Platform::Exception("[ComicsPanelTest] the comics have no view");
        return *view;
    }
    static void Press(const Platform::Engine::Ref<Platform::Ui::Button>& button) {
        if (Platform::Ui::Button* live = button.Get())
            live->Click();
        else
            ADD_FAILURE() << "no such button";
    }
    void Tap() { Press(View().Button); }
    void Skip() { Press(View().SkipButton); }
    std::string Caption() {
        const Platform::Ui::Label* text = View().PageText.Get();
        return text != nullptr ? text->Text() : "no caption";
    }
    // A page number past the end or a page that no longer exists also counts as not shown.
    bool PageShown(std::size_t page) {
        const auto& pages = View().PageBehaviours;
        const Ui::Hud::ComicsPageBehaviour* behaviour = page < pages.size() ? pages[page].Get() : nullptr;
        return behaviour != nullptr && behaviour->Owner().ActiveSelf();
    }
    // Checks both locations, since the hand-over has to clear the mark on the City as well as set
    // it on the Base.
    bool BaseIsCurrent() {
        return ::GetEntityWithName(contexts.map(), "Location.Base")->isCurrentLocation() &&
               !::GetEntityWithName(contexts.map(), "Location.City")->isCurrentLocation();
    }

    // Handed to the scene's container: declared before the scene, so they outlive it.
    Texts texts;
    Support::Analytics::RecordingAnalytics analytics;
    Support::Analytics::EntryStatistics statistics;
    ::Contexts contexts;
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, contexts.map()};
    CoreTests::ManualTime time;
    Ui::Comics::ComicsPanelPresenter presenter;
    Support::Windows::PanelScene scene;
    // Resolved from the container and not owned here; it is valid as long as the scene is.
    Ui::Comics::ComicsPanel* panel = nullptr;
    Strings goTo;
    Strings preloads;
};

const Strings ThreePages = {"Comics.A", "Comics.B", "Comics.C"};

TEST(ComicsPanel, WithoutTapsThePagesChangeEveryFifteenSecondsAndTheBaseFollowsTheLast) {
    Comics comics(ThreePages);
    comics.Advance(5.0f);
    // The page number is -1 until the first page comes up, and the ten ticks before Show leave it
    // there.
    EXPECT_EQ(comics.panel->PageNumber(), -1) << "nothing runs before the comics show";

    comics.Show();
    EXPECT_TRUE(comics.presenter.IsActive.Value());
    EXPECT_EQ(comics.preloads, Strings{"Location.Base"}) << "the base starts loading as the comics show";
    comics.Advance(Step);
    EXPECT_EQ(comics.panel->PageNumber(), 0) << "the first frame shows the first page";
    EXPECT_EQ(comics.Caption(), "text of Comics.A");
    EXPECT_TRUE(comics.PageShown(0));
    EXPECT_FALSE(comics.PageShown(1));
    // These 29 frames bring the first page to 14.5 seconds. The single frame after them reaches 15
    // and turns the page, so the limit itself counts.
    comics.Advance(15.0f - Step);
    EXPECT_EQ(comics.panel->PageNumber(), 0);
    comics.Advance(Step);
    EXPECT_EQ(comics.panel->PageNumber(), 1) << "15 s after the first";
    EXPECT_EQ(comics.Caption(), "text of Comics.B");
    comics.Advance(15.0f);
    EXPECT_EQ(comics.panel->PageNumber(), 2);
    comics.Advance(15.0f - Step);
    EXPECT_TRUE(comics.goTo.empty());
    comics.Advance(Step);
    EXPECT_EQ(comics.goTo, Strings{"Location.Base"}) << "15 s after the last page";
    EXPECT_TRUE(comics.panel->IsComplete());
    EXPECT_TRUE(comics.BaseIsCurrent());
    // One entry for the whole run, written at the hand-over and not at each page.
    EXPECT_EQ(comics.analytics.stored, Strings{"Tutorial.ChangeSceneTo.Base=42.38"});
    EXPECT_EQ(comics.analytics.events,
              (Strings{"Intro FrameView=Frame0", "Intro FrameView=Frame1", "Intro FrameView=Frame2"}));

    // Complete: no tick, tap or skip does anything more.
    comics.Advance(60.0f);
    comics.Tap();
    comics.Skip();
    EXPECT_EQ(comics.goTo.size(), 1u);
    EXPECT_EQ(comics.panel->PageNumber(), 2);
    EXPECT_EQ(comics.analytics.events.size(), 3u);
}

TEST(ComicsPanel, ATapWithinASecondOfAPageChangeIsIgnored) {
    // The page changed on the first frame; the tap comes this long after it.
    const struct {
        float after;
        int page;
    } rows[] = {{0.5f, 0}, {1.0f, 1}, {1.5f, 1}, {14.5f, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.after);
        Comics comics(ThreePages);
        comics.Show();
        comics.Advance(Step);
        comics.Advance(row.after);
        comics.Tap();
        EXPECT_EQ(comics.panel->PageNumber(), row.page);
        // The tap that changed the page starts the guard again.
        comics.Tap();
        EXPECT_EQ(comics.panel->PageNumber(), row.page);
    }
}

TEST(ComicsPanel, TapsThroughTheLastPageGoToTheBase) {
    Comics comics({"Comics.A", "Comics.B"});
    comics.Show();
    comics.Advance(Step);
    comics.Advance(1.5f);
    comics.Tap();
    EXPECT_EQ(comics.panel->PageNumber(), 1);
    // Waits out the guard that the first tap started, as the second tap would otherwise be
    // ignored.
    comics.Advance(1.5f);
    comics.Tap();
    EXPECT_EQ(comics.goTo, Strings{"Location.Base"});
    EXPECT_TRUE(comics.BaseIsCurrent());
}

TEST(ComicsPanel, ASkipHandsOverOnceAndReportsItsFrameOnTheFirstShowingOnly) {
    const struct {
        const char* name;
        int earlierShowings;
        bool timerFirst;
        Strings events;
    } rows[] = {
        {"skipped twice", 0, false, {"Intro FrameView=Frame0", "Intro FrameSkip=Frame0"}},
        {"skipped after the timer's hand-over",
         0,
         true,
         {"Intro FrameView=Frame0", "Intro FrameView=Frame1", "Intro FrameView=Frame2"}},
        {"skipped on a later showing", 1, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Comics comics(ThreePages, row.earlierShowings);
        comics.Show();
        comics.Advance(Step);
        // Three pages of 15 seconds each, so the timer has already handed over when the skips
        // come.
        if (row.timerFirst) comics.Advance(45.0f);
        comics.Skip();
        comics.Skip();
        EXPECT_EQ(comics.goTo, Strings{"Location.Base"});
        EXPECT_EQ(comics.analytics.events, row.events);
        EXPECT_TRUE(comics.BaseIsCurrent());
    }
}

TEST(ComicsPanel, ComicsWithoutPagesGoToTheBaseOnTheFirstFrame) {
    Comics comics({});
    comics.Show();
    // Show alone does not hand over, even with no page to display; the first tick does.
    EXPECT_TRUE(comics.goTo.empty());
    comics.Advance(Step);
    EXPECT_EQ(comics.goTo, Strings{"Location.Base"});
    EXPECT_TRUE(comics.analytics.events.empty());
}

TEST(ComicsPanel, TheShippedTemplateHasItsPagesAndButtonsUnderThePanelsElement) {
    // Uses the game's own page keys in place of the made-up ones, so this test notices when their
    // number changes.
    Comics comics(Ui::Comics::ComicsPageKeys());
    EXPECT_EQ(comics.View().PageBehaviours.size(), 3u);
    for (const char* button : {"Button", "SkipButton"}) {
        // Finds each element by its dotted path from the root, so a button built under another
        // parent would not be found.
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(
            comics.scene.dudero, "Root.Comics.ComicsPanel." + std::string(button));
        ASSERT_NE(element, nullptr) << button;
    }
}

} // namespace
} // namespace ComicsPanelTest
