#pragma once

// The player's needs as the world map hands them to the location loading screen: the saved values
// and the maxima of the player's character row at the saved level.
namespace Ecs::Umpire {

struct PlayerStats {
    PlayerStats() = default;
    PlayerStats(float hunger, float maxHunger, float thirst, float maxThirst, float psyche, float maxPsyche)
        : Hunger(hunger), MaxHunger(maxHunger), Thirst(thirst), MaxThirst(maxThirst), Psyche(psyche),
          MaxPsyche(maxPsyche) {}

    float Hunger = 0.0f;
    float MaxHunger = 0.0f;
    float Thirst = 0.0f;
    float MaxThirst = 0.0f;
    float Psyche = 0.0f;
    float MaxPsyche = 0.0f;
};

} // namespace Ecs::Umpire
