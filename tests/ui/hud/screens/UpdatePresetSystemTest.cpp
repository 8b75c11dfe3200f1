// The preset update at scene start: the player's current location keeps its preset, the others move
// on to their pending ones.

#include "ui/hud/screens/presets/UpdatePresetSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/saves/LocationResets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two locations get a current and a pending preset, the player is placed in one of them, and a
// single Initialize of the system is followed by reading both presets back by name.
class Bridge final : public Saves::ISaveBridge {
public:
    // Nothing is written; only the force flag of each request is noted, in call order.
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

TEST(UpdatePresetSystem, OnlyTheLocationsThePlayerIsNotInMoveToTheirNextPresets) {
    MapContext map;
    // Done before any entity is created, since the checks at the end find the locations by name
    // through an index.
    map.InitializeEntityIndices();
    SharedContext shared;
    for (const char* name : {"Location.Forest", "Location.House"}) {
        MapEntity& location = *map.CreateEntity();
        // Name, location id and both presets come from one string, so Location.Forest starts on
        // Location.Forest.A with Location.Forest.B pending.
        location.AddName(name);
        location.AddLocation(Plan::LocationId(name));
        location.AddMapPointType(Ecs::Maps::EMapPointType::Location);
        location.AddPreset(std::string(name) + ".A");
        location.AddNextPreset(std::string(name) + ".B");
    }
    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    // Must equal the id of one of the locations above, as this match is what exempts the house
    // from the change.
    player.AddCurrentLocation(Plan::LocationId("Location.House"));

    Support::Persistence::MemoryDataService data;
    Bridge bridge;
    ::Shared::MapContextProvider maps{Platform::Di::byHand, map};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Saves::ResetLocationOnChangePreset resetter{data, bridge, maps};
    Ui::Hud::UpdatePresetSystem system{sharedProvider, resetter};
    system.Initialize();

    // The forest has moved from A to B, while the house, where the player stands, is still on A.
    EXPECT_EQ(GetEntityWithName(map, "Location.Forest")->preset().Name, "Location.Forest.B");
    EXPECT_EQ(GetEntityWithName(map, "Location.House")->preset().Name, "Location.House.A");
}

} // namespace
