/*
 * Folds queued buff changes into each entity's buff list and recomputes the sheets from that list.
 * BuffModificationSystem handles additions in Execute and removals in Cleanup; both passes note in
 * _handled the queue indexes they have dealt with, and Commit drops those entries and replaces the
 * components. Replacing Buffs is what wakes BuffsApplySystem, which evaluates base into buffed,
 * applies the buffs and evaluates the result into the effective sheet.
 */
#include "character/entities/buffs/BuffSystems.h"

#include "character/Character.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <memory>

namespace Ecs::Umpire {

namespace {

constexpr std::size_t ProcessingCapacity = 4;

const Platform::Ecs::Matcher& QueueMatcher() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({UmpireComponentsLookup::BuffModifications, UmpireComponentsLookup::Buffs,
                    UmpireComponentsLookup::Character})
            .WithComponentNames(&UmpireComponentsLookup::componentNames());
    return matcher;
}

} // namespace

BuffModificationSystem::BuffModificationSystem(const BuffModificationSystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(QueueMatcher())) {
    _entities.reserve(ProcessingCapacity);
    _handled.reserve(ProcessingCapacity);
}

void BuffModificationSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) AddPass(*entity);
    _entities.clear();
}

void BuffModificationSystem::Cleanup() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) RemovePass(*entity);
    _entities.clear();
}

void BuffModificationSystem::AddPass(UmpireEntity& entity) {
    auto& queue = *entity.buffModifications().List;
    auto& buffs = *entity.buffs().List;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].Kind != EModification::Add) continue;
        buffs.push_back(queue[i].Value);
        _handled.push_back(i);
    }
    Commit(entity);
}

// Looks in the active list first, then among the waiting additions. A removal that matches neither
// is still marked handled, so it is dropped and not retried.
void BuffModificationSystem::RemovePass(UmpireEntity& entity) {
    auto& queue = *entity.buffModifications().List;
    auto& buffs = *entity.buffs().List;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].Kind != EModification::Remove) continue;
        const IBuff* buff = queue[i].Value.get();
        const auto active = std::find_if(buffs.begin(), buffs.end(), [&](const auto& b) { return b.get() == buff; });
        if (active != buffs.end()) {
            buffs.erase(active);
        } else {
            // Not active yet: the addition still waiting is cancelled rather than applied later.
            for (std::size_t j = 0; j < queue.size(); ++j) {
                // IsHandled gives each removal an addition of its own: with two additions and two
                // removals of one inactive buff queued, the first removal cancels index 0 and the
                // second index 1.
                if (queue[j].Kind == EModification::Add && queue[j].Value.get() == buff && !IsHandled(j)) {
                    _handled.push_back(j);
                    break;
                }
            }
        }
        _handled.push_back(i);
    }
    Commit(entity);
}

bool BuffModificationSystem::IsHandled(std::size_t index) const {
    return std::find(_handled.begin(), _handled.end(), index) != _handled.end();
}

// Compacts the queue in place and keeps its order: of four entries with 0 and 2 handled, 1 moves
// to 0 and 3 to 1, then the tail is erased. _handled must end empty, because the next entity's
// indexes go into the same vector.
void BuffModificationSystem::Commit(UmpireEntity& entity) {
    if (_handled.empty()) return;
    auto queue = entity.buffModifications().List;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue->size(); ++i) {
        if (IsHandled(i)) continue;
        if (kept != i) (*queue)[kept] = std::move((*queue)[i]);
        ++kept;
    }
    queue->erase(queue->begin() + static_cast<std::ptrdiff_t>(kept), queue->end());
    _handled.clear();
    // The same objects, replaced so that the rules watching them run.
    auto buffs = entity.buffs().List;
    auto effective = entity.character().Reference;
    entity.ReplaceBuffModifications(queue);
    entity.ReplaceBuffs(buffs);
    entity.ReplaceCharacter(effective);
}

BuffsApplySystem::BuffsApplySystem(UmpireContext& umpire)
    : AReactiveSystem(
          umpire.CreateCollector(Platform::Ecs::Matcher()
                                     .AnyOf({UmpireComponentsLookup::BaseCharacter, UmpireComponentsLookup::Buffs})
                                     .WithComponentNames(&UmpireComponentsLookup::componentNames()))) {}

void BuffsApplySystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto& base = entity->baseCharacter().Reference;
        auto buffed = entity->buffedCharacter().Reference;
        const auto& buffs = entity->buffs().List;
        if (!base || !buffed || !buffs) throw Platform::Exception("An Umpire entity holds an empty sheet or buff list");
        // Refilling from the base has to come before the buffs, which sum into this sheet;
        // otherwise they would pile up on the previous run's sums.
        base->Evaluate(*buffed);
        for (const auto& buff : *buffs)
            if (buff) buff->Apply(*entity);
        // The filter does not ask for Character, so a first effective sheet may have to be made
        // here.
        auto effective = entity->hasCharacter() ? entity->character().Reference : nullptr;
        if (!effective) effective = std::make_shared<Character>();
        buffed->Evaluate(*effective);
        // Neither component is among this system's triggers, so writing them back does not wake it
        // again.
        entity->ReplaceBuffedCharacter(buffed);
        entity->ReplaceCharacter(effective);
    }
}

} // namespace Ecs::Umpire
