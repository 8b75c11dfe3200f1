#pragma once

// What the world map reports: its visits, each location the player picks on it, each pick refused
// for want of energy, and each location the player sets out for.

#include "ecs/ContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Map::Ui {
class LocationPanelPresenter;
}

namespace Ecs::Analytics {

// What MapSceneAnalytics keeps.
struct MapSceneAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    Map::Ui::LocationPanelPresenter& _locationPanel;
};

class MapSceneAnalytics final : public Zelk::Scenes::IOnSceneStateChangedListener,
                                private Platform::Di::Keeps<MapSceneAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;

    static constexpr const char* NoEnergyKey = "Map.NoEnergy";

    // Listens to the location panel for as long as the panel's presenter lives.
    explicit MapSceneAnalytics(const MapSceneAnalyticsNeeds& needs);
    MapSceneAnalytics(const MapSceneAnalytics&) = delete;
    MapSceneAnalytics& operator=(const MapSceneAnalytics&) = delete;

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
    // "Map" with "GoToScene": the player set out for the location.
    void OnGoToScene(const Plan::LocationId& location);

private:
    void OnSelectedLocation(const Plan::LocationId& location);
    void OnNoEnergy();
};

// What MapUpdateLocationSystem keeps.
struct MapUpdateLocationSystemNeeds {
    MapSceneAnalytics& _analytics;
};

// Tells the map's analytics each location the player is given on the map, once per change.
class MapUpdateLocationSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<MapUpdateLocationSystemNeeds> {
public:
    MapUpdateLocationSystem(const MapUpdateLocationSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasLocation() && entity->isPlayer(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ecs::Analytics
