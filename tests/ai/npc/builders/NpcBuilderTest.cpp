#include "NpcBuilderWorld.h"

#include "ai/fsm/FsmStateStrategy.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/FsmNpcBuilder.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/builders/NpcPush.h"
#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/ManualTime.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace NpcBuilderTests {
namespace {

using Ecs::Games::EGameOperate;
using Ecs::Shared::EWeaponType;

std::string Teams(const std::vector<ETeam>& teams) {
    std::string out;
    for (ETeam team : teams) out += (out.empty() ? "" : ",") + Ecs::Umpire::ToString(team);
    return out;
}

std::string Items(const std::vector<ItemId>& items) {
    std::string out;
    for (const ItemId& item : items) out += (out.empty() ? "" : ",") + item.Value();
    return out;
}

std::string Vector(const Platform::Vector3& v) {
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

struct ComponentCase {
    const char* component;
    std::string (*read)(GameEntity&, UmpireEntity&); // no row captures: a plain pointer, no std::function each
    std::string expected;
};

// A mutant of level 1 with a brain: every component the chain gives it, as read off the entities.
TEST(NpcBuilderCreate, GivesTheBodyAndTheSheetTheirComponents) {
    NpcBuilderWorld world;
    auto [agent, character] = world.Create("Mutant");
    ASSERT_NE(agent, nullptr);
    ASSERT_NE(character, nullptr);

    const std::vector<ComponentCase> cases = {
        {"Prefab", [](GameEntity& a, UmpireEntity&) { return a.prefab().Name; }, "Creature.Mutant"},
        {"Position", [](GameEntity& a, UmpireEntity&) { return Vector(a.position().Vector); }, "1,0,2"},
        {"Rotation", [](GameEntity& a, UmpireEntity&) { return std::to_string(int(a.rotation().Angle)); }, "90"},
        {"Fsm", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.isFsm()); }, "1"},
        {"Vision", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.hasVision()); }, "1"},
        {"Visibility", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.visibility().Amount); }, "1.000000"},
        {"PushForce", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.pushForce().Value); }, "0.500000"},
        {"PushRadius", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.pushRadius().Value); }, "0.600000"},
        {"NpcDefaultWeapons", [](GameEntity& a, UmpireEntity&) { return Items(a.npcDefaultWeapons().List); },
         "Weapon.Knife"},
        {"InspectedNoiseSources",
         [](GameEntity& a, UmpireEntity&) { return std::to_string(a.inspectedNoiseSources().List.size()); }, "0"},
        {"AttackSeniorRange",
         [](GameEntity& a, UmpireEntity&) {
             return std::to_string(a.attackSeniorRange().Value) + "/" + std::to_string(a.attackSeniorRange().Squared);
         },
         "3.000000/9.000000"},
        {"ReactOnlyToHostileNoises",
         [](GameEntity& a, UmpireEntity&) { return std::to_string(a.isReactOnlyToHostileNoises()); }, "1"},
        {"Npc", [](GameEntity& a, UmpireEntity&) { return a.npc().Id.Value(); }, "Mutant"},
        {"Team", [](GameEntity& a, UmpireEntity&) { return Ecs::Umpire::ToString(a.team().Value); }, "Mutants"},
        {"HostileTeams", [](GameEntity& a, UmpireEntity&) { return Teams(a.hostileTeams().List); }, "Player,Survivors"},
        {"CharacterType",
         [](GameEntity& a, UmpireEntity&) { return std::to_string(static_cast<int>(a.characterType().Type)); }, "0"},
        {"Overlord", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.isOverlord()); }, "1"},
        {"InActionRadius", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.isInActionRadius()); }, "1"},
        // A loot entry without bands gives an empty list, not none.
        {"Loot",
         [](GameEntity& a, UmpireEntity&) { return a.hasLoot() ? std::to_string(a.loot().List.size()) : "none"; }, "0"},
        {"TargetPoints", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.targetPoints().Points.Count()); },
         "0"},
        {"TargetPointType",
         [](GameEntity& a, UmpireEntity&) { return std::to_string(static_cast<int>(a.targetPointType().Value)); }, "2"},
        {"HealthBar", [](GameEntity& a, UmpireEntity&) { return std::to_string(static_cast<int>(a.healthBar().Type)); },
         "3"},
        {"FsmBrain", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.isFsmBrain()); }, "1"},
        {"ActivateWeapon",
         [](GameEntity& a, UmpireEntity&) {
             return a.activateWeapon().Id.Target.Value() + ":" + Ecs::Shared::ToString(a.activateWeapon().Type);
         },
         "Weapon.Knife:Melee"},
        // Only named characters get these.
        {"Name", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.hasName()); }, "0"},
        {"Operate", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.hasOperate()); }, "0"},
        {"Skin", [](GameEntity& a, UmpireEntity&) { return std::to_string(a.hasSkin()); }, "0"},
        {"Sheet Id", [](GameEntity& a, UmpireEntity& c) { return std::to_string(c.id().Value == a.id().Value); }, "1"},
        {"Sheet Alias", [](GameEntity&, UmpireEntity& c) { return c.alias().Id; }, "Mutant"},
        {"Sheet ImmunityToNegativeEffect",
         [](GameEntity&, UmpireEntity& c) { return std::to_string(c.isImmunityToNegativeEffect()); }, "1"},
        {"Sheet Executable", [](GameEntity&, UmpireEntity& c) { return std::to_string(c.isExecutable()); }, "1"},
        {"Sheet MaxLevel", [](GameEntity&, UmpireEntity& c) { return std::to_string(c.maxLevel().Value); }, "5"},
        {"Sheet HealthMaximum",
         [](GameEntity&, UmpireEntity& c) { return std::to_string(int(c.character().Reference->HealthMaximum)); },
         "40"},
    };
    for (const ComponentCase& c : cases) EXPECT_EQ(c.read(*agent, *character), c.expected) << c.component;

    // The four containers, in the order they were made, each owned by the agent.
    const std::vector<std::pair<EContainerType, std::size_t>> containers = {{EContainerType::Pockets, 0},
                                                                            {EContainerType::Fists, 1},
                                                                            {EContainerType::MeleeWeapon, 1},
                                                                            {EContainerType::RangedWeapon, 1}};
    for (const auto& [type, cells] : containers) {
        StorekeeperEntity* container = world.Container(*agent, type);
        ASSERT_NE(container, nullptr) << Ecs::Storekeeper::ToString(type);
        EXPECT_EQ(container->cells().Array->size(), cells) << Ecs::Storekeeper::ToString(type);
    }
    EXPECT_EQ(world.CellItem(*agent, EContainerType::Fists), "Weapon.Fists");
    EXPECT_EQ(world.CellItem(*agent, EContainerType::MeleeWeapon), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(*agent, EContainerType::RangedWeapon), "");
    EXPECT_EQ(world.levels.asked, std::vector<std::string>{"Mutant"});
}

TEST(NpcBuilderCreate, TheLevelPicksTheNearestParameterRow) {
    NpcBuilderWorld world;
    world.levels.level = 4;
    auto [agent, character] = world.Create("Mutant");
    EXPECT_EQ(Items(agent->npcDefaultWeapons().List), "Weapon.Rifle");
    EXPECT_EQ(agent->activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(int(character->character().Reference->HealthMaximum), 90);
}

struct TeamCase {
    const char* name;
    ETeam given;
    std::string team;
    std::string hostile;
};

class NpcBuilderTeams : public testing::TestWithParam<TeamCase> {};

TEST_P(NpcBuilderTeams, AnyTakesTheRowsTeamAndAnOtherTeamOverridesIt) {
    NpcBuilderWorld world;
    GameEntity* agent = world.Create("Mutant", GetParam().given).first;
    EXPECT_EQ(Ecs::Umpire::ToString(agent->team().Value), GetParam().team);
    EXPECT_EQ(Teams(agent->hostileTeams().List), GetParam().hostile);
}

INSTANTIATE_TEST_SUITE_P(Teams, NpcBuilderTeams,
                         testing::Values(TeamCase{"Any", ETeam::Any, "Mutants", "Player,Survivors"},
                                         TeamCase{"Override", ETeam::Survivors, "Survivors", "Mutants"}),
                         [](const testing::TestParamInfo<TeamCase>& caseInfo) { return caseInfo.param.name; });

TEST(NpcBuilderCreate, ATeamWithoutFriendshipFailsAndLeavesNoCreatureBehind) {
    NpcBuilderWorld world;
    Platform::LogCapture log;
    try {
        world.Create("Mutant", ETeam::Alpha);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Friendship for id \"Alpha\" was not found!");
    }
    ASSERT_EQ(world.game.count(), 1);
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
    EXPECT_EQ(world.umpire.count(), 0);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("\"Mutant\""), std::string::npos) << log.Lines().back().text;
}

TEST(NpcBuilderCreate, AFailingBuilderLeavesTheBodyDestroyedAndNoSheet) {
    NpcBuilderWorld world;
    ThrowingBuilder failing;
    failing.failFor = "Trader";
    world.extras.push_back(&failing);
    Platform::LogCapture log;

    EXPECT_THROW(world.Create("Trader"), Platform::Exception);
    ASSERT_EQ(world.game.count(), 1);
    GameEntity& body = *world.game.GetEntities()[0];
    EXPECT_TRUE(body.isDestroyed());
    EXPECT_EQ(GetEntityWithId(world.umpire, body.id().Value), nullptr);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("\"Trader\""), std::string::npos) << log.Lines().back().text;

    // The next creature of another row is built whole.
    auto [agent, character] = world.Create("Mutant");
    EXPECT_FALSE(agent->isDestroyed());
    EXPECT_NE(GetEntityWithId(world.umpire, agent->id().Value), nullptr);
}

TEST(NpcBuilderCreate, AnIdTheTableLacksThrowsBeforeAnythingIsMade) {
    NpcBuilderWorld world;
    try {
        world.Create("Ghost");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Character for id \"Ghost\" was not found!");
    }
    EXPECT_EQ(world.game.count(), 0);
    EXPECT_EQ(world.umpire.count(), 0);
}

TEST(NpcBuilderCreate, CreaturesOfOneRowHoldTheirOwnListsAndOutliveEachOther) {
    NpcBuilderWorld world;
    GameEntity* first = world.Create("Mutant").first;
    GameEntity* second = world.Create("Mutant").first;
    EXPECT_NE(&first->hostileTeams().List, &second->hostileTeams().List);
    EXPECT_NE(&first->npcDefaultWeapons().List, &second->npcDefaultWeapons().List);

    // The clean-up of a destroyed creature clears the lists its components hold.
    first->hostileTeams().List.clear();
    first->npcDefaultWeapons().List.clear();
    first->Destroy();

    const NpcEntry& row = world.database.GetNpc(NpcId("Mutant"));
    EXPECT_EQ(Items(row.Settings[0]->DefaultWeapons), "Weapon.Knife");
    EXPECT_EQ(Teams(world.database.GetFriendship(ETeam::Mutants).Hostile), "Player,Survivors");
    EXPECT_EQ(Teams(second->hostileTeams().List), "Player,Survivors");
    EXPECT_EQ(Items(second->npcDefaultWeapons().List), "Weapon.Knife");

    GameEntity* third = world.Create("Mutant").first;
    EXPECT_EQ(Items(third->npcDefaultWeapons().List), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(*third, EContainerType::MeleeWeapon), "Weapon.Knife");
}

TEST(NpcBuilderCreate, AUniqueCharacterGetsItsNameActionSkinAndIdleFlag) {
    NpcBuilderWorld world;
    GameEntity* trader = world.Create("Trader").first;
    EXPECT_EQ(trader->name().Value, "Trader");
    EXPECT_EQ(trader->action().Id.Value(), "Action.Trade");
    ASSERT_TRUE(trader->hasOperate());
    EXPECT_EQ(trader->operate().Type, EGameOperate::Idle);
    // The generic skin shows the body as the player's template, whatever the row says.
    EXPECT_EQ(trader->prefab().Name, "Player");
    EXPECT_EQ(trader->skin().Hair, 3);
    EXPECT_EQ(trader->clothes().Jacket, 7);

    GameEntity* mutant = world.Create("Mutant").first;
    EXPECT_FALSE(mutant->hasName());
    EXPECT_FALSE(mutant->hasAction());
    EXPECT_EQ(mutant->prefab().Name, "Creature.Mutant");
}

TEST(NpcBuilderCreate, AnEntryWithoutAStateMachineGetsNoBrain) {
    NpcBuilderWorld world;
    GameEntity* trader = world.Create("Trader").first;
    EXPECT_FALSE(trader->isFsmBrain());
    EXPECT_TRUE(GetEntitiesWithOwner(world.contexts.fsm(), trader->id().Value).Empty());
    EXPECT_EQ(world.contexts.fsm().count(), 0);
    EXPECT_TRUE(world.entered.empty());
}

TEST(NpcBuilderCreate, TheHeadBrainIsActiveAndHasEnteredItsRoot) {
    NpcBuilderWorld world;
    GameEntity* agent = world.Create("Mutant").first;
    const auto& brains = GetEntitiesWithOwner(world.contexts.fsm(), agent->id().Value);
    ASSERT_EQ(brains.Count(), 1);
    FsmEntity& brain = **brains.begin();
    EXPECT_TRUE(brain.isHeadFsm());
    EXPECT_TRUE(brain.isActive());
    EXPECT_FLOAT_EQ(brain.fsmStartTime().Timestamp, 12.5f);

    ASSERT_EQ(world.entered.size(), 1u);
    EXPECT_EQ(world.entered[0].state, "Rest");
    // The root's clock is set before it is entered.
    EXPECT_TRUE(world.entered[0].hadTimestamp);
    EXPECT_FLOAT_EQ(world.entered[0].timestamp, 12.5f);
    EXPECT_EQ(world.entered[0].agent, agent->id().Value);
}

TEST(NpcBuilderCreate, AStateMachineNameWithoutBlueprintFailsBeforeAnyBrainIsMade) {
    NpcBuilderWorld world;
    Platform::LogCapture log;
    try {
        world.Create("Lost");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("\"Lost\""), std::string::npos) << text;
        EXPECT_NE(text.find("\"Nothing.Fsm\""), std::string::npos) << text;
    }
    EXPECT_EQ(world.contexts.fsm().count(), 0);
    EXPECT_EQ(world.contexts.fsmState().count(), 0);
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
}

TEST(NpcBuilderCreate, NoStateMachineBuilderAcceptingIsAnError) {
    NpcBuilderWorld world;
    struct Refusing final : IFsmBuilder {
        bool Accepts(GameEntity&) override { return false; }
        FsmEntity& Build(GameEntity&) override { throw Platform::Exception("never"); }
    } refusing;
    FsmNpcBuilder fsm({&refusing}, world.contexts.fsmState(), world.strategy, world.time);
    GameEntity& agent = *world.game.CreateEntity();
    agent.AddObsoleteAiType(Ecs::Games::EAiType::Aggressive);
    UmpireEntity& character = *world.umpire.CreateEntity();
    const NpcEntry& entry = world.database.GetNpc(NpcId("Mutant"));
    try {
        fsm.Build(entry, *entry.Settings[0], agent, character);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "States getter for type 'Aggressive' not found!");
    }
}

TEST(NpcBuilderChain, RunsInOrderAndKeepsBindingOrderOnTies) {
    NpcBuilderWorld world;
    std::vector<std::string> order;
    for (const INpcBuilder* builder : world.Builder().Builders()) {
        order.push_back(std::to_string(builder->Order()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"800", "900", "900", "1000", "2000", "2100", "5000", "10000", "11000",
                                               "20000"}));
    // Of the two at 900, the one bound first runs first.
    EXPECT_EQ(world.Builder().Builders()[1], &world.additional);
    EXPECT_EQ(world.Builder().Builders()[2], &world.loot);
}

TEST(NpcBuilderCanCreate, IsFalseUntilTheTemplateIsLoaded) {
    NpcBuilderWorld world;
    EXPECT_FALSE(world.Builder().CanCreate(NpcId("Mutant")));
    world.prefabs.Load("Creature.Mutant", "creatures/mutant");
    EXPECT_TRUE(world.Builder().CanCreate(NpcId("Mutant")));
    EXPECT_FALSE(world.Builder().CanCreate(NpcId("Trader")));
    EXPECT_THROW(world.Builder().CanCreate(NpcId("Ghost")), Platform::Exception);
}

// --- Weapons ---

// Turns the body into a structure creature before the weapons step.
class StructureMark final : public INpcBuilder {
public:
    std::int32_t Order() const override { return 4000; }
    void Build(const NpcEntry&, const NpcParameters&, GameEntity& agent, UmpireEntity&) override {
        agent.isStructure(true);
        agent.AddWeapons({});
    }
};

TEST(NpcDefaultWeapons, AStructureGetsNoWeaponsFromTheChainButFromTheFirstRun) {
    NpcBuilderWorld world;
    StructureMark mark;
    world.extras.push_back(&mark);
    GameEntity* turret = world.Create("Turret").first;
    EXPECT_FALSE(turret->hasActivateWeapon());
    EXPECT_EQ(world.CellItem(*turret, EContainerType::Fists), "");
    EXPECT_EQ(world.CellItem(*turret, EContainerType::RangedWeapon), "");

    NpcCreateDefaultWeaponByStructureProcessor firstRun(world.game, world.items.storekeeper, world.weapons,
                                                        world.items.itemFactory);
    firstRun.Build();
    // Only the first default weapon, into its own kind's cell.
    EXPECT_EQ(world.CellItem(*turret, EContainerType::RangedWeapon), "Weapon.Rifle");
    EXPECT_EQ(world.CellItem(*turret, EContainerType::MeleeWeapon), "");
    EXPECT_EQ(turret->activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(turret->activateWeapon().Type, EWeaponType::Ranged);
}

TEST(NpcDefaultWeapons, AStructureWithoutDefaultWeaponsIsReportedAndPassedOver) {
    NpcBuilderWorld world;
    StructureMark mark;
    world.extras.push_back(&mark);
    GameEntity* bare = world.Create("Bare").first;
    GameEntity* turret = world.Create("Turret").first;
    NpcCreateDefaultWeaponByStructureProcessor firstRun(world.game, world.items.storekeeper, world.weapons,
                                                        world.items.itemFactory);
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
    world.items.itemFactory.creates = 0;
    NpcAddDefaultWeaponsNpcBuilder builder(world.items.storekeeper, world.weapons, world.items.itemFactory);
    agent.ReplaceNpcDefaultWeapons({ItemId("Weapon.Axe"), ItemId("Weapon.Rifle")});
    // The first run of the chain filled fists and the knife's cell already.
    const NpcEntry& entry = world.database.GetNpc(NpcId("Trader"));
    builder.Build(entry, *entry.Settings[0], agent, *world.umpire.GetEntities()[0]);
    EXPECT_EQ(world.CellItem(agent, EContainerType::MeleeWeapon), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(agent, EContainerType::RangedWeapon), "Weapon.Rifle");
    EXPECT_EQ(agent.activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(world.items.itemFactory.creates, 1); // only the rifle was made

    agent.ReplaceNpcDefaultWeapons({ItemId("Weapon.Axe")});
    builder.Build(entry, *entry.Settings[0], agent, *world.umpire.GetEntities()[0]);
    EXPECT_EQ(agent.activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(world.items.itemFactory.creates, 1);
}

TEST(NpcDefaultWeapons, AMissingContainerNamesTheContainerAndTheOwner) {
    NpcBuilderWorld world;
    GameEntity& agent = *world.game.CreateEntity();
    agent.AddId(InstanceId(77));
    agent.AddNpcDefaultWeapons({});
    NpcAddDefaultWeaponsNpcBuilder builder(world.items.storekeeper, world.weapons, world.items.itemFactory);
    const NpcEntry& entry = world.database.GetNpc(NpcId("Mutant"));
    try {
        builder.Build(entry, *entry.Settings[0], agent, *world.umpire.CreateEntity());
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Container \"Fists\" for owner \"", 0), 0u) << error.what();
    }
}

// --- The dog ---

struct DogCase {
    const char* name;
    ENpcState state;
    float health;
    bool follows;
};

class PetDog : public testing::TestWithParam<DogCase> {};

TEST_P(PetDog, FollowingKeepsItsWoundsAndItsSeniorOthersStartHealedAlone) {
    NpcBuilderWorld world;
    GameEntity& player = world.Player();
    NpcEntity& record = world.DogRecord(GetParam().state);
    record.AddSaveCharacter(1, 17.0f, 0, 0, 0, 0, 0, {});
    world.statistics.counts["DogHealing"] = 1;

    auto [dog, character] = world.Create("Dog");
    EXPECT_FLOAT_EQ(character->health().Value, GetParam().health);
    EXPECT_EQ(dog->hasSenior(), GetParam().follows);
    if (GetParam().follows) {
        EXPECT_EQ(dog->senior().Id, player.id().Value);
        ASSERT_TRUE(player.hasSubordinates());
        EXPECT_EQ(player.subordinates().List, std::vector<InstanceId>{dog->id().Value});
    } else {
        EXPECT_FALSE(player.hasSubordinates() && !player.subordinates().List.empty());
    }

    EXPECT_EQ(record.petLocation().Id.Value(), "Location.Base");
    EXPECT_FLOAT_EQ(dog->pushRadius().Value, 0.25f);
    EXPECT_FLOAT_EQ(dog->subordinateFightDistance().Value, 4.5f);
    EXPECT_FLOAT_EQ(dog->subordinateOffset().Value.y, -2.0f);
    EXPECT_EQ(dog->petClothes().BodyMask, Ecs::Shared::EBodyMask::None);
    EXPECT_EQ(dog->petClothes().Head, -1);
    EXPECT_EQ(dog->petClothes().Body, -1);
    EXPECT_EQ(dog->petClothes().Bag, -1);
    EXPECT_EQ(Vector(dog->actionIconOffset().Vector), "0,-1,0");
    EXPECT_EQ(world.petAnalytics.EnterCount(), 1);
    EXPECT_EQ(world.petAnalytics.LastAgent(), dog);
    EXPECT_EQ(world.petAnalytics.LastRecord(), &record);
}

INSTANTIATE_TEST_SUITE_P(States, PetDog,
                         testing::Values(DogCase{"Follow", ENpcState::Follow, 17.0f, true},
                                         DogCase{"Stay", ENpcState::Stay, 60.0f, false}),
                         [](const testing::TestParamInfo<DogCase>& caseInfo) { return caseInfo.param.name; });

TEST(PetDogContainers, TheDogsContainersGetTheirFiltersAndSavedItems) {
    NpcBuilderWorld world;
    NpcEntity& record = world.DogRecord(ENpcState::Stay);
    auto saved = [](const std::string& id, EContainerType container, std::int32_t cell) {
        Saves::ItemSaveEntry entry;
        entry.Id = ItemId(id);
        entry.Quantity = 1;
        entry.Container = container;
        entry.Cell = cell;
        return entry;
    };
    record.AddInventory({saved("Pet.Collar", EContainerType::PetCloth, 1), saved("Bone", EContainerType::Backpack, 3),
                         saved("Pet.Bag", EContainerType::Spine, 0)});
    world.statistics.counts["DogHealing"] = 1;
    GameEntity* dog = world.Create("Dog").first;

    StorekeeperEntity* cloth = world.Container(*dog, EContainerType::PetCloth);
    StorekeeperEntity* spine = world.Container(*dog, EContainerType::Spine);
    StorekeeperEntity* backpack = world.Container(*dog, EContainerType::Backpack);
    ASSERT_TRUE(cloth && spine && backpack);
    EXPECT_EQ(cloth->cells().Array->size(), 2u);
    EXPECT_EQ(spine->cells().Array->size(), 1u);
    EXPECT_EQ(backpack->cells().Array->size(), 25u);
    EXPECT_EQ(cloth->filter().Type, Ecs::Storekeeper::EStorekeeperFilter::PetCloth);
    EXPECT_EQ(spine->filter().Type, Ecs::Storekeeper::EStorekeeperFilter::PetBackpack);
    EXPECT_FALSE(backpack->hasFilter());
    EXPECT_EQ((*cloth->cells().Array)[1]->Item().Target.Value(), "Pet.Collar");
    EXPECT_EQ((*backpack->cells().Array)[3]->Item().Target.Value(), "Bone");
    EXPECT_EQ((*spine->cells().Array)[0]->Item().Target.Value(), "Pet.Bag");
    // The creature's own four containers are there too.
    EXPECT_NE(world.Container(*dog, EContainerType::Pockets), nullptr);
}

TEST(PetDogContainers, AnotherNpcGetsNoneOfThePetsSetUp) {
    NpcBuilderWorld world;
    GameEntity* mutant = world.Create("Mutant").first;
    EXPECT_EQ(world.Container(*mutant, EContainerType::PetCloth), nullptr);
    EXPECT_FALSE(mutant->hasPetClothes());
    EXPECT_EQ(world.petAnalytics.EnterCount(), 0);
}

TEST(PetDogContainers, ADogWithoutItsRecordFailsClearly) {
    NpcBuilderWorld world;
    world.statistics.counts["DogHealing"] = 1;
    try {
        world.Create("Dog");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("\"Dog\""), std::string::npos) << error.what();
    }
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
}

struct HealingCase {
    const char* name;
    std::int32_t count;
    bool injured;
};

class InjuredDog : public testing::TestWithParam<HealingCase> {};

TEST_P(InjuredDog, LiesInjuredUntilHealedOnce) {
    NpcBuilderWorld world;
    world.DogRecord(ENpcState::Injured);
    world.statistics.counts["DogHealing"] = GetParam().count;
    auto [dog, character] = world.Create("Dog");
    const auto base = character->baseCharacter().Reference;

    if (GetParam().injured) {
        EXPECT_EQ(static_cast<int>(dog->operate().Type), 144);
        EXPECT_EQ(dog->animationClip().Name, "Death");
        EXPECT_FALSE(dog->animationClip().Clip);
        EXPECT_FLOAT_EQ(base->MovementSpeed, world.database.GetNpc(NpcId("Dog")).Settings[0]->Speed * 0.8f);
    } else {
        // The additional row's idle flag only.
        EXPECT_EQ(dog->operate().Type, EGameOperate::Idle);
        EXPECT_FALSE(dog->hasAnimationClip() && dog->animationClip().Name == "Death");
        EXPECT_FLOAT_EQ(base->MovementSpeed, world.database.GetNpc(NpcId("Dog")).Settings[0]->Speed);
    }
}

INSTANTIATE_TEST_SUITE_P(Healing, InjuredDog,
                         testing::Values(HealingCase{"NeverHealed", 0, true}, HealingCase{"HealedOnce", 1, false}),
                         [](const testing::TestParamInfo<HealingCase>& caseInfo) { return caseInfo.param.name; });

struct NameCase {
    const char* name;
    std::optional<std::string> before;
    std::string after;
};

class DogName : public testing::TestWithParam<NameCase> {};

TEST_P(DogName, AnEmptyOrMissingNameTakesTheLocalizedDefault) {
    NpcBuilderWorld world;
    if (GetParam().before)
        world.contexts.shared().ReplaceCharacterNames({{"Player", "Ann", ""}, {"Dog", *GetParam().before, ""}});
    world.DogRecord(ENpcState::Stay);
    world.statistics.counts["DogHealing"] = 1;
    world.Create("Dog");
    EXPECT_EQ(Ecs::Shared::FindName(world.contexts.shared().characterNames(), "Dog"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Names, DogName,
                         testing::Values(NameCase{"Missing", std::nullopt, "Rex"}, NameCase{"Empty", "", "Rex"},
                                         NameCase{"Given", "Bello", "Bello"}),
                         [](const testing::TestParamInfo<NameCase>& caseInfo) { return caseInfo.param.name; });

// --- Pushing apart ---

struct PushCase {
    const char* name;
    Platform::Vector3 agent;
    Platform::Vector3 other;
    float agentForce;
    float otherForce;
    std::string agentAfter;
    std::string otherAfter;
};

class NpcPush : public testing::TestWithParam<PushCase> {};

TEST_P(NpcPush, MovesOverlappingCreaturesApartByTheirShares) {
    GameContext game;
    auto creature = [&](const Platform::Vector3& at, float force) -> GameEntity& {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition(at);
        entity.AddPushRadius(0.6f);
        entity.AddPushForce(force);
        return entity;
    };
    GameEntity& agent = creature(GetParam().agent, GetParam().agentForce);
    GameEntity& other = creature(GetParam().other, GetParam().otherForce);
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
} // namespace NpcBuilderTests
