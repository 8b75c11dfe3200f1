#pragma once

// The redraw of location markers in the map scene whenever a location's state changes: which
// location is current, the death and quest points, the selection and the colour.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Color.h"

#include <vector>

namespace Ecs::Maps {

class MapLocationSaveProcessor;

// What MapLocationRefreshSystem keeps.
struct MapLocationRefreshSystemNeeds {
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
};

// Redraws the markers that asked for it. The player's location is current unless the player's
// trip is leaving it.
class MapLocationRefreshSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                       private Platform::Di::Keeps<MapLocationRefreshSystemNeeds> {
public:
    // The marker colour of a quest's location, "62A3DF".
    static constexpr Platform::Color QuestColor{0x62 / 255.0f, 0xA3 / 255.0f, 0xDF / 255.0f, 1.0f};
    static constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

    MapLocationRefreshSystem(const MapLocationRefreshSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(MapEntity* entity) override {
        return entity->isNeedRefresh() && entity->hasLocationPanel() && entity->hasBehaviour();
    }
    void React(std::vector<MapEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// A marker that became, or stopped being, the current one is redrawn.
class MapCurrentLocationChangeSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit MapCurrentLocationChangeSystem(MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasName(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// What ActualizeLocationSystem keeps.
struct ActualizeLocationSystemNeeds {
    MapContext& _scene;
};

// A location that became, or stopped being, current is redrawn with its marker, unless the player
// is travelling.
class ActualizeLocationSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                      private Platform::Di::Keeps<ActualizeLocationSystemNeeds> {
public:
    ActualizeLocationSystem(const ActualizeLocationSystemNeeds& needs, ::Shared::MapContextProvider& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasLocation(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// What ChangeAvailableSystem keeps.
struct ChangeAvailableSystemNeeds {
    MapContext& _scene;
    MapLocationSaveProcessor& _saves;
};

// A location that became available, or stopped being so, is redrawn and saved. The batch stops at
// the first location without a marker.
class ChangeAvailableSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                    private Platform::Di::Keeps<ChangeAvailableSystemNeeds> {
public:
    ChangeAvailableSystem(const ChangeAvailableSystemNeeds& needs, ::Shared::MapContextProvider& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasLocation(); }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
