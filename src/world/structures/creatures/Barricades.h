#pragma once

// Barricades: structures that stand in the player's way until they are cleared. A locked barricade
// blocks the structures it names; a hiding one keeps others hidden, blocked and switched off until
// it goes. Two factory systems turn the authored objects into structure ids once the structures
// exist, and two propagation systems carry the barricade's Locked and Hidden flags onto them.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalAnimations.h"
#include "world/structures/signals/SignalReceivers.h"
#include "world/structures/signals/StructureAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace Ecs::Structures {

using SceneObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

// A structure whose view blocks other structures while it is locked.
class IBlockBehaviour {
public:
    virtual const std::vector<SceneObjectRef>& Blocked() const = 0;

protected:
    ~IBlockBehaviour() = default;
};

class BarricadeBehaviour final : public AEcsBehaviour,
                                 public ISignalReceiver,
                                 public IStructureBehaviour,
                                 public IPersistentStructure,
                                 public IBlockBehaviour,
                                 public IGatherableResourceBehaviour {
public:
    // A change of the cleared state swaps the Locked and Used bits and the decoration; the Locked
    // flag, which blocks the targets, is left to the interaction that cleared it.
    void OnSignal(double value, bool isActive) override;
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Barricade; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    // The restored flags and signal run the propagation and OnSignal again.
    void Load(const Saves::LocationSave& save) override;
    const std::vector<SceneObjectRef>& Blocked() const override { return _blocked; }
    void GatherHit() override { EmitParticles(_particles, EAnimationParticleType::GatherHit); }
    void Used() override { EmitParticles(_particles, EAnimationParticleType::Used); }

    StructureEntity* Entity() const { return _entity.Get(); }
    bool IsActive() const { return _isActive; }

    std::vector<StructureChildRef> _children;
    bool _isActive = false;
    ActionId _actionId;
    bool _needHide = true;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    bool _ignoreRotation = false;
    float _rotation = 0.0f;
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    Platform::Engine::Ref<SignalAnimationBehaviour> _animationBehaviour;
    std::vector<SceneObjectRef> _blocked;
    Radar::RadarIconId _radarIcon{std::string("Radar.Barricade")};
    std::vector<SceneObjectRef> _hiddenObjectsAfterUsed;
    std::vector<SceneObjectRef> _showObjectsAfterUsed;
    std::vector<SceneObjectRef> _hideInBuild;
    EStructureAnimationType _resourceAnimationType = EStructureAnimationType::None;
    std::vector<AnimationParticleSystemParameter> _particles;

    // The particle bursts of one kind; doors and barricades share them.
    static void EmitParticles(const std::vector<AnimationParticleSystemParameter>& particles,
                              EAnimationParticleType type);

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"BarricadeBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

class HidingObjectsBarricadeBehaviour final : public AEcsBehaviour,
                                              public ISignalReceiver,
                                              public IStructureBehaviour,
                                              public IPersistentStructure,
                                              public IHiddenBehaviour,
                                              public IStateAnimation,
                                              public IGatherableResourceBehaviour,
                                              public IOnStructureStateChangedListener,
                                              public IOnVisibleChangedListener {
public:
    // The value scrubs the state clip; becoming active clears the barricade.
    void OnSignal(double value, bool isActive) override;
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Barricade; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;
    const std::vector<SceneObjectRef>& Hidden() const override { return _hidden; }
    bool SubscribeToEnd(std::function<void()> callback) override;
    void GatherHit() override { BarricadeBehaviour::EmitParticles(_particles, EAnimationParticleType::GatherHit); }
    void Used() override { BarricadeBehaviour::EmitParticles(_particles, EAnimationParticleType::Used); }
    void OnStructureStateChanged(StructureEntity& entity) override;
    // Turning invisible clears it.
    void OnVisibleChanged(StructureEntity& entity) override;
    // Lets the hidden structures go (shown, unhidden, unblocked through the propagation) and takes
    // the barricade, or its after-use decoration, away.
    void Hide();
    // Switched off, it clears; switched on, nothing changes.
    void SetActive(bool on);

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    ActionId _actionId;
    bool _needHide = true;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    bool _ignoreRotation = false;
    float _rotation = 0.0f;
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    Radar::RadarIconId _radarIcon{std::string("Radar.Barricade")};
    EPointOfView _pointOfView = EPointOfView::Any;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    ResourceAnimationStateRef _resourceAnimationBehaviour;
    EStructureAnimationType _resourceAnimationType = EStructureAnimationType::None;
    std::vector<AnimationParticleSystemParameter> _particles;
    std::vector<SceneObjectRef> _hidden;
    std::vector<SceneObjectRef> _hiddenObjectsAfterUsed;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"HidingObjectsBarricadeBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// A new structure whose view blocks gets the ids of the structures made for its blocked objects,
// and starts locked.
class BarricadeFactorySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BarricadeFactorySystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
};

// A new structure whose view hides gets the ids of the structures made for its hidden objects, and
// starts hidden.
class HiddenTargetsFactorySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit HiddenTargetsFactorySystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
};

// A barricade's or dialogue blocker's Locked flag becomes its targets' Blocked flag.
class BarricadeBlockedPropagateSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BarricadeBlockedPropagateSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
};

// A barricade's or resource's Hidden flag becomes its targets' Hidden and Blocked flags and switches
// their objects; their signal is given again, so its watchers see the change.
class BarricadeHiddenPropagateSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BarricadeHiddenPropagateSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
};

} // namespace Ecs::Structures
