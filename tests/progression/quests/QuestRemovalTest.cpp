// How quests go: a failed quest runs its failure commands, loses its elements' hints, fails its
// conditions and is removed with them over two runs of the cleaner; the player's guidance lets go
// of a handed-in quest; a quest that lost tracking is replaced by the first remaining quest.

#include "QuestWorld.h"
#include "ecs/Quest/QuestMatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Ecs::Quests::EQuestType;
using QuestTests::QuestScene;
using QuestTests::QuestWorld;

DuderoEntity& Element(DuderoContext& dudero, const std::string& questId, bool hint) {
    DuderoEntity& element = *dudero.CreateEntity();
    element.AddQuestIdValue(Ecs::Quests::QuestId(questId));
    element.isHint(hint);
    return element;
}

TEST(QuestFailureTest, AFailedQuestGoesInTheCleanersNextRunAndItsConditionsOneRunLater) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& quest = world.Quest("Q.Failed");
    QuestEntity* conditions[] = {&world.Condition(quest, "Wood"), &world.Condition(quest, "Stone"),
                                 &world.Condition(quest, "Cloth")};
    QuestEntity& other = world.Quest("Q.Other");
    QuestEntity& otherCondition = world.Condition(other, "Wood");
    DuderoEntity& hinted = Element(scene.dudero, "Q.Failed", true);
    DuderoEntity& plain = Element(scene.dudero, "Q.Failed", false);
    DuderoEntity& otherHint = Element(scene.dudero, "Q.Other", true);
    world.Frame();
    scene.log.clear();

    quest.isFail(true);
    world.Frame();
    // The failure commands ran once, the hints of the quest's elements went out, the quest is
    // flagged for removal and its three conditions failed with it; nothing left the context yet.
    EXPECT_EQ(scene.log, (std::vector<std::string>{"failed Q.Failed"}));
    EXPECT_FALSE(hinted.isHint());
    EXPECT_FALSE(plain.isHint());
    EXPECT_TRUE(otherHint.isHint());
    EXPECT_TRUE(quest.isDestroyed());
    for (QuestEntity* condition : conditions) {
        EXPECT_TRUE(condition->isFail());
        EXPECT_FALSE(condition->isDestroyed());
    }
    EXPECT_EQ(world.quests.count(), 6);

    // The cleaner's next run removes the quest and flags its conditions; the scene then reports the
    // quest changed once, by then an entity that left the context.
    scene.log.clear();
    world.Frame();
    EXPECT_EQ(world.Find("Q.Failed"), nullptr);
    EXPECT_EQ(world.ConditionsOf("Q.Failed"), 3);
    for (QuestEntity* condition : conditions) EXPECT_TRUE(condition->isDestroyed());
    EXPECT_EQ(scene.log, (std::vector<std::string>{"first changed gone", "second changed gone"}));

    // One run later the conditions are gone too; the other quest is untouched.
    scene.log.clear();
    world.Frame();
    EXPECT_EQ(world.ConditionsOf("Q.Failed"), 0);
    EXPECT_EQ(world.quests.count(), 2);
    EXPECT_TRUE(other.isEnabled() && otherCondition.isEnabled());
    EXPECT_FALSE(other.isDestroyed() || otherCondition.isFail());
    EXPECT_TRUE(scene.log.empty());
}

TEST(QuestFailureTest, TheMapOrderFailsTheConditionsBeforeTheQuestIsFlagged) {
    // The map binds the conditions' system first; the outcome of the tick is the same.
    QuestContext quests;
    quests.InitializeEntityIndices();
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    Ecs::QuestFailedStrategy strategy{std::vector<Ecs::IQuestFailedCommand*>{}};
    Ecs::Quests::QuestFailedConditionsSystem conditionsSystem(provider);
    Ecs::Quests::QuestFailedSystem failedSystem({dudero, strategy}, provider);
    QuestEntity& quest = *quests.CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(std::string("Q.Map")));
    QuestEntity& condition = Ecs::Quests::QuestContextExtensions::CreateCondition(
        quests, quest, "Wood", 1, Ecs::Quests::EQuestCondition::Inventory);

    quest.isFail(true);
    conditionsSystem.Execute();
    failedSystem.Execute();
    EXPECT_TRUE(condition.isFail());
    EXPECT_TRUE(quest.isDestroyed());
    // The failed condition wakes both systems again, and both pass it over: it is no quest.
    conditionsSystem.Execute();
    failedSystem.Execute();
    EXPECT_FALSE(condition.isDestroyed());
}

TEST(QuestCleanerTest, AConditionDestroyedAloneGoesAndLeavesItsQuest) {
    QuestWorld world;
    QuestEntity& quest = world.Quest("Q.Reset");
    QuestEntity& kept = world.Condition(quest, "Wood");
    QuestEntity& reset = world.Condition(quest, "Stone");
    world.Frame();

    reset.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(reset.isEnabled());
    EXPECT_EQ(world.Find("Q.Reset"), &quest);
    EXPECT_FALSE(quest.isDestroyed());
    EXPECT_EQ(world.ConditionsOf("Q.Reset"), 1);
    EXPECT_TRUE(kept.isEnabled() && !kept.isDestroyed());
}

TEST(QuestCleanerTest, AnEntityNoLongerFlaggedWhenTheCleanerRunsStays) {
    QuestWorld world;
    QuestEntity& quest = world.Quest("Q.Saved");
    world.Condition(quest, "Wood");
    quest.isDestroyed(true);
    quest.isDestroyed(false);
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.Find("Q.Saved"), &quest);
    EXPECT_EQ(world.ConditionsOf("Q.Saved"), 1);
}

// The player's guidance and a quest flagged for removal, as the clean-up phase finds them.
struct GuidanceCase {
    const char* name;
    bool player;
    const char* playerTarget; // null: the player has no destination
    bool complete;
    bool ready;
    const char* questTarget; // null: the quest has no destination
    bool released;
};

class QuestReturnToGiverTest : public ::testing::TestWithParam<GuidanceCase> {};

TEST_P(QuestReturnToGiverTest, ReleasesThePlayersDestinationOnlyForTheHandedInQuestItLeadsTo) {
    const GuidanceCase& c = GetParam();
    QuestWorld world;
    SharedEntity* player = nullptr;
    if (c.player) {
        player = world.shared.CreateEntity();
        player->isPlayer(true);
        if (c.playerTarget != nullptr)
            player->AddDestinationAddress(Plan::LocationId(std::string("Location.Base")), c.playerTarget,
                                          Ecs::Shared::EAddressType{});
    }
    QuestEntity& other = world.Quest("Q.Other");
    other.isDestroyed(true);
    QuestEntity& quest = world.Quest("Q.Given", EQuestType::Npc);
    quest.isComplete(c.complete);
    quest.isReadyToComplete(c.ready);
    if (c.questTarget != nullptr)
        quest.AddDestinationAddress(Plan::LocationId(std::string("Location.Base")), c.questTarget,
                                    Ecs::Shared::EAddressType{});
    quest.isDestroyed(true);

    world.project.Resolve<Ecs::Quests::QuestReturnToGiverCompleteSystem>().Cleanup();
    if (player != nullptr) {
        const bool expectDestination = c.playerTarget != nullptr && !c.released;
        EXPECT_EQ(player->hasDestinationAddress(), expectDestination);
    }
    EXPECT_TRUE(quest.hasDestinationAddress() == (c.questTarget != nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestReturnToGiverTest,
    ::testing::Values(GuidanceCase{"HandedIn", true, "Ellie", true, true, "Ellie", true},
                      GuidanceCase{"NoPlayer", false, nullptr, true, true, "Ellie", false},
                      GuidanceCase{"NoDestination", true, nullptr, true, true, "Ellie", false},
                      GuidanceCase{"OtherTarget", true, "Ellie", true, true, "Bob", false},
                      GuidanceCase{"NotReady", true, "Ellie", true, false, "Ellie", false},
                      GuidanceCase{"NotComplete", true, "Ellie", false, true, "Ellie", false},
                      GuidanceCase{"QuestWithoutDestination", true, "Ellie", true, true, nullptr, false}),
    [](const ::testing::TestParamInfo<GuidanceCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(QuestReturnToGiverTest, AQuestNotFlaggedForRemovalKeepsTheDestination) {
    QuestWorld world;
    SharedEntity& player = *world.shared.CreateEntity();
    player.isPlayer(true);
    player.AddDestinationAddress(Plan::LocationId(std::string("Location.Base")), "Ellie", Ecs::Shared::EAddressType{});
    QuestEntity& quest = world.Quest("Q.Given", EQuestType::Npc);
    quest.isComplete(true);
    quest.isReadyToComplete(true);
    quest.AddDestinationAddress(Plan::LocationId(std::string("Location.Base")), "Ellie", Ecs::Shared::EAddressType{});
    world.Frame();
    EXPECT_TRUE(player.hasDestinationAddress());
}

// The entries of the Quest context before one loses Tracked, and what is tracked after that tick.
struct Entry {
    const char* id;
    EQuestType type;
    bool tracked;
    bool destroyed;
};

struct TrackingCase {
    const char* name;
    std::vector<Entry> entries;
    const char* untracked;
    std::vector<std::string> trackedAfter;
};

class QuestAutotrackedTest : public ::testing::TestWithParam<TrackingCase> {};

// The quest that lost tracking is not its own replacement, wherever it stands in the group.
TEST_P(QuestAutotrackedTest, TracksTheFirstRemainingQuestWhenNoneIsTracked) {
    const TrackingCase& c = GetParam();
    QuestWorld world;
    for (const Entry& entry : c.entries) world.Quest(entry.id, entry.type).isTracked(entry.tracked);
    world.runner.Execute();

    for (const Entry& entry : c.entries) world.Find(entry.id)->isDestroyed(entry.destroyed);
    world.Find(c.untracked)->isTracked(false);
    // One run of the project runner: the cleaner runs after the tracking, so flagged entries are
    // still there then, and passed over; by the end of the run they are gone.
    world.runner.Execute();
    std::vector<std::string> tracked;
    for (QuestEntity* quest : world.quests.GetGroup(QuestMatcher::Tracked()))
        tracked.push_back(quest->questId().Value.Value());
    EXPECT_EQ(tracked, c.trackedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestAutotrackedTest,
                         ::testing::Values(TrackingCase{"TwoOtherQuests",
                                                        {{"Q.A", EQuestType::Npc, true, false},
                                                         {"Q.B", EQuestType::Regular, false, false},
                                                         {"Q.C", EQuestType::Daily, false, false}},
                                                        "Q.A",
                                                        {"Q.B"}},
                                           TrackingCase{"BlueprintEntriesOnly",
                                                        {{"Q.A", EQuestType::Npc, true, false},
                                                         {"B.Axe", EQuestType::Blueprint, false, false},
                                                         {"B.Saw", EQuestType::Blueprint, false, false}},
                                                        "Q.A",
                                                        {}},
                                           TrackingCase{"ATrackedBlueprintIsNoTrackedQuest",
                                                        {{"B.Axe", EQuestType::Blueprint, true, false},
                                                         {"Q.A", EQuestType::Radio, true, false},
                                                         {"Q.B", EQuestType::Incident, false, false}},
                                                        "Q.A",
                                                        {"B.Axe", "Q.B"}},
                                           TrackingCase{"AnotherQuestIsStillTracked",
                                                        {{"Q.A", EQuestType::Npc, true, false},
                                                         {"Q.B", EQuestType::Regular, true, false},
                                                         {"Q.C", EQuestType::Daily, false, false}},
                                                        "Q.A",
                                                        {"Q.B"}},
                                           TrackingCase{"AFlaggedQuestIsNoCandidate",
                                                        {{"Q.A", EQuestType::Npc, true, false},
                                                         {"Q.B", EQuestType::Regular, false, true},
                                                         {"B.Axe", EQuestType::Blueprint, false, false},
                                                         {"Q.C", EQuestType::Daily, false, false}},
                                                        "Q.A",
                                                        {"Q.C"}},
                                           TrackingCase{"ATrackedButFlaggedQuestIsNoTrackedQuest",
                                                        {{"Q.A", EQuestType::Npc, true, false},
                                                         {"Q.B", EQuestType::Regular, true, true},
                                                         {"Q.C", EQuestType::Daily, false, false}},
                                                        "Q.A",
                                                        {"Q.C"}}),
                         [](const ::testing::TestParamInfo<TrackingCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(QuestAutotrackedTest, AQuestRemovedWhileTrackedIsReplacedInTheNextTick) {
    QuestWorld world;
    QuestEntity& tracked = world.Quest("Q.A", EQuestType::Npc);
    tracked.isTracked(true);
    QuestEntity& next = world.Quest("Q.B", EQuestType::Regular);
    world.Frame();

    tracked.isDestroyed(true);
    world.Frame(); // the cleaner removes it after the tracking ran
    EXPECT_FALSE(tracked.isEnabled());
    EXPECT_FALSE(next.isTracked());
    world.Frame();
    EXPECT_TRUE(next.isTracked());
}

} // namespace
