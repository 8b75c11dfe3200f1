/*
 * Carries a requested level through to the held levels in three stages. MutationSystem compares
 * the requests with the held levels and queues changes through MutationProcessor;
 * MutationModificationSystem applies the queue to the active objects and drops the requests it has
 * met; UpdateCurrentMutationsSystem then derives the held levels that the first stage reads. The
 * stages share nothing but the entity's component lists, which are edited in place and set again
 * to wake the reactive systems.
 */
#include "character/rules/mutations/MutationSystems.h"

#include "character/rules/mutations/MutationProcessor.h"
#include "character/rules/mutations/MutationTables.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

#include <algorithm>
#include <utility>

namespace Ecs::Umpire {

namespace {

// A starting size for the reused buffers, not a limit; they grow when more is needed.
constexpr std::size_t ProcessingCapacity = 4;

// Without the held-mutations component the level is 0, so a request for level 0 then counts as
// already met.
std::int32_t HeldLevel(const UmpireEntity& entity, const MutationId& id, bool& held) {
    if (!entity.hasCurrentMutations()) {
        held = false;
        return 0;
    }
    const auto [found, level] = entity.currentMutations().TryGetLevel(id);
    held = found;
    return level;
}

} // namespace

MutationSystem::MutationSystem(const MutationSystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(
                        Platform::Ecs::Matcher()
                            .AllOf({UmpireComponentsLookup::Character, UmpireComponentsLookup::ImposedMutations})
                            .WithComponentNames(&UmpireComponentsLookup::componentNames()))) {
    _entities.reserve(ProcessingCapacity);
    _done.reserve(ProcessingCapacity);
    _created.reserve(ProcessingCapacity);
    _changed.reserve(ProcessingCapacity);
}

void MutationSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) Process(*entity);
    _entities.clear();
}

void MutationSystem::Process(UmpireEntity& entity) {
    const auto requests = entity.imposedMutations().List;
    if (!requests || requests->empty()) return;
    // Held, and each request copied, while the processor sets the other lists again.
    for (std::size_t i = 0; i < requests->size(); ++i) {
        const Shared::MutationElement request = (*requests)[i];
        // Say level 1 is held and levels 2 and 3 are requested in one pass. The first request
        // queues the removal of 1 and the addition of 2 and notes the name here; the second is
        // passed over and stays in the list.
        if (std::find(_changed.begin(), _changed.end(), request.Name) != _changed.end()) continue;
        bool held = false;
        const std::int32_t level = HeldLevel(entity, request.Name, held);
        if (level == request.Level) {
            _done.push_back(request);
            continue;
        }
        if (held) {
            // Must come before the table lookup: a request for a level the row lacks still takes
            // the held level away.
            _processor.Remove(entity, request.Name);
            _changed.push_back(request.Name);
        }
        const MutationsEntry* row = _mutations.Get(request.Name);
        const MutationEntry* entry = row ? row->GetEntry(request.Level) : nullptr;
        if (!entry) {
            // An unknown id (the table logged it) or a missing level: the held level is gone, nothing comes.
            _done.push_back(request);
            continue;
        }
        for (const MutationEffect& effect : entry->Effects)
            _created.push_back(_processor.GetMutation(effect, request.Name, request.Level));
        _processor.Add(entity, _created);
        // Emptied per request, or the next request would queue these objects a second time.
        _created.clear();
        // A held mutation was noted above when its removal was queued, so each name goes in once.
        if (!held) _changed.push_back(request.Name);
    }
    // Left until the loop is over, since erasing from the shared list inside it would shift the
    // indices still to be visited.
    if (!_done.empty()) _processor.RemoveFromImposedMutation(entity, _done);
    _done.clear();
    _changed.clear();
}

// The group takes entities with either component, so membership does not promise the lists; both
// passes check for them before reading.
MutationModificationSystem::MutationModificationSystem(const MutationModificationSystemNeeds& needs)
    : Keeps(needs),
      _group(needs._umpire.GetGroup(
          Platform::Ecs::Matcher()
              .AnyOf({UmpireComponentsLookup::MutationModifications, UmpireComponentsLookup::BaseCharacter})
              .WithComponentNames(&UmpireComponentsLookup::componentNames()))) {
    _entities.reserve(ProcessingCapacity);
    _collected.reserve(ProcessingCapacity);
}

void MutationModificationSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) AddPass(*entity);
    _entities.clear();
}

void MutationModificationSystem::Cleanup() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) RemovePass(*entity);
    _entities.clear();
}

void MutationModificationSystem::AddPass(UmpireEntity& entity) {
    if (!entity.hasMutationModifications() || !entity.hasMutations()) return;
    const auto queue = entity.mutationModifications().List;
    const auto active = entity.mutations().List;
    // Walks by index and reads the size anew each turn, so the loop stays valid if an object's Add
    // puts more entries on this queue.
    for (std::size_t i = 0; i < queue->size(); ++i) {
        if ((*queue)[i].Kind != EModification::Add) continue;
        const auto mutation = (*queue)[i].Value;
        active->push_back(mutation);
        if (mutation) mutation->Add((*queue)[i].Applicator, entity);
        // Only the position is noted; the entry stays in place until Collect, so the positions
        // gathered earlier remain right.
        _collected.push_back(i);
    }
    Collect(entity);
}

void MutationModificationSystem::RemovePass(UmpireEntity& entity) {
    if (!entity.hasMutationModifications() || !entity.hasMutations()) return;
    const auto queue = entity.mutationModifications().List;
    const auto active = entity.mutations().List;
    for (std::size_t i = 0; i < queue->size(); ++i) {
        if ((*queue)[i].Kind != EModification::Remove) continue;
        const auto mutation = (*queue)[i].Value;
        if (mutation) {
            // Matches on level as well as name, because during an upgrade the new level's objects
            // are already active under the same name and must stay. One match is erased per queued
            // removal, so a level with three objects needs three.
            const auto found = std::find_if(active->begin(), active->end(), [&](const auto& object) {
                return object && object->Name() == mutation->Name() && object->Level() == mutation->Level();
            });
            if (found != active->end()) active->erase(found);
            // Called on the queued object itself, whether or not a match was in the active list,
            // so it is its own buff that is taken off.
            mutation->Remove(entity);
        }
        _collected.push_back(i);
    }
    Collect(entity);
}

// Finishes a pass: drops met requests, closes the gaps in the queue and sets the components again.
// With nothing collected it returns first, so an idle frame wakes no watcher.
void MutationModificationSystem::Collect(UmpireEntity& entity) {
    if (_collected.empty()) return;
    const auto queue = entity.mutationModifications().List;
    const auto requests = entity.hasImposedMutations() ? entity.imposedMutations().List : nullptr;
    for (std::size_t index : _collected) {
        const auto& mutation = (*queue)[index].Value;
        // A null object or an entity without requests has no request to drop, but its queue entry
        // is still removed below.
        if (!mutation || !requests) continue;
        const Shared::MutationElement element{mutation->Name(), mutation->Level()};
        const auto found = std::find(requests->begin(), requests->end(), element);
        if (found != requests->end()) requests->erase(found);
    }
    // Moves the entries to keep forward over the handled ones, in order. With four entries and
    // positions 0 and 2 handled, entry 1 moves to 0 and entry 3 to 1; kept ends at 2 and the rest
    // is erased.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue->size(); ++i) {
        if (std::find(_collected.begin(), _collected.end(), i) != _collected.end()) continue;
        if (kept != i) (*queue)[kept] = std::move((*queue)[i]);
        ++kept;
    }
    queue->erase(queue->begin() + static_cast<std::ptrdiff_t>(kept), queue->end());
    _collected.clear();
    // The same objects, set again so that every rule watching them, and the sheet, runs.
    const auto active = entity.mutations().List;
    if (requests) entity.ReplaceImposedMutations(requests);
    entity.ReplaceMutationModifications(queue);
    entity.ReplaceMutations(active);
    if (entity.hasCharacter()) entity.ReplaceCharacter(entity.character().Reference);
}

UpdateCurrentMutationsSystem::UpdateCurrentMutationsSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Mutations())) {}

// Refills the existing list when there is one and sets it even if the content came out the same,
// so watchers run on every pass.
void UpdateCurrentMutationsSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        auto current = entity->hasCurrentMutations() ? entity->currentMutations().List : nullptr;
        if (!current) current = std::make_shared<std::vector<Shared::MutationElement>>();
        current->clear();
        for (const auto& mutation : *entity->mutations().List) {
            if (!mutation) continue;
            const Shared::MutationElement element{mutation->Name(), mutation->Level()};
            // Three objects of level 2 give one element, while levels 1 and 2 active together give
            // two.
            if (std::find(current->begin(), current->end(), element) == current->end()) current->push_back(element);
        }
        entity->ReplaceCurrentMutations(current);
    }
}

} // namespace Ecs::Umpire
