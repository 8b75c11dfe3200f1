#pragma once

// State animations of structures: one clip per structure state (scrubbed by the signal when it is
// progress-driven), the clip events gathered on the structure for the resource state machine, and
// the hand targets a character's inverse kinematics grips while it interacts.

#include "creatures/keys/EIKFists.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/keys/EStructureState.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Render {
class ParticleSystem;
}

namespace Ecs::Structures {

// The resource state machine, which consumes a structure's gathered clip events and moves it to
// its next animation state.
class IResourceFsm {
public:
    virtual ~IResourceFsm() = default;
    virtual void Process(StructureEntity& structure) = 0;
    virtual void SetState(StructureEntity& structure, EStructureAnimationType state) = 0;
    // Moves a structure whose present state is done on to its requested next one.
    virtual void Refresh(StructureEntity& structure) = 0;
};

struct ResourceStateAnimation {
    EStructureState State = EStructureState::None;
    Platform::Anim::AnimationClipPtr Clip;
    // Scrubbed by the signal instead of played.
    bool IsNormalizedTime = false;
};

enum class EAnimationParticleType : std::int32_t {
    GatherHit = 0,
    Used = 1,
};

// Particles that doors, barricades and resources emit with their animations.
struct AnimationParticleSystemParameter {
    EAnimationParticleType Type = EAnimationParticleType::GatherHit;
    Platform::Engine::Ref<Platform::Render::ParticleSystem> ParticleSystem;
    std::int32_t Count = 0;
};

// On the animated object: its clip events ("ExecuteEvent" with a key) are gathered on the linked
// structure, one changed list per frame. It moves nothing: clips carry no root motion here.
class StructureAnimationListenerBehaviour final : public Platform::Engine::ABehaviour,
                                                  public Platform::Anim::IAnimationEventReceiver {
public:
    void Link(StructureEntity& structure) { _structure = &structure; }
    void Unlink() { _structure = nullptr; }
    // Ignored while unlinked.
    void ExecuteEvent(std::string_view key);
    bool OnAnimationEvent(std::string_view functionName, std::string_view parameter) override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _structure{"StructureAnimationListenerBehaviour",
                                                         Platform::Ecs::EOnDestroyed::LetGo};
};

class StructureAnimationPlayerBehaviour final : public AStructureChildBehaviour,
                                                public IOnSignalChangedListener,
                                                public IOnStructureStateChangedListener {
public:
    StructureAnimationPlayerBehaviour(Platform::Engine::Ref<StructureAnimationListenerBehaviour> animationListener,
                                      Platform::Engine::Ref<Platform::Anim::AnimationPlayer> animationPlayer,
                                      EStructureAnimationType type, std::vector<ResourceStateAnimation> stateAnimations)
        : _animationListener(std::move(animationListener)), _animationPlayer(std::move(animationPlayer)), _type(type),
          _stateAnimations(std::move(stateAnimations)) {}

    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override;
    void OnSignalChanged(StructureEntity& entity) override;
    void OnStructureStateChanged(StructureEntity& entity) override;
    // Adds the callback to the playing clip's end, beside earlier ones; false with nothing playing.
    bool Subscribe(std::function<void()> callback);
    void ClearState();

    Platform::Anim::AnimationState* State() const { return _state; }

private:
    Platform::Engine::Ref<StructureAnimationListenerBehaviour> _animationListener;
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    EStructureAnimationType _type;
    std::vector<ResourceStateAnimation> _stateAnimations;
    Platform::Anim::AnimationState* _state = nullptr; // states live as long as their player
    std::optional<std::size_t> _currentStateAnimation;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StructureAnimationPlayerBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// The hand targets and fists an interacting character copies from the structure.
class StructureIkHandsBehaviour final : public AStructureChildBehaviour {
public:
    StructureIkHandsBehaviour(Platform::Engine::Ref<Platform::Engine::SceneObject> leftHandPoint,
                              Platform::Engine::Ref<Platform::Engine::SceneObject> rightHandPoint,
                              Ecs::Games::EIKFists fists)
        : _leftHandPoint(std::move(leftHandPoint)), _rightHandPoint(std::move(rightHandPoint)), _fists(fists) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _leftHandPoint;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _rightHandPoint;
    Ecs::Games::EIKFists _fists;
};

// What StructurePassAnimationExecuteEventToStateSystem keeps.
struct StructurePassAnimationExecuteEventToStateSystemNeeds {
    IResourceFsm& _fsm;
};

// Gathered clip events go to the state machine of structures with a resource animation type.
class StructurePassAnimationExecuteEventToStateSystem final
    : public Ecs::AReactiveSystem<StructureEntity>,
      private Platform::Di::Keeps<StructurePassAnimationExecuteEventToStateSystemNeeds> {
public:
    StructurePassAnimationExecuteEventToStateSystem(const StructurePassAnimationExecuteEventToStateSystemNeeds& needs,
                                                    StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StructureNextAnimationStateSystem keeps.
struct StructureNextAnimationStateSystemNeeds {
    IResourceFsm& _fsm;
};

// A requested next animation state is handed to the state machine once, then dropped.
class StructureNextAnimationStateSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                private Platform::Di::Keeps<StructureNextAnimationStateSystemNeeds> {
public:
    StructureNextAnimationStateSystem(const StructureNextAnimationStateSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
