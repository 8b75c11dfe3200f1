#include "world/results/LocationResultBlockers.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/ecs/EntityIndex.h"

namespace Saves {

bool GoToMapButtonBlocker::IsBlock(ELocationResultButtonType type) {
    return type == ELocationResultButtonType::ToMap &&
           GetEntityWithQuestId(_quests.Context(), Ecs::Quests::QuestId("Quest.4")) != nullptr;
}

bool StayButtonBlocker::IsBlock(ELocationResultButtonType type) {
    if (type != ELocationResultButtonType::Stay) return false;
    const Plan::LocationId location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context());
    const auto& points = GetEntitiesWithLocation(_map.Context(), location);
    const MapEntity* point = points.Count() > 0 ? *points.begin() : nullptr;
    return point == nullptr || !point->hasMapPointType() ||
           point->mapPointType().Type != Ecs::Maps::EMapPointType::Raid;
}

} // namespace Saves
