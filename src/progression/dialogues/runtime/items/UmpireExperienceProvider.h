#pragma once

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"

class UmpireContext;

namespace Dialogs {

// Reads the player's character: its effective sheet's experience multiplier.
class UmpireExperienceProvider final : public IExperienceProvider {
public:
    using Injection = Platform::Di::Interfaces<IExperienceProvider>;

    explicit UmpireExperienceProvider(UmpireContext& umpire) : _umpire(umpire) {}

    float GetByValue(float value) const override;
    std::int32_t GetSubscriptionMultiplier() const override;

private:
    UmpireContext& _umpire;
};

} // namespace Dialogs
