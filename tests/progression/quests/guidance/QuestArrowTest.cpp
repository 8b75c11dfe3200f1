/*
 * Checks where the quest arrow points and which systems move, clear or hide it. The first tests
 * call the destination handler directly on a hand-made world and compare the player's address.
 * Later ones run the systems around it: the arrow systems that use the handler, the one that
 * clears the path once no quest is left on screen, the one that turns the arrow off during a
 * tutorial, and the one that shows hints on quest cards. Most rules are tables of named cases,
 * each run in a fresh GuidanceWorld.
 */
#include "GuidanceWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "progression/quests/guidance/QuestArrowSystems.h"
#include "progression/quests/guidance/QuestShowHintSystem.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace GuidanceTests {
namespace {

const Address City{"Location.City", "Crate", EAddressType::Structure};
const Address Forest{"Location.Forest", "Tree", EAddressType::Resource};
// Stands for a destination left from before. Its target occurs nowhere else, so a stale address
// cannot be mistaken for a newly chosen one.
const Address Old{"Location.Motel", "Old", EAddressType::Location};

// The arrange step runs after the player and the Old destination are in place; expected is nullopt
// when the destination must be removed.
struct DestinationCase {
    std::string name;
    std::function<void(GuidanceWorld&)> arrange;
    std::optional<Address> expected;
};

class QuestArrowDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(QuestArrowDestinationTest, PointsWhereTheShownQuestsLead) {
    GuidanceWorld world;
    world.Player("Location.Base");
    // Starting with an address makes a nullopt result mean that the handler removed it, not that
    // none was ever set.
    world.SetDestination(Old);
    GetParam().arrange(world);
    world.handler.Execute();
    EXPECT_EQ(world.Destination(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestArrowDestinationTest,
    ::testing::Values(DestinationCase{"NpcQuestBeforeRegularQuest",
                                      [](GuidanceWorld& w) {
                                          // The Regular quest is made first, so going by creation
                                          // order would give City; Forest shows that the kind
                                          // decides.
                                          w.Condition(w.Shown("Q.Regular", EQuestType::Regular), City);
                                          w.Condition(w.Shown("Q.Npc", EQuestType::Npc), Forest);
                                      },
                                      Forest},
                      DestinationCase{"KindsInPriorityOrderKeepTheirOrderWithinAKind",
                                      [](GuidanceWorld& w) {
                                          // The Radio quest is made first but ranks below Daily.
                                          // Of the two Daily quests, which tie, the one made first
                                          // gives its address, so City wins over Forest.
                                          w.Condition(w.Shown("Q.Radio", EQuestType::Radio), Old);
                                          w.Condition(w.Shown("Q.Daily.1", EQuestType::Daily), City);
                                          w.Condition(w.Shown("Q.Daily.2", EQuestType::Daily), Forest);
                                      },
                                      City},
                      DestinationCase{"CompleteConditionsAndConditionsWithoutAddressAreSkipped",
                                      [](GuidanceWorld& w) {
                                          QuestEntity& quest = w.Shown("Q.Regular", EQuestType::Regular);
                                          // The first condition has an address but is complete,
                                          // the second is open but has no address, so the search
                                          // must go on to the third within the same quest.
                                          w.Condition(quest, City).isComplete(true);
                                          w.Condition(quest, "NoAddress");
                                          w.Condition(quest, Forest);
                                      },
                                      Forest},
                      DestinationCase{"ReadyOrCompleteQuestsGiveNoConditionAddress",
                                      [](GuidanceWorld& w) {
                                          w.Condition(w.Shown("Q.Npc", EQuestType::Npc), City);
                                          // The conditions of both higher-ranked quests stay open;
                                          // only the quest's own flag, ready here and complete
                                          // below, rules their addresses out.
                                          w.Find("Q.Npc")->isReadyToComplete(true);
                                          w.Condition(w.Shown("Q.Incident", EQuestType::Incident), Old);
                                          w.Find("Q.Incident")->isComplete(true);
                                          w.Condition(w.Shown("Q.Regular", EQuestType::Regular), Forest);
                                      },
                                      Forest},
                      DestinationCase{"HiddenQuestsCountNot",
                                      [](GuidanceWorld& w) {
                                          w.Condition(w.Shown("Q.Npc", EQuestType::Npc), City);
                                          // Each hidden quest lacks one flag: Q.Npc is not active
                                          // and Q.Off is not on screen. Either is enough to drop
                                          // it, which leaves the lower-ranked Regular quest.
                                          w.Find("Q.Npc")->isActive(false);
                                          w.Condition(w.Shown("Q.Off", EQuestType::Npc), Old);
                                          w.Find("Q.Off")->isOnScreen(false);
                                          w.Condition(w.Shown("Q.Regular", EQuestType::Regular), Forest);
                                      },
                                      Forest},
                      DestinationCase{"ReadyQuestSendsThePlayerToItsNpc",
                                      [](GuidanceWorld& w) {
                                          // The claimer's name must match an Npc entity, whose
                                          // whereabouts give the location. The address becomes
                                          // that location, the claimer's name and the Game kind.
                                          w.Npc("Mira", "Location.Motel");
                                          QuestEntity& quest = w.Shown("Q.Regular", EQuestType::Regular, "Mira");
                                          w.Condition(quest, City).isComplete(true);
                                          quest.isReadyToComplete(true);
                                      },
                                      Address{"Location.Motel", "Mira", EAddressType::Game}},
                      DestinationCase{"ReadyRadioQuestSendsThePlayerToTheRadioAtTheBase",
                                      [](GuidanceWorld& w) {
                                          // No Npc entity is made for RadioStation, so a Radio
                                          // quest must get its address without the character
                                          // look-up, which throws for an unknown name.
                                          w.Shown("Q.Radio", EQuestType::Radio, "RadioStation").isReadyToComplete(true);
                                      },
                                      Address{"Location.Base", "RadioStation", EAddressType::Structure}},
                      DestinationCase{"AnOpenConditionWinsOverAReadyQuest",
                                      [](GuidanceWorld& w) {
                                          // This quest alone would lead to the radio, as in the
                                          // case before; the open condition of the Daily quest
                                          // takes its place.
                                          w.Shown("Q.Radio", EQuestType::Radio, "RadioStation").isReadyToComplete(true);
                                          w.Condition(w.Shown("Q.Daily", EQuestType::Daily), City);
                                      },
                                      City},
                      DestinationCase{"AutoRewardedCompleteQuestSendsNowhere",
                                      [](GuidanceWorld& w) {
                                          QuestEntity& quest = w.Shown("Q.Radio", EQuestType::Radio, "RadioStation");
                                          quest.isReadyToComplete(true);
                                          // Ready alone would send the player to the radio.
                                          // Complete and auto-rewarded together leave nobody to
                                          // visit, so even the Old destination goes.
                                          quest.isComplete(true);
                                          quest.isAutoReward(true);
                                      },
                                      std::nullopt},
                      DestinationCase{"NoShownQuestClearsTheDestination", [](GuidanceWorld&) {}, std::nullopt}),
    NameOfCase);

// One incident at the player's location, with or without a quest that offers City; expected tells
// whether Old stays, is replaced or is cleared.
struct AttackCase {
    std::string name;
    EIncidentType type;
    EIncidentState state;
    bool questGivesAddress;
    std::optional<Address> expected;
};

class QuestArrowDuringAttackTest : public ::testing::TestWithParam<AttackCase> {};

TEST_P(QuestArrowDuringAttackTest, KeepsTheDestinationOnlyDuringAMutantAttack) {
    const AttackCase& c = GetParam();
    GuidanceWorld world;
    world.Player("Location.Base");
    // The incident shares the player's location, and Player() has made the Map entity that the
    // attack check needs there.
    world.Incident("Location.Base", c.state, c.type);
    world.SetDestination(Old);
    if (c.questGivesAddress) world.Condition(world.Shown("Q.Regular", EQuestType::Regular), City);
    world.handler.Execute();
    EXPECT_EQ(world.Destination(), c.expected);
}

// Old survives only when the incident is a mutant attack, is still active and no quest gives an
// address. Each other row changes one of these: a quest brings City, a Nest does not count as an
// attack, and a mutant attack in Cooldown is no longer active.
INSTANTIATE_TEST_SUITE_P(Cases, QuestArrowDuringAttackTest,
                         ::testing::Values(AttackCase{"MutantAttackKeepsIt", EIncidentType::MutantAttack,
                                                      EIncidentState::InProgress, false, Old},
                                           AttackCase{"MutantAttackStillLetsAQuestReplaceIt",
                                                      EIncidentType::MutantAttack, EIncidentState::Started, true, City},
                                           AttackCase{"NestClearsIt", EIncidentType::Nest, EIncidentState::InProgress,
                                                      false, std::nullopt},
                                           AttackCase{"OverMutantAttackClearsIt", EIncidentType::MutantAttack,
                                                      EIncidentState::Cooldown, false, std::nullopt}),
                         NameOfCase);

TEST(QuestArrowDestinationFailureTest, AClaimerMissingFromTheCharactersNamesItself) {
    // The claimer can be missing in two ways: no entity has the name, or the entity has the name
    // but no whereabouts. Both must give the same message.
    for (const bool withoutWhereabouts : {false, true}) {
        GuidanceWorld world;
        world.Player("Location.Base");
        if (withoutWhereabouts) world.npcs.CreateEntity()->AddName("Mira");
        world.Shown("Q.Npc", EQuestType::Npc, "Mira").isReadyToComplete(true);
        try {
            world.handler.Execute();
            // Reached only if nothing was thrown. The failure is non-fatal, so the loop still
            // tries the other variant.
            ADD_FAILURE() << "no exception";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Npc with name 'Mira' was not found in NpcContext! Add to NpcLocationConfig");
        }
    }
}

TEST(QuestArrowDestinationFailureTest, AQuestKindOutOfRangeNamesType) {
    GuidanceWorld world;
    world.Player("Location.Base");
    // Ready and without conditions, so no address is found earlier and the handler has to ask for
    // the claimer's.
    world.Shown("Q.Odd", EQuestType::Npc, "Mira").isReadyToComplete(true);
    // Priority ranks an unknown kind first, so the claimer step reaches it.
    world.Find("Q.Odd")->ReplaceQuestType(static_cast<EQuestType>(6));
    try {
        world.handler.Execute();
        ADD_FAILURE() << "no exception";
    } catch (const Platform::Exception& error) {
        // Only the parameter name is checked, so the rest of the message may change freely.
        EXPECT_NE(std::string(error.what()).find("(Parameter 'type')"), std::string::npos) << error.what();
    }
}

TEST(QuestArrowDestinationMendTest, WithoutPlayerNothingHappensAndWithoutMapEntityNoAttackIsSeen) {
    {
        GuidanceWorld world;
        // The quest does offer an address, so the handler has a reason to write one but no player
        // to write it to.
        world.Condition(world.Shown("Q.Regular", EQuestType::Regular), City);
        EXPECT_NO_THROW(world.handler.Execute());
        EXPECT_EQ(world.Destination(), std::nullopt);
    }
    GuidanceWorld world;
    world.Player("Location.Forest", false);
    // With a Map entity this running attack would keep Old, as in the MutantAttackKeepsIt case;
    // without one the destination is cleared.
    world.Incident("Location.Forest", EIncidentState::InProgress, EIncidentType::MutantAttack);
    world.SetDestination(Old);
    world.handler.Execute();
    EXPECT_EQ(world.Destination(), std::nullopt) << "no Map entity for the location: no incident, no attack";
}

// The project's arrow systems over the on-screen and visibility systems, one tick at a time.
struct ArrowRunner {
    // Must stay the first member: members are initialised in declaration order, and the systems
    // below take their providers from it. The world has to outlive the runner.
    GuidanceWorld& world;
    Ecs::Quests::QuestOnScreenSystem onScreen{{world.sharedProvider, world.mapProvider, world.incidentProvider},
                                              world.questProvider};
    Ecs::Quests::QuestChangeVisibleSystem visible{world.questProvider};
    Ecs::Quests::QuestConditionArrowSystem conditionArrow{{world.handler}, world.questProvider};
    Ecs::Quests::QuestTrackedArrowSystem trackedArrow{{world.handler}, world.questProvider};

    // The order lets one tick carry a change all the way: the on-screen and visibility flags are
    // settled before the arrow systems call the handler, which counts only shown quests. With the
    // arrows first, the handler would still see the old flags.
    void Tick() {
        onScreen.Execute();
        visible.Execute();
        conditionArrow.Execute();
        trackedArrow.Execute();
    }
};

TEST(QuestArrowSystemsTest, TheArrowFollowsAQuestThatComesOnScreenAndAConditionThatMovesOn) {
    GuidanceWorld world;
    world.Player("Location.Base");
    // The systems exist before the quest does, so its creation and each later flag change happen
    // under their watch.
    ArrowRunner runner{world};
    QuestEntity& quest = world.Quest("Q.Npc", EQuestType::Npc);
    QuestEntity& first = world.Condition(quest, City);
    world.Condition(quest, Forest);
    runner.Tick();
    EXPECT_EQ(world.Destination(), std::nullopt) << "created, not yet tracked";

    quest.isTracked(true);
    runner.Tick();
    // The test set only the tracked flag; active and on-screen come from the systems within this
    // same tick.
    EXPECT_TRUE(quest.isActive() && quest.isOnScreen());
    EXPECT_EQ(world.Destination(), City);

    // With City's condition complete, the next open one in the quest is Forest, and a single tick
    // must move the arrow there.
    first.isComplete(true);
    first.isRefreshed(true);
    runner.Tick();
    EXPECT_EQ(world.Destination(), Forest);
}

TEST(QuestArrowSystemsTest, ATrackedBlueprintEntryDoesNotMoveTheArrow) {
    GuidanceWorld world;
    world.Player("Location.Base");
    Ecs::Quests::QuestTrackedArrowSystem trackedArrow{{world.handler}, world.questProvider};
    world.Condition(world.Shown("Q.Regular", EQuestType::Regular), City);
    trackedArrow.Execute();
    ASSERT_EQ(world.Destination(), City);
    // Q.Regular is still shown, so any run of the handler would put City back. Old staying in
    // place shows that the Blueprint entry did not trigger one.
    world.SetDestination(Old);
    world.Shown("B.Axe", EQuestType::Blueprint);
    trackedArrow.Execute();
    EXPECT_EQ(world.Destination(), Old);
}

// The kinds that remain on screen while another quest leaves, and whether the destination is
// expected to survive.
struct PathCase {
    std::string name;
    std::vector<EQuestType> shown;
    bool destinationStays;
};

class DisableQuestPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DisableQuestPathTest, ClearsTheDestinationWhenNoQuestIsLeftOnScreen) {
    GuidanceWorld world;
    world.Player("Location.Base");
    world.SetDestination(City);
    Ecs::Quests::DisableQuestPathSystem system{{world.questProvider, world.sharedProvider}};
    int i = 0;
    for (const EQuestType type : GetParam().shown) world.Shown("Q." + std::to_string(i++), type);
    // Every case has a quest that goes off screen after the system was built; the quests made
    // above decide whether the path is still needed.
    world.Shown("Q.Leaving", EQuestType::Regular).isOnScreen(false);
    system.Execute();
    EXPECT_EQ(world.Destination().has_value(), GetParam().destinationStays);
}

// Blueprint entries do not count as quests left: one alone lets the destination be cleared, while
// one beside a Radio quest leaves it, because of the Radio quest.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisableQuestPathTest,
    ::testing::Values(PathCase{"LastQuestLeft", {}, false}, PathCase{"OneOfTwoLeft", {EQuestType::Npc}, true},
                      PathCase{"OnlyABlueprintEntryLeft", {EQuestType::Blueprint}, false},
                      PathCase{"ABlueprintAndAQuestLeft", {EQuestType::Blueprint, EQuestType::Radio}, true}),
    NameOfCase);

// A tutorial index and whether the arrow must be disabled for it.
struct TutorialCase {
    std::string name;
    int index;
    bool disabled;
};

class ActivateQuestPathArrowsTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(ActivateQuestPathArrowsTest, HidesThePathWhileATutorialStepRuns) {
    GuidanceWorld world;
    Ecs::Quests::Systems::ActivateQuestPathArrowsSystem system{world.sharedProvider};
    // Starts the flag at the opposite of the expected value, so the test passes only if the system
    // writes it, for true and false alike.
    world.shared.isDisableArrowDestinationAddress(!GetParam().disabled);
    world.shared.CreateEntity()->AddTutorial(GetParam().index, 0, "Step", false);
    system.Execute();
    EXPECT_EQ(world.shared.isDisableArrowDestinationAddress(), GetParam().disabled);
}

// Indexes 0 and 5 count as a running step. The negative values, INT_MIN included, and INT_MAX,
// which marks a finished tutorial, leave the arrow enabled.
INSTANTIATE_TEST_SUITE_P(Cases, ActivateQuestPathArrowsTest,
                         ::testing::Values(TutorialCase{"NotStarted", INT_MIN, false},
                                           TutorialCase{"MinusOne", -1, false}, TutorialCase{"FirstStep", 0, true},
                                           TutorialCase{"FifthStep", 5, true},
                                           TutorialCase{"Complete", INT_MAX, false}),
                         NameOfCase);

TEST(ActivateQuestPathArrowsTest, TheLastTutorialOfARunDecidesAndAReplacedStepCounts) {
    GuidanceWorld world;
    Ecs::Quests::Systems::ActivateQuestPathArrowsSystem system{world.sharedProvider};
    SharedEntity& first = *world.shared.CreateEntity();
    first.AddTutorial(3, 3, "Step", false);
    // Step 3 alone would disable the arrow, but this finished tutorial is added later and so has
    // the last word in the first run.
    world.shared.CreateEntity()->AddTutorial(INT_MAX, 9, "Done", false);
    system.Execute();
    EXPECT_FALSE(world.shared.isDisableArrowDestinationAddress());
    // Only the replaced tutorial is new to the second run. The finished one is not looked at
    // again, so step 4 decides and the flag turns on.
    first.ReplaceTutorial(4, 4, "Step", false);
    system.Execute();
    EXPECT_TRUE(world.shared.isDisableArrowDestinationAddress());
}

// Tells which of the quest's two cards, the Task card or the BlueprintTracking card, must show the
// hint for a quest of this kind.
struct HintCase {
    std::string name;
    EQuestType type;
    bool taskHint;
    bool trackingHint;
};

class QuestShowHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(QuestShowHintTest, ShowsTheHintOfTheQuestsOwnCard) {
    GuidanceWorld world;
    DuderoContext dudero;
    // This context is made apart from world.contexts, so its entity indices are set up by hand,
    // before any card is added.
    dudero.InitializeEntityIndices();
    Ecs::Quests::QuestShowHintSystem system{{dudero}, world.questProvider};
    auto card = [&](Ecs::Duderos::EUiType type, const std::string& quest) -> DuderoEntity& {
        DuderoEntity& element = *dudero.CreateEntity();
        element.AddUiType(type);
        element.AddQuestIdValue(Ecs::Quests::QuestId(quest));
        return element;
    };
    // One card of each type for each of two quests, so a hint on the wrong card type or on the
    // wrong quest's card is caught.
    DuderoEntity& task = card(Ecs::Duderos::EUiType::Task, "Q.A");
    DuderoEntity& tracking = card(Ecs::Duderos::EUiType::BlueprintTracking, "Q.A");
    DuderoEntity& otherTask = card(Ecs::Duderos::EUiType::Task, "Q.B");
    DuderoEntity& otherTracking = card(Ecs::Duderos::EUiType::BlueprintTracking, "Q.B");
    QuestEntity& quest = world.Quest("Q.A", GetParam().type);
    world.Quest("Q.B", GetParam().type);
    system.Execute(); // the quests' own Progress: no condition, no hint
    EXPECT_FALSE(task.isShowHint() || tracking.isShowHint());

    // Progress on a condition, unlike the quest's own, leads to a hint: the condition's owner is
    // Q.A, and Q.A's kind picks the card.
    world.Condition(quest, "Stone").ReplaceProgress(0.5);
    system.Execute();
    EXPECT_EQ(task.isShowHint(), GetParam().taskHint);
    EXPECT_EQ(tracking.isShowHint(), GetParam().trackingHint);
    EXPECT_FALSE(otherTask.isShowHint() || otherTracking.isShowHint());
}

// Blueprint quests use the tracking card and the other kinds listed use the task card; no row
// expects both.
INSTANTIATE_TEST_SUITE_P(Cases, QuestShowHintTest,
                         ::testing::Values(HintCase{"Blueprint", EQuestType::Blueprint, false, true},
                                           HintCase{"Regular", EQuestType::Regular, true, false},
                                           HintCase{"Radio", EQuestType::Radio, true, false},
                                           HintCase{"Incident", EQuestType::Incident, true, false}),
                         NameOfCase);

TEST(QuestShowHintTest, AConditionWhoseQuestIsGoneShowsNothing) {
    GuidanceWorld world;
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    Ecs::Quests::QuestShowHintSystem system{{dudero}, world.questProvider};
    DuderoEntity& task = *dudero.CreateEntity();
    task.AddUiType(Ecs::Duderos::EUiType::Task);
    // The card carries the same id as the missing quest, so matching by id alone would light it
    // up.
    task.AddQuestIdValue(Ecs::Quests::QuestId(std::string("Q.Gone")));
    // Built by hand because Condition() needs an existing quest, while here the owner id must lead
    // to none.
    QuestEntity& orphan = *world.quests.CreateEntity();
    orphan.AddConditionOwner(Ecs::Quests::QuestId(std::string("Q.Gone")));
    // Gives the system a progress change to handle; it must pass over the missing quest without
    // throwing.
    orphan.AddProgress(1);
    EXPECT_NO_THROW(system.Execute());
    EXPECT_FALSE(task.isShowHint());
}

} // namespace
} // namespace GuidanceTests
