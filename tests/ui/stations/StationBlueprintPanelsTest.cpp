/*
 * Exercises the station window's recipe list, craft queue, ingredient list and recipe tile without
 * opening a window. The test fixtures mix in StationUiWorld, whose contexts, views and recording
 * services the panels share, so a test changes that state, opens a panel on a station entity, then
 * checks both the view objects and the Dudero elements that mirror them. A view has to be set
 * before a station is opened, and the queue and ingredient fixtures also make the panel element
 * first. Two time sources are in play: `clock` decides how far a queued craft has got, `realTime`
 * how often a refresh may replace the queue.
 */
#include "ui/stations/StationUiFixture.h"

#include "ecs/Structure/StructureMatcher.h"

#include "core/text/TimeFormatExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/core/ManualTime.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/StationFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using Stations::BlueprintQueueElement;
using StationTests::Definition;
using StationTests::Recipe;
using StationUiTests::StationUiWorld;
using ItemId = Zelk::Storekeeper::ItemId;

// The recipe makes an item named like itself, so one id serves for the tile, its element and its
// result. Only the required station level differs between recipes built here.
Blueprints::BlueprintRef AtLevel(const std::string& id, std::int32_t level) {
    auto recipe = Recipe(id, {id});
    recipe->StationLevel = level;
    return recipe;
}

// An unset reference counts as inactive. An expected true therefore also proves that the reference
// was wired, while an expected false does not.
bool Active(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
    return object.Get() != nullptr && object->ActiveSelf();
}

class StationBlueprintListTest : public ::testing::Test, public StationUiWorld {
protected:
    // Makes a new station with queue capacity 3 and shows it in the one shared list. Calling it
    // twice in a test is how the list is switched from one station to another; the second call
    // then needs its own station id.
    StructureEntity& Open(std::vector<Blueprints::BlueprintRef> recipes, std::int32_t level,
                          const std::string& id = "Station.Workbench") {
        StructureEntity& station = Station(Definition(id, std::move(recipes)), 3, level);
        list.SetView(*listView, listener);
        list.Open(station);
        return station;
    }
    // Blueprint ids of each shown row's used buttons, in row order.
    std::vector<std::vector<std::string>> Rows() const {
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : blueprintPanel.Rows()) {
            // The panel can hold more rows and buttons than the station uses, and the spare ones
            // are inactive. Both loops filter on that, so the result is what a player would see.
            if (!row->Object().ActiveSelf()) continue;
            std::vector<std::string> ids;
            for (auto* button : row->Buttons())
                if (button->Owner().ActiveSelf()) ids.push_back(button->BlueprintId().Value());
            rows.push_back(ids);
        }
        return rows;
    }
    // Searches hidden buttons as well as shown ones and returns the first match. Null means that
    // no button carries the id, so a test that is unsure of the id checks the result before using
    // it.
    Stations::Ui::BlueprintButtonBehaviour* Tile(const std::string& id) const {
        for (const auto& row : blueprintPanel.Rows())
            for (auto* button : row->Buttons())
                if (button->BlueprintId().Value() == id) return button;
        return nullptr;
    }
};

// The station is at level 1, so the level 2 group is listed but blocked: its header turns red and
// shows the block icon, and its tile is not available.
TEST_F(StationBlueprintListTest, ANewLevelStartsAHeaderAndARow) {
    Open({AtLevel("Axe", 1), AtLevel("Saw", 1), AtLevel("Drill", 2)}, 1);

    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Axe", "Saw"}, {"Drill"}}));
    const auto& headers = views.headers;
    // Five headers exist whatever the station needs. Two levels use the first two, and the third
    // is checked to be hidden.
    ASSERT_EQ(headers.size(), 5u);
    EXPECT_TRUE(headers[0]->Owner().ActiveSelf());
    EXPECT_EQ(headers[0]->LevelText.Get()->Text(), "Level 1");
    EXPECT_FALSE(headers[0]->BlockIcon.Get()->ActiveSelf());
    EXPECT_EQ(headers[0]->Colored->Type, Ui::Styles::ETextType::GrayB7B7B7);
    EXPECT_EQ(headers[1]->LevelText.Get()->Text(), "Level 2");
    EXPECT_TRUE(headers[1]->BlockIcon.Get()->ActiveSelf());
    EXPECT_EQ(headers[1]->Colored->Type, Ui::Styles::ETextType::Red);
    EXPECT_FALSE(headers[2]->Owner().ActiveSelf());
    EXPECT_TRUE(Tile("Axe")->IsAvailable());
    EXPECT_FALSE(Tile("Drill")->IsAvailable());

    // A tile's element is found by name, "StationBlueprint." followed by the blueprint id. A
    // blocked tile still gets its element and stays selectable, which is why Drill is the one
    // looked up here.
    DuderoEntity* tile = Ecs::Duderos::DuderoContextExtensions::Find(dudero, "StationBlueprint.Drill");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->blueprintId().Value, BlueprintId("Drill"));
    EXPECT_EQ(tile->quadrant().Value, Zelk::Extensions::EQuadrant::RightForward);
    EXPECT_EQ(tile->quadrant().Angle, 225.0f);
    EXPECT_EQ(tile->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    EXPECT_TRUE(tile->isBlueprintButton());
    EXPECT_TRUE(tile->isSelectable());
}

// A touch on a tile's element must land on the button that shows its blueprint now, also when
// another station shows that blueprint on another button.
TEST_F(StationBlueprintListTest, ATileElementLiesOnTheButtonThatShowsItsBlueprint) {
    // Gives null both for a missing element and for one without a rect, so a caller that compares
    // two results must first rule out null on one side; otherwise two nulls would count as equal.
    const auto rectOf = [this](const std::string& id) -> Platform::Ui::RectTransform* {
        DuderoEntity* tile = Ecs::Duderos::DuderoContextExtensions::Find(dudero, "StationBlueprint." + id);
        return tile != nullptr && tile->hasRectTransform() ? tile->rectTransform().Reference.Get() : nullptr;
    };
    // The rect of the button itself, taken from the view side, to be compared with the one the
    // element refers to.
    const auto buttonRect = [this](const std::string& id) -> Platform::Ui::RectTransform* {
        Stations::Ui::BlueprintButtonBehaviour* button = Tile(id);
        return button != nullptr ? button->Owner().GetBehaviour<Platform::Ui::RectTransform>() : nullptr;
    };
    Open({AtLevel("Axe", 1), AtLevel("Saw", 1)}, 1);
    // Kept from the first station, where Saw sits on the second button, so that the move to
    // another button can be proved below.
    Platform::Ui::RectTransform* second = buttonRect("Saw");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rectOf("Saw"), second);
    EXPECT_EQ(rectOf("Axe"), buttonRect("Axe"));

    // Saw is now the only recipe and lands on the first button. Its element goes by the same name
    // as before, so a reference left over from the first station would still point at the second
    // button.
    Open({AtLevel("Saw", 1)}, 1, "Station.Bench");
    ASSERT_NE(buttonRect("Saw"), nullptr);
    // Shows that the button really changed. Without this the last check could pass with an element
    // that was never updated.
    EXPECT_NE(buttonRect("Saw"), second);
    EXPECT_EQ(rectOf("Saw"), buttonRect("Saw"));
}

TEST_F(StationBlueprintListTest, SixRecipesOfOneLevelFillTwoRowsOfFour) {
    std::vector<Blueprints::BlueprintRef> recipes;
    // Six tiles at four to a row: R0 to R3 fill the first row, R4 and R5 go on in a second one,
    // though the level stays the same.
    for (int i = 0; i < 6; ++i) recipes.push_back(AtLevel("R" + std::to_string(i), 0));
    Open(recipes, 0);

    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"R0", "R1", "R2", "R3"}, {"R4", "R5"}}));
}

// The list has room for five level headers and forty tiles. Each case goes one over a single
// limit: six levels with one tile each lose the sixth level, and 41 tiles of one level lose the
// last tile.
TEST_F(StationBlueprintListTest, WhatDoesNotFitIsLeftOutWithAnErrorNamingTheStation) {
    struct Case {
        const char* name;
        std::vector<Blueprints::BlueprintRef> recipes;
        std::size_t shown;
        const char* station;
    };
    std::vector<Blueprints::BlueprintRef> sixLevels;
    for (int level = 0; level < 6; ++level) sixLevels.push_back(AtLevel("L" + std::to_string(level), level));
    std::vector<Blueprints::BlueprintRef> manyTiles;
    for (int i = 0; i < 41; ++i) manyTiles.push_back(AtLevel(std::string("T").append(std::to_string(i)), 0));
    for (const Case& test :
         {Case{"six levels", sixLevels, 5, "Station.Tall"}, Case{"41 tiles", manyTiles, 40, "Station.Wide"}}) {
        SCOPED_TRACE(test.name);
        // A fresh capture for each case, so the count of one error below covers this station
        // alone.
        Platform::LogCapture log;
        Open(test.recipes, 10, test.station);
        std::size_t shown = 0;
        for (const auto& row : Rows()) shown += row.size();
        EXPECT_EQ(shown, test.shown);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        bool named = false;
        // It is enough that one captured line names the station; the rest of the wording is left
        // free.
        for (const auto& line : log.Lines()) named = named || line.text.find(test.station) != std::string::npos;
        EXPECT_TRUE(named);
    }
}

// A tap has three effects to check: the listener is told, the tile is marked and the tile's
// element is marked.
TEST_F(StationBlueprintListTest, ATapSelectsTheTileAndTellsTheListener) {
    Open({AtLevel("Axe", 0), AtLevel("Saw", 0)}, 0);
    Tile("Saw")->Button.Get()->Click();

    EXPECT_EQ(listener.calls, std::vector<std::string>{"Select Saw update"});
    EXPECT_TRUE(Tile("Saw")->IsSelected());
    EXPECT_FALSE(Tile("Axe")->IsSelected());
    EXPECT_TRUE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "StationBlueprint.Saw")->isSelected());

    // Selecting by id has to clear the old choice as well as set the new one, on the element too
    // and not just on the tile.
    list.Select(BlueprintId("Axe"));
    EXPECT_TRUE(Tile("Axe")->IsSelected());
    EXPECT_FALSE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "StationBlueprint.Saw")->isSelected());
}

class StationQueuePanelTest : public ::testing::Test, public StationUiWorld {
protected:
    // Sets up a level 1 station with two queue slots. Axe takes 100 seconds, so elapsed seconds
    // read as percent; Instant takes 10, which a boost of 10 uses up entirely.
    StationQueuePanelTest() {
        auto axe = Recipe("Axe", {"Axe"});
        axe->Levels[0].Duration = 100;
        auto instant = Recipe("Instant", {"Bandage"});
        instant->Levels[0].Duration = 10;
        station = &Station(Definition("Station.Workbench", {axe, instant}), 2, 1);
        // Creates the element that the tests later put their track and craft button elements
        // under.
        MakePanelElement();
        queue.SetView(*queueView, listener);
    }
    // Writes straight into the list the component points to, then opens the panel so that the
    // slots are drawn from the new contents. The former queue is overwritten, not extended.
    void Queue(std::vector<BlueprintQueueElement> elements) {
        *station->blueprintQueue().Queue = std::move(elements);
        queue.Open(*station);
    }
    // The start is given as seconds before the present clock time. Element("Axe", 25) on a 100
    // second recipe is thus a quarter done with 75 seconds left, whatever the clock reads.
    BlueprintQueueElement Element(const std::string& id, double startedAgo, bool complete = false, double boosted = 0) {
        return {BlueprintId(id), static_cast<double>(clock.now) - startedAgo, boosted, complete};
    }

    // Refers to the entity made in the constructor and does not own it. After the entity is
    // destroyed the pointer must not be used.
    StructureEntity* station = nullptr;
};

// An occupied slot shows one stage at a time: waiting, running, ready to collect, or ready with no
// room for the result.
TEST_F(StationQueuePanelTest, SlotsShowTheirStage) {
    struct Case {
        const char* name;
        BlueprintQueueElement element;
        std::int32_t room; // -1: unlimited
        bool inQueue, bar, time, booster, get, noSpace;
        float progressBar;
    };
    // The bar is elapsed plus boosted time over the duration: 25 / 100 gives 0.25, and a complete
    // element reads 1. Room matters only once an element is complete, where it chooses between the
    // get button and the no-space notice.
    const Case cases[] = {
        {"not started", Element("Axe", 0), -1, true, false, false, false, false, false, 0.0f},
        {"running", Element("Axe", 25), -1, false, true, true, true, false, false, 0.25f},
        {"complete with room", Element("Axe", 200, true), -1, false, false, false, false, true, false, 1.0f},
        {"complete without room", Element("Axe", 200, true), 0, false, false, false, false, false, true, 1.0f},
        // Done at once, never 0 / 0: shown as running to its end until the queue marks it complete.
        {"lasting no time", Element("Instant", 0, false, 10), -1, false, true, false, true, false, false, 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops the limit set by the case before, which would otherwise carry over.
        inventory.room.clear();
        // With -1 no entry is written, and an item without an entry has unlimited room. Room is
        // kept by the item made, not by the recipe, hence Bandage for Instant.
        if (test.room >= 0)
            inventory.room[test.element.Blueprint == BlueprintId("Axe") ? "Axe" : "Bandage"] = test.room;
        Queue({test.element});
        auto& slot = Slot(0);
        EXPECT_TRUE(Active(slot._inUse));
        EXPECT_EQ(Active(slot._inQueue), test.inQueue);
        EXPECT_EQ(Active(slot._progressBarRoot), test.bar);
        EXPECT_EQ(slot._timeRemain.Get()->Owner().ActiveSelf(), test.time);
        EXPECT_EQ(Active(slot._adBoosterContainer), test.booster);
        EXPECT_EQ(Active(slot._getButton), test.get);
        EXPECT_EQ(Active(slot._notEnoughSpace), test.noSpace);
        EXPECT_FLOAT_EQ(slot._progressBar.Get()->Value(), test.progressBar);
    }
}

TEST_F(StationQueuePanelTest, ARunningSlotShowsTheTimeLeftInWholeSeconds) {
    Queue({Element("Axe", 25)});
    // 100 seconds less the 25 elapsed leaves 75. The expected text comes from the same formatter,
    // so this checks the number and the format chosen, not the formatter's own output.
    EXPECT_EQ(Slot(0)._timeRemain.Get()->Text(), Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                                                     75, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));
}

// Slot 0 holds the craft, slot 1 is within the capacity of two but free, and slot 2 lies beyond
// it. A locked slot must not look empty as well, or it would seem usable.
TEST_F(StationQueuePanelTest, CapacityTwoWithOneQueuedIsInUseEmptyLocked) {
    Queue({Element("Axe", 25)});
    EXPECT_TRUE(Active(Slot(0)._inUse));
    EXPECT_TRUE(Active(Slot(1)._empty));
    EXPECT_FALSE(Active(Slot(1)._lock));
    EXPECT_TRUE(Active(Slot(2)._lock));
    EXPECT_TRUE(Active(Slot(2)._lockedLabel));
    EXPECT_FALSE(Active(Slot(2)._empty));
}

TEST_F(StationQueuePanelTest, AnElementOfAnUnknownBlueprintShowsAnInUseSlotAndIsLoggedOnce) {
    Platform::LogCapture log;
    // The station has no recipe called Gone, so neither icon nor duration can be looked up, yet
    // the element still takes up its slot.
    Queue({Element("Gone", 25)});
    // Two more refreshes over the same element must not add another error, or an open panel would
    // fill the log.
    queue.Refresh();
    queue.Refresh();

    EXPECT_TRUE(Active(Slot(0)._inUse));
    EXPECT_EQ(Slot(0)._image->GetSprite(), nullptr);
    EXPECT_FALSE(Slot(0)._timeRemain.Get()->Owner().ActiveSelf());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(StationQueuePanelTest, SlotButtonsCallTheListener) {
    Queue({Element("Axe", 25)});
    // Clicks go directly to the buttons, so it does not matter that slot 1 is empty and slot 2
    // locked. What counts is that a claim passes its slot index and an unlock passes none.
    Slot(1)._claimButton.Get()->Click();
    Slot(2)._unlockButton.Get()->Click();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Claim 1", "Unlock"}));

    queue.Clear();
    Slot(1)._claimButton.Get()->Click();
    EXPECT_EQ(listener.calls.size(), 2u) << "a cleared panel drops its slot subscriptions";
}

TEST_F(StationQueuePanelTest, EachResultShowsOnlyItsObjects) {
    // Collects the names of the active objects in a fixed order, which the expected lists below
    // must follow. An unset behaviour is treated as hidden.
    const auto shown = [this] {
        std::vector<std::string> objects;
        const auto add = [&](const char* name, Platform::Engine::ABehaviour* behaviour) {
            if (behaviour != nullptr && behaviour->Owner().ActiveSelf()) objects.push_back(name);
        };
        add("Craft", queueView->Craft.Get());
        add("NotEnoughResources", queueView->NotEnoughResources.Get());
        add("Track", queueView->TrackWidget.Get());
        add("NotEnoughLevel", queueView->NotEnoughLevel.Get());
        add("CompleteTutorial", queueView->CompleteTutorialLabel.Get());
        if (Active(queueView->QueueFull)) objects.push_back("QueueFull");
        return objects;
    };
    struct Case {
        ECanProduce result;
        std::vector<std::string> objects;
    };
    // Missing resources is the one result that shows two objects. The last two results show
    // nothing, so they also prove that whatever the previous case left visible is hidden again.
    const Case cases[] = {
        {ECanProduce::Success, {"Craft"}},
        {ECanProduce::FailedDueTheResources, {"NotEnoughResources", "Track"}},
        {ECanProduce::FailedDueStationLevel, {"NotEnoughLevel"}},
        {ECanProduce::FailedDueQueue, {"QueueFull"}},
        {ECanProduce::FailedTutorialNotComplete, {"CompleteTutorial"}},
        {ECanProduce::FailedDueTheTools, {}},
        {ECanProduce::CanBuyForCoins, {}},
    };
    // Both elements are made before the panel opens, and after each selection their visibility
    // must match that of the widget they belong to.
    DuderoEntity* track = Ecs::Duderos::DuderoContextExtensions::Create(dudero, *panelElement, "TrackButton",
                                                                        Ecs::Duderos::EUiType::Button);
    DuderoEntity* craftButton = Ecs::Duderos::DuderoContextExtensions::Create(dudero, *panelElement, "CraftButton",
                                                                              Ecs::Duderos::EUiType::Button);
    queue.Open(*station);
    const auto& axe = station->blueprints().GetById(BlueprintId("Axe"));
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.result));
        queue.Select(*axe, test.result);
        EXPECT_EQ(shown(), test.objects);
        EXPECT_EQ(track->isVisible(), queueView->TrackWidget.Get()->Owner().ActiveSelf());
        EXPECT_EQ(craftButton->isVisible(), queueView->CraftWidget.Get()->Owner().ActiveSelf());
    }
    // The station and this test share the recipe object, so the change is seen at the next Select.
    // The text must name the level the recipe asks for, 3, and not the station's own level, 1.
    axe->StationLevel = 3;
    queue.Select(*axe, ECanProduce::FailedDueStationLevel);
    EXPECT_EQ(queueView->NotEnoughLevel.Get()->Text(), "Needs level 3");
}

TEST_F(StationQueuePanelTest, SelectFillsTheRecipeSide) {
    queue.Open(*station);
    queue.Select(*station->blueprints().GetById(BlueprintId("Axe")), ECanProduce::Success);
    EXPECT_EQ(queueView->RecipeName.Get()->Text(), "Axe.Name");
    EXPECT_EQ(queueView->RecipeDescription.Get()->Text(), "Axe.Description");
    // With nothing queued this is the recipe's full duration of 100 seconds, not a remaining time.
    EXPECT_EQ(queueView->Timer.Get()->Text(),
              "Time: " + Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                             100, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));
    EXPECT_EQ(queueView->IngredientIcon->GetSprite(), icons.Find(ItemId("Axe")));
}

// One button serves to start and to stop tracking, so its style and icon have to change together.
TEST_F(StationQueuePanelTest, TheTrackButtonShowsBothFaces) {
    DuderoEntity* track = Ecs::Duderos::DuderoContextExtensions::Create(dudero, *panelElement, "TrackButton",
                                                                        Ecs::Duderos::EUiType::Button);
    queue.Open(*station);
    queue.Select(*station->blueprints().GetById(BlueprintId("Axe")), ECanProduce::FailedDueTheResources);
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackOrange);
    // The element holds its sprite weakly, so it is locked before being compared with the icon
    // database's own sprite.
    EXPECT_EQ(track->icon().Sprite.lock(), icons.Find(std::string("UiIcons.Track")));

    // Switches tracking on for the selected recipe; the button must change at once, without
    // another Select.
    queue.Track();
    EXPECT_EQ(track->buttonStyle().Value, Ui::Styles::EUiButtonType::BlackGray);
    EXPECT_EQ(track->icon().Sprite.lock(), icons.Find(std::string("UiIcons.Untrack")));
}

TEST_F(StationQueuePanelTest, RefreshReplacesTheQueueAtMostEveryFiftyMilliseconds) {
    queue.Open(*station);
    int replaced = 0;
    auto& group = structures.GetGroup(StructureMatcher::BlueprintQueue());
    // Subscribed after Open, so only replacements made by the refreshes are counted.
    const auto token = group.OnEntityUpdated.Subscribe([&](auto&, auto*, int, auto*, auto*) { ++replaced; });
    // The interval runs from the last replacement, not the last call. The refresh at 1.0 replaces,
    // 1.03 is 30 ms later and is skipped, 1.06 is 60 ms after 1.0 and replaces, and so does 1.2:
    // three in all. Measured from the skipped call, 1.06 would come too early.
    for (double now : {1.0, 1.03, 1.06, 1.2}) {
        realTime.SetRealtimeSinceStartup(now);
        queue.Refresh();
    }
    // The handler refers to a local variable, so it is removed before that variable goes out of
    // scope.
    group.OnEntityUpdated.Unsubscribe(token);
    EXPECT_EQ(replaced, 3);
}

TEST_F(StationQueuePanelTest, AStationDestroyedWhileOpenIsForgottenNotTakenForTheStationMadeInItsPlace) {
    Queue({Element("Axe", 25)});
    station->Destroy();
    // The context may reuse the destroyed entity's object for this station, in which case
    // comparing pointers would not tell the two apart.
    StructureEntity& other = Station(Definition("Station.Other", {Recipe("Saw", {"Saw"})}), 2, 1);
    int replaced = 0;
    auto& group = structures.GetGroup(StructureMatcher::BlueprintQueue());
    const auto token = group.OnEntityUpdated.Subscribe([&](auto&, auto*, int, auto*, auto*) { ++replaced; });
    // Far beyond the 50 ms interval, so a count of zero cannot be put down to the refresh limit.
    realTime.SetRealtimeSinceStartup(10.0);
    queue.Refresh();
    group.OnEntityUpdated.Unsubscribe(token);

    EXPECT_EQ(replaced, 0) << "the other station's queue is not the panel's";
    EXPECT_TRUE(other.blueprintQueue().Queue->empty());
    EXPECT_TRUE(Active(Slot(0)._inUse)) << "the slots stay as the destroyed station left them";
}

// Crafting tells the listener and makes exactly one save request, with false as its flag.
TEST_F(StationQueuePanelTest, CraftAsksForAPlainSave) {
    queue.OnCraft();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"Craft"});
    EXPECT_EQ(save.requests, std::vector<bool>{false});
}

class IngredientPanelTest : public ::testing::Test, public StationUiWorld {
protected:
    IngredientPanelTest() { MakePanelElement(); }
};

// The panel shows at most six ingredients, and the where-to-find list gets the same six, so Part6
// is in neither.
TEST_F(IngredientPanelTest, SevenIngredientsShowAndListSixWithOwnedAndNeeded) {
    ingredients.Initialize(nullptr, "Root.Station.Panel");
    std::vector<Blueprints::Ingredient> recipe;
    // The needed amounts run from 10 to 16, so each entry can be told from its neighbours: Part1
    // needs 11.
    for (int i = 0; i < 7; ++i) recipe.push_back(StationTests::Item("Part" + std::to_string(i), 10 + i));
    inventory.held["Part1"] = 4;
    ingredients.Refresh(recipe);

    ASSERT_EQ(ingredients.Entries().size(), 6u);
    EXPECT_EQ(whereToFind.Items->size(), 6u);
    // Element names are the root passed to Initialize plus a zero-based index, so Ingredient_1 is
    // the second entry.
    DuderoEntity* second = Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Station.Panel.Ingredient_1");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->itemId().Id, ItemId("Part1"));
    // The range carries the owned amount as its minimum, here 4, and the needed amount as its
    // maximum, here 11.
    EXPECT_EQ(second->intRange().Minimum, 4);
    EXPECT_EQ(second->intRange().Maximum, 11);

    // A shorter recipe hides the surplus entries and keeps them for reuse, which is why the second
    // can still be indexed. The where-to-find list does shrink to the new length.
    ingredients.Refresh({StationTests::Item("Part0", 1)});
    EXPECT_TRUE(ingredients.Entries()[0]->isVisible());
    EXPECT_FALSE(ingredients.Entries()[1]->isVisible());
    EXPECT_EQ(whereToFind.Items->size(), 1u);
}

} // namespace

namespace {

// A recipe tile colours its icon and border from its gradient: the icon at 0 active and 0.3 not,
// the border at 0.3 active, 0.55 not and 1 selected; the selection icon shows only when selected.
TEST(BlueprintButton, TheTileColoursItsIconAndBorderFromItsGradientAndShowsTheSelection) {
    StationUiWorld parts;
    Platform::Engine::SceneObject& object = parts.views.Object("Tile");
    auto& tile = Stations::Ui::BuildBlueprintButton(object);
    auto& border = object.CreateChild("Border").AddBehaviour<Platform::Ui::Image>();
    tile.Border = border.Owner().GetBehaviourRefTo(border);
    Platform::Engine::SceneObject& select = object.CreateChild("Select");
    tile.SelectIcon = select.GetRef();
    // Each place its own colour: red grows with the place.
    tile.Gradient.Mode(Platform::Tween::EGradientMode::Fixed);
    // Red equals the key's position, so the red value read back tells which place in the gradient
    // the tile took its colour from. The single alpha key keeps the colours opaque.
    tile.Gradient.SetKeys(
        {{{0.0f, 0, 0, 1}, 0.0f}, {{0.3f, 0, 0, 1}, 0.3f}, {{0.55f, 0, 0, 1}, 0.55f}, {{1.0f, 0, 0, 1}, 1.0f}},
        {{1.0f, 0.0f}});
    // The icon depends on the active flag alone. For the border, selection outranks it: a selected
    // tile gets 1 whether active or not.
    const struct {
        bool active;
        bool selected;
        float icon;
        float border;
    } cases[] = {
        {true, false, 0.0f, 0.3f}, {false, false, 0.3f, 0.55f}, {true, true, 0.0f, 1.0f}, {false, true, 0.3f, 1.0f}};
    // The cases run on one tile, so each starts from the state the last one left. From the third
    // to the fourth only the active flag changes, and the border must stay at its selected colour.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " " + std::to_string(c.selected));
        tile.SetActive(c.active);
        tile.SetSelected(c.selected);
        EXPECT_FLOAT_EQ(tile.Icon.Get()->GetColor().r, c.icon);
        EXPECT_FLOAT_EQ(border.GetColor().r, c.border);
        EXPECT_EQ(select.ActiveSelf(), c.selected);
        EXPECT_EQ(tile.IsAvailable(), c.active);
        EXPECT_EQ(tile.IsSelected(), c.selected);
    }
    tile.DurationText("01:30");
    EXPECT_EQ(tile.DurationText(), "01:30");
    int clicks = 0;
    // The click before Unsubscribe counts and the one after it does not, which leaves the total at
    // one.
    tile.Subscribe([&clicks] { ++clicks; });
    tile.Button.Get()->Click();
    tile.Unsubscribe();
    tile.Button.Get()->Click();
    EXPECT_EQ(clicks, 1);
    // Passing null as the second argument is refused with an exception.
    EXPECT_THROW((void)tile.BuildHierarchy(parts.dudero, nullptr), Platform::Exception);
}

} // namespace
