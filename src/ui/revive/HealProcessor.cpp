/*
 * Sets a character's six needs from its sheet, scaled by a multiplier, and then its death flag.
 * The player variants find the entity first and pass it on to the static ones. Both kinds of heal
 * end in Apply, where keepHigher is the only difference between them.
 */
#include "ui/revive/HealProcessor.h"

#include "character/Character.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ui::Dead {

void HealProcessor::HealPlayer(float multiplier, bool updateEntity) {
    if (UmpireEntity* player = _umpire.playerEntity()) Heal(*player, multiplier, updateEntity);
}

void HealProcessor::TryHealPlayer(float multiplier, bool updateEntity) {
    if (UmpireEntity* player = _umpire.playerEntity()) TryHeal(*player, multiplier, updateEntity);
}

void HealProcessor::Heal(UmpireEntity& entity, float multiplier, bool updateEntity) {
    Apply(entity, multiplier, updateEntity, false);
}

void HealProcessor::TryHeal(UmpireEntity& entity, float multiplier, bool updateEntity) {
    Apply(entity, multiplier, updateEntity, true);
}

void HealProcessor::Apply(UmpireEntity& entity, float multiplier, bool updateEntity, bool keepHigher) {
    // Without a sheet there are no maxima to scale, so the entity is left wholly as it was, its
    // death flag included.
    if (!entity.hasCharacter() || entity.character().Reference == nullptr) {
        D::Error("[HealProcessor]", "a character without a sheet is not healed");
        return;
    }
    const Ecs::Umpire::Character& sheet = *entity.character().Reference;
    // A need the entity lacks is given; one it has is raised only when keepHigher allows.
    const auto value = [keepHigher](bool has, float current, float computed) {
        // With a maximum of 100, a multiplier of 0.5 and a current value of 80, Heal gives 50 and
        // TryHeal keeps 80. Nothing is capped here, so a multiplier above 1 gives values above the
        // maxima.
        return keepHigher && has ? std::max(computed, current) : computed;
    };
    entity.ReplaceHealth(
        value(entity.hasHealth(), entity.hasHealth() ? entity.health().Value : 0.0f, sheet.HealthMaximum * multiplier));
    entity.ReplaceThirst(
        value(entity.hasThirst(), entity.hasThirst() ? entity.thirst().Value : 0.0f, sheet.ThirstMaximum * multiplier));
    entity.ReplaceHunger(
        value(entity.hasHunger(), entity.hasHunger() ? entity.hunger().Value : 0.0f, sheet.HungerMaximum * multiplier));
    entity.ReplaceStamina(value(entity.hasStamina(), entity.hasStamina() ? entity.stamina().Value : 0.0f,
                                sheet.StaminaMaximum * multiplier));
    entity.ReplacePsyche(
        value(entity.hasPsyche(), entity.hasPsyche() ? entity.psyche().Value : 0.0f, sheet.Psyche * multiplier));
    entity.ReplaceImmunity(value(entity.hasImmunity(), entity.hasImmunity() ? entity.immunity().Value : 0.0f,
                                 sheet.Immunity * multiplier));
    // Written on each heal, so updateEntity false marks even a living character dead.
    entity.isDead(!updateEntity);
}

} // namespace Ui::Dead
