#pragma once

// Trigger volumes: the child behaviours that give a structure its collider, player-only reaction
// and radius; the standard listeners registered by structure kind; and the systems that deliver a
// creature's reported contacts to the listeners of the touched structure.

#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Ecs::Structures {

class ExitTriggerHandler;

// A structure's scene behaviour that reacts to creatures touching it (roofs, traps).
class ITriggerBehaviour {
public:
    virtual void OnEnter(GameEntity& creature) = 0;
    virtual void OnExit(GameEntity& creature) = 0;

protected:
    ~ITriggerBehaviour() = default;
};

// Gives the structure its trigger collider.
class TriggerStructureBehaviour final : public AStructureChildBehaviour {
public:
    explicit TriggerStructureBehaviour(Ecs::Games::ColliderRef collider = {}) : _collider(std::move(collider)) {}
    void Link(StructureEntity& entity, StructureContext& context) override;
    // As the scene editor does on a change: without a collider set, the object's own.
    void Validate();
    const Ecs::Games::ColliderRef& Collider() const { return _collider; }

private:
    Ecs::Games::ColliderRef _collider;
};

// Only the player's entering counts.
class ReactToPlayerBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

class RadiusStructureBehaviour final : public AStructureChildBehaviour {
public:
    explicit RadiusStructureBehaviour(float radius) : _radius(radius) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

private:
    float _radius;
};

// What CoordinateTriggerHandler keeps.
struct CoordinateTriggerHandlerNeeds {
    StructureContext& _context;
};

// A room trigger: entering it makes its room the creature's current one.
class CoordinateTriggerHandler final : public IOnStructureTriggerListener,
                                       private Platform::Di::Keeps<CoordinateTriggerHandlerNeeds> {
public:
    using Keeps::Keeps;
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) override;
};

// What SignalEmitterTriggerHandler keeps.
struct SignalEmitterTriggerHandlerNeeds {
    StructureContext& _context;
};

// An emitter: 1 while a creature of its teams is in, 0 when one leaves, onto itself and its targets.
class SignalEmitterTriggerHandler final : public IOnStructureTriggerListener,
                                          private Platform::Di::Keeps<SignalEmitterTriggerHandlerNeeds> {
public:
    using Keeps::Keeps;
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) override;
};

// Hands the contact to the structure's scene behaviour.
class TriggerBehaviourHandler final : public IOnStructureTriggerListener {
public:
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) override;
};

// What ACreateTriggerSystem keeps.
struct ACreateTriggerSystemNeeds {
    IOnStructureTriggerListener& _handler;
};

// Registers one listener on each structure of a kind when the structure is made.
class ACreateTriggerSystem : public Ecs::AReactiveSystem<StructureEntity>,
                             private Platform::Di::Keeps<ACreateTriggerSystemNeeds> {
protected:
    ACreateTriggerSystem(const ACreateTriggerSystemNeeds& needs, StructureContext& context, EStructureType type);
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    EStructureType _type;
};

class CreateCoordinateTriggerSystem final : public ACreateTriggerSystem {
public:
    CreateCoordinateTriggerSystem(StructureContext& context, CoordinateTriggerHandler& handler);
};

class CreateExitTriggerSystem final : public ACreateTriggerSystem {
public:
    CreateExitTriggerSystem(StructureContext& context, ExitTriggerHandler& handler);
};

class CreateSignalEmitterTriggerSystem final : public ACreateTriggerSystem {
public:
    CreateSignalEmitterTriggerSystem(StructureContext& context, SignalEmitterTriggerHandler& handler);
};

// What CreateBehaviourTriggerSystem keeps.
struct CreateBehaviourTriggerSystemNeeds {
    TriggerBehaviourHandler& _handler;
};

// On Behaviour added, when the behaviour reacts to contact.
class CreateBehaviourTriggerSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                           private Platform::Di::Keeps<CreateBehaviourTriggerSystemNeeds> {
public:
    CreateBehaviourTriggerSystem(const CreateBehaviourTriggerSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ATriggerHandlerSystem keeps.
struct ATriggerHandlerSystemNeeds {
    StructureContext& _structures;
};

// Delivers a creature's reported contact to every listener of the touched structure. A contact
// whose collider is gone, or that names no structure or one without listeners, is ignored.
class ATriggerHandlerSystem : public Ecs::AReactiveSystem<GameEntity>,
                              private Platform::Di::Keeps<ATriggerHandlerSystemNeeds> {
protected:
    ATriggerHandlerSystem(const ATriggerHandlerSystemNeeds& needs, GameContext& game, ETriggerState state);
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ETriggerState _state;
    std::vector<IOnStructureTriggerListener*> _calls;
};

// Entering; a structure that reacts only to the player hears no one else enter.
class OnTriggerEnterHandlerSystem final : public ATriggerHandlerSystem {
public:
    OnTriggerEnterHandlerSystem(GameContext& game, StructureContext& structures);
};

// Leaving, delivered for every reporting creature.
class OnTriggerExitHandlerSystem final : public ATriggerHandlerSystem {
public:
    OnTriggerExitHandlerSystem(GameContext& game, StructureContext& structures);
};

} // namespace Ecs::Structures
