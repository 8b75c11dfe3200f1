// When the player's sheet counts as a level-up, and what the listeners hear.

#include "ui/hud/levelup/LevelUpSystem.h"
#include "character/Character.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Heard final : Ui::Hud::ILevelUpListener {
    void OnLevelUp(std::int32_t level) override { levels.push_back(level); }
    std::vector<std::int32_t> levels;
};

class LevelUp : public ::testing::Test {
protected:
    // Puts a fresh sheet on the entity and runs the system once, so each call stands for one
    // observed update.
    void Sheet(UmpireEntity& entity, std::int32_t level) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = level;
        entity.ReplaceCharacter(sheet);
        system.Execute();
    }
    UmpireEntity& Player() {
        UmpireEntity* player = umpire.CreateEntity();
        player->isPlayer(true);
        return *player;
    }

    UmpireContext umpire;
    Heard first;
    Heard second;
    Ui::Hud::LevelUpSystem system{{{&first, &second}}, umpire};
};

TEST_F(LevelUp, TheFirstSheetSeenIsOnlyTheStartingPoint) {
    UmpireEntity& player = Player();
    // Nothing came before level 4, so there is no previous level to compare with; 5 is the first
    // rise.
    Sheet(player, 4);
    EXPECT_TRUE(first.levels.empty());
    Sheet(player, 5);
    EXPECT_EQ(first.levels, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(second.levels, (std::vector<std::int32_t>{5}));
}

TEST_F(LevelUp, UpdatesKeepingTheLevelCallNoListener) {
    UmpireEntity& player = Player();
    Sheet(player, 2);
    Sheet(player, 2);
    Sheet(player, 2);
    EXPECT_TRUE(first.levels.empty());
}

TEST_F(LevelUp, AJumpOfSeveralLevelsIsOneCallWithTheFinalLevel) {
    UmpireEntity& player = Player();
    Sheet(player, 3);
    Sheet(player, 5);
    EXPECT_EQ(first.levels, (std::vector<std::int32_t>{5}));
}

TEST_F(LevelUp, FromLevelZeroNothingCountsAndCreaturesAreNotWatched) {
    UmpireEntity& player = Player();
    Sheet(player, 0);
    // 0 to 1 is a rise but goes unheard. The 1 is remembered all the same, since the step to 2 at
    // the end is heard.
    Sheet(player, 1);
    EXPECT_TRUE(first.levels.empty()); // the previous level was below 1
    // Carries no player flag, so its rise from 7 to 8 is ignored.
    UmpireEntity* creature = umpire.CreateEntity();
    Sheet(*creature, 7);
    Sheet(*creature, 8);
    EXPECT_TRUE(first.levels.empty());
    // Also shows that the creature's sheets left the player's remembered level alone: it is still
    // 1, not 8, so 2 counts as a rise.
    Sheet(player, 2);
    EXPECT_EQ(first.levels, (std::vector<std::int32_t>{2}));
}

} // namespace
