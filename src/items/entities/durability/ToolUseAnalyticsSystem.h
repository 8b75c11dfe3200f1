#pragma once

#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What ToolUseAnalyticsSystem keeps.
struct ToolUseAnalyticsSystemNeeds {
    ItemsContext& _items;
    Zelk::Analytics::IAnalytics& _analytics;
};

// A held tool worn out for good (one that cannot be repaired) is reported in the scene it broke in.
class ToolUseAnalyticsSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                     private Platform::Di::Keeps<ToolUseAnalyticsSystemNeeds> {
public:
    explicit ToolUseAnalyticsSystem(const ToolUseAnalyticsSystemNeeds& needs);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ecs::Analytics
