// The chain's steps one by one: the default weapons, the pet dog's set-up and the push apart.

#include "NpcBuilderWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/builders/NpcPush.h"
#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace NpcBuilderTests {
namespace NpcBuilderStepsTest {

namespace {

using Ecs::Games::EGameOperate;
using Ecs::Shared::EWeaponType;

// A stream prints six significant digits by default, so 1.2f, which is stored as slightly more
// than 1.2, comes out as "1.2". That lets the expected positions be written as short text and
// hides the last rounding errors of the push.
std::string Vector(const Platform::Vector3& v) {
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

// --- Weapons ---

// Turns the body into a structure creature before the weapons step.
class StructureMark final : public INpcBuilder {
public:
    // Sorts between the chain's own steps at 2100 and 5000, so the steps from 5000 on already see
    // a structure.
    std::int32_t Order() const override { return 4000; }
    void Build(const NpcEntry&, const NpcParameters&, GameEntity& agent, UmpireEntity&) override {
        agent.isStructure(true);
        agent.AddWeapons({});
    }
};

// The weapons step of the chain passes over structures; their weapon comes from a separate
// processor that goes through the game context afterwards.
TEST(NpcDefaultWeapons, AStructureGetsNoWeaponsFromTheChainButFromTheFirstRun) {
    NpcBuilderWorld world;
    StructureMark mark;
    world.extras.push_back(&mark);
    GameEntity* turret = world.Create("Turret").first;
    EXPECT_FALSE(turret->hasActivateWeapon());
    EXPECT_EQ(world.CellItem(*turret, EContainerType::Fists), "");
    EXPECT_EQ(world.CellItem(*turret, EContainerType::RangedWeapon), "");

    NpcCreateDefaultWeaponByStructureProcessor firstRun(
        {world.game, world.items.storekeeper, world.weapons, world.items.itemFactory, world.items.factory});
    firstRun.Build();
    // Only the first default weapon, into its own kind's cell.
    EXPECT_EQ(world.CellItem(*turret, EContainerType::RangedWeapon), "Weapon.Rifle");
    EXPECT_EQ(world.CellItem(*turret, EContainerType::MeleeWeapon), "");
    EXPECT_EQ(turret->activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(turret->activateWeapon().Type, EWeaponType::Ranged);
}

// A structure of a plan is made a creature without the chain, so it brings no containers: the first
// run gives it the one its weapon's kind needs, once.
TEST(NpcDefaultWeapons, AStructureWithoutContainersGetsItsWeaponsContainerAndTheWeapon) {
    NpcBuilderWorld world;
    GameEntity& turret = *world.game.CreateEntity();
    turret.AddId(Gaming::InstanceIdGenerator::GetNext());
    turret.AddNpc(Ecs::Npc::NpcId("Turret"));
    turret.isStructure(true);
    turret.AddWeapons({});
    turret.AddNpcDefaultWeapons({ItemId("Weapon.Rifle")});
    // No container at all yet, as opposed to an empty cell, so the run has to make one before it
    // can place the rifle.
    ASSERT_EQ(world.CellItem(turret, EContainerType::RangedWeapon), "<none>");

    NpcCreateDefaultWeaponByStructureProcessor firstRun(
        {world.game, world.items.storekeeper, world.weapons, world.items.itemFactory, world.items.factory});
    firstRun.Build();
    EXPECT_EQ(world.CellItem(turret, EContainerType::RangedWeapon), "Weapon.Rifle");
    EXPECT_EQ(world.CellItem(turret, EContainerType::MeleeWeapon), "<none>") << "only its weapon's kind";
    EXPECT_EQ(turret.activateWeapon().Id.Target.Value(), "Weapon.Rifle");

    // Taken after the first run, so any container or item made by the second run shows up as a
    // difference.
    const int containers = world.items.storekeeper.count();
    const int creates = world.items.itemFactory.creates;
    firstRun.Build();
    EXPECT_EQ(world.items.storekeeper.count(), containers);
    EXPECT_EQ(world.items.itemFactory.creates, creates);
}

TEST(NpcDefaultWeapons, AStructureWithoutDefaultWeaponsIsReportedAndPassedOver) {
    NpcBuilderWorld world;
    StructureMark mark;
    world.extras.push_back(&mark);
    GameEntity* bare = world.Create("Bare").first;
    // Both structures are handled in the same run: the one without weapons must not keep the other
    // from being armed.
    GameEntity* turret = world.Create("Turret").first;
    NpcCreateDefaultWeaponByStructureProcessor firstRun(
        {world.game, world.items.storekeeper, world.weapons, world.items.itemFactory, world.items.factory});
    // Capturing starts after both creatures are made, so the single error counted below belongs to
    // the run and not to the chain.
    Platform::LogCapture log;
    firstRun.Build();
    EXPECT_FALSE(bare->hasActivateWeapon());
    EXPECT_EQ(turret->activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Npc:Bare"), std::string::npos) << log.Lines().back().text;

    // A second run finds the rifle's cell filled and adds nothing.
    const int creates = world.items.itemFactory.creates;
    firstRun.Build();
    EXPECT_EQ(world.items.itemFactory.creates, creates);
}

TEST(NpcDefaultWeapons, AFilledCellIsSkippedAndTheEarlierWeaponStaysActive) {
    NpcBuilderWorld world;
    GameEntity& agent = *world.Create("Trader").first;
    // The chain has already made items for the trader; from here on only those of the direct calls
    // are counted.
    world.items.itemFactory.creates = 0;
    NpcAddDefaultWeaponsNpcBuilder builder({world.items.storekeeper, world.weapons, world.items.itemFactory});
    // The axe belongs in the melee cell, which the knife occupies, so it is skipped without being
    // made. The rifle finds the ranged cell empty, is made, and becomes the active weapon.
    agent.ReplaceNpcDefaultWeapons({ItemId("Weapon.Axe"), ItemId("Weapon.Rifle")});
    // The first run of the chain filled fists and the knife's cell already.
    const NpcEntry& entry = world.database.GetNpc(NpcId("Trader"));
    builder.Build(entry, *entry.Settings[0], agent, *world.umpire.GetEntities()[0]);
    EXPECT_EQ(world.CellItem(agent, EContainerType::MeleeWeapon), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(agent, EContainerType::RangedWeapon), "Weapon.Rifle");
    EXPECT_EQ(agent.activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(world.items.itemFactory.creates, 1); // only the rifle was made

    // Now nothing can be placed, because the only listed weapon meets a filled cell. The active
    // weapon must then stay as it is: neither the skipped axe nor the knife in the melee cell
    // takes over.
    agent.ReplaceNpcDefaultWeapons({ItemId("Weapon.Axe")});
    builder.Build(entry, *entry.Settings[0], agent, *world.umpire.GetEntities()[0]);
    EXPECT_EQ(agent.activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(world.items.itemFactory.creates, 1);
}

TEST(NpcDefaultWeapons, AMissingContainerNamesTheContainerAndTheOwner) {
    NpcBuilderWorld world;
    GameEntity& agent = *world.game.CreateEntity();
    agent.AddId(InstanceId(77));
    // The list is empty and the step still fails, because the fists container is needed whatever
    // weapons are listed.
    agent.AddNpcDefaultWeapons({});
    NpcAddDefaultWeaponsNpcBuilder builder({world.items.storekeeper, world.weapons, world.items.itemFactory});
    const NpcEntry& entry = world.database.GetNpc(NpcId("Mutant"));
    try {
        builder.Build(entry, *entry.Settings[0], agent, *world.umpire.CreateEntity());
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The text for the owner after the quote is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Container \"Fists\" for owner \"", 0), 0u) << error.what();
    }
}

// --- The dog ---

struct DogCase {
    const char* name;
    ENpcState state;
    // The health expected after creation. The record holds 17 in both cases: the following dog
    // keeps it, the staying one starts with 60.
    float health;
    bool follows;
};

class PetDog : public testing::TestWithParam<DogCase> {};

TEST_P(PetDog, FollowingKeepsItsWoundsAndItsSeniorOthersStartHealedAlone) {
    // The player is made before the dog, because a following dog is tied to it during creation.
    NpcBuilderWorld world;
    GameEntity& player = world.Player();
    NpcEntity& record = world.DogRecord(GetParam().state);
    record.AddSaveCharacter(1, 17.0f, 0, 0, 0, 0, 0, {});
    // One healing is counted so that the injured set-up, which a count of 0 can bring on, stays
    // out of this test.
    world.statistics.counts["DogHealing"] = 1;
    // The location's canvas target, which the pet then owns.
    WorldCanvasEntity& canvasTarget = *world.contexts.worldCanvas().CreateEntity();
    canvasTarget.isCanvasTarget(true);

    auto [dog, character] = world.Create("Dog");
    EXPECT_FLOAT_EQ(character->health().Value, GetParam().health);
    // The canvas target existed before the dog without an owner; creating the pet links it to the
    // dog's id.
    ASSERT_TRUE(canvasTarget.hasOwner());
    EXPECT_EQ(canvasTarget.owner().Id, dog->id().Value);
    EXPECT_EQ(dog->hasSenior(), GetParam().follows);
    if (GetParam().follows) {
        // The link is held on both sides, the senior on the dog and the subordinate list on the
        // player, and the two have to agree.
        EXPECT_EQ(dog->senior().Id, player.id().Value);
        ASSERT_TRUE(player.hasSubordinates());
        EXPECT_EQ(player.subordinates().List, std::vector<InstanceId>{dog->id().Value});
    } else {
        // A player without the component and one with an empty list both count as having no
        // subordinates.
        EXPECT_FALSE(player.hasSubordinates() && !player.subordinates().List.empty());
    }

    // The location goes to the saved record, not to the body. It is the base for both states, even
    // though the visit counted further down is for the forest.
    EXPECT_EQ(record.petLocation().Id.Value(), "Location.Base");
    EXPECT_FLOAT_EQ(dog->pushRadius().Value, 0.25f);
    EXPECT_FLOAT_EQ(dog->subordinateFightDistance().Value, 4.5f);
    EXPECT_FLOAT_EQ(dog->subordinateOffset().Value.y, -2.0f);
    EXPECT_EQ(dog->petClothes().BodyMask, Ecs::Shared::EBodyMask::None);
    EXPECT_EQ(dog->petClothes().Head, -1);
    EXPECT_EQ(dog->petClothes().Body, -1);
    EXPECT_EQ(dog->petClothes().Bag, -1);
    EXPECT_EQ(Vector(dog->actionIconOffset().Vector), "0,-1,0");
    // Its arrival is reported: only a following dog away from the base makes a visit.
    EXPECT_EQ(world.petAnalytics.Count("Pet.Visit.Location.Forest"), GetParam().state == ENpcState::Follow ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, PetDog,
                         testing::Values(DogCase{"Follow", ENpcState::Follow, 17.0f, true},
                                         DogCase{"Stay", ENpcState::Stay, 60.0f, false}),
                         [](const testing::TestParamInfo<DogCase>& caseInfo) { return caseInfo.param.name; });

TEST(PetDogContainers, TheDogsContainersGetTheirFiltersAndSavedItems) {
    NpcBuilderWorld world;
    NpcEntity& record = world.DogRecord(ENpcState::Stay);
    // Makes a saved stack of one item that names its own container and cell.
    auto saved = [](const std::string& id, EContainerType container, std::int32_t cell) {
        Saves::ItemSaveEntry entry;
        entry.Id = ItemId(id);
        entry.Quantity = 1;
        entry.Container = container;
        entry.Cell = cell;
        return entry;
    };
    // The entries are mixed across containers, and their cells are not simply the first free ones.
    // Each has to land exactly where it says: the collar in cell 1 of 2, the bone in cell 3 of 25,
    // the bag in the spine's only cell. Filling from the front would put the collar in cell 0 and
    // fail.
    record.AddInventory({saved("Pet.Collar", EContainerType::PetCloth, 1), saved("Bone", EContainerType::Backpack, 3),
                         saved("Pet.Bag", EContainerType::Spine, 0)});
    world.statistics.counts["DogHealing"] = 1;
    GameEntity* dog = world.Create("Dog").first;

    StorekeeperEntity* cloth = world.Container(*dog, EContainerType::PetCloth);
    StorekeeperEntity* spine = world.Container(*dog, EContainerType::Spine);
    StorekeeperEntity* backpack = world.Container(*dog, EContainerType::Backpack);
    // A container that wasn't made comes back as null, so this has to stop the test before the
    // cells are read.
    ASSERT_TRUE(cloth && spine && backpack);
    EXPECT_EQ(cloth->cells().Array->size(), 2u);
    EXPECT_EQ(spine->cells().Array->size(), 1u);
    EXPECT_EQ(backpack->cells().Array->size(), 25u);
    EXPECT_EQ(cloth->filter().Type, Ecs::Storekeeper::EStorekeeperFilter::PetCloth);
    EXPECT_EQ(spine->filter().Type, Ecs::Storekeeper::EStorekeeperFilter::PetBackpack);
    // The backpack takes no filter, unlike the two containers for pet gear, and so can hold the
    // bone.
    EXPECT_FALSE(backpack->hasFilter());
    EXPECT_EQ((*cloth->cells().Array)[1]->Item().Target.Value(), "Pet.Collar");
    EXPECT_EQ((*backpack->cells().Array)[3]->Item().Target.Value(), "Bone");
    EXPECT_EQ((*spine->cells().Array)[0]->Item().Target.Value(), "Pet.Bag");
    // The creature's own four containers are there too.
    EXPECT_NE(world.Container(*dog, EContainerType::Pockets), nullptr);
}

TEST(PetDogContainers, AnotherNpcGetsNoneOfThePetsSetUp) {
    NpcBuilderWorld world;
    // The mutant passes through the same chain as the dog, so the pet steps themselves have to
    // tell whom they apply to.
    GameEntity* mutant = world.Create("Mutant").first;
    EXPECT_EQ(world.Container(*mutant, EContainerType::PetCloth), nullptr);
    EXPECT_FALSE(mutant->hasPetClothes());
    EXPECT_EQ(world.petAnalytics.Count("Pet.Visit"), 0);
}

TEST(PetDogContainers, ADogWithoutItsRecordFailsClearly) {
    NpcBuilderWorld world;
    world.statistics.counts["DogHealing"] = 1;
    try {
        // No dog record was made in this world, and the pet set-up can't go on without one. The
        // error has to carry the id in quotes.
        world.Create("Dog");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("\"Dog\""), std::string::npos) << error.what();
    }
    // The body was already made when the step failed. It stays in the context, but marked as
    // destroyed.
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
}

struct HealingCase {
    const char* name;
    // How many healings the statistics hold under "DogHealing" before the dog is made.
    std::int32_t count;
    bool injured;
};

class InjuredDog : public testing::TestWithParam<HealingCase> {};

// The record says Injured in both cases, so the saved state alone doesn't decide: one counted
// healing is enough to bring the dog up healthy.
TEST_P(InjuredDog, LiesInjuredUntilHealedOnce) {
    NpcBuilderWorld world;
    world.DogRecord(ENpcState::Injured);
    world.statistics.counts["DogHealing"] = GetParam().count;
    auto [dog, character] = world.Create("Dog");
    const auto base = character->baseCharacter().Reference;

    if (GetParam().injured) {
        EXPECT_EQ(static_cast<int>(dog->operate().Type), 144);
        EXPECT_EQ(dog->animationClip().Name, "Death");
        // Only the clip's name is set; no clip object is attached.
        EXPECT_FALSE(dog->animationClip().Clip);
        // The row is read after the dog was made, so this also shows that the slowing went to the
        // sheet and not to the shared row. For a row speed of 5 the sheet has 4; had the row
        // itself been slowed to 4, the expected value here would be 3.2.
        EXPECT_FLOAT_EQ(base->MovementSpeed, world.database.GetNpc(NpcId("Dog")).Settings[0]->Speed * 0.8f);
    } else {
        // The additional row's idle flag only.
        EXPECT_EQ(dog->operate().Type, EGameOperate::Idle);
        // Another clip would be accepted; only the injured one is ruled out.
        EXPECT_FALSE(dog->hasAnimationClip() && dog->animationClip().Name == "Death");
        EXPECT_FLOAT_EQ(base->MovementSpeed, world.database.GetNpc(NpcId("Dog")).Settings[0]->Speed);
    }
}

INSTANTIATE_TEST_SUITE_P(Healing, InjuredDog,
                         testing::Values(HealingCase{"NeverHealed", 0, true}, HealingCase{"HealedOnce", 1, false}),
                         [](const testing::TestParamInfo<HealingCase>& caseInfo) { return caseInfo.param.name; });

struct NameCase {
    const char* name;
    // No value leaves the shared names as the world set them up, while an empty string writes an
    // entry for the dog with no text. Both have to end in the default name.
    std::optional<std::string> before;
    std::string after;
};

class DogName : public testing::TestWithParam<NameCase> {};

TEST_P(DogName, AnEmptyOrMissingNameTakesTheLocalizedDefault) {
    NpcBuilderWorld world;
    // The call replaces the whole list, so the player's entry is given along with the dog's. It
    // has to come before the dog is made, since creation is what fills in the default.
    if (GetParam().before)
        world.contexts.shared().ReplaceCharacterNames({{"Player", "Ann", ""}, {"Dog", *GetParam().before, ""}});
    world.DogRecord(ENpcState::Stay);
    world.statistics.counts["DogHealing"] = 1;
    world.Create("Dog");
    // The name is kept in the shared context under the character's id, so it is looked up there
    // and not on the dog's body.
    EXPECT_EQ(Ecs::Shared::FindName(world.contexts.shared().characterNames(), "Dog"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Names, DogName,
                         testing::Values(NameCase{"Missing", std::nullopt, "Rex"}, NameCase{"Empty", "", "Rex"},
                                         NameCase{"Given", "Bello", "Bello"}),
                         [](const testing::TestParamInfo<NameCase>& caseInfo) { return caseInfo.param.name; });

// --- Pushing apart ---

struct PushCase {
    // Each force is the share of the overlap by which that creature moves. In OwnShares the
    // distance is 1 and the overlap 1.2 - 1 = 0.2, so the agent moves 0.5 * 0.2 = 0.1 to z = 1.1,
    // and the other, with force 0, stays. Shares that add up to 1 end exactly at touching
    // distance; two full shares, as in Overlapping, end 1.4 apart.
    const char* name;
    Platform::Vector3 agent;
    Platform::Vector3 other;
    float agentForce;
    float otherForce;
    std::string agentAfter;
    std::string otherAfter;
};

class NpcPush : public testing::TestWithParam<PushCase> {};

// In AlongEveryAxis the distance is the root of 0.36 + 0.64, which is 1, so the direction is (0,
// 0.6, 0.8). Each creature moves 0.2 along it: the agent to 0.6 + 0.12 = 0.72 and 0.8 + 0.16 =
// 0.96, the other to -0.12 and -0.16. Height therefore counts like the other axes.
TEST_P(NpcPush, MovesOverlappingCreaturesApartByTheirShares) {
    GameContext game;
    // Position, radius and force are all that a push needs; the creatures have no id, sheet or
    // containers.
    auto creature = [&](const Platform::Vector3& at, float force) -> GameEntity& {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition(at);
        entity.AddPushRadius(0.6f);
        entity.AddPushForce(force);
        return entity;
    };
    GameEntity& agent = creature(GetParam().agent, GetParam().agentForce);
    GameEntity& other = creature(GetParam().other, GetParam().otherForce);
    // At the same point there is no direction to push along, and dividing by the zero distance
    // would spoil both positions, so such a pair is left where it is.
    NpcContextExtensions::Push(agent, other);
    EXPECT_EQ(Vector(agent.position().Vector), GetParam().agentAfter);
    EXPECT_EQ(Vector(other.position().Vector), GetParam().otherAfter);
}

// Radii 0.6 each: r = 1.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NpcPush,
    testing::Values(PushCase{"Apart", {2, 0, 0}, {0, 0, 0}, 1, 1, "2,0,0", "0,0,0"},
                    PushCase{"Touching", {1.2f, 0, 0}, {0, 0, 0}, 1, 1, "1.2,0,0", "0,0,0"},
                    // m = 1, overlap -0.2: the agent moves +0.2 along n, the other -0.2.
                    PushCase{"Overlapping", {1, 0, 0}, {0, 0, 0}, 1, 1, "1.2,0,0", "-0.2,0,0"},
                    PushCase{"OwnShares", {0, 0, 1}, {0, 0, 0}, 0.5f, 0, "0,0,1.1", "0,0,0"},
                    PushCase{"AlongEveryAxis", {0, 0.6f, 0.8f}, {0, 0, 0}, 1, 1, "0,0.72,0.96", "0,-0.12,-0.16"},
                    PushCase{"SamePoint", {1, 1, 1}, {1, 1, 1}, 1, 1, "1,1,1", "1,1,1"}),
    [](const testing::TestParamInfo<PushCase>& caseInfo) { return caseInfo.param.name; });

} // namespace

} // namespace NpcBuilderStepsTest
} // namespace NpcBuilderTests
