// The analytics cheat: what was sent before the panel's container started is listed whole, every
// later flush is added, and nothing after Dispose.

#include "debug/cheats/diagnostics/AnalyticsCheat.h"
#include "debug/cheats/CheatsSystems.h"
#include "platform/engine/Time.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnalyticsCheatTest {

struct Analytics : ::testing::Test {
    // The panel's text list listens once the panel is built, after the scene's start.
    void OpenPanel() {
        text.Subscribe(Ui::Cheats::TextCheatController::SetActiveCallback::Of(
                           *this, [this](bool active) { shown.push_back(active); }),
                       Ui::Cheats::TextCheatController::SendTextCallback::Of(
                           *this, [this](const std::string& line) { listed.push_back(line); }));
    }

    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::DebugConsole console;
    Zelk::Analytics::DebugAnalyticsController debug{{console}, provider, time};
    Ui::Cheats::TextCheatController text;
    std::vector<std::string> listed;
    std::vector<bool> shown;
    Ui::Cheats::AnalyticsCheat cheat{Platform::Di::byHand, text, &debug};
};

TEST_F(Analytics, TenEventsSentBeforeThePanelOpensAreAllListedWithTheirParametersThenEachLaterFlush) {
    for (int i = 0; i < 10; ++i)
        debug.Create("Event")
            .SubEvent("N" + std::to_string(i))
            .SetParameter("index", i)
            .SetParameter("kind", "x")
            .Flush();
    cheat.Initialize();
    // Flushed after the scene started but before the panel was built.
    debug.Create("Bare").Flush();
    EXPECT_TRUE(listed.empty());

    OpenPanel();
    ASSERT_EQ(listed.size(), 11u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(listed[i], "Event.N" + std::to_string(i) + "\nindex -> " + std::to_string(i) + "\nkind -> x\n");
    EXPECT_EQ(listed[10], "Bare\n");

    debug.Create("Later").SetParameter("p", 5).Flush();
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed[11], "Later\np -> 5");

    // A second start neither lists the past again nor listens twice.
    cheat.Initialize();
    debug.Create("Again").Flush();
    ASSERT_EQ(listed.size(), 13u);
    EXPECT_EQ(listed[12], "Again\n");

    cheat.Dispose();
    debug.Create("Gone").Flush();
    EXPECT_EQ(listed.size(), 13u);
}

// The list is handed over once: a panel built again shows only what comes after it.
TEST_F(Analytics, TheKeptLinesGoToTheFirstPanelOnly) {
    debug.Create("Early").Flush();
    cheat.Initialize();
    OpenPanel();
    OpenPanel();
    EXPECT_EQ(listed, (std::vector<std::string>{"Early\n"}));
}

TEST_F(Analytics, WithoutTheDebugControllerNothingIsListed) {
    Ui::Cheats::AnalyticsCheat alone{Platform::Di::byHand, text, nullptr};
    debug.Create("Event").Flush();
    alone.Initialize();
    OpenPanel();
    alone.Dispose();
    EXPECT_TRUE(listed.empty());
}

// The toggle closes the shared row it continues and shows or hides the list with its value.
TEST_F(Analytics, TheToggleInTheTogglesRowShowsAndHidesTheList) {
    OpenPanel();
    CheatFixture::Panel panel;
    cheat.Create(panel.drawer);
    // The row is closed again: the next element goes to the root.
    panel.drawer.AddButton("After", [] {});
    const std::vector<Platform::Engine::SceneObject*> drawn = CheatFixture::Panel::Children(panel.root);
    ASSERT_EQ(drawn.size(), 2u);
    const std::vector<Platform::Engine::SceneObject*> row = CheatFixture::Panel::Children(*drawn[0]);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(CheatFixture::Panel::ViewOf(*row[0]).LabelText(), "Analytics");
    CheatFixture::Panel::Click(*row[0]);
    CheatFixture::Panel::Click(*row[0]);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

} // namespace AnalyticsCheatTest
