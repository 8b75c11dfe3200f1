/*
 * Gives a killer a run-speed buff for a time and takes it back afterwards. The enable system
 * reacts to the Dead component, finds the killer through the victim's last hit, queues the buff
 * and sets the rush and cooldown timers. The disable system polls for ended rush timers and queues
 * the removal. Both share one AdrenalineRushBuffs, which holds the exact buff object between the
 * two steps.
 */
#include "creatures/death/AdrenalineRushSystems.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/death/KillRewardSystems.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

#include <algorithm>

namespace Ecs::Games {

using ::Storekeeper::Timers;

namespace {

// The buff queue exists on every character the helpers made.
bool HasBuffQueue(const UmpireEntity& entity) {
    return entity.hasBuffModifications() && entity.buffModifications().List != nullptr;
}

// Call only after HasBuffQueue, as the list is used unchecked. The push goes through a shared
// pointer and does not touch the component, so the list is set on the entity again.
void Enqueue(UmpireEntity& entity, Umpire::BuffModification modification) {
    auto list = entity.buffModifications().List;
    list->push_back(std::move(modification));
    entity.ReplaceBuffModifications(list);
}

} // namespace

bool AdrenalineRushBuffs::Has(InstanceId character) const {
    return std::any_of(_buffs.begin(), _buffs.end(), [&](const auto& entry) { return entry.first == character; });
}

// Keeps one entry per character: a second buff replaces the first instead of adding a pair that
// Take would leave behind.
void AdrenalineRushBuffs::Set(InstanceId character, std::shared_ptr<Umpire::IBuff> buff) {
    for (auto& entry : _buffs) {
        if (entry.first == character) {
            entry.second = std::move(buff);
            return;
        }
    }
    _buffs.emplace_back(character, std::move(buff));
}

std::shared_ptr<Umpire::IBuff> AdrenalineRushBuffs::Take(InstanceId character) {
    for (auto it = _buffs.begin(); it != _buffs.end(); ++it) {
        if (it->first != character) continue;
        // The pointer is moved out before erase, which destroys the entry and invalidates the
        // iterator.
        std::shared_ptr<Umpire::IBuff> buff = std::move(it->second);
        _buffs.erase(it);
        return buff;
    }
    return nullptr;
}

// The collector is made from the parameter because the AReactiveSystem base is built before Keeps.
AdrenalineRushEnableSystem::AdrenalineRushEnableSystem(const AdrenalineRushEnableSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

// React uses LastHit without a null check and relies on this filter.
bool AdrenalineRushEnableSystem::Filter(UmpireEntity* entity) { return LastHit(*entity) != nullptr; }

void AdrenalineRushEnableSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        if (UmpireEntity* killer = GetEntityWithId(_umpire, LastHit(*entity)->Applicator)) Rush(*killer);
    }
}

void AdrenalineRushEnableSystem::Rush(UmpireEntity& killer) {
    if (!killer.hasId() || !killer.hasCharacter() || !killer.character().Reference) return;
    const Umpire::Character& sheet = *killer.character().Reference;
    const float duration = sheet.AdrenalineRush;
    // A zero duration on the sheet means this character has no rush.
    if (duration == 0) return;
    if (_timers.TimerIsActive(killer, Timers::AdrenalineRushCooldown)) return;

    const InstanceId id = killer.id().Value;
    // A held buff is still on: its rush has run out, but its end has not been taken yet.
    if (!_timers.TimerIsActive(killer, Timers::AdrenalineRush) && !_buffs.Has(id) && HasBuffQueue(killer)) {
        auto buff = std::make_shared<Umpire::RunSpeedMultiplierBuff>(RunSpeedAdd, 0.0f);
        // The queue and _buffs get the same buff object, so the later removal can name exactly
        // this one.
        Enqueue(killer, Umpire::BuffModification(id, buff, Umpire::EModification::Add, std::nullopt));
        _buffs.Set(id, std::move(buff));
    }
    // Set after the buff check above, which has to see whether a rush was running before this
    // kill. Without a buff queue the timers still start.
    _timers.SetTimer(killer, Timers::AdrenalineRush, duration);
    _timers.SetTimer(killer, Timers::AdrenalineRushCooldown, sheet.AdrenalineRushCooldown);

    GameEntity* body = GetEntityWithId(_game, id);
    // The rush already stands at this point; without a body only the speech and the effect are
    // left out.
    if (body == nullptr) return;
    GameContextExtensions::Speak(*body, EMessageType::Info, Speech, false, SpeechDuration);
    if (!body->hasPosition()) return;
    CombatEntity& effect = *_combat.CreateEntity();
    effect.AddPosition(body->position().Vector);
    effect.AddOwner(id);
    effect.AddPrefab(Particle);
}

// Holds a reference to the enable system's buffs, so that system must outlive this one.
AdrenalineRushDisableSystem::AdrenalineRushDisableSystem(const AdrenalineRushDisableSystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(UmpireMatcher::Timers())), _buffs(needs._enable.Buffs()) {}

void AdrenalineRushDisableSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) {
        if (!_timers.TimerIsEnded(*entity, Timers::AdrenalineRush)) continue;
        if (entity->hasId()) {
            const InstanceId id = entity->id().Value;
            // Take comes before the queue check, so the entry is dropped even when the character
            // has no queue left.
            if (std::shared_ptr<Umpire::IBuff> buff = _buffs.Take(id); buff && HasBuffQueue(*entity))
                Enqueue(*entity,
                        Umpire::BuffModification(id, std::move(buff), Umpire::EModification::Remove, std::nullopt));
        }
        // Done for entities without an id or a held buff too, or the ended timer would be met
        // again next frame.
        _timers.DeleteTimer(*entity, Timers::AdrenalineRush);
    }
    // Keeps no entity pointers from one frame to the next.
    _entities.clear();
}

} // namespace Ecs::Games
