/*
 * Turns one level's row into a character sheet: some fields come from the row, the rest are
 * constants shared by every kind and level.
 */
#include "ai/npc/NpcParameters.h"

#include <algorithm>

namespace Ecs::Npc {

::Ecs::Umpire::Character NpcParameters::ToCharacter() const {
    ::Ecs::Umpire::Character sheet;
    sheet.Level = Level;
    sheet.Attack = Attack;
    sheet.HealthMaximum = static_cast<float>(Health);
    sheet.AttackCooldown = AttackCooldown;
    // Only Speed reaches the sheet; PatrolSpeed and the vision and hearing values have to be read
    // from the row itself.
    sheet.MovementSpeed = Speed;
    sheet.PsycheDamage = PsycheDamage;
    sheet.PsycheExecutionDamage = PsycheExecutionDamage;
    // The experience bar divides by its maximum, so it is never 0.
    sheet.ExperienceMaximum = static_cast<float>(std::max(Experience, 1));
    // Nothing from here on depends on the row, so a level can't change these values.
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

} // namespace Ecs::Npc
