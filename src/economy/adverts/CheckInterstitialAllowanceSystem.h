#pragma once

#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Shared {

// What CheckInterstitialAllowanceSystem keeps.
struct CheckInterstitialAllowanceSystemNeeds {
    const Ecs::IClock& _clock;
};

// Whether interstitials are allowed for the player, worked out again when the first-run or latest
// purchase stamp is added or replaced: more than four days after a purchase made later than the
// first run, else more than a day after the first run.
class CheckInterstitialAllowanceSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                               private Platform::Di::Keeps<CheckInterstitialAllowanceSystemNeeds> {
public:
    static constexpr double AfterPurchaseSeconds = 345600.0;
    static constexpr double AfterFirstRunSeconds = 86400.0;

    CheckInterstitialAllowanceSystem(const CheckInterstitialAllowanceSystemNeeds& needs, SharedContext& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ecs::Shared
