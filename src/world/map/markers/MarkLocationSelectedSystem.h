#pragma once

// Which location of the map scene the player stands at: the scene's locations and points follow the
// player's Location, and none is current while the player is on the road.

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Maps {

// What MarkLocationSelectedSystem keeps.
struct MarkLocationSelectedSystemNeeds {
    MapContext& _map;
};

class MarkLocationSelectedSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                         private Platform::Di::Keeps<MarkLocationSelectedSystemNeeds> {
public:
    MarkLocationSelectedSystem(const MarkLocationSelectedSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    Platform::Ecs::Group<MapEntity>& _locations;
    std::vector<MapEntity*> _buffer;
};

} // namespace Ecs::Maps
