#pragma once

// A headless world map: the project-wide and the scene Map contexts, the Shared context with its
// player, a small locations table, the stored records and a clock that stands still.

#include "core/text/TimeFormatExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Label.h"
#include "startup/scenes/LocationsDatabase.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/SharedMapLoadProcessor.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"

#include <cstdint>
#include <string>

namespace MapTests {

// Three locations: the base (no reset, no travel cost), a forest that resets after ten minutes and
// costs 3 energy, and a house with two presets.
inline constexpr const char* Locations = R"([
  {"Id": "Location.Base", "Scene": "Base", "IsSafe": true,
   "Presets": [{"Id": "Base.Default", "Progress": 10}]},
  {"Id": "Location.Forest", "Scene": "Forest", "Level": 2, "TravelCost": 3, "NoSavePlayerPosition": true,
   "Presets": [{"Id": "Forest.Day", "ResetDuration": 600, "Progress": 40, "Infection": 1, "Danger": 2,
                "Trophies": 3, "IsUpdatable": true, "Tools": [{"Id": "Axe"}]},
               {"Id": "Forest.Night", "ResetDuration": 900, "Progress": 5, "Danger": 4}]},
  {"Id": "Location.House", "Scene": "House", "TravelCost": 1, "Quest": "Quest.House",
   "Presets": [{"Id": "House.Day", "ResetDuration": 300, "Progress": 20, "IsUpdatable": true},
               {"Id": "House.Night", "ResetDuration": 60, "Progress": 1, "IsUpdatable": false}]}])";

// A marker that counts its redraws and keeps the signs it was last told.
class CountingMarker final : public Ecs::Maps::BuildingMapElement {
public:
    using BuildingMapElement::BuildingMapElement;

    void OnRefresh(MapEntity& location, MapEntity& marker) override {
        ++_refreshes;
        BuildingMapElement::OnRefresh(location, marker);
    }
    void SetDeathPoint(bool value) override {
        _deathPoint = value;
        BuildingMapElement::SetDeathPoint(value);
    }
    void SetQuestPoint(bool value) override {
        _questPoint = value;
        BuildingMapElement::SetQuestPoint(value);
    }

    std::int32_t Refreshes() const { return _refreshes; }
    bool DeathPoint() const { return _deathPoint; }
    bool QuestPoint() const { return _questPoint; }

private:
    std::int32_t _refreshes = 0;
    bool _deathPoint = false;
    bool _questPoint = false;
};

class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// A style row for every marker state.
inline Ecs::Maps::MapLocationButtonStyles AllStyles() {
    Ecs::Maps::MapLocationButtonStyles styles;
    for (std::int32_t state = 0; state <= 8; ++state) {
        styles.Styles.push_back({static_cast<Ecs::Maps::ELocationState>(state)});
    }
    return styles;
}

class ProjectMap {
public:
    explicit ProjectMap(const char* locations = Locations)
        : database(Plan::LocationsDatabase::Parse(locations, "locations.json")) {
        project.InitializeEntityIndices();
        scene.InitializeEntityIndices();
    }

    // The player standing in the location, as the Shared context holds it.
    SharedEntity& Player(const std::string& location) {
        SharedEntity* player = shared.playerEntity();
        if (player == nullptr) {
            player = shared.CreateEntity();
            player->isPlayer(true);
            player->AddTravelCostMultiplier(1.0f);
        }
        player->ReplaceLocation(Plan::LocationId(location));
        return *player;
    }

    void AddContainers(const char* text) {
        database._databases.push_back(Plan::LocationContainersDatabase::Parse(text, "containers.json"));
    }

    // Fills the project-wide context as the project container does at start.
    void Fill() { load.Initialize(); }

    MapEntity& Location(const std::string& name) { return *::GetEntityWithName(project, name); }

    // The location's marker in the map scene, with its panel, its icon and its position.
    MapEntity& Marker(const std::string& name, Platform::Vector3 position = {}) {
        const Plan::LocationData& row = *database.GetLocation(name);
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        auto& icon = object.AddBehaviour<Ecs::Maps::BuildingMapElementBehaviour>();
        Platform::Engine::SceneObject& timer = object.CreateChild("Timer");
        icon.Timer = timer.GetBehaviourRefTo(timer.AddBehaviour<Platform::Ui::Label>());
        auto& panel = object.AddBehaviour<CountingMarker>(sharedProvider, styles, dudero, statistics, icons, incidents,
                                                          icon, nullptr);
        MapEntity* marker = scene.CreateEntity();
        marker->AddName(name);
        marker->AddLocation(row.Id);
        marker->AddScene(row.Scene);
        marker->AddPosition(position);
        marker->AddMapPointType(row.Type);
        marker->AddLocationPanel(object.GetBehaviourRefTo(panel));
        marker->AddBehaviour(object.GetBehaviourRefTo(panel));
        marker->AddIconBehaviour(object.GetBehaviourRefTo(icon), {});
        return *marker;
    }
    static CountingMarker& Panel(MapEntity& marker) {
        return *dynamic_cast<CountingMarker*>(marker.locationPanel().Reference.Get());
    }
    static Ecs::Maps::BuildingMapElementBehaviour& Icon(MapEntity& marker) {
        return *dynamic_cast<Ecs::Maps::BuildingMapElementBehaviour*>(marker.iconBehaviour().Component.Get());
    }
    // The countdown the marker's icon shows; empty before any.
    static std::string TimerText(MapEntity& marker) { return Icon(marker).Timer->Text(); }
    static std::string SecondsText(std::int32_t seconds) {
        return Zelk::Extensions::TimeFormatExtensions::AsTimeString(seconds,
                                                                    Zelk::Extensions::ETimeFormat::FullDigital);
    }

    Platform::Engine::SceneHost host;
    Plan::LocationsDatabase database;
    MapContext project;
    MapContext scene;
    SharedContext shared;
    ::Shared::MapContextProvider provider{project};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    CoreTests::StillClock clock;
    Ecs::Maps::MapLocationSaveProcessor saves{data};
    Ecs::Maps::SharedMapLoadProcessor load{database, provider, saves, sharedProvider};
    // What the markers read besides the map.
    Ecs::Maps::MapLocationButtonStyles styles = AllStyles();
    DuderoContext dudero;
    Support::Analytics::NullStatistics statistics;
    NoIcons icons;
    ::Contexts contexts;
    ::Shared::IncidentContextProvider incidents{contexts};
};

} // namespace MapTests
