/*
 * Moves queued aura modifications into and out of each character's aura list, refreshes the listed
 * auras and plays a sound for additions still queued. The modification system applies additions in
 * Execute and removals in Cleanup with the same two steps: a walk runs the handlers and notes the
 * finished indices in _handled, then Commit deletes those entries and replaces the components. The
 * systems meet only in the entity's components: the refresh system reads the list, the sound
 * system reads the queue, and neither changes them itself.
 */
#include "character/auras/AuraSystems.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <algorithm>
#include <memory>

namespace Ecs::Umpire {

namespace {

// Starting room for the buffers, not a limit: they grow when more entities or modifications turn
// up.
constexpr std::size_t ProcessingCapacity = 4;
const std::string PenaltySound = "Penalty";

// Every character entity has the queue, the list and both sheets.
const Platform::Ecs::Matcher& QueueMatcher() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({UmpireComponentsLookup::AuraModifications, UmpireComponentsLookup::Auras,
                    UmpireComponentsLookup::BaseCharacter, UmpireComponentsLookup::Character})
            .WithComponentNames(&UmpireComponentsLookup::componentNames());
    return matcher;
}

// Asks for less than QueueMatcher: an entity without a modification queue still has its listed
// auras refreshed.
const Platform::Ecs::Matcher& ActiveMatcher() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({UmpireComponentsLookup::Auras, UmpireComponentsLookup::BaseCharacter})
            .WithComponentNames(&UmpireComponentsLookup::componentNames());
    return matcher;
}

} // namespace

AuraModificationSystem::AuraModificationSystem(const AuraModificationSystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(QueueMatcher())) {
    _entities.reserve(ProcessingCapacity);
    _handled.reserve(ProcessingCapacity);
}

void AuraModificationSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) AddPass(*entity);
    // Drops the entity pointers but keeps the storage for the next pass.
    _entities.clear();
}

void AuraModificationSystem::Cleanup() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) RemovePass(*entity);
    _entities.clear();
}

void AuraModificationSystem::AddPass(UmpireEntity& entity) {
    // Held, so that a handler replacing the components cannot take them away mid-walk; the count is
    // taken first, so what a handler queues waits for the next pass.
    const auto queue = entity.auraModifications().List;
    const auto auras = entity.auras().List;
    const std::size_t count = queue->size();
    // An index stays usable when a handler grows the queue; an iterator would not.
    for (std::size_t i = 0; i < count; ++i) {
        if ((*queue)[i].Kind != EModification::Add) continue;
        // A copy: the handler may grow the queue, which moves its elements.
        const AuraModification modification = (*queue)[i];
        // Listed before OnAdd runs, so the handler already finds its aura in the list. Nothing
        // looks for duplicates: an object queued twice is listed twice. A null value is listed
        // too, without a call.
        auras->push_back(modification.Value);
        _handled.push_back(i);
        if (modification.Value) modification.Value->OnAdd(modification.Applicator, entity);
    }
    Commit(entity);
}

void AuraModificationSystem::RemovePass(UmpireEntity& entity) {
    const auto queue = entity.auraModifications().List;
    const auto auras = entity.auras().List;
    const std::size_t count = queue->size();
    for (std::size_t i = 0; i < count; ++i) {
        if ((*queue)[i].Kind != EModification::Remove) continue;
        const std::shared_ptr<IAura> aura = (*queue)[i].Value;
        _handled.push_back(i);
        // Runs while the aura is still listed, and also when the list never held it.
        if (aura) aura->OnRemove(entity);
        // Searched only after the handler, so a change it makes to the list cannot leave this
        // iterator stale. Pointers are compared, so another aura with the same id does not match.
        const auto active = std::find(auras->begin(), auras->end(), aura);
        if (active != auras->end()) auras->erase(active);
    }
    Commit(entity);
}

void AuraModificationSystem::Commit(UmpireEntity& entity) {
    // With nothing handled no component is replaced, so a quiet frame does not wake the watchers.
    if (_handled.empty()) return;
    auto queue = entity.auraModifications().List;
    // The handled indices were noted in rising order.
    std::size_t kept = 0;
    std::size_t next = 0;
    // Closes the gaps in one sweep: with entries 0 and 2 of [Add, Remove, Add] handled, the Remove
    // moves to slot 0, kept ends at 1 and the tail is erased. The bound is the present size, not
    // the count the walk took, so entries a handler appended are kept.
    for (std::size_t i = 0; i < queue->size(); ++i) {
        if (next < _handled.size() && _handled[next] == i) {
            ++next;
            continue;
        }
        if (kept != i) (*queue)[kept] = std::move((*queue)[i]);
        ++kept;
    }
    queue->erase(queue->begin() + static_cast<std::ptrdiff_t>(kept), queue->end());
    // Shared by all entities of a pass: indices left here would delete entries of the next
    // entity's queue.
    _handled.clear();
    // The same objects, replaced so that the rules and the interface watching them run.
    auto auras = entity.auras().List;
    auto effective = entity.character().Reference;
    entity.ReplaceAuraModifications(queue);
    entity.ReplaceAuras(auras);
    entity.ReplaceCharacter(effective);
}

AuraRefreshSystem::AuraRefreshSystem(UmpireContext& umpire) : _group(umpire.GetGroup(ActiveMatcher())) {
    _entities.reserve(ProcessingCapacity);
}

void AuraRefreshSystem::Execute() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) {
        const auto auras = entity->auras().List;
        if (!auras) continue;
        // Only the queue changes the list; the count guards against a refresh that breaks the rule.
        const std::size_t count = auras->size();
        for (std::size_t i = 0; i < count && i < auras->size(); ++i) {
            // The copied pointer keeps the aura alive through its own refresh, even if the list
            // lets go of it.
            const std::shared_ptr<IAura> aura = (*auras)[i];
            // The returned bool is not read: an aura leaves the list through a queued removal, not
            // by returning false.
            if (aura) aura->OnRefresh(*entity);
        }
    }
    _entities.clear();
}

AuraModificationSoundSystem::AuraModificationSoundSystem(const AuraModificationSoundSystemNeeds& needs,
                                                         ::Shared::SoundContextProvider& sound)
    : Keeps(needs), _sound(sound.Context()), _group(needs._umpire.GetGroup(QueueMatcher())) {
    _entities.reserve(ProcessingCapacity);
}

void AuraModificationSoundSystem::Cleanup() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) {
        if (!entity->isPlayer()) continue;
        for (const AuraModification& modification : *entity->auraModifications().List) {
            // An addition found here has not been through AddPass, so its sound comes before its
            // OnAdd.
            if (modification.Kind == EModification::Add)
                ::Ecs::Sound::SoundContextExtensions::Play(_sound, PenaltySound, ::Ecs::Sound::ESoundType::Sound, 0);
        }
    }
    _entities.clear();
}

} // namespace Ecs::Umpire
