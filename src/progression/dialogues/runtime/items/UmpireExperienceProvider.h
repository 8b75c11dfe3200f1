#pragma once

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"

class UmpireContext;
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}

namespace Dialogs {

// What UmpireExperienceProvider keeps.
struct UmpireExperienceProviderNeeds {
    UmpireContext& _umpire;
    const ::Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
};

// Reads the player's character (its effective sheet's experience multiplier) and whether the player
// is subscribed.
class UmpireExperienceProvider final : public IExperienceProvider,
                                       private Platform::Di::Keeps<UmpireExperienceProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IExperienceProvider>;

    using Keeps::Keeps;

    float GetByValue(float value) const override;
    float GetMultiplier() const override;
    std::int32_t GetSubscriptionMultiplier() const override;
};

} // namespace Dialogs
