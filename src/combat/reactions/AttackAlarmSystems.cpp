/*
 * Four independent reactions that carry an attack's applicator and target ids over to the
 * creatures and brains they name. Ids are looked up anew for each attack, and one that finds no
 * entity is skipped, so an attack may outlive its creatures. None of the four reads a flag or
 * component that another one writes, so their order among themselves does not matter here.
 */
#include "combat/reactions/AttackAlarmSystems.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ai/npc/keys/EAiType.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Combat {

RemoveStealthFromPlayerOnAttackSystem::RemoveStealthFromPlayerOnAttackSystem(
    const RemoveStealthFromPlayerOnAttackSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Applicator())), Keeps(needs) {}

void RemoveStealthFromPlayerOnAttackSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        // The noise belongs to leaving stealth, not to the attack. When one attacker has two
        // attacks in the same batch, the first clears the flag and the second stops here without a
        // sound.
        if (attacker == nullptr || !attacker->isStealth()) continue;
        attacker->isStealth(false);
        attacker->ReplaceLoudness(NoiseAmount, NoiseRadius);
    }
}

IncreaseWarinessOnAttackSystem::IncreaseWarinessOnAttackSystem(const IncreaseWarinessOnAttackSystemNeeds& needs,
                                                               AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

void IncreaseWarinessOnAttackSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        GameEntity* target = GetEntityWithId(_game, attack->target().Id);
        if (target == nullptr || !target->hasHearingWariness()) continue;
        // Reading the applicator without a check relies on Filter, which lets through only attacks
        // that have both a target and an applicator.
        const ::InstanceId attacker = attack->applicator().Id;
        Games::HearingWarinessComponent& hearing = target->hearingWariness();
        hearing.List.Set(attacker, 1.0f);
        // The maximum is raised together with the entry, so it never lags behind the value just
        // stored in the list.
        hearing.Maximum = 1.0f;
        // The component was edited in place, which announces nothing by itself; replacing it with
        // itself is what tells the listeners about the change.
        target->ReplaceComponent(GameComponentsLookup::HearingWariness, &hearing);
        // A creature that hears without seeing has no vision entry to raise.
        if (!target->hasVisionWariness()) continue;
        Games::VisionWarinessComponent& vision = target->visionWariness();
        vision.List.Set(attacker, 1.0f);
        vision.Maximum = 1.0f;
        // Sight needs its own announcement, since hearing and vision are separate components.
        target->ReplaceComponent(GameComponentsLookup::VisionWariness, &vision);
    }
}

SetFsmAttackedOnAttackSystem::SetFsmAttackedOnAttackSystem(const SetFsmAttackedOnAttackSystemNeeds& needs,
                                                           AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

void SetFsmAttackedOnAttackSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        const ::InstanceId id = attack->target().Id;
        GameEntity* target = GetEntityWithId(_game, id);
        if (target == nullptr) continue;
        if (target->isFsmBrain()) {
            // One creature can own several state machines; only those marked as head get the flag,
            // and the others are left as they are.
            for (FsmEntity* fsm : GetEntitiesWithOwner(_fsm, id)) {
                if (fsm->isHeadFsm()) fsm->isFsmAttacked(true);
            }
        }
        // This is a second, separate test: a creature with both a brain and the old type gets the
        // brain flag and the flags below.
        if (!target->hasObsoleteAiType()) continue;
        if (target->obsoleteAiType().Type == Games::EAiType::Passive) {
            target->isScared(true);
            target->isVigilant(true);
        } else {
            // The flags are only ever set in this system, so a repeated attack changes nothing
            // more and calming down has to happen elsewhere.
            target->isHostile(true);
        }
    }
}

SetSubordinatesSeniorAttackedOnAttackSystem::SetSubordinatesSeniorAttackedOnAttackSystem(
    const SetSubordinatesSeniorAttackedOnAttackSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Applicator())), Keeps(needs) {}

void SetSubordinatesSeniorAttackedOnAttackSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        if (attacker == nullptr || !attacker->hasSubordinates()) continue;
        for (const ::InstanceId id : attacker->subordinates().List) {
            GameEntity* subordinate = GetEntityWithId(_game, id);
            // A follower that is gone or has no brain is passed over, and the rest of the list
            // still gets the news.
            if (subordinate == nullptr || !subordinate->isFsmBrain()) continue;
            FsmEntity* head = Fsm::FsmContextExtensions::FindHeadFsm(_fsm, id);
            // What is stored is the id of the attacked creature, not the senior's. If the senior
            // strikes two targets in one batch, the later one replaces the earlier.
            if (head != nullptr) head->ReplaceFsmSeniorAttacked(attack->target().Id);
        }
    }
}

} // namespace Ecs::Combat
