#pragma once

// Least stand-in: the fields the character sheet of an NPC is built from; the NPC subsystem
// completes the row.

#include "character/Character.h"

#include <algorithm>
#include <cstdint>

namespace Ecs::Npc {

// A creature's parameters for one level.
class NpcParameters {
public:
    virtual ~NpcParameters() = default;

    std::int32_t Level = 0;
    float Attack = 0;
    float AttackCooldown = 0;
    float PsycheDamage = 0;
    float PsycheExecutionDamage = 0;
    std::int32_t Health = 0;
    float Speed = 0;
    float Experience = 0;

    // A new sheet from this row; NPCs have no needs, so those get fixed values.
    virtual Ecs::Umpire::Character ToCharacter() const {
        Ecs::Umpire::Character sheet;
        sheet.Level = Level;
        sheet.Attack = Attack;
        sheet.AttackCooldown = AttackCooldown;
        sheet.PsycheDamage = PsycheDamage;
        sheet.PsycheExecutionDamage = PsycheExecutionDamage;
        sheet.HealthMaximum = static_cast<float>(Health);
        sheet.MovementSpeed = Speed;
        sheet.ExperienceMaximum = std::max(Experience, 1.0f);
        sheet.Defense = 0;
        sheet.EnemyDetectionTimeMultiplier = 0;
        sheet.HungerMaximum = 100;
        sheet.HungerRate = 1000;
        sheet.Immunity = 0;
        sheet.InventorySlots = 0;
        sheet.ThirstMaximum = 100;
        sheet.ThirstRate = 1000;
        sheet.Psyche = 100;
        sheet.StaminaMaximum = 100;
        sheet.ExperienceMultiplier = 0;
        sheet.CriticalChance = 0;
        sheet.CriticalMultiplier = 1;
        sheet.MovementCrouch = 1;
        sheet.MovementRegular = 2;
        sheet.AttackSpeedMultiplier = 1;
        return sheet;
    }
};

} // namespace Ecs::Npc
