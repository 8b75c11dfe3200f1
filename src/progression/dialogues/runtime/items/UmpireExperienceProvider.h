#pragma once

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"

class UmpireContext;

namespace Dialogs {

// What UmpireExperienceProvider keeps.
struct UmpireExperienceProviderNeeds {
    UmpireContext& _umpire;
};

// Reads the player's character: its effective sheet's experience multiplier.
class UmpireExperienceProvider final : public IExperienceProvider,
                                       private Platform::Di::Keeps<UmpireExperienceProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IExperienceProvider>;

    using Keeps::Keeps;

    float GetByValue(float value) const override;
    std::int32_t GetSubscriptionMultiplier() const override;
};

} // namespace Dialogs
