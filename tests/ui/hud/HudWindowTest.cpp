// The main play window: its rows in table order, the panels it builds under "Root.Hud", their
// stacking, and the movable panels going back to their places after the location result moved them.

#include "ui/hud/HudWindow.h"
#include "HudScene.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/keys/QuestId.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/panels/IPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/feed/HudPresenters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

namespace {

using HudTests::HudScene;
using Ui::Hud::HudWindow;

// Checks the play window on two levels. The row tests read the static table and need no scene,
// while the others hold a HudScene, prebuild or open the window, and look elements up by dotted
// paths such as "Root.Hud.QuickUse". State is put in before opening, through the contexts or by
// subscribing to a presenter, and values pushed to the presenter afterwards must show up on the
// elements. The stacking and movement tests look at the views' transforms instead, through the
// pointers the scene fills in while building.
TEST(HudWindowRows, TheTwentyNinePanelsInTableOrderWithTheirElementNames) {
    // The first name is the panel's and the second its element's, and they may differ:
    // PlayerNamePanel has the element "StatePanel", so its path is "Root.Hud.StatePanel". Paths in
    // the later tests use the element name.
    const std::vector<std::pair<std::string_view, std::string_view>> expected{
        {"TapToGoPanel", "TapToGoPanel"},
        {"BloodPanel", "BloodPanel"},
        {"WorldIconsPanel", "WorldIconsPanel"},
        {"WorldCanvasPanel", "WorldCanvasPanel"},
        {"MoveJoystickPanel", "MoveJoystickPanel"},
        {"PlayerGoToExitPanel", "PlayerGoToExitPanel"},
        {"HudPaidButtonsPanel", "HudPaidButtonsPanel"},
        {"ActionsHudPanel", "ActionsHudPanel"},
        {"QuickUsePanel", "QuickUse"},
        {"ChangeWeaponButtonPanel", "ChangeWeaponPanel"},
        {"EquipmentsStatusPanel", "EquipmentsStatus"},
        {"HudTrackingPanel", "HudTrackingPanel"},
        {"OpenPetPanel", "OpenPet"},
        {"RadarPanel", "RadarPanel"},
        {"ExperiencePanel", "ExperiencePanel"},
        {"GraphicStatusPanel", "GraphicStatusPanel"},
        {"HealthBarPanel", "HealthBarPanel"},
        {"PlayerNamePanel", "StatePanel"},
        {"AuraPanel", "AuraPanel"},
        {"OptionButtonPanel", "OptionButtonPanel"},
        {"OrganizerHudPanel", "OrganizersPanel"},
        {"HorizontalHintPanel", "HorizontalHint"},
        {"TrackingHorizontalHintPanel", "TrackingHorizontalHint"},
        {"DownloadButtonPanel", "DownloadButton"},
        {"ArenaHudPanel", "ArenaPanel"},
        {"IncidentHudPanel", "Incident"},
        {"PowerBarPanel", "PowerBarPanel"},
        {"GotoMapPanel", "GotoMap"},
        {"TutorialMessagePanel", "TutorialMessagePanel"},
    };
    // This has to stop the test on a mismatch, because the loop indexes both lists by the same
    // counter and a shorter table would be read past its end.
    ASSERT_EQ(HudWindow::Rows().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rows are reported counting from one, so index 15 shows as row 16.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(HudWindow::Rows()[i].Panel, expected[i].first);
        EXPECT_EQ(HudWindow::Rows()[i].Element, expected[i].second);
        // Only rows 16 to 18 are shared with the location result.
        EXPECT_EQ(HudWindow::Rows()[i].Movable, i >= 15 && i <= 17);
    }
}

// The report of the rows still skipped: a list that shrinks as the panels arrive.
TEST(HudWindowRows, ReportsTheRowsWhosePanelsDoNotExistYet) {
    std::string report;
    for (std::string_view missing : HudWindow::MissingPanels()) report.append(missing).append(" ");
    // The joined names are only recorded in the test's result; a row that is still missing does
    // not fail the test by itself.
    RecordProperty("MissingHudPanels", report);
    // The list is kept in one variable because std::find needs both of its iterators from the same
    // container.
    const std::vector<std::string_view> missing = HudWindow::MissingPanels();
    for (std::string_view built : {"TapToGoPanel",          "MoveJoystickPanel",
                                   "ActionsHudPanel",       "GraphicStatusPanel",
                                   "HealthBarPanel",        "PlayerNamePanel",
                                   "OrganizerHudPanel",     "PowerBarPanel",
                                   "WorldIconsPanel",       "PlayerGoToExitPanel",
                                   "HudTrackingPanel",      "OptionButtonPanel",
                                   "WorldCanvasPanel",      "TutorialMessagePanel",
                                   "DownloadButtonPanel",   "RadarPanel",
                                   "QuickUsePanel",         "ExperiencePanel",
                                   "EquipmentsStatusPanel", "BloodPanel",
                                   "OpenPetPanel",          "AuraPanel",
                                   "HudPaidButtonsPanel",   "ArenaHudPanel",
                                   "HorizontalHintPanel",   "TrackingHorizontalHintPanel",
                                   "IncidentHudPanel",      "GotoMapPanel"})
        EXPECT_EQ(std::find(missing.begin(), missing.end(), built), missing.end()) << built;
}

class HudWindowScene : public ::testing::Test {
protected:
    // The test framework constructs a new fixture for each test, so contexts, presenters and view
    // pointers do not carry over between tests.
    HudScene hud;
};

// Only prebuilds the window and never opens it, so the elements must exist before anything is
// shown.
TEST_F(HudWindowScene, PrebuildsItsPanelsUnderRootHudInTheirRows) {
    hud.Prebuild();
    ASSERT_NE(hud.Find("Root.Hud"), nullptr);
    std::vector<std::string> built;
    for (Tarvesk::Windows::IPanelBuilder* builder : hud.Hud().Builders()) {
        // The window hands out its builders by interface, while UiElement is reached through the
        // abstract base, hence the cast. Both null checks stop the test before the pointer is
        // used.
        auto* panel = dynamic_cast<Tarvesk::Windows::APanelBuilder*>(builder);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->UiElement(), nullptr);
        built.push_back(panel->UiElement()->name().Value);
    }
    // Comparing whole vectors checks order and count together, so an extra, missing or swapped
    // panel fails here.
    EXPECT_EQ(built, (std::vector<std::string>{"Root.Hud.TapToGoPanel",
                                               "Root.Hud.BloodPanel",
                                               "Root.Hud.WorldIconsPanel",
                                               "Root.Hud.WorldCanvasPanel",
                                               "Root.Hud.MoveJoystickPanel",
                                               "Root.Hud.PlayerGoToExitPanel",
                                               "Root.Hud.HudPaidButtonsPanel",
                                               "Root.Hud.ActionsHudPanel",
                                               "Root.Hud.QuickUse",
                                               "Root.Hud.ChangeWeaponPanel",
                                               "Root.Hud.EquipmentsStatus",
                                               "Root.Hud.HudTrackingPanel",
                                               "Root.Hud.OpenPet",
                                               "Root.Hud.RadarPanel",
                                               "Root.Hud.ExperiencePanel",
                                               "Root.Hud.GraphicStatusPanel",
                                               "Root.Hud.HealthBarPanel",
                                               "Root.Hud.StatePanel",
                                               "Root.Hud.AuraPanel",
                                               "Root.Hud.OptionButtonPanel",
                                               "Root.Hud.OrganizersPanel",
                                               "Root.Hud.HorizontalHint",
                                               "Root.Hud.TrackingHorizontalHint",
                                               "Root.Hud.DownloadButton",
                                               "Root.Hud.ArenaPanel",
                                               "Root.Hud.Incident",
                                               "Root.Hud.PowerBarPanel",
                                               "Root.Hud.GotoMap",
                                               "Root.Hud.TutorialMessagePanel"}));
    // Matches the three rows flagged as movable in the table.
    EXPECT_EQ(hud.Hud().MovablePanels().size(), 3u);
    EXPECT_NE(hud.Find("Root.Hud.StatePanel.ChangeNameButton"), nullptr);
    // The quest column's cards from its shipped template, hidden while no quest is on screen.
    DuderoEntity* card = hud.Find("Root.Hud.HudTrackingPanel.TrackedQuestPanel0.Button");
    ASSERT_NE(card, nullptr);
}

// The quest is created with both flags set before the window opens, so the column must pick up
// existing quests and not just later changes. One quest fills card 0 and leaves card 1 hidden.
TEST_F(HudWindowScene, TheQuestColumnShowsTheOnScreenQuestsWhenTheHudOpens) {
    QuestEntity* quest = hud.contexts.quest().CreateEntity();
    quest->AddQuestId(Ecs::Quests::QuestId(std::string("Q.Fire")));
    quest->AddQuestType(Ecs::Quests::EQuestType::Npc);
    quest->isOnScreen(true);
    quest->isActive(true);
    hud.Open<HudWindow>();
    DuderoEntity* button = hud.Find("Root.Hud.HudTrackingPanel.TrackedQuestPanel0.Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(hud.Find("Root.Hud.HudTrackingPanel.TrackedQuestPanel1.Button")->isVisible());
    // The caption holds a localization key, made from the quest id and a ".Name" suffix: "Q.Fire"
    // becomes "Q.Fire.Name".
    EXPECT_EQ(hud.Find("Root.Hud.HudTrackingPanel.TrackedQuestPanel0.QuestCaption")->localizationKey().Value,
              "Q.Fire.Name");
}

TEST_F(HudWindowScene, TheQuickUseButtonShowsItsSlotAndSendsTaps) {
    // The presenter is taken from the scene before the window opens. It has to be the same
    // instance the panel uses, or the values pushed below would never reach the elements.
    auto& presenter = hud.Get<Ui::Hud::QuickUsePanelPresenter>();
    int taps = 0;
    // Subscribing before the open means a tap wrongly raised by the build would be counted too,
    // and the final count of 1 would fail.
    presenter.OnUse.Subscribe(Dudero::Delegate<void()>::Of(taps, [&taps] { ++taps; }));
    // No player, so an empty slot: the placeholder alone, refreshed by the build itself.
    hud.Open<HudWindow>();
    EXPECT_TRUE(hud.Find("Root.Hud.QuickUse.PlaceholderIcon")->isVisible());
    EXPECT_FALSE(hud.Find("Root.Hud.QuickUse.ItemIcon")->isVisible());
    EXPECT_FALSE(hud.Find("Root.Hud.QuickUse.CounterFrame")->isVisible());

    presenter.ItemIcon.Value("Icon.Bandage");
    presenter.ItemCount.Value(4);
    // Setting Equipped comes after the icon and the count; together the three values swap the
    // placeholder for the item icon and the counter frame.
    presenter.Equipped.Value(true);
    EXPECT_EQ(hud.Find("Root.Hud.QuickUse.ItemIcon")->iconId().Value, "Icon.Bandage");
    // The count is read as the use button's label, not from the counter frame, which is only
    // checked for visibility.
    EXPECT_EQ(hud.Label("Root.Hud.QuickUse.UseButton"), "4");
    EXPECT_FALSE(hud.Find("Root.Hud.QuickUse.PlaceholderIcon")->isVisible());
    EXPECT_TRUE(hud.Find("Root.Hud.QuickUse.ItemIcon")->isVisible());
    EXPECT_TRUE(hud.Find("Root.Hud.QuickUse.CounterFrame")->isVisible());

    hud.Click("Root.Hud.QuickUse.UseButton");
    EXPECT_EQ(taps, 1);
}

TEST_F(HudWindowScene, TheWeaponButtonShowsTheEmptyStateAndPlaysNoEffectWhenBuilt) {
    auto& presenter = hud.Get<Ui::Hud::ChangeWeaponPresenter>();
    int changes = 0;
    presenter.Change.Subscribe(Dudero::Delegate<void()>::Of(changes, [&changes] { ++changes; }));
    GameEntity* player = hud.contexts.game().CreateEntity();
    player->isPlayer(true);
    // The player exists and has an id but is given no weapon, so the empty state comes from empty
    // hands and not from a missing player.
    player->AddId(InstanceId(5));
    hud.Open<HudWindow>();
    // Nothing in hand: nothing to switch to.
    EXPECT_TRUE(hud.Find("Root.Hud.ChangeWeaponPanel.Empty")->isVisible());
    EXPECT_FALSE(hud.Find("Root.Hud.ChangeWeaponPanel.CanChange")->isVisible());
    EXPECT_FALSE(hud.Find("Root.Hud.ChangeWeaponPanel.IconVisible")->isVisible());
    // The build must not count as a switch: no animation component may be present until Refresh is
    // raised below.
    EXPECT_FALSE(hud.Find("Root.Hud.ChangeWeaponPanel.IconVisible")->hasButtonAnimation());
    // This flag and the boolean checked after the refresh are two separate components on the same
    // element.
    EXPECT_FALSE(hud.Find("Root.Hud.ChangeWeaponPanel.ActionButton")->flag().Value);

    // A completed switch plays the spring on the icon once.
    presenter.Refresh.Value(true);
    EXPECT_TRUE(hud.Find("Root.Hud.ChangeWeaponPanel.IconVisible")->hasButtonAnimation());
    EXPECT_TRUE(hud.Find("Root.Hud.ChangeWeaponPanel.ActionButton")->boolean().Value);

    hud.Click("Root.Hud.ChangeWeaponPanel.ActionButton");
    EXPECT_EQ(changes, 1);
}

TEST_F(HudWindowScene, LaterRowsAreStackedOverEarlierOnes) {
    hud.Open<HudWindow>();
    Platform::Engine::SceneObject& power = hud.powerView->GetTransform();
    Platform::Engine::SceneObject& health = hud.healthView->GetTransform();
    // Sibling indexes can be compared only under one parent, so the test stops if the two panels
    // have different ones.
    ASSERT_EQ(power.Parent(), health.Parent());
    // The last row built stands last among its siblings.
    EXPECT_GT(power.SiblingIndex(), health.SiblingIndex());
    // The name panel is row 18 and the health bar row 17, so neighbouring rows are ordered too,
    // not just distant ones.
    EXPECT_GT(hud.nameView->GetTransform().SiblingIndex(), health.SiblingIndex());
}

// Follows two of the movable panels through a full round trip: the result window moves them, and
// returning to the root must restore both the anchors and the offset.
TEST_F(HudWindowScene, TheMovablePanelsComeBackToTheTopLeftAfterTheLocationResult) {
    hud.Open<HudWindow>();
    hud.Open<HudTests::LocationResultWindow>();
    for (Platform::Ui::RectTransform* rect : {hud.healthView->Container.Get(), hud.nameView->Container.Get()}) {
        // Equal minimum and maximum anchors pin the panel to a single point, here the middle of
        // the top edge. The offset then places it 1060 units left of that point and 60 below it.
        EXPECT_EQ(rect->AnchorMin(), (Platform::Vector2{0.5f, 1.0f}));
        EXPECT_EQ(rect->AnchorMax(), (Platform::Vector2{0.5f, 1.0f}));
        EXPECT_EQ(rect->AnchoredPosition(), (Platform::Vector2{-1060.0f, -60.0f}));
    }
    // The return to the root is run to completion before the rectangles are read again; checking
    // earlier could see the panels still in the result window's places.
    hud.Finish(hud.controller.OnRoot());
    for (Platform::Ui::RectTransform* rect : {hud.healthView->Container.Get(), hud.nameView->Container.Get()}) {
        EXPECT_EQ(rect->AnchorMin(), (Platform::Vector2{0.0f, 1.0f}));
        EXPECT_EQ(rect->AnchorMax(), (Platform::Vector2{0.0f, 1.0f}));
        // With the anchor back in the top left corner, a zero offset is the panel's own place.
        // Restoring the anchor but keeping the old offset would fail here.
        EXPECT_EQ(rect->AnchoredPosition(), (Platform::Vector2{0.0f, 0.0f}));
    }
}

TEST_F(HudWindowScene, APanelSharedWithTheLocationResultIsBuiltOnce) {
    hud.Open<HudWindow>();
    hud.Open<HudTests::LocationResultWindow>();
    std::size_t bars = 0;
    // The leading dot makes only a whole last path segment match: "Root.Hud.HealthBarPanel"
    // counts, while children of that panel do not.
    const std::string panel = ".HealthBarPanel";
    for (DuderoEntity* element : hud.scene.dudero.GetEntities()) {
        // Elements without a name are skipped first, because the next line reads the name
        // component.
        if (!element->hasName()) continue;
        const std::string& name = element->name().Value;
        // The length test must come first, since the subtraction is unsigned and would wrap for a
        // shorter name, making compare throw. For "Root.Hud.HealthBarPanel", 23 - 15 = 8, the
        // position of the dot after "Hud".
        if (name.size() >= panel.size() && name.compare(name.size() - panel.size(), panel.size(), panel) == 0) ++bars;
    }
    EXPECT_EQ(bars, 1u);
    // The shared panel keeps the path of the window that built it first, even after the result
    // window has opened.
    EXPECT_EQ(hud.Find("Root.LocationResult.HealthBarPanel"), nullptr);
    EXPECT_NE(hud.Find("Root.Hud.HealthBarPanel"), nullptr);
}

} // namespace
