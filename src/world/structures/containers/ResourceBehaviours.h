#pragma once

// Gatherable resources (trees, ore veins, berry bushes): what the resource state machine asks of a
// structure's view while it is gathered or broken (its state animation and its particle bursts;
// doors answer them too), the player of one clip per structure state, and the two scene
// behaviours of a resource: one that shows or hides itself, and one that also keeps other objects
// hidden while it stands.

#include "ecs/Structure/StructureFwd.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/IShelfBehaviour.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/EResourceName.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/keys/EStructureState.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"
#include "world/structures/signals/StructureAnimation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Structures {

class IStateAnimation {
public:
    // Adds the callback to the end of the present animation; false when nothing plays.
    virtual bool SubscribeToEnd(std::function<void()> callback) = 0;

protected:
    ~IStateAnimation() = default;
};

class IGatherableResourceBehaviour {
public:
    // The bursts of the "Gather.Hit" and "Destroy" clip events.
    virtual void GatherHit() = 0;
    virtual void Used() = 0;

protected:
    ~IGatherableResourceBehaviour() = default;
};

// A structure whose view keeps other scene objects hidden while it stands.
class IHiddenBehaviour {
public:
    virtual const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& Hidden() const = 0;

protected:
    ~IHiddenBehaviour() = default;
};

// Plays the first clip listed for a structure state; a normalized one is scrubbed by the signal.
class ResourceAnimationStateBehaviour final : public Platform::Engine::ABehaviour {
public:
    ResourceAnimationStateBehaviour(Platform::Engine::Ref<Platform::Anim::AnimationPlayer> animationPlayer,
                                    std::vector<ResourceStateAnimation> resourceStateAnimations)
        : _animationPlayer(std::move(animationPlayer)), _resourceStateAnimations(std::move(resourceStateAnimations)) {}

    // Whatever played stops first; a state without a clip plays nothing.
    void SetStateAnimation(EStructureState state);
    void SetSignal(float value);
    // Adds the callback to the playing clip's end; false with nothing playing.
    bool Subscribe(std::function<void()> callback);
    void ClearState();

    Platform::Anim::AnimationState* State() const { return _state; }

private:
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    std::vector<ResourceStateAnimation> _resourceStateAnimations;
    Platform::Anim::AnimationState* _state = nullptr; // states live as long as their player
    std::optional<std::size_t> _currentStateAnimation;
};

using ResourceAnimationStateRef = Platform::Engine::Ref<ResourceAnimationStateBehaviour>;

// What both resource behaviours share: the authored fields, the one-post shelf of the resource's
// stack, the bursts and the state-animation forwarding.
class AResourceBehaviour : public AEcsBehaviour,
                           public IPickUpBehaviour,
                           public IStructureBehaviour,
                           public IPersistentStructure,
                           public IShelfBehaviour,
                           public ISignalReceiver,
                           public IStateAnimation,
                           public IGatherableResourceBehaviour,
                           public IOnVisibleChangedListener,
                           public IOnStructureStateChangedListener {
public:
    // Props turn by a random heading from the source; without one they stand as placed.
    explicit AResourceBehaviour(Platform::IRandom* random)
        : _placement(InteractionPlacement::WithoutPointOfInterest()), _random(random) {}

    // Without a state-animation player the resource goes at once; with one, its end clip decides.
    void OnPickUp() override;
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Resource; }
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    // Shown only when the restored operate bits are exactly none or exactly the incident mark.
    void Load(const Saves::LocationSave& save) override;
    std::int32_t Size() const override { return 1; }
    std::vector<ShelfPostReserved>& Reserved() override { return _reserved; }
    // The first prop, whichever post is asked for.
    ShelfPostReserved* GetReservedByIndex(std::int32_t index) override;
    void Reserve(std::int32_t index, Platform::Engine::SceneObject& instance) override;
    void OnSignal(double value, bool isActive) override;
    bool SubscribeToEnd(std::function<void()> callback) override;
    void GatherHit() override { Emit(EAnimationParticleType::GatherHit); }
    void Used() override { Emit(EAnimationParticleType::Used); }
    void OnVisibleChanged(StructureEntity& entity) override;
    void OnStructureStateChanged(StructureEntity& entity) override;
    virtual void SetActive(bool on);

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    EResourceName _resourceName = EResourceName::None;
    InteractionPlacement _placement;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    Platform::Vector3 _offset;
    bool _isHideObject = true;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _unusedItem;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _usedItem;
    bool _ignoreRotation = false;
    Radar::RadarIconId _radarIcon;
    ResourceAnimationStateRef _resourceAnimationBehaviour;
    EStructureAnimationType _resourceAnimationType = EStructureAnimationType::None;
    std::vector<AnimationParticleSystemParameter> _particles;

protected:
    void Unlink() override;
    // Link steps 1 to 3, which both kinds share in all but the place of the resource name.
    void LinkFirstSteps(StructureEntity& entity, bool nameBeforeIcon);
    void LinkBacklight(StructureEntity& entity);
    // The structure-state and visible listeners come last, so neither meets a half-linked entity.
    void LinkListeners(StructureEntity& entity);

    Platform::Ecs::EntityRef<StructureEntity> _entity{"AResourceBehaviour", Platform::Ecs::EOnDestroyed::LetGo};

private:
    void Emit(EAnimationParticleType type);

    Platform::IRandom* _random;
    std::vector<ShelfPostReserved> _reserved;
};

class ResourceBehaviour final : public AResourceBehaviour {
public:
    explicit ResourceBehaviour(Platform::IRandom* random = nullptr) : AResourceBehaviour(random) {}

    // When the object is made, before it links: the clip-event listener on the player's object.
    void Awake();
    void Link(StructureEntity& entity) override;

    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;

protected:
    void Unlink() override;

private:
    Platform::Engine::Ref<StructureAnimationListenerBehaviour> _animationListener;
};

// A resource that keeps other objects hidden while it stands: they are shown again once it goes.
class HidingObjectResourceBehaviour final : public AResourceBehaviour, public IHiddenBehaviour {
public:
    explicit HidingObjectResourceBehaviour(Platform::IRandom* random = nullptr) : AResourceBehaviour(random) {}

    void Link(StructureEntity& entity) override;
    const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& Hidden() const override { return _hidden; }
    // Switched off, it also drops its own Hidden flag and bit, whoever set them.
    void SetActive(bool on) override;

    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _hidden;
};

} // namespace Ecs::Structures
