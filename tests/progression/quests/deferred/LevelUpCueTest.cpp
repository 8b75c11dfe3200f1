// The level-up cue: queued once experience reaches the sheet's maximum, and only one waits at a time.

#include "character/Character.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "progression/quests/deferred/handlers/IncreaseLevelEffectSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace LevelUpCueTest {

using Ecs::DeferredMessage::EDeferredMessageType;

// Steps the level-up effect system by hand over fresh umpire and message contexts. The test sets
// one player's experience, runs the system once and counts the level-up messages present. Nothing
// takes messages out between steps, so each count is a running total.
struct LevelUpCue : testing::Test {
    LevelUpCue() {
        messages.InitializeEntityIndices();
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->ExperienceMaximum = 100.0f;
        player.AddCharacter(sheet);
    }

    int Cues() {
        int count = 0;
        // hasType() comes first so that type() is read just on messages that carry one.
        for (DeferredMessageEntity* message : messages.GetEntities())
            count += message->hasType() && message->type().Value == EDeferredMessageType::LevelUp ? 1 : 0;
        return count;
    }

    UmpireContext umpire;
    DeferredMessageContext messages;
    UmpireEntity& player = *umpire.CreateEntity();
    // Built from the contexts above, so it must be declared after them.
    Ecs::Umpire::IncreaseLevelEffectSystem system{{messages}, umpire};
};

TEST_F(LevelUpCue, BelowTheMaximumNothingAtItOneCueAndASecondLevelWhileItWaitsAddsNone) {
    player.AddExperience(99.0f);
    system.Execute();
    EXPECT_EQ(Cues(), 0);

    player.ReplaceExperience(100.0f);
    system.Execute();
    EXPECT_EQ(Cues(), 1);

    // 250 is well past the maximum of 100, yet the waiting cue blocks another.
    player.ReplaceExperience(250.0f);
    system.Execute();
    EXPECT_EQ(Cues(), 1);
}

} // namespace LevelUpCueTest
