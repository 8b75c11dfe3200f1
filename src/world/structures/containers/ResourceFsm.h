#pragma once

// The resource state machine: one shared state object per animation family reacts to the clip
// events gathered on a structure (hit and break bursts with their action sounds) and carries the
// structure from one family to the next. Everything per structure lives in its components.

#include "creatures/sound/ActionSounds.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/signals/StructureAnimation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Shared {
class SoundContextProvider;
}
namespace Ecs::Structures {

// What a state answers when asked whether its structure is still busy.
enum class EResourceAnimationState : std::int32_t {
    None = 0,
    Active = 1,
    Done = 2,
};

class IResourceState {
public:
    virtual ~IResourceState() = default;
    virtual EStructureAnimationType Type() const = 0;
    virtual void ProcessEvent(StructureEntity& structure, std::string_view key) = 0;
    virtual void Enter(StructureEntity& structure) = 0;
    virtual void Exit(StructureEntity& structure) = 0;
    virtual EResourceAnimationState Refresh(StructureEntity& structure) = 0;
};

using ResourceStateInterfaces = Platform::Di::Interfaces<IResourceState>;

// What ResourceState keeps.
struct ResourceStateNeeds {
    const Sound::IActionSounds& _sounds;
    ::Shared::SoundContextProvider& _sound;
};

// A stone vein's state; the other families differ only in their type.
class ResourceState : private Platform::Di::Keeps<ResourceStateNeeds>, public IResourceState {
public:
    using Injection = ResourceStateInterfaces;
    explicit ResourceState(const ResourceStateNeeds& needs) : Keeps(needs) {}

    EStructureAnimationType Type() const override { return EStructureAnimationType::StoneVein; }
    // "Gather.Hit" while worked on, "Destroy" once the work succeeded; the clip's other known keys
    // are quiet, and anything else is logged.
    void ProcessEvent(StructureEntity& structure, std::string_view key) override;
    void Enter(StructureEntity& structure) override;
    void Exit(StructureEntity& structure) override;
    // Active while the signal is fully on or a state has been entered and not left.
    EResourceAnimationState Refresh(StructureEntity& structure) override;

private:
    void PlaySound(StructureEntity& structure, Sound::EActionSoundName name);
};

class TreeState final : public ResourceState {
public:
    using ResourceState::ResourceState;
    EStructureAnimationType Type() const override { return EStructureAnimationType::Tree; }
};

class BerriesState final : public ResourceState {
public:
    using ResourceState::ResourceState;
    EStructureAnimationType Type() const override { return EStructureAnimationType::Berries; }
};

class BarricadeState final : public ResourceState {
public:
    using ResourceState::ResourceState;
    EStructureAnimationType Type() const override { return EStructureAnimationType::Barricade; }
};

class DoorState final : public ResourceState {
public:
    using ResourceState::ResourceState;
    EStructureAnimationType Type() const override { return EStructureAnimationType::Door; }
};

class StashState final : public ResourceState {
public:
    using ResourceState::ResourceState;
    EStructureAnimationType Type() const override { return EStructureAnimationType::Stash; }
};

// What ResourceFsm keeps.
struct ResourceFsmNeeds {
    std::vector<IResourceState*> _states;
};

class ResourceFsm final : private Platform::Di::Keeps<ResourceFsmNeeds>, public IResourceFsm {
public:
    using Injection = Platform::Di::Interfaces<IResourceFsm>;
    static constexpr std::size_t TypeCount = 7;

    // A later state of one type replaces an earlier one.
    explicit ResourceFsm(const ResourceFsmNeeds& needs);

    // Every gathered key in order, then the list is emptied in place.
    void Process(StructureEntity& structure) override;
    // With no family yet the next one applies at once; otherwise the present one is left and the
    // next waits until it is done.
    void SetState(StructureEntity& structure, EStructureAnimationType next) override;
    void Refresh(StructureEntity& structure) override;

    // The bound state of a family, or none.
    IResourceState* Find(EStructureAnimationType type) const;

private:
    void Apply(StructureEntity& structure, EStructureAnimationType state);
    // The structure's present state; a family without one is logged once per structure.
    IResourceState* Current(StructureEntity& structure);

    std::array<IResourceState*, TypeCount> _byType{};
    std::vector<std::string> _reported;
};

// What StructureResourceFsmSystem keeps.
struct StructureResourceFsmSystemNeeds {
    StructureContext& _context;
    IResourceFsm& _fsm;
};

// Every frame, each structure with an animation family is refreshed.
class StructureResourceFsmSystem final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<StructureResourceFsmSystemNeeds> {
public:
    explicit StructureResourceFsmSystem(const StructureResourceFsmSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _structures;
    std::vector<StructureEntity*> _buffer;
};

} // namespace Ecs::Structures
