// The conditions' scene, wired once for every test of the creature conditions.

#include "ConditionsWorld.h"

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/conditions/ConditionReaders.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Container.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "support/core/ManualTime.h"
#include "support/economy/AnsweringOfferController.h"
#include "support/economy/CountingInventory.h"
#include "support/nav/TwoIslands.h"
#include "support/physics/PhysicsWorlds.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ConditionsTests {

using Support::Nav::TwoIslands;

// Wires a small game scene by hand and hands out the pieces a condition test needs: creatures,
// character sheets, brains and conditions parsed from JSON. Impl owns the containers, contexts,
// clock, physics and mesh, while the public references of ConditionsWorld point into it. A test
// places creatures, records what they perceive, parses a condition and asks Check for the answer.
// Entities are joined by id or by name, so the ids a test chooses must match.
struct ConditionsWorld::Impl {
    Impl() : service(std::make_unique<Platform::Nav::NavigationService>(physics.host, physics.Physics().Layers())) {
        // ADD_FAILURE is not fatal: a refused mesh marks the test as failed, but the wiring still
        // runs to its end.
        if (!service->LoadCache(TwoIslands)) ADD_FAILURE() << "the test mesh was refused";
        service->Step();
        active.Service(service.get());

        project.BindInstance(projectContexts);
        project.Bind<Ecs::Npc::NpcContextProvider>();
        project.Bind<Shared::SoundContextProvider>();
        project.Bind<Ecs::Quests::QuestContextProvider>();
        project.BindInstance(sharedProvider);
        project.Bind<Shared::OffersContextProvider>();
        project.Bind<Shared::IncidentContextProvider>();
        project.Bind<Shared::MapContextProvider>();
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.BindInstance<Ecs::Offers::IOfferController>(offerController);
        project.BindInstance<Trade::IInventory>(inventory);
        project.BindInstance(dependencies);
        project.BindInstance<Platform::Engine::ITime>(time);
        // The scene is created as a child of this container, so the shared bindings are in place
        // before the scene's own are added.
        project.Build();

        scene = &project.CreateChild("Scene");
        scene->BindInstance(contexts);
        scene->BindInstance<Platform::Physics::IPhysics>(physics.Physics());
        scene->BindInstance(layers);
        scene->BindInstance(active);
        scene->BindInstance(navigation);
        scene->Bind<FsmDependenciesProvider>();
        scene->Build();
        // Resolved for its effect, and the result is dropped: creating the provider fills
        // `dependencies`, which the tests then reach through pointers such as Npc, Quest and
        // Shared.
        scene->Resolve<FsmDependenciesProvider>();

        RegisterFrameworkReaders(readers);
        RegisterConditionReaders(readers, dependencies);
    }

    ~Impl() {
        // The scene goes first, while the contexts and services bound into it still exist. Members
        // are destroyed in reverse order, so `contexts` would otherwise be gone before `project`.
        project.DestroyChild(*scene);
        active.Service(nullptr);
    }

    Support::Physics::TestWorld physics;
    Platform::Physics::LayerTable layers = Support::Physics::GameLayers();
    // Created in the constructor's initializer list from `physics`, which must therefore stay
    // declared above it.
    std::unique_ptr<Platform::Nav::NavigationService> service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    CoreTests::ManualTime time;

    ::Contexts projectContexts;
    // Built on the shared context of `projectContexts`, so it has to follow that member.
    Shared::SharedContextProvider sharedProvider{projectContexts.shared()};
    Support::Analytics::NullStatistics statistics;
    Support::Economy::AnsweringOfferController offerController;
    Support::Economy::CountingInventory inventory;
    FsmDependencies dependencies;
    Platform::Di::Container project{"Project"};
    ::Contexts contexts;
    // Not owned here: `project` creates it, and the destructor hands it back through DestroyChild.
    Platform::Di::Container* scene = nullptr;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();

    FsmBlueprintReaders readers;
    // Grows by one database with each Condition call and keeps them all until the world is
    // destroyed.
    std::vector<std::unique_ptr<FsmBlueprintsDatabase>> blueprints;
};

// `_impl` is declared before the references in the class, so it exists when they are bound. Impl
// lives on the heap and is never replaced, which keeps them valid for the life of the world.
ConditionsWorld::ConditionsWorld()
    : _impl(std::make_unique<Impl>()), physics(_impl->physics), time(_impl->time), dependencies(_impl->dependencies),
      contexts(_impl->contexts), game(_impl->game), umpire(_impl->umpire), readers(_impl->readers),
      blueprints(_impl->blueprints) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
ConditionsWorld::~ConditionsWorld() = default;

std::shared_ptr<const FsmTransitionCondition> ConditionsWorld::Condition(const std::string& json) {
    // Each text gets a database of its own, so the name "Test" can be used again for every
    // condition.
    blueprints.push_back(FsmBlueprintsDatabase::Parse({{"Test", Blueprint(json)}}, readers));
    const auto& node = *blueprints.back()->Find("Test")->States.front();
    // The cast gives null when the parsed object is not an FsmTransitionCondition.
    return std::dynamic_pointer_cast<const FsmTransitionCondition>(node.Transitions.front().Conditions.front());
}

std::string ConditionsWorld::Blueprint(const std::string& condition) {
    // The text is pasted in unchanged, so it must be one valid JSON object. The arrow leads from
    // state 1 back to state 1, so its target exists.
    return R"({"Root": 1, "States": [{"Id": 1, "Kind": "Log", "Transitions": [{"To": 1, "Conditions": [)" + condition +
           "]}]}]}";
}

GameEntity& ConditionsWorld::Creature(int id, const Vector3& position, ETeam team, std::vector<ETeam> hostile) {
    GameEntity& entity = *game.CreateEntity();
    entity.AddId(InstanceId(id));
    entity.AddPosition(position);
    entity.AddRotation(0.0f);
    entity.AddTeam(team);
    entity.AddHostileTeams(std::move(hostile));
    entity.AddPursueWeight(0.99f);
    // Starts empty but present: Weigh skips entities that lack this component.
    entity.AddCurrentPursueWeight({});
    return entity;
}

GameEntity& ConditionsWorld::Perceiver(int id, const Vector3& position) {
    GameEntity& entity = Creature(id, position);
    // Sees and Hears read these lists before adding to them, so the perceiver needs them even when
    // empty.
    entity.AddVisionList({});
    entity.AddVisionWariness(0.0f, {});
    entity.AddHearingList({});
    entity.AddHearingWariness(0.0f, {});
    return entity;
}

GameEntity& ConditionsWorld::Player(int id, const Vector3& position) {
    GameEntity& player = Creature(id, position, ETeam::Player, {ETeam::Mutants});
    player.isPlayer(true);
    return player;
}

void ConditionsWorld::Sees(GameEntity& perceiver, GameEntity& seen, float weight, float significance) {
    auto list = perceiver.visionList().List;
    // Stores the position as it is now; moving the seen creature later leaves this entry alone. A
    // second call for the same creature adds a second entry.
    list.push_back(Ecs::Games::LastKnown{seen.id().Value, significance, 0.0f, seen.position().Vector});
    perceiver.ReplaceVisionList(list);
    Weigh(perceiver, seen, weight);
}

void ConditionsWorld::Hears(GameEntity& perceiver, GameEntity& heard, float weight, float significance) {
    auto list = perceiver.hearingList().List;
    list.push_back(Ecs::Games::LastKnown{heard.id().Value, significance, 0.0f, heard.position().Vector});
    perceiver.ReplaceHearingList(list);
    Weigh(perceiver, heard, weight);
}

void ConditionsWorld::Weigh(GameEntity& perceiver, GameEntity& other, float weight) {
    if (!other.hasCurrentPursueWeight()) return;
    auto weights = other.currentPursueWeight().Dictionary;
    // The weight is kept on the creature that is perceived, under the perceiver's id, so several
    // perceivers can weigh the same target differently.
    weights.Set(perceiver.id().Value, weight);
    other.ReplaceCurrentPursueWeight(weights);
}

UmpireEntity& ConditionsWorld::Sheet(int id, float health, float maximum) {
    UmpireEntity& sheet = *umpire.CreateEntity();
    // The sheet belongs to the creature with the same id: Sheet(1) describes Creature(1).
    sheet.AddId(InstanceId(id));
    auto character = std::make_shared<Ecs::Umpire::Character>();
    character->HealthMaximum = maximum;
    sheet.AddCharacter(character);
    sheet.AddHealth(health);
    return sheet;
}

ConditionsWorld::Brain ConditionsWorld::BrainOf(GameEntity& agent) {
    // Every call adds a new brain and two blank states to the contexts, even for the same agent. A
    // test that marks a state must keep the returned Brain and pass it on itself.
    FsmEntity& fsm = FsmContextExtensions::Create(contexts.fsm());
    fsm.AddOwner(agent.id().Value);
    FsmStateEntity& current = *contexts.fsmState().CreateEntity();
    FsmStateEntity& destination = *contexts.fsmState().CreateEntity();
    return Brain{&fsm, &current, &destination};
}

bool ConditionsWorld::Check(const FsmTransitionCondition& condition, GameEntity& agent, bool trigger) {
    Brain brain = BrainOf(agent);
    // A null destination is how a condition recognises a trigger transition.
    return condition.Check(*brain.fsm, *brain.current, trigger ? nullptr : brain.destination, agent);
}

bool ConditionsWorld::Check(const std::string& json, GameEntity& agent) { return Check(*Condition(json), agent); }

} // namespace ConditionsTests
