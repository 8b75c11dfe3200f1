#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

class IAttribution;

// What IncreaseLevelAnalyticsSystem keeps.
struct IncreaseLevelAnalyticsSystemNeeds {
    UmpireContext& _umpire;
    Zelk::Analytics::IAnalytics& _analytics;
    IAttribution& _attribution;
};

// The player's experience bar filling reports the level it brings, and the milestone levels go to
// attribution too. Each change of experience at or over the bar reports again.
class IncreaseLevelAnalyticsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                           private Platform::Di::Keeps<IncreaseLevelAnalyticsSystemNeeds> {
public:
    explicit IncreaseLevelAnalyticsSystem(const IncreaseLevelAnalyticsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override {
        return entity->isPlayer() && entity->hasExperience() && entity->hasCharacter();
    }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    const std::array<std::int32_t, 3> _milestones{5, 20, 40};
};

} // namespace Ecs::Analytics
