/*
 * Carries an aura from its start to its destruction, with the entity's components as the only
 * state the systems share. AuraAddedSystem turns Added into Running, AuraIncrementLifetimeSystem
 * adds up its age, and AuraUpdateSystem asks its kind whether it is over. An aura that is over
 * becomes Removed and is flagged Destroyed, but the entity lives on until AuraDestroyedSystem
 * cleans up.
 */
#include "combat/auras/AuraSystems.h"

#include "combat/auras/AuraPooledList.h"
#include "ecs/Aura/AuraMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

namespace Ecs::Auras {

namespace {

// Null both when the component is absent and when its reference is empty, so callers need one
// test.
IAuraImplementation* ImplementationOf(const AuraEntity& aura) {
    return aura.hasAuraImplementation() ? aura.auraImplementation().Reference : nullptr;
}

} // namespace

AuraUpdateSystem::AuraUpdateSystem(const AuraUpdateSystemNeeds& needs) : Keeps(needs) {}

void AuraUpdateSystem::Execute() {
    AuraPooledList::Scope ended(AuraPooledList::Spawn());
    for (AuraEntity* aura : GetEntitiesWithAuraState(_context, EAuraState::Running)) {
        IAuraImplementation* implementation = ImplementationOf(*aura);
        // Only a hand-made aura can run without a kind; it ends like one that is over.
        const EAuraState next = implementation != nullptr ? implementation->OnRefresh(*aura) : EAuraState::Removed;
        if (next == EAuraState::Running) continue;
        // A kind may answer only Running or Removed. The throw comes before the second loop, so no
        // aura has been ended in this call yet.
        if (next != EAuraState::Removed) throw Platform::Exception("[AuraUpdateSystem.WTF]");
        ended.List().push_back(aura);
    }
    for (AuraEntity* aura : ended.List()) {
        aura->ReplaceAuraState(EAuraState::Removed);
        // The kind sees the aura already marked Removed, with its components still there to read,
        // such as the buff to take off.
        if (IAuraImplementation* implementation = ImplementationOf(*aura)) implementation->OnRemove(*aura);
        aura->isDestroyed(true);
    }
}

AuraAddedSystem::AuraAddedSystem(const AuraAddedSystemNeeds& needs, AuraContext& context)
    : AReactiveSystem(context.CreateCollector(AuraMatcher::AuraState())), Keeps(needs) {}

bool AuraAddedSystem::Filter(AuraEntity* entity) {
    return entity->hasAuraState() && entity->auraState().Value == EAuraState::Added;
}

void AuraAddedSystem::React(std::vector<AuraEntity*>& entities) {
    for (AuraEntity* aura : entities) {
        IAuraImplementation* implementation = _database.Find(aura->aura().Id);
        if (implementation == nullptr) {
            D::Error("[AuraAddedSystem]", "The aura", aura->aura().Id, "has no implementation and ends at once");
            aura->ReplaceAuraState(EAuraState::Removed);
            // OnRemove is not called here, since OnAdd never ran and there is nothing to undo.
            aura->isDestroyed(true);
            continue;
        }
        if (aura->isUnique()) D::Log("[AuraAddedSystem]", "IsUnique not implemented!");
        // Attached before the state becomes Running, because AuraUpdateSystem ends a running aura
        // that has no implementation.
        aura->AddAuraImplementation(implementation);
        // The filter keeps this replacement from starting the aura a second time.
        aura->ReplaceAuraState(EAuraState::Running);
        implementation->OnAdd(*aura);
    }
}

AuraIncrementLifetimeSystem::AuraIncrementLifetimeSystem(const AuraIncrementLifetimeSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(Platform::Ecs::Matcher()
                                                       .AllOf({AuraComponentsLookup::Lifetime})
                                                       .NoneOf({AuraComponentsLookup::Destroyed})
                                                       .WithComponentNames(&AuraComponentsLookup::componentNames()))) {}

void AuraIncrementLifetimeSystem::Execute() {
    const float delta = _time.DeltaTime();
    // Replacing the lifetime leaves the group's membership as it is, so the group can be walked
    // directly.
    for (AuraEntity* aura : _group) aura->ReplaceLifetime(aura->lifetime().Time + delta);
}

AuraDestroyedSystem::AuraDestroyedSystem(const AuraDestroyedSystemNeeds& needs)
    : Keeps(needs), _group(needs._context.GetGroup(AuraMatcher::Destroyed())) {}

void AuraDestroyedSystem::Cleanup() {
    AuraPooledList::Scope destroyed(AuraPooledList::Spawn());
    // The walk needs a copy: clearing the flag below takes the aura out of the group.
    _group.GetEntities(destroyed.List());
    for (AuraEntity* aura : destroyed.List()) {
        if (aura->hasAuraImplementation()) aura->auraImplementation().Reference = nullptr;
        if (aura->hasIcon()) aura->icon().Sprite.reset();
        aura->isDestroyed(false);
        aura->Destroy();
    }
}

} // namespace Ecs::Auras
