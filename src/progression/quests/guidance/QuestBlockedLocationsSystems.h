#pragma once

// The world map's locations that a running quest needs are kept from resetting: one entry of the
// map's list per quest that blocks a location, taken away again when that quest completes.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include <vector>

namespace Ecs::Maps {
class MapLocationSaveProcessor;
}

namespace Ecs::Quests {

// What QuestAddBlockedLocationsSystem keeps.
struct QuestAddBlockedLocationsSystemNeeds {
    Maps::MapLocationSaveProcessor& _saves;
};

// A quest that arrives with locations to block adds one entry each to the map's list. A location
// the list did not hold yet starts afresh, the first time only: its reset timer goes and, unless it
// is the base, its saved state is forgotten. A quest restored with its locations blocked before
// only counts them again.
class QuestAddBlockedLocationsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                             private Platform::Di::Keeps<QuestAddBlockedLocationsSystemNeeds> {
public:
    QuestAddBlockedLocationsSystem(const QuestAddBlockedLocationsSystemNeeds& needs, QuestContextProvider& quests,
                                   ::Shared::MapContextProvider& map);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    void StartAfresh(const QuestEntity& quest, const Plan::LocationId& location);

    MapContext& _map;
};

// A completed quest takes one entry of each of its locations out of the map's list.
class QuestRemoveBlockedLocationsSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    QuestRemoveBlockedLocationsSystem(QuestContextProvider& quests, ::Shared::MapContextProvider& map);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    MapContext& _map;
};

} // namespace Ecs::Quests
