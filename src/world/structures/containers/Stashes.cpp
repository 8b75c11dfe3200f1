/*
 * Links stash objects to their structure entities and keeps a stash's blocked state in step with
 * its container. Link copies the authored fields into components; the stash id added there wakes
 * StashInitializeSystem, which fills in the slots and icon from the table. Two more systems watch
 * the two conditions of being used up, the container's Empty flag and the stash's unlocked flag,
 * and both call DeriveExhausted, so the outcome does not depend on which changes last. Signals and
 * structure states are passed on to the resource animation until Unlink lets the entity go.
 */
#include "world/structures/containers/Stashes.h"

#include "economy/offers/keys/Stash/StashDatabaseAsset.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <memory>

namespace Ecs::Structures {

namespace {

// Used up: unlocked and nothing left in its container. Blocked and the Used bit follow.
void DeriveExhausted(StructureEntity& stash, const StorekeeperEntity& container) {
    // Computed afresh from both flags, so it can also be undone: unlocked and empty gives blocked,
    // while a refilled container or a new lock clears both marks.
    const bool exhausted = stash.isStashUnlocked() && container.isEmpty();
    stash.isBlocked(exhausted);
    StructureContextExtension::SetOperate(stash, exhausted, EStructureOperate::Used);
}

} // namespace

void AStashBehaviour::Awake() {
    // The listener sits on the player's own object, which need not be this one; without a player
    // none is made and linking skips it.
    if (Platform::Anim::AnimationPlayer* player = _animationPlayer.Get()) {
        auto& listener = player->Owner().AddBehaviour<StructureAnimationListenerBehaviour>();
        _animationListener = player->Owner().GetBehaviourRefTo<StructureAnimationListenerBehaviour>(listener);
    }
}

void AStashBehaviour::LinkActionPlacement(StructureEntity& entity) {
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
    if (_hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    if (_hasPointOfInterest) {
        // Taken from the owner's pose at link time: an unrotated owner at (10, 0, 5) with the
        // default point (0, 1, 0) gives (10, 1, 5). Nothing here recomputes it if the owner moves
        // later.
        entity.AddPointOfInterest(TransformPoint(LocalToWorld(Platform::Engine::PoseOf(Owner())), _pointOfInterest));
    }
}

void AStashBehaviour::LinkAnimationListener(StructureEntity& entity) {
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Link(entity);
}

void AStashBehaviour::LinkAnimationState(StructureEntity& entity) {
    entity.AddAnimationStructureState(_resourceAnimationType, EStructureAnimationType::None);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
}

void AStashBehaviour::Save(Saves::LocationSave& save) {
    // The records are keyed by name, so a stash without one is neither saved nor restored.
    if (_entity == nullptr || !_entity->hasName()) return;
    PersistentExtensions::SaveStructure(*_entity, save);
    save.Stashes.Set(_entity->name().Value, Saves::StashSave(*_entity));
}

void AStashBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr || !_entity->hasName()) return;
    PersistentExtensions::LoadStructure(*_entity, save);
    if (const Saves::StashSave* record = save.GetStash(_entity->name().Value)) record->Restore(*_entity);
}

void AStashBehaviour::OnSignal(double value, bool) {
    if (ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get()) {
        animation->SetSignal(static_cast<float>(value));
    }
}

bool AStashBehaviour::SubscribeToEnd(std::function<void()> callback) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    // With no animation the callback is dropped and the result is false, so the caller must not
    // wait for it to run.
    return animation != nullptr && animation->Subscribe(std::move(callback));
}

void AStashBehaviour::OnStructureStateChanged(StructureEntity& entity) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    if (animation == nullptr || !entity.hasStructureState()) return;
    animation->SetStateAnimation(entity.structureState().State);
}

void AStashBehaviour::Unlink() {
    // The listener is removed only while the entity is enabled and the component still points
    // here, so another listener that has taken its place stays. This must happen before _entity is
    // cleared.
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasOnStructureStateChangedListener() &&
        _entity->onStructureStateChangedListener().Reference == this) {
        _entity->RemoveOnStructureStateChangedListener();
    }
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Unlink();
    _entity = nullptr;
    UnlinkChildren(_children);
}

void StashSlotsBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddRadarIcon(_radarIcon);
    entity.AddStash(_stashId);
    // Asks for a Stash container with three cells; StashBehaviour::Link makes no such request.
    entity.AddCreateContainer(Storekeeper::EContainerType::Stash, 3);
    entity.AddActionId(_actionId);
    entity.ReplaceRadius(_radius);
    entity.AddPointOfView(_pointOfView);
    entity.AddOffset(_position);
    entity.AddSignal(0.0);
    entity.AddOperate(EStructureOperate::None);
    entity.isPersistent(true);
    LinkActionPlacement(entity);
    entity.isVisibleActionIcon(true);
    LinkAnimationListener(entity);
    entity.AddStructureState(EStructureState::Idle);
    LinkAnimationState(entity);
    // Registered only when there is an animation to drive, as OnStructureStateChanged does nothing
    // without one.
    if (_resourceAnimationBehaviour.Get() != nullptr) entity.ReplaceOnStructureStateChangedListener(this);
}

void StashBehaviour::Link(StructureEntity& entity) {
    // Unlike the slots kind, this adds no structure state, so a state is forwarded to the
    // animation only once something else has given the entity one.
    _entity = &entity;
    entity.AddStash(_stashId);
    entity.AddActionId(_actionId);
    entity.ReplaceRadius(_radius);
    entity.AddPointOfView(_pointOfView);
    entity.AddOffset(_position);
    entity.AddSignal(0.0);
    entity.AddRadarIcon(_radarIcon);
    entity.AddOperate(EStructureOperate::None);
    entity.isPersistent(true);
    LinkActionPlacement(entity);
    LinkAnimationListener(entity);
    LinkAnimationState(entity);
    entity.isVisibleActionIcon(true);
    if (_resourceAnimationBehaviour.Get() != nullptr) entity.ReplaceOnStructureStateChangedListener(this);
}

StashInitializeSystem::StashInitializeSystem(const StashInitializeSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Stash())), Keeps(needs) {}

bool StashInitializeSystem::Filter(StructureEntity* entity) { return entity->hasStash(); }

void StashInitializeSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        const ::Stash::StashEntry& entry = _stashes.Find(entity->stash().Id);
        auto slots = std::make_shared<std::vector<Lootbox::LootBoxId>>();
        slots->reserve(entry.Slots.size());
        for (const ::Stash::StashSlot& slot : entry.Slots) slots->push_back(slot.Id);
        entity->ReplaceLootBoxSlots(std::move(slots));
        entity->ReplaceIconId(entry.Icon);
    }
}

// Empty is watched both ways, because refilling must lift the block just as emptying sets it.
StashBlockedByContainerSystem::StashBlockedByContainerSystem(const StashBlockedByContainerSystemNeeds& needs,
                                                             StorekeeperContext& storekeeper)
    : AReactiveSystem(
          storekeeper.CreateCollector(StorekeeperMatcher::Empty(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool StashBlockedByContainerSystem::Filter(StorekeeperEntity* entity) { return entity->hasOwner(); }

void StashBlockedByContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        StructureEntity* owner = GetEntityWithId(_structures, container->owner().Id);
        // The owner may be gone by now or may not be a stash; in either case there is no used-up
        // mark to derive.
        if (owner == nullptr || !owner->hasStash()) continue;
        DeriveExhausted(*owner, *container);
    }
}

StashBlockedByFlagSystem::StashBlockedByFlagSystem(const StashBlockedByFlagSystemNeeds& needs,
                                                   StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::StashUnlocked(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// A stash with no container cannot be judged empty, so it is dropped here;
// StashBlockedByContainerSystem derives its state when a container it owns changes its Empty flag.
bool StashBlockedByFlagSystem::Filter(StructureEntity* entity) { return entity->hasContainer() && entity->hasStash(); }

void StashBlockedByFlagSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* stash : entities) {
        if (StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, stash->container().Id)) {
            DeriveExhausted(*stash, *container);
        }
    }
}

} // namespace Ecs::Structures
