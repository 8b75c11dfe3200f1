#pragma once

namespace Ecs::Npc {

// The wariness levels at which states and tasks treat a creature as vigilant and as fully alarmed.
struct AiConstants {
    static constexpr float VigilantWariness = 0.1f;
    static constexpr float FullWariness = 0.98f;
};

} // namespace Ecs::Npc
