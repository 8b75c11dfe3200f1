/*
 * Puts mutation objects on a character's modification queue and wraps buffs as such objects.
 * Nothing takes effect here: MutationModificationSystem later walks the queue and calls Add or
 * Remove on each object, which passes the buff on to UmpireContextExtension. The lists are shared
 * pointers edited in place, so each edit is followed by a Replace call that sets the component
 * again.
 */
#include "character/rules/mutations/MutationProcessor.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <algorithm>
#include <utility>

namespace Ecs::Umpire {

MutationBuffAura::MutationBuffAura(std::shared_ptr<IBuff> buff, MutationId name, std::int32_t level)
    : _buff(std::move(buff)), _name(std::move(name)), _level(level) {}

void MutationBuffAura::Add(InstanceId applicator, UmpireEntity& character) {
    UmpireContextExtension::AddBuff(character, applicator, _buff);
}

void MutationBuffAura::Refresh(UmpireEntity&) {}

// Hands over the same buff object that Add did, so the aura must live as long as its buff may need
// taking off.
void MutationBuffAura::Remove(UmpireEntity& character) { UmpireContextExtension::RemoveBuff(character, _buff); }

std::string MutationBuffAura::ToString() const { return _name.Value() + "." + std::to_string(_level); }

void MutationProcessor::Add(UmpireEntity& entity, std::span<const std::shared_ptr<IMutation>> mutations) const {
    auto queue = entity.mutationModifications().List;
    const InstanceId self = entity.id().Value;
    for (const auto& mutation : mutations) queue->emplace_back(self, mutation, EModification::Add, std::nullopt);
    entity.ReplaceMutationModifications(queue);
}

// Looks at active objects only; an addition still waiting in the queue is not found. A level with
// three effects has three objects of one name, so three removals are queued.
void MutationProcessor::Remove(UmpireEntity& entity, const MutationId& id) const {
    auto queue = entity.mutationModifications().List;
    const InstanceId self = entity.id().Value;
    bool queued = false;
    for (const auto& mutation : *entity.mutations().List) {
        if (!mutation || mutation->Name() != id) continue;
        queue->emplace_back(self, mutation, EModification::Remove, std::nullopt);
        queued = true;
    }
    if (queued) entity.ReplaceMutationModifications(queue);
}

void MutationProcessor::RemoveFromImposedMutation(UmpireEntity& entity,
                                                  std::span<const Shared::MutationElement> elements) const {
    auto requests = entity.imposedMutations().List;
    for (const auto& element : elements) {
        const auto found = std::find(requests->begin(), requests->end(), element);
        // One element takes out one request: of two equal requests, the second stays unless the
        // element is given twice.
        if (found != requests->end()) requests->erase(found);
    }
    entity.ReplaceImposedMutations(requests);
}

std::shared_ptr<IMutation> MutationProcessor::GetMutation(const MutationEffect& effect, const MutationId& id,
                                                          std::int32_t level) const {
    return std::make_shared<MutationBuffAura>(_buffFactory.Create(effect), id, level);
}

} // namespace Ecs::Umpire
