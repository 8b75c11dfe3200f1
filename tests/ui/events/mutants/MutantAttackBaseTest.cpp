// A mutant attack at the base as the game composes it: the base's container binds the strategy and
// everything it asks for; a defence spawns the attack's mutants, and a win or a loss clears them and
// hands the incident to its cooldown on the next frames. The arrival queues the defence, whose window
// starts it.

#include "support/startup/BaseScene.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/MutantAttackDefence.h"
#include "ui/events/MutantAttackPanelModel.h"
#include "ui/events/MutantAttackPanelPresenter.h"
#include "ui/events/mutants/MutantAttackPanelStrategy.h"
#include "ui/events/mutants/MutantAttackToggle.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MutantAttackBaseTest {
namespace {

using namespace Ecs::Incidents;

constexpr const char* AttackId = "Incident.MutantAttack.Base";

// The base's listeners hear of its load once its plan is built, so the shipped plans are used.
struct MutantAttackBase : Support::Startup::BaseScene {
    MutantAttackBase() : BaseScene(false) {}

    bool EnterBase() {
        gameplay = BaseScene::EnterBase();
        return gameplay != nullptr;
    }

    // The attack of the shipped table, arrived at the base and in progress.
    IncidentEntity& RunningAttack() {
        IncidentContext& incidents = Project().Resolve<::Shared::IncidentContextProvider>().Context();
        IncidentEntity& attack = *GetEntityWithIncidentId(incidents, IncidentId(AttackId));
        attack.ReplaceLocation(Plan::LocationId(std::string("Location.Base")));
        attack.ReplaceIncidentResult(EIncidentResult::None);
        attack.ReplaceIncidentResultType(EIncidentResultType::None);
        // Its time runs out long after the test.
        attack.ReplaceTimestamp(1e12);
        attack.isActive(true);
        attack.isCurrentIncident(true);
        IncidentContextExtensions::SetIncidentState(attack, EIncidentState::InProgress);
        return attack;
    }

    // Frames until the attack's defence has started, at most 30.
    bool DefenceStarted(const IncidentEntity& attack) {
        for (int frame = 0; frame < 30 && !attack.hasMutantAttackGroups(); ++frame) engine.loop.RunFrames(1);
        return attack.hasMutantAttackGroups();
    }

    // The attack's spawn entries as "Gate:Walker.Weak:1/1".
    std::vector<std::string> AttackSpawns() {
        std::vector<std::string> spawns;
        GameContext& game = gameplay->Resolve<GameContext>();
        if (!game.hasLocationCreatures()) return spawns;
        for (const auto& spawn : game.locationCreatures().List)
            if (spawn.Group == "Gate")
                spawns.push_back(spawn.Group + ":" + spawn.Id.Value() + ":" + std::to_string(spawn.Maximum) + "/" +
                                 std::to_string(spawn.Available));
        return spawns;
    }

    // The attack's messages as "<state> <reason>", finished ones marked.
    std::vector<std::string> AttackMessages() {
        std::vector<std::string> messages;
        for (DeferredMessageEntity* message : gameplay->Resolve<DeferredMessageContext>().GetEntities())
            if (message->hasMutantAttack())
                messages.push_back(std::to_string(static_cast<int>(message->mutantAttack().State)) + " " +
                                   std::to_string(static_cast<int>(message->mutantAttack().FailedDue)) +
                                   (message->hasType() ? "" : " dropped"));
        return messages;
    }

    Platform::Di::Container* gameplay = nullptr;
};

TEST_F(MutantAttackBase, TheBaseBindsTheLoadHandlerAndTheStrategyWithAllTheyAskFor) {
    ASSERT_TRUE(EnterBase());
    bool handler = false;
    for (Ui::IOnLocationLoadedListener* listener : gameplay->ResolveAll<Ui::IOnLocationLoadedListener>())
        handler |= dynamic_cast<Ui::MutantAttack::MutantAttackLocationLoadHandler*>(listener) != nullptr;
    EXPECT_TRUE(handler);
    EXPECT_NO_THROW(gameplay->Resolve<Ui::MutantAttack::MutantAttackPanelStrategy>());
    EXPECT_NO_THROW(gameplay->Resolve<Ui::MutantAttack::IMutantAttackToggle>());
    EXPECT_NO_THROW(gameplay->Resolve<MutantAttackSkipHelper>()) << "the skip is bought in every location too";
    bool fight[3] = {false, false, false};
    for (Platform::Ecs::ISystem* system : gameplay->ResolveAll<Platform::Ecs::ISystem>()) {
        fight[0] |= dynamic_cast<MutantAttackFindEnemySystem*>(system) != nullptr;
        fight[1] |= dynamic_cast<MutantAttackMutantsKilledSystem*>(system) != nullptr;
        fight[2] |= dynamic_cast<MutantAttackTimeFailSystem*>(system) != nullptr;
    }
    EXPECT_TRUE(fight[0] && fight[1] && fight[2]) << "the arrow, the kill count and the loss by time";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, TheCityMakesTheStrategyWithoutTheBasesCleaner) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* city = ManagerContainer();
    ASSERT_NE(city, nullptr);
    EXPECT_NO_THROW(city->Resolve<Ui::MutantAttack::MutantAttackPanelStrategy>());
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, ArrivingWithAnUndefendedAttackQueuesItsDefence) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    RunningAttack();
    ASSERT_TRUE(EnterBase());
    // The base tells its listeners a few frames after it became current; the queue may take the
    // message on at once, so each frame is looked at.
    std::vector<std::string> messages;
    for (int frame = 0; frame < 10 && messages.empty(); ++frame) {
        engine.loop.RunFrames(1);
        for (DeferredMessageEntity* message : gameplay->Resolve<DeferredMessageContext>().GetEntities())
            if (message->hasMutantAttack())
                messages.push_back(message->mutantAttack().IncidentId.Value() + " " +
                                   std::to_string(static_cast<int>(message->mutantAttack().State)));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{std::string(AttackId) + " " +
                                                  std::to_string(static_cast<int>(EMutantAttackState::Defense))}));
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, ADefendedAttackThatIsWonCoolsDownWithItsMutantsGone) {
    ASSERT_TRUE(EnterBase());
    auto& strategy = gameplay->Resolve<Ui::MutantAttack::MutantAttackPanelStrategy>();
    IncidentEntity& attack = RunningAttack();
    // The base's listeners queue the defence, whose window starts it as it shows.
    ASSERT_TRUE(DefenceStarted(attack));
    // The gate brings its attacker at once.
    EXPECT_EQ(AttackSpawns(), (std::vector<std::string>{"Gate:Walker.Weak:1/0"}));
    ASSERT_TRUE(attack.hasMutantAttackGroups());
    EXPECT_EQ(attack.mutantAttackGroups().Groups, (std::vector<std::string>{"Gate"}));
    engine.loop.RunFrames(30);

    strategy.OnWin(attack);
    // However the population has split the attack's entry meanwhile, nothing of it is left to spawn.
    const std::vector<std::string> spawns = AttackSpawns();
    EXPECT_FALSE(spawns.empty());
    for (const std::string& spawn : spawns) EXPECT_EQ(spawn, "Gate:Walker.Weak:0/0");
    EXPECT_FALSE(attack.hasMutantAttackGroups());
    EXPECT_FALSE(attack.isActive());
    EXPECT_EQ(attack.incidentResult().Value, EIncidentResult::Success);
    engine.loop.RunFrames(5);
    // The base's listeners take the won attack to its cooldown, away from the base.
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_EQ(attack.location().Name, Plan::LocationId::None());
    for (GameEntity* creature : GetEntitiesWithSpawnGroup(gameplay->Resolve<GameContext>(), "Gate"))
        EXPECT_TRUE(creature->isDead() || creature->isDestroyed());
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The shipped gate stands in the camera's view, as all of the small base does; the attacker comes
// in there all the same. The win's Claim marks the project's current location, the base, to load.
TEST_F(MutantAttackBase, TheDefencesAttackerComesInAtTheGateInViewAndTheWinsClaimReloadsTheBase) {
    ASSERT_TRUE(EnterBase());
    IncidentEntity& attack = RunningAttack();
    ASSERT_TRUE(DefenceStarted(attack));
    std::vector<GameEntity*> attackers;
    for (int frame = 0; frame < 30 && attackers.empty(); ++frame) {
        engine.loop.RunFrames(1);
        for (GameEntity* creature : GetEntitiesWithSpawnGroup(gameplay->Resolve<GameContext>(), "Gate"))
            attackers.push_back(creature);
    }
    ASSERT_EQ(attackers.size(), 1u);
    EXPECT_EQ(attackers.front()->npc().Id.Value(), "Walker.Weak");

    auto& presenter = gameplay->Resolve<Ui::MutantAttack::MutantAttackPanelPresenter>();
    presenter.MutantAttackState.Value(EMutantAttackState::Win);
    gameplay->Resolve<Ui::MutantAttack::MutantAttackPanelModel>().OnEventButtonClicked();
    SceneEntity* base = Project().Resolve<::Shared::SceneContextProvider>().Context().currentEntity();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isMarkToLoad());
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, ALostAttackFailsAndCoolsDownWithoutResultType) {
    ASSERT_TRUE(EnterBase());
    auto& strategy = gameplay->Resolve<Ui::MutantAttack::MutantAttackPanelStrategy>();
    IncidentEntity& attack = RunningAttack();
    ASSERT_TRUE(DefenceStarted(attack));
    engine.loop.RunFrames(10);

    strategy.OnLose(attack, EIncidentResultType::Exit, {});
    EXPECT_EQ(attack.incidentResult().Value, EIncidentResult::Failed);
    EXPECT_EQ(attack.incidentResultType().Value, EIncidentResultType::None);
    EXPECT_FALSE(attack.hasMutantAttackGroups());
    engine.loop.RunFrames(5);
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Cooldown);
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, TheDefenceCountsTheKilledAttackersAndTheArrowFollowsThem) {
    // A base past its chapter's first fight: the tutorial's first enemy no longer stands south of the
    // yard, so the attack's are the only creatures against the player.
    std::erase_if(plans.at("Base").OutdoorObjects, [](const auto& object) { return object.Name == "CrazyTutorial"; });
    ASSERT_TRUE(EnterBase());
    IncidentEntity& attack = RunningAttack();
    engine.loop.RunFrames(2);
    DuderoEntity* arrow = gameplay->Resolve<DuderoContext>().sceneArrowTargetEntity();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->sceneArrowTarget().IsEnabled) << "no attacker yet";
    // The window starts the defence; the gate brings the shipped attack's one attacker.
    ASSERT_TRUE(DefenceStarted(attack));
    GameContext& game = gameplay->Resolve<GameContext>();
    std::vector<GameEntity*> attackers;
    for (int frame = 0; frame < 30 && attackers.empty(); ++frame) {
        engine.loop.RunFrames(1);
        for (GameEntity* creature : GetEntitiesWithSpawnGroup(game, "Gate")) attackers.push_back(creature);
    }
    ASSERT_EQ(attackers.size(), 1u);
    // A second of its kind, as a larger attack would bring, to die in the same frame.
    GameEntity& second = *game.CreateEntity();
    second.AddId(Gaming::InstanceIdGenerator::GetNext());
    second.AddNpc(Ecs::Npc::NpcId("Walker.Weak"));
    second.AddTeam(Ecs::Umpire::ETeam::Mutants);
    second.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
    second.AddSpawnGroup("Gate");
    second.AddPosition(attackers.front()->position().Vector);
    attackers.push_back(&second);
    engine.loop.RunFrames(1);
    EXPECT_TRUE(arrow->sceneArrowTarget().IsEnabled);
    EXPECT_EQ(arrow->sceneArrowTarget().Type, Ecs::Shared::EAddressType::Enemy);

    for (GameEntity* attacker : attackers) attacker->isDead(true);
    engine.loop.RunFrames(1);
    ASSERT_TRUE(attack.hasMutantAttackEnemiesKilled());
    const std::int32_t* walkers = attack.mutantAttackEnemiesKilled().Value.Find(Ecs::Npc::NpcId("Walker.Weak"));
    ASSERT_NE(walkers, nullptr);
    EXPECT_EQ(*walkers, 2) << "both died in one frame";
    EXPECT_FALSE(arrow->sceneArrowTarget().IsEnabled) << "no living attacker left";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(MutantAttackBase, AnAttackFailedByTimeReplacesItsWaitingDefenceWithTheLoss) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    IncidentEntity& attack = RunningAttack();
    ASSERT_TRUE(EnterBase());
    for (int frame = 0; frame < 10 && AttackMessages().empty(); ++frame) engine.loop.RunFrames(1);
    const std::string defense = std::to_string(static_cast<int>(EMutantAttackState::Defense)) + " 0";
    ASSERT_EQ(AttackMessages(), (std::vector<std::string>{defense}));

    attack.ReplaceIncidentResultType(EIncidentResultType::Time);
    engine.loop.RunFrames(1);
    const std::string lose = std::to_string(static_cast<int>(EMutantAttackState::Lose)) + " " +
                             std::to_string(static_cast<int>(EMutantAttackFailedDue::Time));
    std::vector<std::string> messages = AttackMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), lose);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), lose), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), defense), 0) << "the defence is no longer queued";
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

} // namespace MutantAttackBaseTest
