/*
 * Pays out for a death by starting from the victim's last recorded hit: its Applicator id leads to
 * the killer's Umpire entity, and the victim's sheet gives the amount. Three systems collect the
 * same Dead flag independently. Two hand out experience and divide the kills by whether the killer
 * is the player; the third changes the psyche of the killer, whoever that is. A missing killer,
 * sheet or modification list means that reward is skipped without an error.
 */
#include "creatures/death/KillRewardSystems.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

namespace Ecs::Games {

namespace Umpires = Umpire::UmpireContextExtension;

// Null covers three cases: no damage component, no list and an empty list. The pointer leads into
// the entity's own list, so do not keep it past a change to that list.
const Umpire::DamageApplied* LastHit(const UmpireEntity& entity) {
    if (!entity.hasAppliedDamage()) return nullptr;
    const auto& list = entity.appliedDamage().List;
    return list && !list->empty() ? &list->back() : nullptr;
}

namespace {

// The player as victim is ruled out here, so the player's death gives nobody experience; the
// psyche system has its own filter without this test.
bool IsRewardingKill(const UmpireEntity& entity) {
    return !entity.isPlayer() && entity.isDead() && LastHit(entity) != nullptr;
}

// The victim's sheet, or null for a victim without one.
const Umpire::Character* Sheet(const UmpireEntity& entity) {
    // The sheet stays owned by the component, and the result is also null when the component is
    // there but its Reference is empty.
    return entity.hasCharacter() ? entity.character().Reference.get() : nullptr;
}

// Both queues exist on every character the helpers made; a sheet-only entity has none to fill.
void GiveExperience(UmpireEntity& receiver, const UmpireEntity& victim) {
    const Umpire::Character* sheet = Sheet(victim);
    if (sheet == nullptr || !receiver.hasExperienceModification() || !receiver.experienceModification().List) return;
    Umpires::ApplyExperience(receiver, sheet->ExperienceMaximum);
}

} // namespace

// The collector is made from the parameter because the AReactiveSystem base is initialized before
// the Keeps base that supplies _umpire.
AddExperienceAfterPlayerKillSystem::AddExperienceAfterPlayerKillSystem(
    const AddExperienceAfterPlayerKillSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool AddExperienceAfterPlayerKillSystem::Filter(UmpireEntity* entity) { return IsRewardingKill(*entity); }

void AddExperienceAfterPlayerKillSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // Checked again: an earlier reward of the batch may have changed what the filter saw.
        const Umpire::DamageApplied* hit = LastHit(*entity);
        if (hit == nullptr) continue;
        UmpireEntity* killer = GetEntityWithId(_umpire, hit->Applicator);
        // A killer that is not the player is left to AddExperienceAfterCompanionKillSystem.
        if (killer == nullptr || !killer->isPlayer()) continue;
        GiveExperience(*killer, *entity);
    }
}

AddExperienceAfterCompanionKillSystem::AddExperienceAfterCompanionKillSystem(
    const AddExperienceAfterCompanionKillSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool AddExperienceAfterCompanionKillSystem::Filter(UmpireEntity* entity) { return IsRewardingKill(*entity); }

void AddExperienceAfterCompanionKillSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const Umpire::DamageApplied* hit = LastHit(*entity);
        if (hit == nullptr) continue;
        const InstanceId killerId = hit->Applicator;
        const UmpireEntity* killer = GetEntityWithId(_umpire, killerId);
        if (killer == nullptr || killer->isPlayer()) continue;
        // The senior is recorded on the Game body while experience belongs to the Umpire entity,
        // so the search goes from one context to the other and back by id. For example, if 3
        // strikes the last hit on 7 and the body of 3 has senior 1, Umpire entity 1 gets the
        // experience of 7.
        const GameEntity* body = GetEntityWithId(_game, killerId);
        // A killer without a senior earns nobody experience.
        if (body == nullptr || !body->hasSenior()) continue;
        UmpireEntity* senior = GetEntityWithId(_umpire, body->senior().Id);
        // The senior is not tested for being the player: any senior with an experience list is
        // paid.
        if (senior == nullptr) continue;
        GiveExperience(*senior, *entity);
    }
}

PsycheDamageAfterKillSystem::PsycheDamageAfterKillSystem(const PsycheDamageAfterKillSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

void PsycheDamageAfterKillSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const Umpire::DamageApplied& last = *LastHit(*entity);
        UmpireEntity* killer = GetEntityWithId(_umpire, last.Applicator);
        const Umpire::Character* sheet = Sheet(*entity);
        if (killer == nullptr || sheet == nullptr || !killer->hasPsycheModification() ||
            !killer->psycheModification().List)
            continue;
        // Both amounts come from the victim's sheet, not the killer's. With PsycheDamage 2 and
        // PsycheExecutionDamage 5, an execution applies 5 and any other last hit 2; the two are
        // not added.
        Umpires::ApplyPsyche(*killer, last.IsExecution ? sheet->PsycheExecutionDamage : sheet->PsycheDamage);
    }
}

} // namespace Ecs::Games
