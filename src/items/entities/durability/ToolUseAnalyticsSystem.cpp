/*
 * Sends one analytics event for each owned tool that cannot be repaired once its durability falls
 * below 0.001. Filter does all the selecting, so React only builds the events.
 */
#include "items/entities/durability/ToolUseAnalyticsSystem.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "services/analytics/IAnalytics.h"

#include <string>

namespace Ecs::Analytics {

ToolUseAnalyticsSystem::ToolUseAnalyticsSystem(const ToolUseAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._items.CreateCollector(ItemsMatcher::Durability())), Keeps(needs) {}

bool ToolUseAnalyticsSystem::Filter(ItemsEntity* entity) {
    return entity->hasDurability() && entity->durability().Value < 0.001f && !entity->isRepairable() &&
           entity->hasOwner() && entity->hasItemType() && entity->itemType().IsTool();
}

void ToolUseAnalyticsSystem::React(std::vector<ItemsEntity*>& entities) {
    // Read once for the whole batch. A stored name of Forest gives the event SceneForest; with no
    // name stored it is plain Scene.
    const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
    for (ItemsEntity* tool : entities) {
        const std::string id = tool->hasItemId() ? tool->itemId().Id.Value() : std::string();
        _analytics.Create("Scene" + scene).SubEvent("Tools").SetParameter("ToolsBreak", id).Flush();
    }
}

} // namespace Ecs::Analytics
