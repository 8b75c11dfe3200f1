#pragma once

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

class DuderoContext;

namespace Ecs::Building {
class BuildingModeModel;
}
namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}

namespace Ecs::Subscriptions {

// What BuildingOpenSubscriptionPanelSystem keeps.
struct BuildingOpenSubscriptionPanelSystemNeeds {
    DuderoContext& _dudero;
    ::Ecs::Building::BuildingModeModel& _buildingMode;
    ::Ecs::Analytics::ISubscriptionAnalytics& _analytics;
    ::Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
};

// A building item that needs a subscription, once selected, offers the subscription at its last
// sheet, leaving building mode first while the building window is open. Only the first item of a
// run counts.
class BuildingOpenSubscriptionPanelSystem final
    : public ::Ecs::AReactiveSystem<DuderoEntity>,
      private Platform::Di::Keeps<BuildingOpenSubscriptionPanelSystemNeeds> {
public:
    static constexpr const char* BuildingWindow = "Root.BuildingWindow";
    static constexpr const char* SubEvent = "BuildingPanel";

    explicit BuildingOpenSubscriptionPanelSystem(const BuildingOpenSubscriptionPanelSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Subscriptions
