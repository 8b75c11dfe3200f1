/*
 * Moves structures between animation families and answers the clip events gathered on them.
 * SetState enters a first family at once; a later one is only noted as Next, and the system's
 * Refresh applies it when the present state answers Done. The state objects are shared by all
 * structures, so what they need to know of one is read from its components, such as the family
 * pair, the signal and the change flag that Enter raises and Exit lowers.
 */
#include "world/structures/containers/ResourceFsm.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "services/logging/D.h"
#include "world/structures/containers/ResourceBehaviours.h"

#include <algorithm>
#include <string>

namespace Ecs::Structures {

namespace {

// The clip events a resource's clips carry that ask nothing of it.
constexpr std::string_view QuietKeys[] = {"Destroy.End", "Gather.Begin",  "Idle",      "Idle.End",
                                          "Gather.End",  "Destroy.Begin", "Idle.Begin"};

bool HasState(const StructureEntity& structure, EStructureState state) {
    return structure.hasStructureState() && structure.structureState().State == state;
}

// The component is cast across to the interface at run time; a missing behaviour, or one that is
// no gatherable view, gives null and the caller skips the burst.
IGatherableResourceBehaviour* Gatherable(StructureEntity& structure) {
    if (!structure.hasBehaviour()) return nullptr;
    return dynamic_cast<IGatherableResourceBehaviour*>(structure.behaviour().Component.Get());
}

} // namespace

void ResourceState::ProcessEvent(StructureEntity& structure, std::string_view key) {
    if (key == "Gather.Hit") {
        // A hit event that arrives when the structure is no longer in PickUp makes neither burst
        // nor sound.
        if (!HasState(structure, EStructureState::PickUp)) return;
        if (IGatherableResourceBehaviour* behaviour = Gatherable(structure)) behaviour->GatherHit();
        PlaySound(structure, Sound::EActionSoundName::GatherHit);
        return;
    }
    if (key == "Destroy") {
        if (!HasState(structure, EStructureState::PickUpEnd)) return;
        if (IGatherableResourceBehaviour* behaviour = Gatherable(structure)) behaviour->Used();
        PlaySound(structure, Sound::EActionSoundName::Destroy);
        return;
    }
    if (std::find(std::begin(QuietKeys), std::end(QuietKeys), key) != std::end(QuietKeys)) return;
    D::Error("[WrongReceiver.Resource]", std::string(key));
}

void ResourceState::PlaySound(StructureEntity& structure, Sound::EActionSoundName name) {
    if (!structure.hasActionSoundType()) return;
    const Sound::EActionSoundType type = structure.actionSoundType().Type;
    const Sound::ActionSounds::Entry* entry = nullptr;
    // TryGet comes first so that entry is not read when the sound type is unknown.
    if (!_sounds.TryGet(type, entry) || !entry->Has(name)) return;
    // A structure without a position sounds from the origin.
    const Platform::Vector3 position = structure.hasPosition() ? structure.position().Vector : Platform::Vector3{};
    Sound::SoundContextExtensions::Play(_sound.Context(), entry->Get(name), Sound::ESoundType::Sound, position, 0.0f);
}

void ResourceState::Enter(StructureEntity& structure) { structure.isChangeAnimationState(true); }

void ResourceState::Exit(StructureEntity& structure) { structure.isChangeAnimationState(false); }

EResourceAnimationState ResourceState::Refresh(StructureEntity& structure) {
    // Done needs both a signal that is missing or not active and a lowered change flag, so a state
    // that was left still holds while the signal is on.
    const bool fullyOn = structure.hasSignal() && structure.signal().IsActive();
    return fullyOn || structure.isChangeAnimationState() ? EResourceAnimationState::Active
                                                         : EResourceAnimationState::Done;
}

ResourceFsm::ResourceFsm(const ResourceFsmNeeds& needs) : Keeps(needs) {
    for (IResourceState* state : _states) {
        // A negative type turns into a huge unsigned index, so this one comparison drops values on
        // either side of 0 to 6.
        const auto index = static_cast<std::size_t>(state->Type());
        if (index < _byType.size()) _byType[index] = state;
    }
}

IResourceState* ResourceFsm::Find(EStructureAnimationType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _byType.size() ? _byType[index] : nullptr;
}

IResourceState* ResourceFsm::Current(StructureEntity& structure) {
    if (!structure.hasAnimationStructureState()) return nullptr;
    const EStructureAnimationType type = structure.animationStructureState().Current;
    if (IResourceState* state = Find(type)) return state;
    const std::string name = structure.hasName() ? structure.name().Value : std::string("(unnamed)");
    // Refresh comes here every frame, so the name is remembered to keep the log to one line.
    // Nameless structures share the entry "(unnamed)", and only the first of them is logged.
    if (std::find(_reported.begin(), _reported.end(), name) == _reported.end()) {
        _reported.push_back(name);
        D::Error("[ResourceFsm]", name, "has no state for its animation family",
                 std::to_string(static_cast<std::int32_t>(type)));
    }
    return nullptr;
}

void ResourceFsm::Process(StructureEntity& structure) {
    IResourceState* state = Current(structure);
    if (state == nullptr || !structure.hasAnimationExecuteEvent()) return;
    // A key may make its behaviour gather new events; they wait for the next frame's list.
    const std::vector<std::string> keys = structure.animationExecuteEvent().List;
    for (const std::string& key : keys) state->ProcessEvent(structure, key);
    if (structure.hasAnimationExecuteEvent()) structure.animationExecuteEvent().List.clear();
}

void ResourceFsm::SetState(StructureEntity& structure, EStructureAnimationType next) {
    if (!structure.hasAnimationStructureState() ||
        structure.animationStructureState().Current == EStructureAnimationType::None) {
        Apply(structure, next);
        return;
    }
    const EStructureAnimationType current = structure.animationStructureState().Current;
    // Exit lowers the change flag, which lets Refresh answer Done. From Tree to Door the pair is
    // (Tree, Door) until then and (Door, None) after; another call before that replaces the
    // waiting Door.
    if (IResourceState* state = Current(structure)) state->Exit(structure);
    structure.ReplaceAnimationStructureState(current, next);
}

void ResourceFsm::Apply(StructureEntity& structure, EStructureAnimationType state) {
    // The component is replaced first because Current reads it: Enter must go to the new family's
    // state.
    structure.ReplaceAnimationStructureState(state, EStructureAnimationType::None);
    if (IResourceState* entered = Current(structure)) entered->Enter(structure);
}

void ResourceFsm::Refresh(StructureEntity& structure) {
    IResourceState* state = Current(structure);
    if (state == nullptr) return;
    switch (state->Refresh(structure)) {
    case EResourceAnimationState::None:
    case EResourceAnimationState::Active:
        return;
    case EResourceAnimationState::Done: {
        const EStructureAnimationType next = structure.animationStructureState().Next;
        // With nothing waiting, a finished structure stays in its family.
        if (next != EStructureAnimationType::None) Apply(structure, next);
        return;
    }
    }
    // Reached only by a value outside the enum, as every named answer returns above.
    throw Platform::ArgumentOutOfRangeException("state", "an answer no resource state gives");
}

StructureResourceFsmSystem::StructureResourceFsmSystem(const StructureResourceFsmSystemNeeds& needs)
    : Keeps(needs), _structures(needs._context.GetGroup(
                        Platform::Ecs::Matcher().AllOf({StructureComponentsLookup::AnimationStructureState}))) {
    _buffer.reserve(10);
}

void StructureResourceFsmSystem::Execute() {
    for (StructureEntity* structure : _structures.GetEntities(_buffer)) {
        // The group matches the component's presence, not its value, and linking adds it to
        // resources whose type is None as well.
        if (structure->animationStructureState().Current == EStructureAnimationType::None) continue;
        _fsm.Refresh(*structure);
    }
    _buffer.clear();
}

} // namespace Ecs::Structures
