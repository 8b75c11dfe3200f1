#pragma once

// The aura reports. Only the healings bought for a penalty are kept for now, in the order they came;
// the events they turn into are written with the rest of the analytics reporters.

#include "character/auras/Penalties.h"
#include "combat/keys/Umpire/AuraId.h"

#include <vector>

namespace Ecs::Analytics {

class AuraAnalytics final {
public:
    // A penalty healed through its heal product.
    void HealPenalties(const Ecs::Umpire::PenaltiesTypes::Entry& penalty) { _healed.push_back(penalty.Id); }

    const std::vector<Ecs::Umpire::AuraId>& Healed() const { return _healed; }

private:
    std::vector<Ecs::Umpire::AuraId> _healed;
};

} // namespace Ecs::Analytics
