#pragma once

// Hand-wired: it runs no system; conditions are read from blueprint texts and checked one by one.

// A headless scene for the creature conditions: a project container with the project contexts
// and their providers, a scene container with its contexts, an engine clock, a physics world for
// lines of sight and a walkable mesh of two islands (a 40 x 40 m field round the origin and a
// 4 x 4 m patch at x 21 to 25) for reachability, and the dependency provider that fills the shared
// dependencies. Conditions are read from blueprint JSON as content is.
//
// The scene is wired once in the conditions' fixture library; this header names only what tests
// reach, so a test includes the scene and the conditions it checks, not the containers' wiring.

#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class Contexts;

namespace CoreTests {
class ManualTime;
}
namespace Ecs::Fsm {
class FsmBlueprintReaders;
class FsmBlueprintsDatabase;
} // namespace Ecs::Fsm
namespace Support::Physics {
class TestWorld;
}

namespace ConditionsTests {

using namespace Ecs::Fsm;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

class ConditionsWorld {
public:
    ConditionsWorld();
    ~ConditionsWorld();
    ConditionsWorld(const ConditionsWorld&) = delete;
    ConditionsWorld& operator=(const ConditionsWorld&) = delete;

    // The first condition of a one-state blueprint whose only arrow holds this condition object.
    std::shared_ptr<const FsmTransitionCondition> Condition(const std::string& json);

    // A blueprint with one node, id 1, whose one arrow to itself holds the condition.
    static std::string Blueprint(const std::string& condition);

    // A creature of the Mutants, hostile to the player, at the place.
    GameEntity& Creature(int id, const Vector3& position = {}, ETeam team = ETeam::Mutants,
                         std::vector<ETeam> hostile = {ETeam::Player});
    // One with eyes and ears, as the sensors leave it.
    GameEntity& Perceiver(int id, const Vector3& position = {});
    GameEntity& Player(int id, const Vector3& position = {});
    // The perceiver sees the other, which weighs that much for it.
    void Sees(GameEntity& perceiver, GameEntity& seen, float weight = 1.0f, float significance = 1.0f);
    void Hears(GameEntity& perceiver, GameEntity& heard, float weight = 1.0f, float significance = 1.0f);
    static void Weigh(GameEntity& perceiver, GameEntity& other, float weight);
    UmpireEntity& Sheet(int id, float health = 100.0f, float maximum = 100.0f);

    // The brain of the creature with two states: the current one and a destination.
    struct Brain {
        FsmEntity* fsm;
        FsmStateEntity* current;
        FsmStateEntity* destination;
    };
    Brain BrainOf(GameEntity& agent);

    // The condition's answer for the creature, on an ordered transition (or a trigger one).
    bool Check(const FsmTransitionCondition& condition, GameEntity& agent, bool trigger = false);
    bool Check(const std::string& json, GameEntity& agent);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Physics::TestWorld& physics;
    CoreTests::ManualTime& time;
    FsmDependencies& dependencies;
    ::Contexts& contexts;
    GameContext& game;
    UmpireContext& umpire;

    FsmBlueprintReaders& readers;
    std::vector<std::unique_ptr<FsmBlueprintsDatabase>>& blueprints;
};

} // namespace ConditionsTests
