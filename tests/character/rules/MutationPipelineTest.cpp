// Requested mutation levels becoming active objects and buffs, frame by frame, and the held list
// surviving a restart through its stored form.

#include "MutationWorld.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/LogSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ecs::Shared::MutationElement;
using Ecs::Umpire::MutationBuffAura;
using Ecs::Umpire::MutationId;
using MutationTests::MutationWorld;
using testing::HasSubstr;

// Follows a request through the lists it passes: imposed mutations, then mutation modifications,
// then active objects with the held list, then buffs and at last the character sheet. Tests put
// requests in at the front, step the world by frames and check where things stand. The number of
// frames matters, since the held list, the buffs and the sheet do not change in the same one. The
// last two tests skip the frames and call the aura and the processor directly.
MutationElement E(const char* id, std::int32_t level) { return {MutationId(id), level}; }

// Counts objects, not levels: a level has one object per effect, so Claws 2 alone gives 2.
std::size_t Active(const UmpireEntity& entity) { return entity.mutations().List->size(); }

// The buffs of the entity's active objects, in order.
std::vector<const Ecs::Umpire::IBuff*> MutationBuffs(const UmpireEntity& entity) {
    std::vector<const Ecs::Umpire::IBuff*> buffs;
    for (const auto& mutation : *entity.mutations().List)
        buffs.push_back(std::dynamic_pointer_cast<MutationBuffAura>(mutation)->Buff().get());
    return buffs;
}

// Raw pointers compare by identity, so a buff made anew with equal values would not match. They
// are good only while the entity still holds the buffs.
std::vector<const Ecs::Umpire::IBuff*> Buffs(const UmpireEntity& entity) {
    std::vector<const Ecs::Umpire::IBuff*> buffs;
    for (const auto& buff : *entity.buffs().List) buffs.push_back(buff.get());
    return buffs;
}

class MutationPipeline : public testing::Test {
protected:
    // The frame settles the new player before a test makes its first request.
    MutationPipeline() : player(world.Player()) { world.Frame(); }

    // Three frames, because the level is held after the first, the buffs are settled after the
    // second and the sheet shows them after the third.
    void Hold(const char* id, std::int32_t level) {
        MutationWorld::Request(player, id, level);
        world.Frames(3);
    }

    MutationWorld world;
    UmpireEntity& player;
};

TEST_F(MutationPipeline, ARequestForTheLevelHeldOnlyLeavesTheList) {
    Hold("Claws", 1);
    // Keeping a shared pointer holds the object alive, so an equal address later proves it is the
    // same object and not a new one in reused memory.
    const auto object = player.mutations().List->front();
    MutationWorld::Request(player, "Claws", 1);
    world.Frame();
    EXPECT_TRUE(player.imposedMutations().List->empty());
    EXPECT_TRUE(player.mutationModifications().List->empty());
    ASSERT_EQ(Active(player), 1u);
    EXPECT_EQ(player.mutations().List->front(), object); // not made again
}

// Level 0 asks for nothing to be held. With nothing there to take away, the request is dropped
// without queueing a change.
TEST_F(MutationPipeline, LevelZeroOfAMutationNotHeldDisappears) {
    MutationWorld::Request(player, "Hide", 0);
    world.Frame();
    EXPECT_TRUE(player.imposedMutations().List->empty());
    EXPECT_TRUE(player.mutationModifications().List->empty());
    EXPECT_TRUE(MutationWorld::Current(player).empty());
}

TEST_F(MutationPipeline, ALevelTheRowLacksTakesTheHeldLevelAndItsBuffsAway) {
    Hold("Claws", 2);
    ASSERT_EQ(Buffs(player).size(), 2u);
    // Claws ends at level 3, so 7 has no row. The request still counts as a change: it leaves the
    // list at once, and level 2 goes with both of its buffs instead of staying in force.
    MutationWorld::Request(player, "Claws", 7);
    world.Frame();
    EXPECT_TRUE(player.imposedMutations().List->empty());
    world.Frames(2);
    EXPECT_EQ(Active(player), 0u);
    EXPECT_TRUE(MutationWorld::Current(player).empty());
    EXPECT_TRUE(Buffs(player).empty());
    EXPECT_NEAR(player.character().Reference->Attack, 0.0f, 1e-4f);
}

TEST_F(MutationPipeline, AnUpgradeHoldsBothLevelsInItsFrameAndOnlyTheNewOneAfter) {
    Hold("Claws", 2);
    EXPECT_NEAR(player.character().Reference->Attack, 2.0f, 1e-4f);
    MutationWorld::Request(player, "Claws", 3);
    world.Frame();
    // The new level is added behind the old one, which leaves a frame later. A lookup by id finds
    // the first match, so in this frame it still answers 2.
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 2), E("Claws", 3)}));
    EXPECT_EQ(player.currentMutations().TryGetLevel(MutationId("Claws")).second, 2);
    EXPECT_TRUE(player.imposedMutations().List->empty());
    world.Frame();
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 3)}));
    // The buff rules have run: only the level-3 buff is left, and the sheet follows a frame later.
    EXPECT_EQ(Buffs(player), MutationBuffs(player));
    ASSERT_EQ(Buffs(player).size(), 1u);
    world.Frame();
    EXPECT_NEAR(player.character().Reference->Attack, 3.0f, 1e-4f);
    // Level 2 gave 2 attack and 5 defense. Attack 3 rather than 5, with defense back at 0, shows
    // that the new level replaces the old one and does not add to it.
    EXPECT_NEAR(player.character().Reference->Defense, 0.0f, 1e-4f);
}

TEST_F(MutationPipeline, TwoEffectsAreTwoObjectsButOneHeldAndStoredElementAlsoAfterARestart) {
    Hold("Claws", 2);
    EXPECT_EQ(Active(player), 2u);
    EXPECT_EQ(Buffs(player).size(), 2u);
    // The held list has one element for the level although two objects are active, so the save
    // stores the level once and a restart does not ask for it twice.
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 2)}));

    // The save writes the held list; a restart makes the read list the new player's requests.
    Ecs::Shared::MutationsComponent saved;
    saved.List = player.currentMutations().List;
    QuorvelLib::Utils::NetDataWriter writer;
    saved.Serialize(writer);
    Ecs::Shared::MutationsComponent read;
    const std::vector<std::uint8_t> bytes = writer.CopyData();
    QuorvelLib::Utils::NetDataReader reader(bytes);
    read.Deserialize(reader);
    ASSERT_EQ(*read.List, (std::vector<MutationElement>{E("Claws", 2)}));

    MutationWorld restarted;
    UmpireEntity& again = restarted.Player();
    // The read list goes in as requests, not as held levels, so the objects and buffs are built by
    // the usual path. Defense 5 at the end shows the second effect came back too.
    again.ReplaceImposedMutations(read.List);
    restarted.Frames(3);
    EXPECT_EQ(Active(again), 2u);
    EXPECT_EQ(MutationWorld::Current(again), (std::vector<MutationElement>{E("Claws", 2)}));
    EXPECT_NEAR(again.character().Reference->Defense, 5.0f, 1e-4f);
}

TEST_F(MutationPipeline, AfterARestartTheHeldListFollowsTheStoredOrder) {
    MutationWorld restarted;
    UmpireEntity& again = restarted.Player(2);
    // Hide is asked for before Claws, and the held list keeps that order rather than the order of
    // the mutation table.
    MutationWorld::Request(again, "Hide", 2);
    MutationWorld::Request(again, "Claws", 1);
    restarted.Frames(3);
    EXPECT_EQ(MutationWorld::Current(again), (std::vector<MutationElement>{E("Hide", 2), E("Claws", 1)}));
}

// Two requests for one mutation in one frame: the second waits a frame for the held level, so one
// level alone is ever in force, as if the two had come a frame apart.
TEST_F(MutationPipeline, TwoRequestsForOneMutationInOneFrameApplyOneAfterTheOther) {
    struct Case {
        const char* name;
        std::vector<MutationElement> held;
        std::vector<MutationElement> requests;
        std::vector<MutationElement> end;
        std::size_t objects;
    };
    // In the last case Claws 2 and Hide 1 are applied first while Claws 1 waits. It then goes in
    // behind Hide, and Claws 2 leaves with its two objects. The result is Hide 1, Claws 1 and two
    // objects.
    const Case cases[] = {
        {"two levels of one not held", {}, {E("Claws", 1), E("Claws", 3)}, {E("Claws", 3)}, 1},
        {"the same level twice", {}, {E("Hide", 1), E("Hide", 1)}, {E("Hide", 1)}, 1},
        {"over a held level", {E("Claws", 1)}, {E("Claws", 2), E("Claws", 3)}, {E("Claws", 3)}, 1},
        {"another mutation between",
         {},
         {E("Claws", 2), E("Hide", 1), E("Claws", 1)},
         {E("Hide", 1), E("Claws", 1)},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps the levels held in one case out of the next.
        MutationWorld fresh;
        UmpireEntity& character = fresh.Player();
        for (const MutationElement& held : c.held)
            MutationWorld::Request(character, held.Name.Value().c_str(), held.Level);
        fresh.Frames(3);
        for (const MutationElement& request : c.requests)
            MutationWorld::Request(character, request.Name.Value().c_str(), request.Level);
        // Twice the three frames one request needs, so the one that had to wait is through as
        // well.
        fresh.Frames(6);
        EXPECT_TRUE(character.imposedMutations().List->empty());
        EXPECT_EQ(MutationWorld::Current(character), c.end);
        EXPECT_EQ(Active(character), c.objects);
        EXPECT_EQ(Buffs(character).size(), c.objects);
    }
}

TEST_F(MutationPipeline, AnIdleCharacterIsLeftUntouched) {
    Hold("Claws", 1);
    // The collectors are made after Hold, so the changes it causes are not counted. From here on,
    // a rule that merely set a component again to an equal value would show up.
    auto sheets = world.umpire.CreateCollector(UmpireMatcher::Character());
    auto lists = world.umpire.CreateCollector(UmpireMatcher::ImposedMutations());
    world.Frames(3);
    EXPECT_EQ(sheets->count(), 0);
    EXPECT_EQ(lists->count(), 0);
}

TEST_F(MutationPipeline, AnUnknownIdIsLoggedOnceAndDropped) {
    Platform::LogCapture log;
    MutationWorld::Request(player, "Wings", 1);
    world.Frames(3);
    EXPECT_TRUE(player.imposedMutations().List->empty());
    // Three frames and one line: the request is dropped in the first, so it is not looked up and
    // logged again in those that follow.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"Wings\" was not found in db Ecs.Umpire.Mutations"));
}

TEST_F(MutationPipeline, ANonPlayerCharacterTakesRequestsTheSameWay) {
    UmpireEntity& npc = world.Create(MutationWorld::PlainSheet(), 5, false);
    MutationWorld::Request(npc, "Hide", 1);
    world.Frames(2);
    EXPECT_EQ(MutationWorld::Current(npc), (std::vector<MutationElement>{E("Hide", 1)}));
    // The player's empty list shows that the request stayed with the character it was made on.
    EXPECT_TRUE(MutationWorld::Current(player).empty());
}

TEST(MutationBuffAura, PrintsNameAndLevelAndQueuesItsBuff) {
    MutationWorld world;
    UmpireEntity& player = world.Player();
    Ecs::Umpire::MutationEffect effect(Storekeeper::EConsumableParameter::Attack, 0, 4);
    auto object = world.processor.GetMutation(effect, MutationId("Claws"), 3);
    auto aura = std::dynamic_pointer_cast<MutationBuffAura>(object);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->ToString(), "Claws.3");
    EXPECT_FALSE(aura->IsUnique());
    // Every activation makes a new buff.
    EXPECT_NE(std::dynamic_pointer_cast<MutationBuffAura>(world.processor.GetMutation(effect, MutationId("Claws"), 3))
                  ->Buff(),
              aura->Buff());
    // Called without a frame, so the queue itself can be read: Add puts in one change with the
    // given applicator and no skill, and Refresh adds none.
    object->Add(InstanceId(9), player);
    ASSERT_EQ(player.buffModifications().List->size(), 1u);
    EXPECT_EQ(player.buffModifications().List->back().Applicator, InstanceId(9));
    EXPECT_FALSE(player.buffModifications().List->back().Skill.has_value());
    object->Refresh(player);
    EXPECT_EQ(player.buffModifications().List->size(), 1u);
    object->Remove(player);
    EXPECT_EQ(player.buffModifications().List->back().Kind, Ecs::Umpire::EModification::Remove);
    // The removal must name the same buff object that Add queued, since an equal but separate buff
    // is made on each activation.
    EXPECT_EQ(player.buffModifications().List->back().Value, aura->Buff());
}

TEST(MutationProcessor, QueuesByTheCharacterAndRemovesTheFirstEqualRequests) {
    MutationWorld world;
    UmpireEntity& player = world.Create(MutationWorld::PlainSheet(), 4);
    MutationWorld::Request(player, "Claws", 1);
    MutationWorld::Request(player, "Hide", 1);
    MutationWorld::Request(player, "Claws", 1);
    // One entry takes out one match. From Claws 1, Hide 1, Claws 1 the first Claws goes and the
    // second stays, and Skin 1, which was not requested, changes nothing.
    const std::vector<MutationElement> gone{E("Claws", 1), E("Skin", 1)};
    world.processor.RemoveFromImposedMutation(player, gone);
    EXPECT_EQ(*player.imposedMutations().List, (std::vector<MutationElement>{E("Hide", 1), E("Claws", 1)}));

    auto lists = world.umpire.CreateCollector(UmpireMatcher::MutationModifications());
    world.processor.Remove(player, MutationId("Claws")); // holds nothing: nothing queued, nothing set
    EXPECT_EQ(lists->count(), 0);
    Ecs::Umpire::MutationEffect effect(Storekeeper::EConsumableParameter::Attack, 0, 1);
    const std::vector<std::shared_ptr<Ecs::Umpire::IMutation>> objects{
        world.processor.GetMutation(effect, MutationId("Claws"), 1),
        world.processor.GetMutation(effect, MutationId("Claws"), 1)};
    world.processor.Add(player, objects);
    ASSERT_EQ(player.mutationModifications().List->size(), 2u);
    // The processor takes the character's own id, 4, as the applicator, and keeps the objects in
    // the order given.
    EXPECT_EQ(player.mutationModifications().List->front().Applicator, InstanceId(4));
    EXPECT_EQ(player.mutationModifications().List->front().Value, objects[0]);
    EXPECT_EQ(lists->count(), 1);
}

} // namespace
