#pragma once

// Hand-wired: its frame runs the trigger makers before the contact handlers; the game binds them first.

// Trigger structures with real colliders, creatures that report contacts, and the trigger systems
// wired in their binding order (the exit handler before the enter one).

#include "SignalFixture.h"
#include "platform/di/Injection.h"

#include "core/ids/InstanceIdGenerator.h"
#include "platform/physics/Collider.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/Triggers.h"

#include <string>
#include <vector>

namespace StructuresTest {

// What RecordingTriggerListener keeps.
struct RecordingTriggerListenerNeeds {
    std::vector<std::string>& _calls;
};

class RecordingTriggerListener final : public IOnStructureTriggerListener,
                                       private Platform::Di::Keeps<RecordingTriggerListenerNeeds> {
public:
    using Keeps::Keeps;
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) override {
        _calls.push_back(trigger.name().Value + (state == ETriggerState::Enter ? " enter " : " exit ") +
                         creature.name().Value);
    }
};

struct TriggerFixture : SignalFixture {
    // A structure of a kind on its own object with a trigger box around the object's place.
    StructureEntity& TriggerStructure(const std::string& name, EStructureType type, StructureEntity& parent,
                                      const Platform::Vector3& position = {}) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        object.LocalPosition(position);
        auto& box = object.AddBehaviour<Platform::Physics::BoxCollider>(world, Platform::Vector3{0, 1, 0},
                                                                        Platform::Vector3{2, 2, 2});
        box.isTrigger(true);
        StructureEntity& entity = StructureContextExtension::Create(structures, name, parent, type);
        entity.AddInstanceId(object.InstanceId());
        entity.AddCollider(box.GetRef());
        return entity;
    }

    Platform::Physics::ACollider& ColliderOf(StructureEntity& entity) { return *entity.collider().Component.Get(); }

    GameEntity& Creature(const std::string& name, bool isPlayer, Ecs::Umpire::ETeam team = Ecs::Umpire::ETeam::Any) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddName(name);
        creature.AddId(Gaming::InstanceIdGenerator::GetNext());
        creature.AddTeam(team);
        creature.AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
        creature.AddExitCollisions(0);
        if (isPlayer) creature.isPlayer(true);
        return creature;
    }

    void Enter(GameEntity& creature, StructureEntity& trigger) {
        creature.ReplaceLastCollisionEnter(ColliderOf(trigger).GetRef());
    }
    void Leave(GameEntity& creature, StructureEntity& trigger) {
        creature.ReplaceLastCollisionExit(ColliderOf(trigger).GetRef());
    }

    // The trigger systems of a frame, in binding order.
    void Frame() {
        RunOnce(createCoordinate);
        RunOnce(createExit);
        RunOnce(createEmitter);
        RunOnce(createBehaviour);
        RunOnce(exitHandler);
        RunOnce(enterHandler);
    }

    CoordinateTriggerHandler coordinates{structures};
    SignalEmitterTriggerHandler emitters{structures};
    TriggerBehaviourHandler behaviours;
    ExitTriggerHandler exits;
    CreateCoordinateTriggerSystem createCoordinate{structures, coordinates};
    CreateExitTriggerSystem createExit{structures, exits};
    CreateSignalEmitterTriggerSystem createEmitter{structures, emitters};
    CreateBehaviourTriggerSystem createBehaviour{{behaviours}, structures};
    OnTriggerExitHandlerSystem exitHandler{game, structures};
    OnTriggerEnterHandlerSystem enterHandler{game, structures};
};

} // namespace StructuresTest
