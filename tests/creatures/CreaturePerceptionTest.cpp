// Which perceived entity a creature pursues: pursuit weights held by the pursued, noise loudness
// and the significance of observations.

#include "creatures/GameContextExtensions.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Ecs::Games::GameContextExtensions;
using Ecs::Games::LastKnown;

// Builds hunters, targets and noise sources by hand, with just the components the choice depends
// on.
class CreaturePerception : public ::testing::Test {
protected:
    // The entity indices are set up before any test adds an entity. The perception lists hold ids,
    // which the calls have to turn back into entities.
    CreaturePerception() { game.InitializeEntityIndices(); }

    // A pursued entity; weight is what it holds for the hunter, none without an entry.
    GameEntity& Target(std::optional<float> weight) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(next++));
        entity.AddCurrentPursueWeight({});
        // The weight is stored on the pursued entity under the hunter's id, so a hunter entity
        // need not exist for a weight to be read.
        if (weight) entity.currentPursueWeight().Dictionary.Set(hunterId, *weight);
        return entity;
    }
    // A noise source has loudness but no pursuit weights, so the two kinds must be told apart
    // before either value is read.
    GameEntity& Noise(float loudness) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(next++));
        entity.AddNoiseSource(0.0f);
        entity.AddLoudness(loudness, 10.0f);
        return entity;
    }
    static LastKnown Seen(const GameEntity& entity, float significance = 0.0f) {
        return {entity.id().Value, significance, 0.0f, {}};
    }
    GameEntity& Hunter(std::vector<LastKnown> vision, std::vector<LastKnown> hearing) {
        GameEntity& hunter = *game.CreateEntity();
        hunter.AddId(hunterId);
        hunter.AddVisionList(std::move(vision));
        hunter.AddHearingList(std::move(hearing));
        return hunter;
    }

    GameContext game;
    InstanceId hunterId{1};
    // Counts up from 100, well away from the hunter's id 1, so ids do not clash.
    int next = 100;
};

// Along the list the best weight goes from −1 to 0.2 to 0.9; the second 0.9 is not greater and
// does not replace the first.
TEST_F(CreaturePerception, TheHeaviestTargetWinsAndTiesKeepTheEarlier) {
    GameEntity& light = Target(0.2f);
    GameEntity& first = Target(0.9f);
    GameEntity& second = Target(0.9f);
    GameEntity& stranger = Target(std::nullopt); // counts -1
    const std::vector<LastKnown> list{Seen(stranger), Seen(light), Seen(first), Seen(second)};
    EXPECT_EQ(GameContextExtensions::GetTargetWithMostWeight(game, hunterId, list), &first);
    EXPECT_EQ(GameContextExtensions::GetTargetWithMostWeight(game, hunterId, {}), nullptr);
    const std::vector<LastKnown> unknownOnly{Seen(stranger)};
    // A target without a weight loses to any positive one but is still chosen when it stands
    // alone.
    EXPECT_EQ(GameContextExtensions::GetTargetWithMostWeight(game, hunterId, unknownOnly), &stranger);
}

TEST_F(CreaturePerception, GoneEntitiesAndNoiseSourcesAreSkippedTheFirstIncluded) {
    GameEntity& gone = Target(5.0f);
    // Noted while the entity still has its id, as reading it after Destroy would be too late. Its
    // weight of 5 would win if the entry were not skipped.
    const LastKnown goneEntry = Seen(gone);
    gone.Destroy();
    GameEntity& noise = Noise(1.0f);
    GameEntity& light = Target(0.1f);
    const std::vector<LastKnown> list{goneEntry, Seen(noise), Seen(light)};
    EXPECT_EQ(GameContextExtensions::GetTargetWithMostWeight(game, hunterId, list), &light);
}

TEST_F(CreaturePerception, VisionAgainstHearing) {
    GameEntity& seen = Target(0.5f);
    GameEntity& heard = Target(0.5f);
    const GameEntity& hunter = Hunter({Seen(seen)}, {Seen(heard)});
    // Equal weights go to the heard one; only a strictly heavier sight wins.
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, hunter), &heard);
    // Raising the weight on the target is enough: 0.6 against 0.5 turns the choice to the seen
    // one.
    seen.currentPursueWeight().Dictionary.Set(hunterId, 0.6f);
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, hunter), &seen);
}

TEST_F(CreaturePerception, OneSenseAloneDecides) {
    GameEntity& seen = Target(0.1f);
    GameEntity& heard = Target(0.9f);
    GameEntity& hunter = Hunter({Seen(seen)}, {});
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, hunter), &seen);
    // An empty list must not stand in the way of the other sense; with both empty there is no
    // target and the result is null.
    hunter.ReplaceVisionList({});
    hunter.ReplaceHearingList({Seen(heard)});
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, hunter), &heard);
    hunter.ReplaceHearingList({});
    EXPECT_EQ(GameContextExtensions::FindTargetWithMostWeight(game, hunter), nullptr);
}

TEST_F(CreaturePerception, TheLoudestNoiseSource) {
    GameEntity& quiet = Noise(0.2f);
    GameEntity& loud = Noise(0.8f);
    GameEntity& asLoud = Noise(0.8f);
    GameEntity& creature = Target(9.0f);
    // The creature comes first and its pursuit weight is 9, yet it is passed over because it is no
    // noise source. Of the two at 0.8 the earlier one wins.
    const GameEntity& hunter = Hunter({}, {Seen(creature), Seen(quiet), Seen(loud), Seen(asLoud)});
    EXPECT_EQ(GameContextExtensions::FindNoiseSourceWithMostWeight(game, hunter), &loud);
}

TEST_F(CreaturePerception, NoNoiseSourceAmongWhatWasHeard) {
    GameEntity& creature = Target(1.0f);
    EXPECT_EQ(GameContextExtensions::FindNoiseSourceWithMostWeight(game, Hunter({}, {Seen(creature)})), nullptr);
}

TEST_F(CreaturePerception, IdsBySignificance) {
    const InstanceId a{5};
    const InstanceId b{6};
    const std::vector<LastKnown> list{{InstanceId::None(), 9.0f, 0.0f, {}}, {a, 0.5f, 0.0f, {}}, {b, 0.5f, 0.0f, {}}};
    // An entry without an id is always replaced; ties keep the earlier.
    EXPECT_EQ(GameContextExtensions::GetTargetIdWithMostWeight(list), a);
    EXPECT_EQ(GameContextExtensions::GetTargetIdWithMostWeight({}), InstanceId::None());
    // Membership goes by id alone, so b is found although it lost the choice above.
    EXPECT_TRUE(GameContextExtensions::HasLastKnow(list, b));
    EXPECT_FALSE(GameContextExtensions::HasLastKnow(list, InstanceId(7)));

    // The hearing list answers when the vision list is empty.
    const GameEntity& hunter = Hunter({}, {{b, 0.1f, 0.0f, {}}});
    EXPECT_EQ(GameContextExtensions::FindTargetIdWithMostWeight(hunter), b);
}

} // namespace
