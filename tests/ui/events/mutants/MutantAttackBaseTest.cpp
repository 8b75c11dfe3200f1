// A mutant attack at the base as the game composes it: the base's container binds the strategy and
// everything it asks for; a defence spawns the attack's mutants, and a win or a loss clears them and
// hands the incident to its cooldown on the next frames. The arrival queues the defence, whose window
// starts it.

#include "support/startup/BaseScene.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "ui/events/mutants/MutantAttackPanelStrategy.h"
#include "ui/events/mutants/MutantAttackToggle.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(AttackSpawns(), (std::vector<std::string>{"Gate:Walker.Weak:1/1"}));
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

} // namespace
