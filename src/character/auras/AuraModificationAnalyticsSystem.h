#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Umpire {
class Penalties;
}

namespace Ecs::Analytics {

// What AuraModificationAnalyticsSystem keeps.
struct AuraModificationAnalyticsSystemNeeds {
    UmpireContext& _umpire;
    Umpire::Penalties& _penalties;
    Zelk::Analytics::IAnalytics& _analytics;
};

// At the end of the frame, reports each aura still queued to be added ("GetID") and each penalty
// queued to be removed that is really healed ("HealID"): a penalty that gives way to its next
// level, added in the same queue or already held, has grown, not healed.
class AuraModificationAnalyticsSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                              private Platform::Di::Keeps<AuraModificationAnalyticsSystemNeeds> {
public:
    explicit AuraModificationAnalyticsSystem(const AuraModificationAnalyticsSystemNeeds& needs);

    void Cleanup() override;

private:
    bool IsHeal(const UmpireEntity& entity, const Umpire::IAura& aura) const;
    void Send(const char* parameter, const std::string& auraId);

    Platform::Ecs::Group<UmpireEntity>& _group;
    std::vector<UmpireEntity*> _entities;
};

} // namespace Ecs::Analytics
