#pragma once

namespace Ecs {

// The cipher's block words never move between rounds: round r writes its new first word where the old
// first word was, so after r rounds the block's word i sits in slot (i - r) mod 4. With the rounds
// unrolled at compile time that is pure register renaming.
template <int R>
struct SimpleEncryptionSlots {
    static constexpr int First = (4 - R % 4) % 4;
    static constexpr int Second = (First + 1) % 4;
    static constexpr int Third = (First + 2) % 4;
    static constexpr int Fourth = (First + 3) % 4;
};

} // namespace Ecs
