/*
 * Drives the House, Cafe, Forest and Base initializers, and the character wait, through an
 * in-memory world and checks what a saved chapter index makes them set up. Tests place a chapter
 * and the entities the set-up is to find, call Initialize, let frames pass and read the contexts
 * back. Time moves only when a test runs a frame, so whether an entity is placed before or after
 * Initialize, and how many frames follow, is part of what is tested. The parameter tables step
 * across the thresholds, with neighbouring indices where the exact step matters.
 */
#include "InitializerWorld.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/tasks/Scheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Tests::TutorialInitializers {
namespace ChapterTutorialInitializersTest {

namespace {

using Ecs::Duderos::Tutorial::CafeTutorialInitializer;
using Ecs::Duderos::Tutorial::HouseTutorialInitializer;
using Ecs::Shared::EHudOrganizerButton;
using Ecs::Structures::EStructureOperate;
using Platform::Tasks::Task;

// The smallest index lies below any threshold, so a set-up that compares the saved index treats
// the chapter as not yet begun.
constexpr std::int32_t NeverEntered = std::numeric_limits<std::int32_t>::min();
// The largest index lies above any threshold, so no step is left to rebuild.
constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();
// One second of unscaled time at a tenth of a second a frame, and a frame more.
constexpr int RetryFrames = 11;

// --- the character wait ---

Task<> Probe(InitializerWorld& world, GameEntity*& found, bool& done) {
    // The coroutine keeps references to the world, found and done, so all three have to outlive
    // the wait. The result is stored before done is raised, so a raised flag means that found is
    // final.
    found = co_await Ecs::Duderos::Tutorial::WaitForCharacter(world.game, world.scheduler, "Npc.Eva", {});
    done = true;
}

struct ArrivalRow {
    // Counted in calls of Frame; 0 means the character is there before the wait begins.
    int arrivesAtFrame;
    bool found;
};

class CharacterWaitTest : public ::testing::TestWithParam<ArrivalRow> {};

// Eleven look-ups: at once, then every ten frames up to the hundredth; a character that comes later
// is never found.
TEST_P(CharacterWaitTest, TheCharacterIsLookedUpElevenTimes) {
    const ArrivalRow row = GetParam();
    InitializerWorld world;
    GameEntity* found = nullptr;
    bool done = false;
    // The first look-up happens as soon as Probe is called, so a character for frame 0 has to
    // exist before that call; the loop starts at 1 and would not create it.
    if (row.arrivesAtFrame == 0) world.Character("Npc.Eva", 7);
    Probe(world, found, done).OnFailed([](std::exception_ptr) { FAIL(); });
    // The bound lies beyond the hundred frames the wait can last, so a wait that gives up also
    // ends inside the loop. For row 1000 the loop is over before the character would be made.
    for (int frame = 1; frame <= 150 && !done; ++frame) {
        // The character is placed before the frame runs, so a look-up in that same frame can see
        // it. That is why an arrival at 100 still counts.
        if (frame == row.arrivesAtFrame) world.Character("Npc.Eva", 7);
        world.Frame();
    }
    // An unfinished wait also leaves found null, which would pass for "not found"; the test
    // therefore stops here unless the wait has ended.
    ASSERT_TRUE(done);
    EXPECT_EQ(found != nullptr, row.found);
    // Found or given up, the wait must leave nothing queued in the scheduler.
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
}

// 0 is met by the immediate look-up, 5 by the one at frame 10 and 100 by the last one; 101 and
// 1000 come too late.
INSTANTIATE_TEST_SUITE_P(Arrivals, CharacterWaitTest,
                         ::testing::Values(ArrivalRow{0, true}, ArrivalRow{5, true}, ArrivalRow{100, true},
                                           ArrivalRow{101, false}, ArrivalRow{1000, false}));

// --- the House ---

struct HouseWorld : InitializerWorld {
    // Chapter, camera and player are all in place before a test creates the initializer, so the
    // first try succeeds and two frames are enough for the set-up.
    explicit HouseWorld(std::int32_t index) {
        Chapter(index, "Location.House");
        PlaceCamera();
        PlacePlayer();
        // Instance 9 ties the dog to the two actions below, which name the same number as their
        // target.
        dog = &Character(HouseTutorialInitializer::DogId, 9);
        // Two actions aim at the dog, so hiding the icon of just the first match would fail the
        // tests.
        for (int i = 0; i < 2; ++i) {
            ActionsEntity* icon = actions.CreateEntity();
            icon->AddActionTarget(InstanceId(9));
            icon->isVisibleActionIcon(true);
            icons.push_back(icon);
        }
        // The control: an action aimed at instance 10, whose icon must stay visible whatever
        // happens to the dog's.
        other = actions.CreateEntity();
        other->AddActionTarget(InstanceId(10));
        other->isVisibleActionIcon(true);
        // Starts as true so that a set-up which forbids the exit leaves a visible change.
        contexts.tutorial().isCanExit(true);
    }

    // These pointers do not own anything; the entities belong to the contexts of the base class.
    GameEntity* dog = nullptr;
    std::vector<ActionsEntity*> icons;
    ActionsEntity* other = nullptr;
};

TEST(HouseTutorialInitializer, ANewHouseHasTheDeadDogItsHiddenIconsImmunityAndNoExit) {
    HouseWorld world(NeverEntered);
    auto initializer = world.House();
    initializer->Initialize();
    world.Frames(2);

    ASSERT_TRUE(world.dog->hasAnimationClip());
    EXPECT_EQ(world.dog->animationClip().Name, HouseTutorialInitializer::DeathClip);
    for (ActionsEntity* icon : world.icons) EXPECT_FALSE(icon->isVisibleActionIcon());
    EXPECT_TRUE(world.other->isVisibleActionIcon());
    EXPECT_TRUE(world.Immune());
    EXPECT_TRUE(world.Unbreakable("Resource.Plank"));
    EXPECT_TRUE(world.Unbreakable("Resource.Cloth"));
    // The House protects its items from breaking but forbids the use of none, so this list of its
    // own stays empty.
    EXPECT_TRUE(initializer->Items().BlockedUseItems().empty());
    EXPECT_FALSE(world.contexts.tutorial().isCanExit());

    // Unload has to take back both the immunity and the item entries, since they live in contexts
    // that outlast the initializer.
    initializer->Unload();
    EXPECT_FALSE(world.Immune());
    EXPECT_FALSE(world.Unbreakable("Resource.Plank"));
}

// The expected values are those HouseWorld put in place, so any effect of the set-up on them would
// show.
TEST(HouseTutorialInitializer, ACompleteHouseKeepsItsExitAndItsDog) {
    HouseWorld world(Complete);
    auto initializer = world.House();
    initializer->Initialize();
    world.Frames(2);
    EXPECT_FALSE(world.dog->hasAnimationClip());
    EXPECT_TRUE(world.icons.front()->isVisibleActionIcon());
    EXPECT_FALSE(world.Immune());
    EXPECT_TRUE(world.contexts.tutorial().isCanExit());
}

struct ResumedHouseRow {
    // The saved step; the two flags below are what the test expects after the set-up.
    std::int32_t index;
    bool dogLies;
    bool iconsShown;
};

class ResumedHouseTest : public ::testing::TestWithParam<ResumedHouseRow> {};

// A House saved part way: the dog lies until the chapter has passed 1169 and its actions show their
// icons once it has passed 3059 (a save resumed at the walk to the dog, 3060, has both).
TEST_P(ResumedHouseTest, TheDogStandsAndShowsItsIconsByTheSavedStep) {
    const ResumedHouseRow row = GetParam();
    HouseWorld world(row.index);
    auto initializer = world.House();
    initializer->Initialize();
    world.Frames(2);
    // The clip is read only when the component exists. A dog playing some other clip counts as
    // standing.
    EXPECT_EQ(world.dog->hasAnimationClip() && world.dog->animationClip().Name == HouseTutorialInitializer::DeathClip,
              row.dogLies);
    for (ActionsEntity* icon : world.icons) EXPECT_EQ(icon->isVisibleActionIcon(), row.iconsShown);
    EXPECT_TRUE(world.other->isVisibleActionIcon());
}

// 1169 and 1170 pin the first threshold and 3059 and 3060 the second: at 1169 the dog still lies,
// one step later it is up, and its icons return only at 3060.
INSTANTIATE_TEST_SUITE_P(SavedSteps, ResumedHouseTest,
                         ::testing::Values(ResumedHouseRow{1010, true, false}, ResumedHouseRow{1169, true, false},
                                           ResumedHouseRow{1170, false, false}, ResumedHouseRow{3059, false, false},
                                           ResumedHouseRow{3060, false, true}));

TEST(HouseTutorialInitializer, WithoutCameraTheSetUpIsTriedAgainASecondLater) {
    // The plain world is used because HouseWorld would already place the camera and the player. It
    // has no dog either, and the exit and immunity must still be set.
    InitializerWorld world;
    world.Chapter(NeverEntered, "Location.House");
    world.contexts.tutorial().isCanExit(true);
    auto initializer = world.House();
    initializer->Initialize();
    // Three of the ten frames of the retry second pass first. The eleven run below reach frame 14,
    // past the retry at about frame 10.
    world.Frames(3);
    world.PlaceCamera();
    world.PlacePlayer();
    // Placing the entities triggers nothing by itself; the set-up has to wait for its next try.
    EXPECT_TRUE(world.contexts.tutorial().isCanExit());
    world.Frames(RetryFrames);
    EXPECT_FALSE(world.contexts.tutorial().isCanExit());
    EXPECT_TRUE(world.Immune());
}

TEST(HouseTutorialInitializer, TheRetryEndsWithTheInitializer) {
    InitializerWorld world;
    world.Chapter(NeverEntered, "Location.House");
    world.contexts.tutorial().isCanExit(true);
    auto initializer = world.House();
    initializer->Initialize();
    world.Frames(3);
    // Destroyed while the retry is pending and before the camera exists, so a retry that outlived
    // its initializer would now find everything it needs.
    initializer.reset();
    world.PlaceCamera();
    world.PlacePlayer();
    // Three retry periods, so a late or repeated try would also be noticed.
    world.Frames(3 * RetryFrames);
    EXPECT_TRUE(world.contexts.tutorial().isCanExit());
    EXPECT_FALSE(world.Immune());
}

// --- the Cafe ---

struct GateRow {
    // How often the quest statistic is raised by one before the set-up.
    int quest17Count;
    bool open;
};

class CafeGateTest : public ::testing::TestWithParam<GateRow> {};

TEST_P(CafeGateTest, TheGateOpensAtSetUpOnlyOnceQuest17IsComplete) {
    const GateRow row = GetParam();
    InitializerWorld world;
    world.Chapter(NeverEntered, "Location.Cafe");
    world.PlaceCamera();
    world.PlacePlayer();
    world.Structure(CafeTutorialInitializer::BarrierGate);
    // With a count of 0 the statistic is never written, so the set-up must also read an absent
    // value as not complete.
    for (int i = 0; i < row.quest17Count; ++i)
        world.statistics.IncrementValue(CafeTutorialInitializer::GateQuestStatistic, 1);
    auto initializer = world.Cafe();
    initializer->Initialize();
    world.Frames(2);
    EXPECT_EQ(world.Signalled(CafeTutorialInitializer::BarrierGate), row.open);
}

// The row with 3 shows that the gate asks for at least one completion, not exactly one.
INSTANTIATE_TEST_SUITE_P(Quest17, CafeGateTest,
                         ::testing::Values(GateRow{0, false}, GateRow{1, true}, GateRow{3, true}));

struct EllieRow {
    std::int32_t index;
    // State of the npc record before the set-up; the field after holds what it must be afterwards.
    Ecs::Npc::ENpcState before;
    bool target;
    Ecs::Npc::ENpcState after;
};

class CafeEllieTest : public ::testing::TestWithParam<EllieRow> {};

TEST_P(CafeEllieTest, EllieWaitsWithHerQuestUntil1999) {
    const EllieRow row = GetParam();
    InitializerWorld world;
    world.Chapter(row.index, "Location.Cafe");
    world.PlaceCamera();
    world.PlacePlayer();
    GameEntity& ellie = world.Character(CafeTutorialInitializer::EllieId, 11);
    // Ellie exists twice: as a character in the game context, which carries the quest target flag,
    // and as this record in the npc context, which carries the state. The npc id is what they
    // share.
    NpcEntity* record = world.contexts.npc().CreateEntity();
    record->AddNpcId(Ecs::Npc::NpcId(CafeTutorialInitializer::EllieId));
    record->AddNpcState(row.before);
    auto initializer = world.Cafe();
    initializer->Initialize();
    world.Frames(2);
    EXPECT_EQ(ellie.isQuestTarget(), row.target);
    EXPECT_EQ(record->npcState().Value, row.after);
}

// Up to 1999 Ellie is a quest target, and a state of None becomes QuestAvailable, while a quest
// already in progress is not reset. From 2000 on neither the flag nor the state is touched.
INSTANTIATE_TEST_SUITE_P(
    States, CafeEllieTest,
    ::testing::Values(EllieRow{NeverEntered, Ecs::Npc::ENpcState::None, true, Ecs::Npc::ENpcState::QuestAvailable},
                      EllieRow{1999, Ecs::Npc::ENpcState::QuestInProgress, true, Ecs::Npc::ENpcState::QuestInProgress},
                      EllieRow{2000, Ecs::Npc::ENpcState::None, false, Ecs::Npc::ENpcState::None}));

// --- the Forest and the map ---

TEST(ForestTutorialInitializer, WaitsForTheCameraAndThePlayerAndSetsNothingUp) {
    InitializerWorld world;
    auto initializer = world.Forest();
    initializer->Initialize();
    // Initialize makes its first try at once and finds no camera or player, so the next comes
    // about a second later, within RetryFrames.
    EXPECT_FALSE(initializer->IsReady());
    world.PlaceCamera();
    world.PlacePlayer();
    world.Frames(RetryFrames);
    EXPECT_TRUE(initializer->IsReady());
    EXPECT_FALSE(world.Immune());
}

// --- the Base ---

struct BaseRow {
    std::int32_t index;
    // The expected exit flag; the test starts from its opposite.
    bool canExit;
    bool immune;
    // Stands for the five items of the loop in the test, which become unbreakable together.
    bool backpack;
    // Covers both kinds of meat as unbreakable, and the raw kind as blocked from use as well.
    bool meat;
    bool rope;
    bool buildingHidden;
};

class BaseTableTest : public ::testing::TestWithParam<BaseRow> {};

TEST_P(BaseTableTest, TheSavedIndexChoosesWhatIsRebuilt) {
    const BaseRow row = GetParam();
    InitializerWorld world;
    world.Chapter(row.index, "Location.Base");
    // Starting from the opposite value means the set-up has to write the flag in each row, for
    // true as well as for false.
    world.contexts.tutorial().isCanExit(!row.canExit);
    // The zone is created without an operate component, so the set-up has to add one and not just
    // change it.
    StructureEntity& zone = world.Structure(std::string(Ecs::Structures::LocationNavigator::EnemyZoneFirst));
    auto initializer = world.Base();
    initializer->Initialize();

    // No frame has run yet: the exit, the zone and the building button are settled inside
    // Initialize itself, without waiting for the player.
    EXPECT_EQ(world.contexts.tutorial().isCanExit(), row.canExit);
    ASSERT_TRUE(zone.hasOperate());
    EXPECT_EQ(zone.operate().Type, EStructureOperate::Locked);
    EXPECT_EQ(world.ButtonVisible(EHudOrganizerButton::Building), !row.buildingHidden);
    // The player comes a few frames later and is then made immune.
    world.Frames(3);
    world.PlacePlayer();
    // The waiting part runs only within a frame, so the player is not immune at the moment of
    // being placed. A single frame is then enough, unlike the one-second retry of the House.
    EXPECT_FALSE(world.Immune());
    world.Frame();
    EXPECT_EQ(world.Immune(), row.immune);

    for (const char* item :
         {"Cloth.Backpack.Basic", "Resource.Cloth", "Resource.ScrapMetal", "Resource.Rocks", "Resource.Log"})
        EXPECT_EQ(world.Unbreakable(item), row.backpack) << item;
    EXPECT_EQ(world.Unbreakable("Food.GrilledMeat"), row.meat);
    EXPECT_EQ(world.Unbreakable("Food.RawMeat"), row.meat);
    // Only raw meat is refused for use; grilled meat is protected from breaking but stays edible
    // in each row.
    EXPECT_EQ(world.BlockedUse("Food.RawMeat"), row.meat);
    EXPECT_FALSE(world.BlockedUse("Food.GrilledMeat"));
    EXPECT_EQ(world.Unbreakable("Resource.Rope"), row.rope);

    // Unload must leave a clean state for each row, including those whose set-up added nothing.
    initializer->Unload();
    EXPECT_FALSE(world.Immune());
    EXPECT_FALSE(world.Unbreakable("Resource.Cloth"));
    EXPECT_FALSE(world.BlockedUse("Food.RawMeat"));
}

// Effects drop out as the index grows: the rope by 4009, the meat and the hidden building button
// by 7999, immunity and the backpack items by 10001. 7999 and 8000 are neighbours and pin the step
// at which the exit opens.
INSTANTIATE_TEST_SUITE_P(Thresholds, BaseTableTest,
                         ::testing::Values(
                             //      index   exit  immune backpack meat  rope  building
                             BaseRow{NeverEntered, false, true, true, true, true, true},
                             BaseRow{4009, false, true, true, true, false, true},
                             BaseRow{7999, false, true, true, false, false, false},
                             BaseRow{8000, true, true, true, false, false, false},
                             BaseRow{10001, true, false, false, false, false, false}));

TEST(BaseTutorialInitializer, AZoneWithOtherBitsKeepsThemAndGainsLocked) {
    InitializerWorld world;
    world.Chapter(8000, "Location.Base");
    StructureEntity& zone = world.Structure(std::string(Ecs::Structures::LocationNavigator::EnemyZoneFirst));
    // The operate value is a set of bits. A bit set beforehand shows whether Locked is joined to
    // it or replaces it.
    zone.AddOperate(EStructureOperate::Closed);
    // The initializer is a temporary and is gone at the end of this statement. The zone is changed
    // during Initialize, so the effect remains.
    world.Base()->Initialize();
    EXPECT_EQ(static_cast<std::int32_t>(zone.operate().Type), static_cast<std::int32_t>(EStructureOperate::Closed) |
                                                                  static_cast<std::int32_t>(EStructureOperate::Locked));
}

} // namespace

} // namespace ChapterTutorialInitializersTest
} // namespace Tests::TutorialInitializers
