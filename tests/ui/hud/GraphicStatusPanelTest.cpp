// The graphic status panel: the needs rolling to their new values in 0.2 s while the colour jumps at
// once, the values kept in the view, refreshes before the view exists, and rolls that end with their
// view.

#include "ui/hud/panels/GraphicStatusPanel.h"
#include "HudScene.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Gradient.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/widgets/StatusWidgets.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HudTests::HudScene;
using Ui::Hud::HudWindow;

// Compares red, green and blue with a small tolerance for float rounding. Alpha takes no part.
void ExpectColour(const Platform::Color& actual, const Platform::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

// Gives the player four different needs before any window opens, so each icon can be told from the
// others by its number.
class GraphicStatus : public ::testing::Test {
protected:
    GraphicStatus() {
        player.AddHunger(80.0f);
        player.AddThirst(50.0f);
        player.AddImmunity(25.0f);
        player.AddPsyche(100.0f);
    }
    Ui::Hud::GraphicStatusPanel& Panel() { return hud.Get<Ui::Hud::GraphicStatusPanel>(); }
    // Usable only after the HUD window has been opened, because `statusView` is null until then.
    Ui::Hud::Behaviours::StatusIconViewBehaviour& Hunger() { return *hud.statusView->HungerViewBehaviour.Get(); }

    HudScene hud;
    // Initialised from `hud`, so it must stay below it. The constructor's body then adds the needs
    // to it.
    UmpireEntity& player = hud.Player();
};

TEST_F(GraphicStatus, EachShowRollsEveryNeedUpFromZeroOnTheFirstShow) {
    hud.Open<HudWindow>();
    // Six frames make 0.3 s, which is past the 0.2 s of a roll, so the final numbers can be read.
    hud.scene.Frames(6);
    EXPECT_EQ(Hunger().Text(), "80");
    EXPECT_EQ(hud.statusView->ThirstViewBehaviour->Text(), "50");
    EXPECT_EQ(hud.statusView->ImmunityViewBehaviour->Text(), "25");
    EXPECT_EQ(hud.statusView->PsycheViewBehaviour->Text(), "100");
    // 25 of 100 is a share of 0.25, counted from red to green: red 0.75, green 0.25.
    ExpectColour(hud.statusView->ImmunityViewBehaviour->Colour(), {0.75f, 0.25f, 0.0f, 1.0f});
    EXPECT_EQ(hud.statusView->HungerValue, 80.0f);
    EXPECT_EQ(hud.statusView->ThirstValue, 50.0f);
}

TEST_F(GraphicStatus, EightyToSixtyRollsTheNumberInTwoTenthsWhileTheColourIsAtOnceThatOfSixty) {
    hud.Open<HudWindow>();
    hud.scene.Frames(6);
    player.ReplaceHunger(60.0f);
    Panel().OnStatus(player);
    // The view stores the target as soon as the refresh comes. Only the shown text takes its time.
    EXPECT_EQ(hud.statusView->HungerValue, 60.0f);
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        hud.scene.Frames(1);
        // Checked in each frame of the roll: the colour is that of 60 from the first one, 0.4 red
        // and 0.6 green, while the number is still above it.
        ExpectColour(Hunger().Colour(), {0.4f, 0.6f, 0.0f, 1.0f});
        shown.push_back(std::stoi(Hunger().Text()));
    }
    // Frames of 0.05 s: the number is on its way at first and at 60 by 0.2 s.
    EXPECT_LT(shown.front(), 80);
    EXPECT_GT(shown.front(), 60);
    // The number may stand still between two frames but must never climb on its way down.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 60);
}

TEST_F(GraphicStatus, ASecondRefreshWithinTheRollStartsFromTheNewlyStoredValue) {
    hud.Open<HudWindow>();
    hud.scene.Frames(6);
    player.ReplaceHunger(60.0f);
    Panel().OnStatus(player);
    // Two frames are 0.1 s, so the first roll is only halfway through its time when the second
    // begins.
    hud.scene.Frames(2);
    player.ReplaceHunger(20.0f);
    Panel().OnStatus(player);
    EXPECT_EQ(hud.statusView->HungerValue, 20.0f);
    hud.scene.Frames(1);
    // Both rolls write the icon: the first still heads for 60, the second starts from it.
    const int both = std::stoi(Hunger().Text());
    // After three frames the first roll may still be above 60. A reading of 60 or less shows that
    // the second one's write is the one that stays.
    EXPECT_LE(both, 60);
    // The second roll has now had six frames and the first has long ended, so 20 stands
    // unchallenged.
    hud.scene.Frames(5);
    EXPECT_EQ(Hunger().Text(), "20");
    ExpectColour(Hunger().Colour(), {0.8f, 0.2f, 0.0f, 1.0f});
}

TEST_F(GraphicStatus, AChangeBeforeTheViewExistsIsDroppedAndTheNextShowRefreshes) {
    Panel().OnStatus(player);
    // The early refresh neither fails nor creates a view, and nothing is kept from it. The 80 read
    // below comes from the refresh on opening.
    EXPECT_EQ(hud.statusView, nullptr);
    hud.Open<HudWindow>();
    ASSERT_NE(hud.statusView, nullptr);
    EXPECT_EQ(hud.statusView->HungerValue, 80.0f);
    hud.scene.Frames(6);
    EXPECT_EQ(Hunger().Text(), "80");
}

TEST_F(GraphicStatus, ANeedWithoutAMaximumIsColouredAsEmptyNeverAtNaN) {
    for (float maximum : {0.0f, -10.0f}) {
        SCOPED_TRACE(maximum);
        player.character().Reference->HungerMaximum = maximum;
        // A listener and a view of their own in each round, without the panel, so no value stored
        // in the round before can influence this one.
        Ui::Hud::GraphicStatusPanelListener listener(hud.scene.tweens);
        Platform::Engine::SceneObject& object = hud.scene.engine.host.CreateObject("Status");
        Ui::Hud::GraphicStatusPanelView& view = HudScene::BuildStatusView(object);
        listener.RefreshPanelImmediate(view, player);
        ExpectColour(view.HungerViewBehaviour->Colour(), {1.0f, 0.0f, 0.0f, 1.0f});
        // The rolled refresh is checked as well as the immediate one. Both must treat the share as
        // 0, which is pure red, while the number still shows the real 80.
        listener.RefreshPanel(view, player);
        hud.scene.Frames(6);
        EXPECT_EQ(view.HungerViewBehaviour->Text(), "80");
        ExpectColour(view.HungerViewBehaviour->Colour(), {1.0f, 0.0f, 0.0f, 1.0f});
    }
}

TEST_F(GraphicStatus, TheImmediateRefreshSetsTheIconsAtOnceAndKeepsTheLastValues) {
    Ui::Hud::GraphicStatusPanelListener listener(hud.scene.tweens);
    Platform::Engine::SceneObject& object = hud.scene.engine.host.CreateObject("Status");
    Ui::Hud::GraphicStatusPanelView& view = HudScene::BuildStatusView(object);
    listener.RefreshPanelImmediate(view, player);
    EXPECT_EQ(view.HungerViewBehaviour->Text(), "80");
    EXPECT_EQ(view.ImmunityViewBehaviour->Text(), "25");
    // The immediate refresh sets the icon but not the stored value, so the next rolled refresh
    // would start from 0 and not from 80.
    EXPECT_EQ(view.HungerValue, 0.0f);
}

TEST_F(GraphicStatus, ARollWhoseViewIsDestroyedNeverWritesAgain) {
    Ui::Hud::GraphicStatusPanelListener listener(hud.scene.tweens);
    // The icons live apart from the view, so they outlast it.
    Platform::Engine::SceneObject& icons = hud.scene.engine.host.CreateObject("Icons");
    Platform::Engine::SceneObject& object = hud.scene.engine.host.CreateObject("Status");
    auto& view = object.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
    view.Amount = HudScene::RedToGreen();
    // Only the hunger icon is assigned, so the refresh also has to manage with the other three
    // left unset.
    view.HungerViewBehaviour = HudScene::Icon(icons, "Hunger");
    listener.RefreshPanel(view, player);
    // One frame of the four leaves the roll unfinished, so there is something left to stop.
    hud.scene.Frames(1);
    const std::string before = view.HungerViewBehaviour->Text();
    // The icon is fetched before the view is destroyed, because the view's reference can't be used
    // afterwards.
    Ui::Hud::Behaviours::StatusIconViewBehaviour* hunger = view.HungerViewBehaviour.Get();
    object.Destroy();
    hud.scene.Frames(6);
    EXPECT_EQ(hunger->Text(), before);
    // Had the roll already reached 80, unchanged text would prove nothing about stopping it.
    EXPECT_NE(before, "80");
}

TEST_F(GraphicStatus, ItMovesWithTheLocationResultAndBackLikeTheOtherMovablePanels) {
    hud.Open<HudWindow>();
    EXPECT_EQ(hud.Hud().MovablePanels().size(), 3u);
    hud.Open<HudTests::LocationResultWindow>();
    EXPECT_EQ(hud.statusView->Container->AnchoredPosition(), (Platform::Vector2{-1060.0f, -60.0f}));
    // The return to the root window is run to its end before the anchors are read, so no half-way
    // position is compared.
    hud.Finish(hud.controller.OnRoot());
    EXPECT_EQ(hud.statusView->Container->AnchorMin(), (Platform::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(hud.statusView->Container->AnchoredPosition(), (Platform::Vector2{0.0f, 0.0f}));
}

// Every status change rolls the four needs anew, however often it comes: once the rolls have run
// as many at once, a refresh and the frames that roll it allocate nothing.
TEST_F(GraphicStatus, RefreshesWhileRollsRunAllocateNothingOnceWarm) {
    hud.Open<HudWindow>();
    hud.scene.Frames(6);
    const auto refreshes = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The values run 20, 33, 46, 59, 72, 25, so each refresh within a pass has a real
            // change to roll.
            player.ReplaceHunger(static_cast<float>(20 + (i * 13) % 60));
            Panel().OnStatus(player);
            // Two frames are half a roll, so the next refresh starts while earlier rolls are still
            // running. The six frames after the loop let the last ones finish.
            hud.scene.Frames(2);
        }
        hud.scene.Frames(6);
    };
    refreshes(6);
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        // The same sequence as in the uncounted pass, so no more rolls run at once than were
        // already provided for.
        refreshes(6);
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The last round has i = 5: 65 % 60 = 5, and 20 + 5 gives 25.
    EXPECT_EQ(Hunger().Text(), std::to_string(20 + (5 * 13) % 60));
}

} // namespace
