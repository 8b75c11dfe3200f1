#pragma once

// Hand-wired: a project Map context and records only; no manifest row is bound.

// The project-wide Map context with a few location entities as the map loader makes them, the Shared
// context with the player, and the stored records in memory.

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveFacade.h"
#include "persistence/saves/ISaveProcess.h"
#include "platform/core/LogSink.h"
#include "startup/scenes/LocationsDatabase.h"

#include "support/persistence/MemoryDataService.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MapSavesTests {

class Facade final : public Saves::ISaveFacade {
public:
    bool Save() override { return true; }
    void Register(Saves::ISaveProcess& process) override { registered.push_back(&process); }
    void Unregister(Saves::ISaveProcess& process) override { std::erase(registered, &process); }
    std::vector<Saves::ISaveProcess*> registered;
};

struct MapWorld {
    MapWorld() {
        project.InitializeEntityIndices();
        scene.InitializeEntityIndices();
    }

    // A location entity with what the map loader gives every location before its records are read.
    MapEntity& Location(const std::string& name, Ecs::Maps::EMapPointType type = Ecs::Maps::EMapPointType::Location) {
        MapEntity* entity = project.CreateEntity();
        entity->AddName(name);
        entity->AddLocation(Plan::LocationId(name));
        entity->AddMapPointType(type);
        entity->AddPreset(name + ".A");
        entity->AddNextPreset(name + ".A");
        entity->AddBuildingVersionPreset(-1);
        entity->AddTimestampToUpdate(600.0);
        entity->AddCollected(0.0f, 40.0f);
        entity->isRecalculateLootTotal(true);
        entity->isAvailable(true);
        return *entity;
    }

    SharedEntity& Player(const std::string& location) {
        SharedEntity* player = shared.playerEntity();
        if (player == nullptr) {
            player = shared.CreateEntity();
            player->isPlayer(true);
        }
        player->ReplaceLocation(Plan::LocationId(location));
        player->ReplaceCurrentLocation(Plan::LocationId(location));
        return *player;
    }

    // Whether a line of that level naming `text` was logged.
    static bool Logged(const Platform::LogCapture& capture, Platform::ELogLevel level, const std::string& text) {
        return std::any_of(capture.Lines().begin(), capture.Lines().end(), [&](const auto& line) {
            return line.level == level && line.text.find(text) != std::string::npos;
        });
    }

    // The rows the preset reader checks stored names against: the names Location() gives, and two
    // more of the forest's.
    Plan::LocationsDatabase locations = Plan::LocationsDatabase::Parse(R"([
      {"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "Location.Base.A"}]},
      {"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Location.Forest.A"},
       {"Id": "Location.Forest.B"}, {"Id": "F.1"}, {"Id": "F.2"}]},
      {"Id": "Location.House", "Scene": "House", "Presets": [{"Id": "Location.House.A"}]},
      {"Id": "Location.Camp", "Scene": "Camp", "Type": "Point", "Presets": [{"Id": "Location.Camp.A"}]}])",
                                                                       "locations.json");
    MapContext project;
    MapContext scene;
    SharedContext shared;
    ::Shared::MapContextProvider map{Platform::Di::byHand, project};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    Facade facade;
};

} // namespace MapSavesTests
