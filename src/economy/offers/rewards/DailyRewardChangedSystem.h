#pragma once

#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace DailyRewards {

class IOnDailyRewardChangedListener;

// What DailyRewardChangedSystem keeps.
struct DailyRewardChangedSystemNeeds {
    std::vector<IOnDailyRewardChangedListener*> _listeners;
};

// Tells every listener, in binding order, that the project-wide daily reward state was set or
// replaced.
class DailyRewardChangedSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                       private Platform::Di::Keeps<DailyRewardChangedSystemNeeds> {
public:
    DailyRewardChangedSystem(const DailyRewardChangedSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace DailyRewards
