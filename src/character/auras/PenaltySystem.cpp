/*
 * Compares, for each penalty, whether its condition holds with whether an aura of its id is in the
 * character's list, and queues a change only where the two differ. The queue has to be applied
 * between two runs: a penalty that is queued but not yet in the list still looks inactive and
 * would be queued again. Start gives every aura the penalty's id, and End relies on that id alone
 * to find them.
 */
#include "character/auras/PenaltySystem.h"

#include "character/auras/Auras.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <optional>

namespace Ecs::Umpire {

namespace {

using ::Storekeeper::EConsumableParameter;

const Platform::Ecs::Matcher& CharacterMatcher() {
    static const Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher()
                                                      .AllOf({UmpireComponentsLookup::Character})
                                                      .WithComponentNames(&UmpireComponentsLookup::componentNames());
    return matcher;
}

} // namespace

PenaltySystem::PenaltySystem(const PenaltySystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(CharacterMatcher())) {}

void PenaltySystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) {
        if (!entity->hasAuras() || !entity->hasAuraModifications()) continue;
        for (const PenaltiesTypes::Entry* penalty : _penalties.Values()) {
            if (penalty == nullptr) continue;
            const bool active = entity->auras().Contains(penalty->Id.Value());
            const bool holds = penalty->CheckCondition(*entity);
            if (holds && !active) Start(*entity, *penalty);
            if (!holds && active) End(*entity, *penalty);
        }
    }
    // Drops the entity pointers so that none is kept until the next frame; the vector keeps its
    // capacity.
    _entities.clear();
}

void PenaltySystem::Start(UmpireEntity& entity, const PenaltiesTypes::Entry& penalty) {
    for (const PenaltyEffect& effect : penalty.Effects) {
        // Enemies and Dying have aura classes of their own; any other parameter becomes a buff
        // wrapped in an aura.
        switch (effect.Parameter()) {
        case EConsumableParameter::Enemies:
            _auras.push_back(std::make_shared<PenaltyAura>(penalty.Id, penalty.Level));
            break;
        case EConsumableParameter::Dying:
            _auras.push_back(std::make_shared<DyingAura>(penalty.Id, penalty.Level, effect.HasIcon, _attacks, _clock));
            break;
        default:
            _auras.push_back(
                std::make_shared<PenaltyBuffAura>(_buffs.Create(effect), penalty.Id, penalty.Level, effect.HasIcon));
            break;
        }
    }
    auto queue = entity.auraModifications().List;
    const InstanceId self = entity.id().Value;
    for (auto& aura : _auras) queue->emplace_back(self, std::move(aura), EModification::Add, std::nullopt);
    // The moves above left null pointers behind, which the next penalty would otherwise queue
    // along with its own auras.
    _auras.clear();
    // Once per penalty, however many auras it adds.
    entity.ReplaceAuraModifications(queue);
}

void PenaltySystem::End(UmpireEntity& entity, const PenaltiesTypes::Entry& penalty) {
    auto queue = entity.auraModifications().List;
    bool queued = false;
    for (const auto& aura : *entity.auras().List) {
        if (!aura || aura->Id() != penalty.Id) continue;
        // Only the queue grows here, so the aura list being walked stays unchanged during the
        // loop.
        queue->emplace_back(InstanceId::None(), aura, EModification::Remove, std::nullopt);
        queued = true;
    }
    if (queued) entity.ReplaceAuraModifications(queue);
}

} // namespace Ecs::Umpire
