#pragma once

// The player's stats as the world map hands them to the loading screen. Least form: the character
// rules own the record and fill it.
namespace Ecs::Umpire {

struct PlayerStats {
    float Hunger = 0.0f;
    float MaxHunger = 0.0f;
    float Thirst = 0.0f;
    float MaxThirst = 0.0f;
    float Psyche = 0.0f;
    float MaxPsyche = 0.0f;
};

} // namespace Ecs::Umpire
