// Taking control of a creature with a state machine and handing it back: who is the player, which
// creature comes next by id, and the state machines that stay stopped.

#include "debug/cheats/player/TakeControlCheat.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TakeControlCheatTest {

using Ui::Cheats::TakeControlCheat;

struct TakeControl : ::testing::Test {
    // A creature of that id with a state machine that runs; the player when asked.
    GameEntity& Creature(std::int32_t id, bool player = false) {
        GameEntity* creature = contexts.game().CreateEntity();
        creature->AddId(InstanceId(id));
        if (player) {
            creature->isPlayer(true);
            creature->isCameraTarget(true);
            creature->AddAttackTargetsInRadius(std::vector<InstanceId>{InstanceId(3)});
            creature->AddNearestEnemies(std::vector<InstanceId>{InstanceId(3)});
        } else {
            creature->isFsmBrain(true);
        }
        FsmEntity* machine = contexts.fsm().CreateEntity();
        machine->AddOwner(InstanceId(id));
        machine->isActive(true);
        return *creature;
    }
    bool MachineRuns(std::int32_t id) {
        for (FsmEntity* machine : GetEntitiesWithOwner(contexts.fsm(), InstanceId(id)))
            if (machine->isActive()) return true;
        return false;
    }
    // -1 without a player.
    std::int32_t PlayerId() {
        GameEntity* player = contexts.game().playerEntity();
        return player != nullptr ? static_cast<std::int32_t>(player->id().Value) : -1;
    }

    Platform::LogCapture logs;
    ::Contexts contexts;
    TakeControlCheat cheat{contexts.fsm(), contexts.game()};
};

// With creatures #5, #12, #9 in that order: the first in the array's order with a greater id than
// the player's, else the first of the array, which may be the old player itself.
TEST_F(TakeControl, TheNextCreatureIsTheFirstInArrayOrderWithAGreaterId) {
    struct Case {
        std::int32_t player;
        std::vector<std::int32_t> creatures;
        std::int32_t next;
    };
    for (const Case& c : {Case{7, {5, 12, 9}, 12}, Case{20, {5, 12, 9}, 5}, Case{20, {}, 20}, Case{11, {5}, 5}}) {
        ::Contexts fresh;
        TakeControlCheat taking{fresh.fsm(), fresh.game()};
        GameEntity* player = fresh.game().CreateEntity();
        player->AddId(InstanceId(c.player));
        player->isPlayer(true);
        for (const std::int32_t id : c.creatures) {
            GameEntity* creature = fresh.game().CreateEntity();
            creature->AddId(InstanceId(id));
            creature->isFsmBrain(true);
        }
        taking.GetNew();
        ASSERT_NE(fresh.game().playerEntity(), nullptr) << c.player;
        EXPECT_EQ(fresh.game().playerEntity()->id().Value, InstanceId(c.next)) << c.player;
    }
}

TEST_F(TakeControl, TheNewPlayerHasThePlayersPartsAndTheOldOneABrain) {
    GameEntity& player = Creature(7, true);
    GameEntity& mutant = Creature(9);
    cheat.OnCreatePlayer();
    cheat.GetNew();
    EXPECT_TRUE(mutant.isPlayer());
    EXPECT_TRUE(mutant.isCameraTarget());
    EXPECT_FALSE(mutant.isFsmBrain());
    EXPECT_TRUE(mutant.attackTargetsInRadius().List.empty());
    EXPECT_TRUE(mutant.nearestEnemies().List.empty());
    EXPECT_FALSE(player.isPlayer());
    EXPECT_FALSE(player.isCameraTarget());
    EXPECT_TRUE(player.isFsmBrain());
    EXPECT_FALSE(player.hasAttackTargetsInRadius());
    EXPECT_FALSE(player.hasNearestEnemies());
    EXPECT_FALSE(MachineRuns(7));
    EXPECT_FALSE(MachineRuns(9));
}

TEST_F(TakeControl, ReturnAfterTwoTakeoversGivesControlBackToTheOriginalPlayer) {
    Creature(7, true);
    Creature(9);
    Creature(12);
    cheat.OnCreatePlayer();
    cheat.GetNew();
    EXPECT_EQ(PlayerId(), 9);
    cheat.GetNew();
    EXPECT_EQ(PlayerId(), 12);
    cheat.ReturnControl();
    EXPECT_EQ(PlayerId(), 7);
    for (const std::int32_t id : {9, 12}) {
        GameEntity* creature = GetEntityWithId(contexts.game(), InstanceId(id));
        ASSERT_NE(creature, nullptr) << id;
        EXPECT_TRUE(creature->isFsmBrain()) << id;
        EXPECT_FALSE(MachineRuns(id)) << id;
    }
}

// No player to take control from, or the original player gone: one line, and nothing changes.
TEST_F(TakeControl, WithoutAPlayerOrTheOriginalNothingChanges) {
    GameEntity& mutant = Creature(9);
    cheat.GetNew();
    EXPECT_EQ(contexts.game().playerEntity(), nullptr);
    EXPECT_TRUE(mutant.isFsmBrain());
    EXPECT_TRUE(MachineRuns(9));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);

    GameEntity& player = Creature(7, true);
    cheat.OnCreatePlayer();
    cheat.GetNew();
    player.Destroy();
    logs.Clear();
    cheat.ReturnControl();
    EXPECT_TRUE(mutant.isPlayer());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST(TakeControlIds, TheNumberOfTheIdsText) {
    EXPECT_EQ(TakeControlCheat::IdToInt(InstanceId(12)), 12);
    EXPECT_EQ(TakeControlCheat::IdToInt(InstanceId(-4)), -4);
}

} // namespace TakeControlCheatTest
