#pragma once

#include <cstdint>

namespace Ecs::Abilities {

// The uids of graph nodes, components and ports, one counter for the whole run: uids read from
// assets are registered so fresh ones never collide with them. Reset is for tests.
class AbilityUidGenerator {
public:
    static constexpr std::int32_t Seed = 1000;

    static std::int32_t GetUid();
    // Raises the counter past uid when it is not below it; gives the uid back.
    static std::int32_t Register(std::int32_t uid);
    static void Reset();

private:
    static std::int32_t& Next();
};

} // namespace Ecs::Abilities
