/*
 * Runs the City initializer in a world that holds all, some or none of the structures and
 * characters it looks for, and checks what it rebuilds from the saved index. The full world starts
 * with values the set-up is expected to change, so an effect that does not happen is seen. One
 * table follows the index through the chapter, while single tests cover a finished or inactive
 * chapter, unloading, a missing structure, a player at the origin and entities that come late. The
 * last test ends the initializer while some of its waits are still pending.
 */
#include "InitializerWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialInitializers {
namespace CityTutorialInitializerTest {

namespace {

using Ecs::Duderos::Tutorial::CityTutorialInitializer;
using Ecs::Shared::EHudOrganizerButton;
using Platform::Tasks::Task;

// These two lie below and above any threshold: a chapter not yet begun and one with nothing left
// to do.
constexpr std::int32_t NeverEntered = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();
// Instance ids of the characters; they must differ from 1, which PlacePlayer gives to the player.
constexpr int Eva = 7;
constexpr int Ellie = 8;
// The settling wait, the camera's and the character waits' first rounds.
constexpr int SetUpFrames = 80;

// A buff with a name and no effect, enough for the set-up to find the old experience buff among
// those the player holds.
class NamedBuff final : public Ecs::Umpire::IBuff {
public:
    explicit NamedBuff(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    bool IsUnique() const override { return false; }
    void Apply(UmpireEntity&) const override {}

private:
    std::string _name;
};

// A City with every structure and character the set-up looks for.
struct CityWorld : InitializerWorld {
    // The default position is deliberately not the origin, because a player at the origin keeps
    // the walls from being set.
    explicit CityWorld(std::int32_t index, Platform::Vector3 position = {1.0f, 0.0f, 1.0f}) {
        Chapter(index);
        PlaceCamera();
        PlacePlayer(position);
        for (const std::string& name :
             {CityTutorialInitializer::FirstMutantsBlocker, CityTutorialInitializer::SecondMutantsBlocker,
              CityTutorialInitializer::ExitLocalization, CityTutorialInitializer::Turret,
              CityTutorialInitializer::CrateRooms, CityTutorialInitializer::FirstWall,
              CityTutorialInitializer::SecondWall})
            Structure(name);
        Character(CityTutorialInitializer::EvaId, Eva);
        Character(CityTutorialInitializer::EllieId, Ellie);
        helicopter = &host.CreateObject("Helicopter");
        auto& view = helicopter->AddBehaviour<Ecs::Duderos::RainBehaviour>();
        // This ties the helicopter object to the structure's entity through a behaviour reference.
        // The look-up result is used without a check, so the loop that creates the structures has
        // to come first.
        GetEntityWithName(structures, CityTutorialInitializer::ExitLocalization)
            ->AddBehaviour(helicopter->GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(view)));
        DuderoEntity* exit = dudero.CreateEntity();
        exit->AddName(CityTutorialInitializer::GoToExitButton);
        // Starts as true; the set-up is expected to turn it to false, and a complete chapter to
        // leave it alone.
        exit->AddBoolean(true);
        // An npc record with a quest on offer in the City, which the set-up has to bring back to
        // None.
        NpcEntity* dider = contexts.npc().CreateEntity();
        dider->AddNpcId(Ecs::Npc::NpcId("Dider"));
        dider->AddWhereabouts(Plan::LocationId("Location.City"), "Point");
        dider->AddNpcState(Ecs::Npc::ENpcState::QuestAvailable);
        oldBuff = std::make_shared<NamedBuff>(CityTutorialInitializer::ExperienceBuffName);
        auto held = std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>();
        // An unrelated buff stands first, so a removal that took the first entry instead of
        // matching the name would be caught.
        held->push_back(std::make_shared<NamedBuff>("Other"));
        held->push_back(oldBuff);
        // The buffs go on the umpire's player entity, which exists only after PlacePlayer.
        umpire.playerEntity()->AddBuffs(held);
    }

    GameEntity& Character(const std::string& id, int instance) { return InitializerWorld::Character(id, instance); }
    GameEntity* Find(int instance) { return GetEntityWithId(game, InstanceId(instance)); }
    // Takes for granted that the structure exists, which holds for the names the constructor
    // creates. Signalled differs: it answers false for an unknown name.
    bool Blocked(const std::string& name) { return GetEntityWithName(structures, name)->isBlocked(); }

    // Kept so that the test can compare the queued removal with this very object, not just with
    // its name.
    std::shared_ptr<Ecs::Umpire::IBuff> oldBuff;
    Platform::Engine::SceneObject* helicopter = nullptr;
};

struct CityRow {
    // The saved step; each flag after it is the state expected once the set-up has run.
    std::int32_t index;
    // True when the old experience buff is to be swapped for a new one.
    bool buff;
    bool firstBlocker;
    bool secondBlocker;
    bool rain;
    // The inverse of the scene object's active flag.
    bool helicopterHidden;
    bool turretBlocked;
    bool firstWall;
    bool secondWall;
    bool fear;
    bool pursues;
    bool crateRoomsBlocked;
};

class CityTableTest : public ::testing::TestWithParam<CityRow> {};

TEST_P(CityTableTest, TheSavedIndexChoosesWhatIsRebuilt) {
    const CityRow row = GetParam();
    CityWorld world(row.index);
    auto initializer = world.City();
    initializer->Initialize();
    world.Frames(SetUpFrames);

    // The checks down to the inventory button hold for each row, as the chapter is unfinished in
    // all of them. PlacePlayer switched auto crouch on, so finding it off is the work of the
    // set-up.
    EXPECT_TRUE(world.Immune());
    EXPECT_FALSE(world.game.playerEntity()->isAutoCrouch());
    EXPECT_FALSE(world.ButtonVisible(EHudOrganizerButton::Blueprints));
    EXPECT_FALSE(world.ButtonVisible(EHudOrganizerButton::Mutations));
    // The control: only certain buttons are hidden, not the whole organizer.
    EXPECT_TRUE(world.ButtonVisible(EHudOrganizerButton::Inventory));

    UmpireEntity& player = *world.umpire.playerEntity();
    // PlacePlayer already attaches an empty list, so the component being present says nothing yet.
    // That is why a row without a buff accepts an empty list as well as none. The raw pointer is
    // borrowed from the entity.
    const auto* queued = player.hasBuffModifications() ? player.buffModifications().List.get() : nullptr;
    if (row.buff) {
        ASSERT_NE(queued, nullptr);
        ASSERT_EQ(queued->size(), 2u);
        // The order counts: the old buff is removed first and the new one added second. The
        // removal must name the same object that the player holds.
        EXPECT_EQ((*queued)[0].Kind, Ecs::Umpire::EModification::Remove);
        EXPECT_EQ((*queued)[0].Value, world.oldBuff);
        EXPECT_EQ((*queued)[1].Kind, Ecs::Umpire::EModification::Add);
        // The player, instance 1, is named as the one who applies the new buff.
        EXPECT_EQ((*queued)[1].Applicator, InstanceId(1));
    } else {
        EXPECT_TRUE(queued == nullptr || queued->empty());
    }

    EXPECT_EQ(world.Signalled(CityTutorialInitializer::FirstMutantsBlocker), row.firstBlocker);
    EXPECT_EQ(world.Signalled(CityTutorialInitializer::SecondMutantsBlocker), row.secondBlocker);
    EXPECT_EQ(GetEntityWithName(world.game, CityTutorialInitializer::RainEntityName) != nullptr, row.rain);
    EXPECT_EQ(!world.helicopter->ActiveSelf(), row.helicopterHidden);
    EXPECT_EQ(world.Blocked(CityTutorialInitializer::Turret), row.turretBlocked);
    EXPECT_EQ(world.Signalled(CityTutorialInitializer::FirstWall), row.firstWall);
    EXPECT_EQ(world.Signalled(CityTutorialInitializer::SecondWall), row.secondWall);
    EXPECT_EQ(world.Blocked(CityTutorialInitializer::CrateRooms), row.crateRoomsBlocked);

    GameEntity& eva = *world.Find(Eva);
    // The action is read only when the component is there; any long action other than Fear counts
    // as no fear.
    EXPECT_EQ(eva.hasAnimationLong() &&
                  eva.animationLong().Action == Ecs::Humans::Enums::EHumanAnimatorLongAction::Fear,
              row.fear);
    EXPECT_EQ(eva.hasNpcPursueTarget(), row.pursues);
    if (row.pursues) {
        // Eva follows the player, whose instance id is 1.
        EXPECT_EQ(eva.npcPursueTarget().Id, InstanceId(1));
    }
    ASSERT_TRUE(eva.hasTeam());
    EXPECT_EQ(eva.team().Value, Ecs::Umpire::ETeam::Neutral);
    ASSERT_TRUE(eva.hasHostileTeams());
    // The two teams come from the one row that InitializerWorld puts in its npc tables. Comparing
    // vectors also compares their order, so both places have to change together.
    EXPECT_EQ(eva.hostileTeams().List,
              (std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Npc, Ecs::Umpire::ETeam::Military}));

    for (const char* item : {"Weapon.Machete", "Tool.Crowbar", "Resource.Electronic", "Resource.Wiring"})
        EXPECT_TRUE(world.Unbreakable(item)) << item;
    // The machete is missing here on purpose: it cannot break but may be used, as the check after
    // the loop shows.
    for (const char* item : {"Tool.Crowbar", "Resource.Electronic", "Resource.Wiring"})
        EXPECT_TRUE(world.BlockedUse(item)) << item;
    EXPECT_FALSE(world.BlockedUse("Weapon.Machete"));

    NpcEntity* dider = GetEntityWithNpcId(world.contexts.npc(), Ecs::Npc::NpcId("Dider"));
    EXPECT_EQ(dider->npcState().Value, Ecs::Npc::ENpcState::None);
    EXPECT_FALSE(GetEntityWithName(world.dudero, CityTutorialInitializer::GoToExitButton)->boolean().Value);
    EXPECT_TRUE(world.shared.isDisableArrowDestinationAddress());
}

// The rows follow the chapter. By 2016 the buff swap is added; by 3032 the first blocker is off,
// the first wall is set and Eva changes from fear to pursuit. By 3036 the second blocker goes as
// well. By 4040 the second wall is set, the turret and crate rooms are free and the pursuit is
// over. By 5025 the rain has ended and the helicopter is shown.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CityTableTest,
    ::testing::Values(
        // index, buff, first, second, rain, helicopter, turret, wall 1, wall 2, fear, pursues, crate rooms
        CityRow{NeverEntered, false, true, true, true, true, true, false, false, true, false, true},
        CityRow{2016, true, true, true, true, true, true, false, false, true, false, true},
        CityRow{3032, true, false, true, true, true, true, true, false, false, true, true},
        CityRow{3036, true, false, false, true, true, true, true, false, false, true, true},
        CityRow{4040, true, false, false, true, true, false, true, true, false, false, false},
        CityRow{5025, true, false, false, false, false, false, true, true, false, false, false}));

TEST(CityTutorialInitializer, ACompleteChapterSetsNothingUpAndUnloadRemovesNothing) {
    CityWorld world(Complete);
    // The crowbar is also on the City's own list, but here it was entered by someone else.
    Ecs::Storekeeper::ItemsContextExtension::AddInUnbreakableItems(world.items,
                                                                   Zelk::Storekeeper::ItemId("Tool.Crowbar"));
    auto initializer = world.City();
    initializer->Initialize();
    // The organizer keeps its buttons: a finished chapter hides nothing.
    EXPECT_TRUE(world.ButtonVisible(EHudOrganizerButton::Blueprints));
    EXPECT_TRUE(world.ButtonVisible(EHudOrganizerButton::Mutations));
    world.Frames(SetUpFrames);

    EXPECT_FALSE(world.Immune());
    EXPECT_TRUE(world.game.playerEntity()->isAutoCrouch());
    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::FirstMutantsBlocker));
    EXPECT_FALSE(world.Blocked(CityTutorialInitializer::CrateRooms));
    EXPECT_EQ(GetEntityWithName(world.game, CityTutorialInitializer::RainEntityName), nullptr);
    EXPECT_FALSE(world.Find(Eva)->hasTeam());
    EXPECT_TRUE(world.helicopter->ActiveSelf());
    // The City records what it has added itself. Nothing is recorded here, so Unload has nothing
    // to take out and the crowbar entered above stays unbreakable.
    EXPECT_TRUE(initializer->Items().UnbreakableItems().empty());
    EXPECT_FALSE(world.BlockedUse("Tool.Crowbar"));
    EXPECT_TRUE(GetEntityWithName(world.dudero, CityTutorialInitializer::GoToExitButton)->boolean().Value);

    initializer->Unload();
    EXPECT_TRUE(world.Unbreakable("Tool.Crowbar"));
}

TEST(CityTutorialInitializer, UnloadTakesOutTheListsItemsAndNoOther) {
    CityWorld world(NeverEntered);
    // Water is not on the City's lists; it stands for entries made by other parts of the game,
    // which Unload must leave in both lists.
    Ecs::Storekeeper::ItemsContextExtension::AddInUnbreakableItems(world.items,
                                                                   Zelk::Storekeeper::ItemId("Food.Water"));
    Ecs::Storekeeper::ItemsContextExtension::AddInBlockedUseItems(world.items, Zelk::Storekeeper::ItemId("Food.Water"));
    // Locked by the test itself, so that the release expected from Unload can be seen.
    world.game.cameraEntity()->isRotationLocked(true);
    auto initializer = world.City();
    initializer->Initialize();
    world.Frames(SetUpFrames);
    // Without this the checks after Unload would also pass if the set-up had added nothing.
    ASSERT_TRUE(world.Unbreakable("Weapon.Machete"));

    initializer->Unload();
    for (const char* item : {"Weapon.Machete", "Tool.Crowbar", "Resource.Electronic", "Resource.Wiring"}) {
        EXPECT_FALSE(world.Unbreakable(item)) << item;
        EXPECT_FALSE(world.BlockedUse(item)) << item;
    }
    EXPECT_TRUE(world.Unbreakable("Food.Water"));
    EXPECT_TRUE(world.BlockedUse("Food.Water"));
    // The initializer's own lists are emptied too, not only the entries in the items context.
    EXPECT_TRUE(initializer->Items().UnbreakableItems().empty());
    EXPECT_TRUE(initializer->Items().BlockedUseItems().empty());
    EXPECT_FALSE(world.Immune());
    EXPECT_FALSE(world.shared.isDisableArrowDestinationAddress());
    EXPECT_FALSE(world.game.cameraEntity()->isRotationLocked());
}

TEST(CityTutorialInitializer, AMissingStructureSkipsItsEffectWithOneWarningNamingIt) {
    InitializerWorld world;
    world.Chapter(NeverEntered);
    world.PlaceCamera();
    world.PlacePlayer();
    // Of the structures only the second blocker exists, so its signal shows that a missing first
    // one does not stop the effects after it.
    world.Structure(CityTutorialInitializer::SecondMutantsBlocker);
    // The capture begins before the initializer is created, so the warning falls within it.
    Platform::LogCapture log;
    auto initializer = world.City();
    initializer->Initialize();
    world.Frames(SetUpFrames);

    EXPECT_TRUE(world.Signalled(CityTutorialInitializer::SecondMutantsBlocker));
    int naming = 0;
    for (const auto& line : log.Lines())
        if (line.text.find(CityTutorialInitializer::FirstMutantsBlocker) != std::string::npos) ++naming;
    // Exactly one line: the gap is reported, and not again at each later look-up.
    EXPECT_EQ(naming, 1);
    // The rest of the set-up still runs.
    EXPECT_TRUE(world.Unbreakable("Weapon.Machete"));
    EXPECT_TRUE(world.shared.isDisableArrowDestinationAddress());
}

TEST(CityTutorialInitializer, APlayerAtTheOriginSetsNoWall) {
    // In the table the first wall is set at 3036 and still at 4040, so at 3060 the position is the
    // only reason for its absence.
    CityWorld world(3060, Platform::Vector3{0.0f, 0.0f, 0.0f});
    auto initializer = world.City();
    initializer->Initialize();
    // The extra 50 frames give a wall that is set late the time to show up.
    world.Frames(SetUpFrames + 50);
    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::FirstWall));
    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::SecondWall));
    // Everything else is set up.
    EXPECT_TRUE(world.Immune());
}

TEST(CityTutorialInitializer, TheSetUpWaitsForTheCameraAndThePlayer) {
    InitializerWorld world;
    world.Chapter(NeverEntered);
    world.Structure(CityTutorialInitializer::FirstMutantsBlocker);
    auto initializer = world.City();
    initializer->Initialize();
    // Far longer than a normal set-up takes, so the blocker stays unsignalled because camera and
    // player are absent, not for lack of time.
    world.Frames(200);
    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::FirstMutantsBlocker));
    world.PlaceCamera();
    world.PlacePlayer();
    // Once both exist, one look-up interval is enough to notice them and carry on.
    world.Frames(Ecs::Duderos::Tutorial::LookUpFrames);
    EXPECT_TRUE(world.Signalled(CityTutorialInitializer::FirstMutantsBlocker));
}

TEST(CityTutorialInitializer, WithoutAnActiveChapterNothingIsSetUp) {
    CityWorld world(NeverEntered);
    // Relies on the chapter being the first shared entity: CityWorld creates it before PlacePlayer
    // adds one of its own.
    world.shared.GetEntities().front()->isActive(false);
    auto initializer = world.City();
    initializer->Initialize();
    world.Frames(SetUpFrames);
    EXPECT_TRUE(world.ButtonVisible(EHudOrganizerButton::Blueprints));
    EXPECT_FALSE(world.Immune());
    // Initialize must not leave a wait behind when there is no chapter to work on.
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
}

// The walls are awaited without limit and Eva ten times: a City unloaded, or its container gone,
// meanwhile touches nothing afterwards.
class MendTest : public ::testing::TestWithParam<bool> {};

TEST_P(MendTest, TheCityGoneWhileItsWallsAndEvaAreAwaitedTouchesNothingAfterwards) {
    // True destroys the initializer without calling Unload first; false unloads it and keeps the
    // object alive.
    const bool destroyed = GetParam();
    InitializerWorld world;
    world.Chapter(3060);
    world.PlaceCamera();
    world.PlacePlayer();
    auto initializer = world.City();
    initializer->Initialize();
    world.Frames(SetUpFrames);
    // Proves that some waits are still open at this point; otherwise the rest of the test would
    // show nothing.
    ASSERT_GT(world.scheduler.WaitingCount(), 0u);

    if (destroyed) {
        initializer.reset();
    } else {
        initializer->Unload();
    }
    // The awaited entities appear only now, so any wait still tied to the City would find them and
    // act.
    world.Structure(CityTutorialInitializer::FirstWall);
    world.Structure(CityTutorialInitializer::SecondWall);
    GameEntity& eva = world.Character(CityTutorialInitializer::EvaId, Eva);
    // Longer than the hundred frames a character wait can last, so the wait for Eva is over in any
    // case.
    world.Frames(200);

    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::FirstWall));
    EXPECT_FALSE(world.Signalled(CityTutorialInitializer::SecondWall));
    EXPECT_FALSE(eva.hasTeam());
    // The waits for the walls have no limit of their own, so an empty scheduler shows that they
    // ended with the City.
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UnloadedOrDestroyed, MendTest, ::testing::Values(false, true));

} // namespace

} // namespace CityTutorialInitializerTest
} // namespace Tests::TutorialInitializers
