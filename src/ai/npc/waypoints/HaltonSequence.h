#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>

namespace Ecs::Npc::Behaviours {

// The Halton low-discrepancy sequence in bases 2, 3 and 5, one point per Increment, each component
// updated from the previous point instead of recomputing the radical inverse. Counters in the
// mixed-radix forms keep a digit of base 3 in two bits and a digit of base 5 in three bits.
class HaltonSequence {
public:
    // After the n-th Increment since the last Reset: x, y and z are the radical inverses of n in
    // bases 2, 3 and 5.
    Platform::Vector3 CurrentPosition{};

    // Steps to the next point and returns its index n (1 for the first point).
    std::int64_t Increment();
    void Reset();

private:
    std::int64_t m_Base2 = 0;
    std::int64_t m_Base3 = 0;
    std::int64_t m_Base5 = 0;
};

} // namespace Ecs::Npc::Behaviours
