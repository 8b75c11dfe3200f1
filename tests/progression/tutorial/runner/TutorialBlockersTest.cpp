// The result-screen buttons a chapter under way keeps shut, and the inventory filler that tops up
// what the player carries.

#include "TutorialChapterFixture.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "progression/tutorial/runner/TutorialBlockers.h"
#include "progression/tutorial/runner/TutorialInventoryFiller.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TutorialBlockersTest {

namespace {

namespace Tutorial = Ecs::Duderos::Tutorial;
using Saves::ELocationResultButtonType;
using Tests::Tutorial::IndexedSharedContext;

// Checks what a chapter's saved state does to the result-screen buttons, and how the filler tops
// up a player's inventory. The blockers read a shared context made for each case, with a player
// and perhaps a chapter in it. The filler works against a fake inventory that notes each request
// to add and can refuse it for lack of room. Complete, the largest 32-bit value, is the Index that
// marks a chapter as finished.
constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();
constexpr ELocationResultButtonType Buttons[] = {ELocationResultButtonType::ToMap, ELocationResultButtonType::ToBase,
                                                 ELocationResultButtonType::Stay};

struct BlockerCase {
    const char* name;
    const char* location;
    // The chapter entered there: none, or its Index and whether it is active.
    bool chapter;
    std::int32_t index;
    bool active;
    bool blocksAll;   // TutorialGoToMapBlocker, every button
    bool blocksToMap; // ForestTutorialGoToMapButtonBlocker, ToMap alone
};

// A chapter is under way when it is active and its Index is not Complete. One never entered, at
// the smallest 32-bit value, counts as well. The forest blocker asks in addition that the place is
// the forest, so a city chapter at 1020 shuts every button for the first blocker and none for the
// second.
TEST(TutorialResultBlockers, AChapterUnderWayShutsTheButtonsAndTheForestOnlyItsWayToTheMap) {
    const BlockerCase cases[] = {
        {"no chapter", "Location.Forest", false, 0, false, false, false},
        {"a forest chapter under way", "Location.Forest", true, 1020, true, true, true},
        {"a forest chapter never entered", "Location.Forest", true, std::numeric_limits<std::int32_t>::min(), true,
         true, true},
        {"a forest chapter complete", "Location.Forest", true, Complete, true, false, false},
        {"a forest chapter stopped", "Location.Forest", true, 1020, false, false, false},
        {"a city chapter under way", "Location.City", true, 1020, true, true, false},
        {"a city chapter complete", "Location.City", true, Complete, true, false, false},
    };
    for (const BlockerCase& c : cases) {
        IndexedSharedContext shared;
        ::Shared::SharedContextProvider provider{shared};
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        // The player stands in the same location that the chapter below belongs to, so the two do
        // not disagree in any case.
        player->AddCurrentLocation(Plan::LocationId(c.location));
        if (c.chapter) {
            Ecs::Shared::SharedContextExtensions::SetCurrentTutorialActive(shared, c.location);
            SharedEntity* tutorial = Ecs::Shared::SharedContextExtensions::GetActiveTutorial(shared);
            tutorial->ReplaceTutorial(c.index, c.index, "Step", false);
            // The flag is set last, because GetActiveTutorial finds the entity by its being
            // active. Clearing it earlier would leave the stopped case with nothing to fetch.
            tutorial->isActive(c.active);
        }
        Tutorial::TutorialGoToMapBlocker all{provider};
        Tutorial::ForestTutorialGoToMapButtonBlocker forest{provider};
        for (const ELocationResultButtonType type : Buttons) {
            const int button = static_cast<int>(type);
            EXPECT_EQ(all.IsBlock(type), c.blocksAll) << c.name << ", button " << button;
            // Even when the forest blocker applies, ToBase and Stay remain open.
            EXPECT_EQ(forest.IsBlock(type), c.blocksToMap && type == ELocationResultButtonType::ToMap)
                << c.name << ", button " << button;
        }
    }
}

// What the player carries, with room for a limited number of each item.
class Pockets final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        // Noted before the room is checked, so a refused request appears in adds too.
        adds.emplace_back(item.Value(), quantity);
        // All or nothing: when the whole quantity does not fit, none of it is stored and all of it
        // is returned as left over. With room for 2 and none carried, adding 3 returns 3.
        if (counts[item.Value()] + quantity > room) return {item, quantity};
        counts[item.Value()] += quantity;
        return {item, 0};
    }
    // Filling may only add, so any removal fails the test.
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override { ADD_FAILURE() << "nothing is taken"; }
    // Indexing the map creates a missing item with the count 0, so an item never carried reads as
    // none.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override { return counts[item.Value()]; }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }

    std::map<std::string, std::int32_t> counts;
    std::vector<std::pair<std::string, std::int32_t>> adds;
    // The limit for each item on its own, not for all of them together.
    std::int32_t room = 1000;
};

Ecs::Building::BuildingsDatabaseAsset Catalogue() {
    Ecs::Building::BuildingsDatabaseAsset catalogue;
    Ecs::Building::BuildingItemEntry campfire;
    campfire.Id = Ecs::Building::BuildingId("Station.Campfire");
    // Logs are listed twice, 3 and then 4, with the rocks between them, so the result depends on
    // the count being read anew for each ingredient.
    campfire.Ingredients = {{Zelk::Storekeeper::ItemId("Resource.Log"), 3},
                            {Zelk::Storekeeper::ItemId("Resource.Rocks"), 5},
                            {Zelk::Storekeeper::ItemId("Resource.Log"), 4}};
    catalogue.Buildings.push_back(campfire);
    return catalogue;
}

// The target is a total to reach, not an amount to add: 2 carried of 5 gives one request for 3. At
// or above the target no request is made at all, not even one for zero, and 7 of 5 stays 7.
TEST(TutorialInventoryFiller, OnlyWhatThePlayerLacksOfTheTargetIsAdded) {
    struct FillCase {
        std::int32_t carried;
        std::int32_t target;
        std::vector<std::pair<std::string, std::int32_t>> adds;
    };
    const FillCase cases[] = {
        {2, 5, {{"Food.RawMeat", 3}}},
        {0, 1, {{"Food.RawMeat", 1}}},
        {5, 5, {}},
        {7, 5, {}},
    };
    const auto catalogue = Catalogue();
    for (const FillCase& c : cases) {
        Pockets pockets;
        pockets.counts["Food.RawMeat"] = c.carried;
        Tutorial::TutorialInventoryFiller filler{pockets, catalogue};
        filler.FillToTargetCount(Zelk::Storekeeper::ItemId("Food.RawMeat"), c.target);
        EXPECT_EQ(pockets.adds, c.adds) << c.carried << " of " << c.target;
        EXPECT_EQ(pockets.counts["Food.RawMeat"], std::max(c.carried, c.target));
    }
}

TEST(TutorialInventoryFiller, ABuildingsIngredientsAreFilledInOrder) {
    const auto catalogue = Catalogue();
    Pockets pockets;
    // One more than the 5 the campfire asks for, so no rocks are requested.
    pockets.counts["Resource.Rocks"] = 6;
    Tutorial::TutorialInventoryFiller filler{pockets, catalogue};
    filler.FillToBuilding(Ecs::Building::BuildingId("Station.Campfire"));
    // The third ingredient asks for 4 logs: the 3 the first one added leave 1 to add.
    EXPECT_EQ(pockets.adds,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Resource.Log", 3}, {"Resource.Log", 1}}));
    // The larger of the two log entries, 4, and not their sum of 7.
    EXPECT_EQ(pockets.counts["Resource.Log"], 4);
    EXPECT_EQ(pockets.counts["Resource.Rocks"], 6);

    // An id that is not in the catalogue throws, rather than passing as a building without
    // ingredients.
    EXPECT_THROW(filler.FillToBuilding(Ecs::Building::BuildingId("Station.None")), Platform::Exception);
}

TEST(TutorialInventoryFiller, WhatFindsNoRoomIsReported) {
    const auto catalogue = Catalogue();
    Pockets pockets;
    // Less than the 3 requested below, so the inventory refuses the whole request and the count
    // stays at 0. The filler does not try again with the 2 that would fit, and it logs one warning
    // instead of throwing.
    pockets.room = 2;
    Tutorial::TutorialInventoryFiller filler{pockets, catalogue};
    Platform::LogCapture capture;
    filler.FillToTargetCount(Zelk::Storekeeper::ItemId("Resource.Log"), 3);
    EXPECT_EQ(pockets.counts["Resource.Log"], 0);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
}

} // namespace

} // namespace TutorialBlockersTest
