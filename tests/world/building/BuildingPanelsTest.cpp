// The building window's panels as a scene builds them: the element names the tutorial steps look
// up, the tabs' keys and marks, the pooled catalogue buttons with their counts, the floating menu's
// buttons, row and line, the fading messages, the coins and the exit button.

#include "BuildingPanels.h"

#include "platform/core/Exception.h"
#include "world/building/keys/CameraLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace BuildingPanelsTest {
namespace {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Ecs::Duderos::DuderoContextExtensions;
using Platform::Vector2;
using Platform::Vector3;
using Support::BuildingPanels::Panels;

TEST_F(Panels, TheMenuWaitsParkedAndInvisibleWithItsEightChildrenByName) {
    Open();
    DuderoEntity* menuElement = Find("Root.BuildingWindow.ContextMenu");
    ASSERT_NE(menuElement, nullptr);
    EXPECT_FALSE(menuElement->isVisible());
    EXPECT_EQ(menuElement->worldPosition().Position, (Platform::Vector3{-200.0f, 0.0f, -200.0f}));
    for (const char* child : {"Apply", "Cancel", "Delete", "Move", "Rotate", "Upgrade", "Layout", "Error"})
        EXPECT_NE(Find(std::string("Root.BuildingWindow.ContextMenu.") + child), nullptr) << child;
    auto& menuPanel = scene.container.Resolve<BuildingContextMenuPanel>();
    ASSERT_NE(menuPanel.View(), nullptr);
    EXPECT_FALSE(menuPanel.View()->IsActive());

    // A new piece under the cursor (the forge does not turn): the menu shows over it with its buttons.
    model.Enter();
    Tap("Root.BuildingWindow.Filter.Station");
    Tap("Root.BuildingWindow.BuildingConstruction.Forge");
    ASSERT_NE(Cursor(), nullptr);
    menu.RefreshLayout.Fire();
    Systems();
    EXPECT_TRUE(menuElement->isVisible());
    EXPECT_TRUE(menuPanel.View()->IsActive());
    const auto names =
        Find("Root.BuildingWindow.ContextMenu.Layout")->genericObject().Value.As<std::vector<std::string>>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(*names, (std::vector<std::string>{"Cancel", "Apply"}));
    DuderoEntity* line = Find("Root.BuildingWindow.ContextMenu.Error");
    menu.ErrorMessage.Value("Ui.Building.Need.Wall");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->localizationKey().Value, "Ui.Building.Need.Wall");
    menu.ErrorMessage.Value("");
    EXPECT_FALSE(line->isVisible());

    // The Cancel button reaches the model through the presenter: the piece goes, the menu parks.
    Tap("Root.BuildingWindow.ContextMenu.Cancel");
    EXPECT_EQ(Sounds().back(), "Building.Cancel");
    EXPECT_EQ(Cursor(), nullptr);
    menu.RefreshLayout.Fire();
    Systems();
    EXPECT_FALSE(menuElement->isVisible());
    EXPECT_FALSE(menuPanel.View()->IsActive());
}

TEST_F(Panels, TabsAreNamedByTypeWithTheirKeysAndATapSwitchesTheCatalogue) {
    shared.openedFilters().HashSet.Add(EBuildingType::Station);
    shared.openedFilters().HashSet.Add(EBuildingType::Structure);
    Open();
    for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture}) {
        DuderoEntity* tab = Find("Root.BuildingWindow.Filter." + ToString(type));
        ASSERT_NE(tab, nullptr) << ToString(type);
        EXPECT_EQ(tab->localizationKey().Value, "Ui.Filter." + ToString(type));
        EXPECT_EQ(tab->iconId().Value, "FilterIcon." + ToString(type));
        EXPECT_EQ(tab->index().Value, static_cast<int>(type));
        EXPECT_TRUE(tab->isSelectable());
    }
    // Entering the mode tells the current tab: Structure, whose mark and opened filter go.
    model.Enter();
    DuderoEntity* structure = Find("Root.BuildingWindow.Filter.Structure");
    DuderoEntity* station = Find("Root.BuildingWindow.Filter.Station");
    EXPECT_TRUE(structure->isSelected());
    EXPECT_FALSE(structure->boolean().Value);
    EXPECT_TRUE(station->boolean().Value);
    EXPECT_FALSE(shared.openedFilters().HashSet.Contains(EBuildingType::Structure));
    EXPECT_NE(Button("Wall"), nullptr);

    Tap("Root.BuildingWindow.Filter.Station");
    EXPECT_EQ(filter.CurrentBuildType(), EBuildingType::Station);
    EXPECT_TRUE(station->isSelected());
    EXPECT_FALSE(structure->isSelected());
    EXPECT_FALSE(station->boolean().Value);
    EXPECT_FALSE(shared.openedFilters().HashSet.Contains(EBuildingType::Station));
    // The Structure buttons went back to the pool without their names; the Forge's shows.
    EXPECT_EQ(Find("Root.BuildingWindow.BuildingConstruction.Wall"), nullptr);
    ASSERT_NE(Button("Forge"), nullptr);
    EXPECT_TRUE(Find("Root.BuildingWindow.BuildingConstruction.Forge")->isVisible());

    // The current tab ignores its taps: no new list, no sound.
    const std::size_t sounds = Sounds().size();
    Tap("Root.BuildingWindow.Filter.Station");
    EXPECT_EQ(Sounds().size(), sounds);
}

TEST_F(Panels, AButtonDrawsItsCountsAndATapSelectsItsEntry) {
    Open();
    model.Enter();
    BuildingItemButtonView* wall = Button("Wall");
    ASSERT_NE(wall, nullptr);
    Systems();
    // "Wall" has Amount 2 and nothing placed: 0 / 2, counts shown, not locked.
    EXPECT_EQ(wall->_currentCount->Text(), "0");
    EXPECT_EQ(wall->_totalCount->Text(), "2");
    EXPECT_TRUE(wall->_itemContainer->ActiveSelf());
    EXPECT_FALSE(wall->_lockContainer->ActiveSelf());
    EXPECT_FALSE(wall->_selectImage->ActiveSelf());

    Tap("Root.BuildingWindow.BuildingConstruction.Wall");
    ASSERT_NE(Cursor(), nullptr);
    EXPECT_EQ(list.Selected.Value()->Id.Value(), "Wall");
    DuderoEntity* element = Find("Root.BuildingWindow.BuildingConstruction.Wall");
    EXPECT_TRUE(element->isSelected());
    Systems();
    EXPECT_TRUE(wall->_selectImage->ActiveSelf());
    EXPECT_EQ(wall->_borderImage->GetColor(), wall->_selectedBlueprint);

    // A limit of 999 or more reads as none: the counts hide.
    for (const auto& [max, shown] : {std::pair{998, true}, std::pair{999, false}, std::pair{5000, false}}) {
        element->ReplaceIntRange(0, max);
        Systems();
        EXPECT_EQ(wall->_itemContainer->ActiveSelf(), shown) << max;
    }
    // A locked entry hides its counts too and shows the lock with its reason.
    element->ReplaceIntRange(0, 2);
    element->ReplaceBoolean(false);
    element->ReplaceString("Level 7");
    Systems();
    EXPECT_FALSE(wall->_itemContainer->ActiveSelf());
    EXPECT_TRUE(wall->_lockContainer->ActiveSelf());
    EXPECT_EQ(wall->_lockLabel->Text(), "Level 7");
    EXPECT_FALSE(wall->_background->Enabled());
}

TEST_F(Panels, TheMediatorRefusesButtonsBeforeThePanelAndRowsItDoesNotHave) {
    auto& mediator = scene.container.Resolve<BuildingConstructionScrollRectMediator>();
    EXPECT_THROW(mediator.GetElement(0), Platform::Exception);
    Open();
    model.Enter();
    const auto rows = static_cast<std::int32_t>(list.BuildingItems.Value().size());
    EXPECT_EQ(mediator.Count(), rows);
    EXPECT_THROW(mediator.GetElement(rows), Platform::Exception);
    EXPECT_THROW(mediator.GetElement(-1), Platform::Exception);
}

TEST_F(Panels, ThePanelPublishesItsViewAndContainerAndTheWholeCatalogueByOrder) {
    Open();
    auto* view = scene.container.Resolve<BuildingConstructionPanel>().GetView<BuildingConstructionPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(list.View.Value(), view);
    EXPECT_EQ(published.Container.Value(), &view->Container->Owner());
    EXPECT_EQ(list.All.Value().size(), database->Buildings.size());
    ASSERT_NE(Find("Root.BuildingWindow.BuildingConstruction"), nullptr);
}

// The messages' lines with the template's three lines and a Duration of 2 s of real time.
struct Messages : Panels {
    BuildingMessagePanel& Panel() { return scene.container.Resolve<BuildingMessagePanel>(); }
    BuildingMessagePanelView& View() {
        auto* view = Panel().GetView<BuildingMessagePanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    void TickAt(double seconds) {
        time.SetRealtimeSinceStartup(seconds);
        Panel().Tick();
    }
    // The texts of the lines showing, in drawing order (first sibling first).
    std::vector<std::string> Shown() {
        std::vector<std::pair<std::size_t, std::string>> lines;
        for (const auto& line : View().Messages)
            if (line.Get()->Owner().ActiveSelf())
                lines.emplace_back(line.Get()->Owner().SiblingIndex(), line.Get()->Message.Get()->Text());
        std::sort(lines.begin(), lines.end());
        std::vector<std::string> shown;
        for (const auto& [index, text] : lines) shown.push_back(text);
        return shown;
    }
};

TEST_F(Messages, FullLinesQueueAsManyAsTheyAreAndEachWaitingOneStartsWhenALineEnds) {
    Open();
    ASSERT_EQ(View().Messages.size(), 3u);
    ASSERT_FLOAT_EQ(View().Duration, 2.0f);
    for (const char* text : {"1", "2", "3"}) Panel().AddMessage(text);
    TickAt(10.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "2", "1"}));
    for (const char* text : {"4", "5", "6", "7"}) Panel().AddMessage(text);
    EXPECT_EQ(Panel().Waiting(), 3u);

    TickAt(11.9);
    EXPECT_EQ(Panel().Showing(), 3u);
    EXPECT_EQ(Panel().Waiting(), 3u);
    // All three lines reach their end at 12 s; one ends per frame, and its line starts the next.
    TickAt(12.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_EQ(Panel().Waiting(), 2u);
    TickAt(12.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "4", "3"}));
    TickAt(12.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6", "5", "4"}));
    EXPECT_EQ(Panel().Waiting(), 0u);
    // The fourth extra one was dropped: once the lines have lived, nothing is left.
    for (int frame = 0; frame < 3; ++frame) TickAt(14.0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Panel().Showing(), 0u);
}

TEST_F(Messages, TheElementsTextsAreQueuedEvenRepeatedAndHidingDropsTheWaitingOnes) {
    Open();
    DuderoEntity* element = Find(BuildingMessageElement);
    ASSERT_NE(element, nullptr);
    element->ReplaceString("Too far");
    Systems();
    element->ReplaceString("Too far");
    Systems();
    element->ReplaceLocalizationValue("Not enough wood");
    Systems();
    EXPECT_EQ(Panel().Waiting(), 3u);
    TickAt(10.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Not enough wood", "Too far", "Too far"}));

    Panel().AddMessage("late");
    scene.Run(Panel().Hide());
    EXPECT_FALSE(messages.IsActive->Value());
    TickAt(10.5);
    EXPECT_EQ(Panel().Waiting(), 0u);
}

TEST_F(Panels, TheCoinsAreRewrittenOnlyOnAChangeWhileShown) {
    trade.Add(Trade::TradeItemIdKeys::Coins, 120);
    Open();
    auto& panelCoins = scene.container.Resolve<BuildingCurrencyPanel>();
    Platform::Ui::Label& label = *panelCoins.GetView<BuildingCurrencyPanelView>()->Coins.Get();
    EXPECT_EQ(label.Text(), "120");
    // The first frame shown remembers the count; from then on an unchanged count writes nothing.
    panelCoins.Tick();
    label.Text("drawn");
    panelCoins.Tick();
    EXPECT_EQ(label.Text(), "drawn");
    trade.Add(Trade::TradeItemIdKeys::Coins, 5);
    panelCoins.Tick();
    EXPECT_EQ(label.Text(), "125");

    scene.Run(panelCoins.Hide());
    trade.Add(Trade::TradeItemIdKeys::Coins, 5);
    panelCoins.Tick();
    EXPECT_EQ(label.Text(), "125");
}

TEST_F(Panels, TheCoinsButtonWhilePlacingDropsTheNewPieceAndOpensTheCoinShop) {
    Open();
    Tap("Root.BuildingWindow.Filter.Station");
    Tap("Root.BuildingWindow.BuildingConstruction.Forge");
    ASSERT_NE(Cursor(), nullptr);
    scene.container.Resolve<BuildingCurrencyPanel>()
        .GetView<BuildingCurrencyPanelView>()
        ->AddCoinsButton.Get()
        ->Click();
    EXPECT_EQ(Cursor(), nullptr);
    EXPECT_EQ(shop.categories, (std::vector<Trade::EProductCategory>{Trade::EProductCategory::Coins}));
}

TEST_F(Panels, ShowingTheExitEntersTheModeAndItsButtonClearsOnlyTheWindowsHintsGoesBackAndQuitSaves) {
    EXPECT_EQ(building.buildingMode().Value, EBuildingMode::None);
    Open();
    EXPECT_EQ(building.buildingMode().Value, EBuildingMode::Standby);
    auto& exitPanel = scene.container.Resolve<BuildingExitPanel>();
    EXPECT_EQ(exitPanel.Panel(), "Root.BuildingWindow.ClosePanel");
    EXPECT_EQ(exitPanel.BuildHierarchy(scene.dudero, Find("Root.BuildingWindow")), Find(exitPanel.Panel()));

    // Hints inside the building window, one in another window, and one on an element of no window.
    DuderoEntity* inside = Find("Root.BuildingWindow.Filter.Station");
    ASSERT_NE(inside, nullptr);
    inside->isHint(true);
    Find("Root.BuildingWindow.ClosePanel.CloseButton")->isHint(true);
    DuderoEntity* other =
        DuderoContextExtensions::Create(scene.dudero, "Root.Elsewhere", Ecs::Duderos::EUiType::Window);
    DuderoEntity* otherHint =
        DuderoContextExtensions::Create(scene.dudero, *other, "Hint", Ecs::Duderos::EUiType::Button);
    otherHint->isHint(true);
    DuderoEntity* loose = DuderoContextExtensions::Create(scene.dudero, "Loose", Ecs::Duderos::EUiType::Button);
    loose->isHint(true);

    Tap("Root.BuildingWindow.ClosePanel.CloseButton");
    EXPECT_FALSE(inside->isHint());
    EXPECT_FALSE(Find("Root.BuildingWindow.ClosePanel.CloseButton")->isHint());
    EXPECT_TRUE(otherHint->isHint());
    EXPECT_TRUE(loose->isHint());
    EXPECT_EQ(windows.backs, 1);
    EXPECT_EQ(saves.saved, 0);

    // Going back hides the window with this panel: the mode quits and the game is saved.
    model.Enter();
    Tap("Root.BuildingWindow.Filter.Station");
    Tap("Root.BuildingWindow.BuildingConstruction.Forge");
    ASSERT_NE(Cursor(), nullptr);
    scene.Run(exitPanel.Hide());
    EXPECT_EQ(Cursor(), nullptr);
    EXPECT_EQ(building.buildingMode().Value, EBuildingMode::None);
    EXPECT_EQ(saves.saved, 1);
}

// The window's touch surface: the player stands at (2, 0, 1), the camera looks straight down on the
// base and the building settings hold its limit.
struct BuildingWindowScene : Panels {
    BuildingWindowScene() {
        building.octreeEntity()->AddBuildingSettings(true, Platform::Vector2Int{0, 0},
                                                     CameraLimit{{-10.0f, -10.0f}, {10.0f, 10.0f}});
        player.isPlayer(true);
        player.isCameraTarget(true);
        player.AddPosition(Vector3{2.0f, 0.0f, 1.0f});
        menu.OnPreOpen.Subscribe([this] { ++opened; });
    }

    BuildingTouchPanel& Panel() { return scene.container.Resolve<BuildingTouchPanel>(); }
    // The pixel over the ground point: the main camera looks straight down from ten units.
    Vector2 Screen(const Vector3& world) {
        const Vector3 viewport = cameras.ToScreen(world);
        return {viewport.x * 1920.0f, viewport.y * 1080.0f};
    }

    GameEntity& player = *game.CreateEntity();
    int opened = 0;
};

TEST_F(BuildingWindowScene, OpeningShowsTheTouchElementAndHandsTheCameraToItsTarget) {
    Open();
    DuderoEntity* element = Find("Root.BuildingWindow.Touch");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Panel().BuildHierarchy(scene.dudero, Find("Root.BuildingWindow")), element);
    EXPECT_EQ(opened, 1);
    GameEntity& target = *camera.TargetEntity();
    EXPECT_TRUE(target.isCameraTarget());
    EXPECT_FALSE(player.isCameraTarget());
    EXPECT_EQ(target.position().Vector, (Vector3{2.0f, 0.0f, 1.0f}));

    scene.Run(Panel().Hide());
    EXPECT_FALSE(target.isCameraTarget());
    EXPECT_TRUE(player.isCameraTarget());
}

TEST_F(BuildingWindowScene, ADragOnTheSurfacePansTheCameraThroughTheMachine) {
    Open();
    auto* view = Panel().GetView<BuildingTouchPanelView>();
    ASSERT_NE(view, nullptr);
    ::Ui::Controls::DragBehaviour* surface = view->Drag.Get();
    ASSERT_NE(surface, nullptr);
    const Vector3 start = camera.TargetEntity()->position().Vector;
    Platform::Ui::PointerEventData data;
    data.position = Screen({-3.0f, 0.0f, 0.0f});
    surface->OnBeginDrag(data);
    scene.Frames(1);
    EXPECT_EQ(fsm.Current(), EBuildingTouchState::MoveCamera);
    data.position = Screen({-1.0f, 0.0f, 0.0f});
    data.delta = data.position - Screen({-3.0f, 0.0f, 0.0f});
    surface->OnDrag(data);
    scene.Frames(1);
    // The ground under the finger stays put: two units right with the finger, the target two left.
    EXPECT_NEAR(camera.TargetEntity()->position().Vector.x, start.x - 2.0f, 1e-3f);
    surface->OnEndDrag(data);
    scene.Frames(1);
    EXPECT_EQ(fsm.Current(), EBuildingTouchState::None);
}

} // namespace

} // namespace BuildingPanelsTest
