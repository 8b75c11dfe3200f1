/*
 * Gives scene actions checked access to contexts, entities, positions and behaviours, and turns
 * what is missing into an exception that starts with the action's name. Contexts are read from the
 * shared dependencies at each call and not kept in the action. A blackboard variable can be
 * followed in two ways: the typed getters demand one entity kind, while the position and behaviour
 * lookups take a Game or a Structure entity through a common helper.
 */
#include "progression/dialogues/scenario/actions/AScenarioSceneAction.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

#include <variant>

namespace Ecs::Scenario {

namespace {

// The action is passed only for its name: one named Speak that lacks the Sound context throws
// "[Speak] No Sound context in the scene".
template <typename TContext>
TContext& Required(TContext* context, const AScenarioSceneAction& action, const char* name) {
    if (context == nullptr)
        throw Platform::Exception("[" + std::string(action.Name()) + "] No " + name + " context in the scene");
    return *context;
}

// The variable's value as a Game or a Structure entity (one of the two non-null), else the refusal.
struct AnyEntity {
    GameEntity* game = nullptr;
    StructureEntity* structure = nullptr;
};

} // namespace

GameContext& AScenarioSceneAction::Game() const { return Required(_dependencies.Game, *this, "Game"); }
CommandContext& AScenarioSceneAction::Command() const { return Required(_dependencies.Command, *this, "Command"); }
StructureContext& AScenarioSceneAction::Structure() const {
    return Required(_dependencies.Structure, *this, "Structure");
}
SoundContext& AScenarioSceneAction::Sound() const { return Required(_dependencies.Sound, *this, "Sound"); }
NpcContext& AScenarioSceneAction::Npc() const { return Required(_dependencies.Npc, *this, "Npc"); }

// The same real-time clock that the brain step stamps on a state it enters, also narrowed to
// float, so the two times can be compared.
float AScenarioSceneAction::Now() const {
    return static_cast<float>(_dependencies.Resolve<Platform::Engine::ITime>().RealtimeSinceStartup());
}

// Never returns, which lets callers dereference right after their null test and lets PositionOf
// end without a return value.
void AScenarioSceneAction::Fail(const std::string& why) const {
    throw Platform::Exception("[" + std::string(_name) + "] " + why);
}

GameEntity& AScenarioSceneAction::GameEntityOf(ScenarioFsmEntity& brain,
                                               const Fsm::BlackboardReference& reference) const {
    // The typed lookup deals with a variable of another kind; what is left to catch here is the
    // right kind holding null.
    GameEntity* entity = ScenarioFsmContextExtensions::GetVariable<GameEntity*>(brain, reference.Variable);
    if (entity == nullptr) Fail("The variable '" + reference.Variable + "' gives no entity");
    return *entity;
}

StructureEntity& AScenarioSceneAction::StructureOf(ScenarioFsmEntity& brain,
                                                   const Fsm::BlackboardReference& reference) const {
    StructureEntity* entity = ScenarioFsmContextExtensions::GetVariable<StructureEntity*>(brain, reference.Variable);
    if (entity == nullptr) Fail("The variable '" + reference.Variable + "' gives no structure");
    return *entity;
}

namespace {

// A free function cannot reach the protected Fail, so it throws by itself and builds the same
// prefix from the public Name().
AnyEntity EntityOf(ScenarioFsmEntity& brain, const Fsm::BlackboardReference& reference,
                   const AScenarioSceneAction& action) {
    const Fsm::BlackboardObject value = ScenarioFsmContextExtensions::GetVariable(brain, reference.Variable);
    AnyEntity entity;
    if (const auto* game = std::get_if<GameEntity*>(&value)) {
        // get_if points into the local value, so the entity pointer is copied out before that
        // value goes away.
        entity.game = *game;
    } else if (const auto* structure = std::get_if<StructureEntity*>(&value)) {
        entity.structure = *structure;
    } else {
        throw Platform::Exception("[" + std::string(action.Name()) + "] Invalid cast: the variable '" +
                                  reference.Variable + "' holds no entity kind");
    }
    // A variable of an accepted kind that holds null gets past the kind test and is stopped here,
    // so callers can count on exactly one pointer being set.
    if (entity.game == nullptr && entity.structure == nullptr)
        throw Platform::Exception("[" + std::string(action.Name()) + "] The variable '" + reference.Variable +
                                  "' gives no entity");
    return entity;
}

} // namespace

Platform::Vector3 AScenarioSceneAction::PositionOf(ScenarioFsmEntity& brain,
                                                   const Fsm::BlackboardReference& reference) const {
    const AnyEntity entity = EntityOf(brain, reference, *this);
    // Only one of the two pointers is set, so the order of these tests does not matter, and
    // reaching Fail means that the one entity has no position.
    if (entity.game != nullptr && entity.game->hasPosition()) return entity.game->position().Vector;
    if (entity.structure != nullptr && entity.structure->hasPosition()) return entity.structure->position().Vector;
    Fail("The entity of the variable '" + reference.Variable + "' has no position");
}

Platform::Engine::ABehaviour& AScenarioSceneAction::BehaviourOf(ScenarioFsmEntity& brain,
                                                                const Fsm::BlackboardReference& reference) const {
    const AnyEntity entity = EntityOf(brain, reference, *this);
    Platform::Engine::ABehaviour* behaviour = nullptr;
    if (entity.game != nullptr && entity.game->hasBehaviour()) behaviour = entity.game->behaviour().Component.Get();
    if (entity.structure != nullptr && entity.structure->hasBehaviour())
        behaviour = entity.structure->behaviour().Component.Get();
    // One test for two cases: the entity has no behaviour component, or it has one whose reference
    // gives null.
    if (behaviour == nullptr) Fail("The entity of the variable '" + reference.Variable + "' has no scene behaviour");
    return *behaviour;
}

StructureEntity& AScenarioSceneAction::StructureNamed(const std::string& name) const {
    // The search covers the Structure context the dependencies hold at this moment, so the same
    // name may give another entity after a scene change.
    StructureEntity* structure = GetEntityWithName(Structure(), name);
    if (structure == nullptr) Fail("No structure is named '" + name + "'");
    return *structure;
}

} // namespace Ecs::Scenario
