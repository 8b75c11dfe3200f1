#include "ai/npc/waypoints/HaltonSequence.h"

namespace Ecs::Npc::Behaviours {

std::int64_t HaltonSequence::Increment() {
    // Base 2: every bit that flips between n - 1 and n moves x by its weight, down for a bit that
    // was set and up for the one that becomes set.
    std::int64_t previous = m_Base2;
    ++m_Base2;
    std::int64_t flipped = m_Base2 ^ previous;
    float weight = 0.5f;
    while (flipped > 0) {
        if ((previous & 1) == 1) {
            CurrentPosition.x -= weight;
        } else {
            CurrentPosition.x += weight;
        }
        weight *= 0.5f;
        flipped >>= 1;
        previous >>= 1;
    }

    // Base 3: a digit that reaches 3 (both its bits set) wraps to 0 and carries; it had weighed 2/3^k.
    std::int64_t mask = 0x3;
    std::int64_t carry = 0x1;
    weight = 1.0f / 3.0f;
    ++m_Base3;
    while ((m_Base3 & mask) == mask) {
        m_Base3 += carry;
        CurrentPosition.y -= 2.0f * weight;
        mask <<= 2;
        carry <<= 2;
        weight /= 3.0f;
    }
    CurrentPosition.y += weight;

    // Base 5: a digit that reaches 5 (0b101 in its three bits) wraps to 0 and carries; it had
    // weighed 4/5^k.
    mask = 0x7;
    std::int64_t five = 0x5;
    carry = 0x3;
    weight = 1.0f / 5.0f;
    ++m_Base5;
    while ((m_Base5 & mask) == five) {
        m_Base5 += carry;
        CurrentPosition.z -= 4.0f * weight;
        mask <<= 3;
        five <<= 3;
        carry <<= 3;
        weight /= 5.0f;
    }
    CurrentPosition.z += weight;

    return m_Base2;
}

void HaltonSequence::Reset() {
    CurrentPosition = {};
    m_Base2 = 0;
    m_Base3 = 0;
    m_Base5 = 0;
}

} // namespace Ecs::Npc::Behaviours
