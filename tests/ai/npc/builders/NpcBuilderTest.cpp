/*
 * Checks the whole creation of a creature: a row is looked up by id, a body in the game context
 * and a sheet in the umpire context are made for it, and the ordered steps fill them in. The first
 * tests read back the components, containers, level row and teams. Others make a step or a lookup
 * fail and check what is left behind, which must be at most a body marked as destroyed. The rest
 * cover copied lists, named characters, the state machine's start, the order of the steps and the
 * check for a loaded template.
 */
#include "NpcBuilderWorld.h"

#include "ai/fsm/FsmStateStrategy.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/FsmNpcBuilder.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace NpcBuilderTests {
namespace NpcBuilderTest {

namespace {

using Ecs::Games::EGameOperate;
using Ecs::Shared::EWeaponType;

// Joins the names in list order, so a comparison checks the order as well as the members. The
// comma is chosen before the name is added, which leaves none in front of the first.
std::string Teams(const std::vector<ETeam>& teams) {
    std::string out;
    for (ETeam team : teams) out.append(out.empty() ? "" : ",").append(Ecs::Umpire::ToString(team));
    return out;
}

// An empty list gives an empty string, which can't be confused with a list of one named item.
std::string Items(const std::vector<ItemId>& items) {
    std::string out;
    for (const ItemId& item : items) out += (out.empty() ? "" : ",") + item.Value();
    return out;
}

// Whole numbers print without decimals here, as in "1,0,2", unlike std::to_string, which turns the
// float 1 into "1.000000" in the table below.
std::string Vector(const Platform::Vector3& v) {
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

struct ComponentCase {
    const char* component;
    std::string (*read)(GameEntity&, UmpireEntity&); // no row captures: a plain pointer, no std::function each
    // The value as text: flags as "0" or "1", floats with the six decimals of std::to_string,
    // enums either by name or by number, as the row's reader chooses.
    std::string expected;
};

// A mutant of level 1 with a brain: every component the chain gives it, as read off the entities.
TEST(NpcBuilderCreate, GivesTheBodyAndTheSheetTheirComponents) {
    NpcBuilderWorld world;
    auto [agent, character] = world.Create("Mutant");
    // Both pointers are asserted because the readers below dereference them unchecked.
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
             // The range is stored along with its square, 3 and 9, and the two have to match.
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
             // The active weapon carries its kind as well as its id, so a knife marked as ranged
             // would fail here.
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
    // EXPECT lets the loop go on after a mismatch, so one run names every component that is wrong.
    for (const ComponentCase& c : cases) EXPECT_EQ(c.read(*agent, *character), c.expected) << c.component;

    // The four containers, in the order they were made, each owned by the agent.
    const std::vector<std::pair<EContainerType, std::size_t>> containers = {{EContainerType::Pockets, 0},
                                                                            {EContainerType::Fists, 1},
                                                                            {EContainerType::MeleeWeapon, 1},
                                                                            {EContainerType::RangedWeapon, 1}};
    // The pockets have no cells, but the container itself still has to exist, which is why
    // presence and size are checked separately.
    for (const auto& [type, cells] : containers) {
        StorekeeperEntity* container = world.Container(*agent, type);
        ASSERT_NE(container, nullptr) << Ecs::Storekeeper::ToString(type);
        EXPECT_EQ(container->cells().Array->size(), cells) << Ecs::Storekeeper::ToString(type);
    }
    // The fists are filled although the default list names only the knife. They don't become the
    // active weapon, and the ranged cell stays empty because no ranged weapon is listed.
    EXPECT_EQ(world.CellItem(*agent, EContainerType::Fists), "Weapon.Fists");
    EXPECT_EQ(world.CellItem(*agent, EContainerType::MeleeWeapon), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(*agent, EContainerType::RangedWeapon), "");
    // Comparing the whole list shows that the level was asked for exactly once, and by the
    // creature's id.
    EXPECT_EQ(world.levels.asked, std::vector<std::string>{"Mutant"});
}

TEST(NpcBuilderCreate, TheLevelPicksTheNearestParameterRow) {
    NpcBuilderWorld world;
    // The level is asked for during creation, so it has to be set before Create.
    world.levels.level = 4;
    auto [agent, character] = world.Create("Mutant");
    // The chosen row replaces the weapons and the health together: the rifle and 90 instead of the
    // knife and 40 at level 1. Nothing of the other row is mixed in.
    EXPECT_EQ(Items(agent->npcDefaultWeapons().List), "Weapon.Rifle");
    EXPECT_EQ(agent->activateWeapon().Id.Target.Value(), "Weapon.Rifle");
    EXPECT_EQ(int(character->character().Reference->HealthMaximum), 90);
}

struct TeamCase {
    const char* name;
    // Any stands for no choice by the caller and leaves the decision to the row.
    ETeam given;
    std::string team;
    std::string hostile;
};

class NpcBuilderTeams : public testing::TestWithParam<TeamCase> {};

TEST_P(NpcBuilderTeams, AnyTakesTheRowsTeamAndAnOtherTeamOverridesIt) {
    NpcBuilderWorld world;
    GameEntity* agent = world.Create("Mutant", GetParam().given).first;
    EXPECT_EQ(Ecs::Umpire::ToString(agent->team().Value), GetParam().team);
    // The hostile teams follow the team the creature ends up with, not the one in its row: a
    // mutant made as a survivor is hostile to mutants.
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
        // Alpha overrides the row's team, and the lookup of its friendship then fails while the
        // creature is being built.
        world.Create("Mutant", ETeam::Alpha);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Friendship for id \"Alpha\" was not found!");
    }
    // The body had already been made, so it is still counted but marked as destroyed. No sheet
    // remains in the umpire context.
    ASSERT_EQ(world.game.count(), 1);
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
    EXPECT_EQ(world.umpire.count(), 0);
    // The failure is both thrown to the caller and logged once; the log adds the creature's id,
    // which the exception's text lacks.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("\"Mutant\""), std::string::npos) << log.Lines().back().text;
}

TEST(NpcBuilderCreate, AFailingBuilderLeavesTheBodyDestroyedAndNoSheet) {
    NpcBuilderWorld world;
    ThrowingBuilder failing;
    // Only the trader fails, so the same chain, with this step still in it, can build the mutant
    // at the end.
    failing.failFor = "Trader";
    world.extras.push_back(&failing);
    Platform::LogCapture log;

    EXPECT_THROW(world.Create("Trader"), Platform::Exception);
    ASSERT_EQ(world.game.count(), 1);
    GameEntity& body = *world.game.GetEntities()[0];
    EXPECT_TRUE(body.isDestroyed());
    // The id can still be read from the destroyed body, and the index must find no sheet under it.
    EXPECT_EQ(GetEntityWithId(world.umpire, body.id().Value), nullptr);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("\"Trader\""), std::string::npos) << log.Lines().back().text;

    // The next creature of another row is built whole.
    auto [agent, character] = world.Create("Mutant");
    // A failed creation must leave nothing in the builder that spoils the next one.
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
    // The row is looked up first, so unlike a failing step this leaves not even a destroyed body.
    EXPECT_EQ(world.game.count(), 0);
    EXPECT_EQ(world.umpire.count(), 0);
}

TEST(NpcBuilderCreate, CreaturesOfOneRowHoldTheirOwnListsAndOutliveEachOther) {
    NpcBuilderWorld world;
    GameEntity* first = world.Create("Mutant").first;
    GameEntity* second = world.Create("Mutant").first;
    // Equal content isn't enough: different addresses show that each creature has its own copy.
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

    // Made after the clearing, so it shows that the row can still arm a new creature, down to the
    // knife in its cell.
    GameEntity* third = world.Create("Mutant").first;
    EXPECT_EQ(Items(third->npcDefaultWeapons().List), "Weapon.Knife");
    EXPECT_EQ(world.CellItem(*third, EContainerType::MeleeWeapon), "Weapon.Knife");
}

TEST(NpcBuilderCreate, AUniqueCharacterGetsItsNameActionSkinAndIdleFlag) {
    NpcBuilderWorld world;
    GameEntity* trader = world.Create("Trader").first;
    EXPECT_EQ(trader->name().Value, "Trader");
    EXPECT_EQ(trader->action().Id.Value(), "Action.Trade");
    // Asserted because the next line reads the component, which a creature such as the mutant
    // doesn't have.
    ASSERT_TRUE(trader->hasOperate());
    EXPECT_EQ(trader->operate().Type, EGameOperate::Idle);
    // The generic skin shows the body as the player's template, whatever the row says.
    EXPECT_EQ(trader->prefab().Name, "Player");
    EXPECT_EQ(trader->skin().Hair, 3);
    EXPECT_EQ(trader->clothes().Jacket, 7);

    GameEntity* mutant = world.Create("Mutant").first;
    // Made in the same world after the trader, so nothing of a named character may carry over to
    // it.
    EXPECT_FALSE(mutant->hasName());
    EXPECT_FALSE(mutant->hasAction());
    EXPECT_EQ(mutant->prefab().Name, "Creature.Mutant");

    // Unique without a default action (a first enemy): named for its record, with no action.
    GameEntity* loner = world.Create("Loner").first;
    EXPECT_EQ(loner->name().Value, "Loner");
    EXPECT_FALSE(loner->hasAction());
}

TEST(NpcBuilderCreate, AnEntryWithoutAStateMachineGetsNoBrain) {
    NpcBuilderWorld world;
    GameEntity* trader = world.Create("Trader").first;
    // No brain means three things here: no flag on the body, no state machine entity owned by it,
    // and no state entered.
    EXPECT_FALSE(trader->isFsmBrain());
    EXPECT_TRUE(GetEntitiesWithOwner(world.contexts.fsm(), trader->id().Value).Empty());
    EXPECT_EQ(world.contexts.fsm().count(), 0);
    EXPECT_TRUE(world.entered.empty());
}

TEST(NpcBuilderCreate, TheHeadBrainIsActiveAndHasEnteredItsRoot) {
    NpcBuilderWorld world;
    GameEntity* agent = world.Create("Mutant").first;
    // Brains are separate entities in their own context, tied to the body only by the owner id.
    const auto& brains = GetEntitiesWithOwner(world.contexts.fsm(), agent->id().Value);
    // Has to hold before the first element is dereferenced, since an empty set has none.
    ASSERT_EQ(brains.Count(), 1);
    FsmEntity& brain = **brains.begin();
    EXPECT_TRUE(brain.isHeadFsm());
    EXPECT_TRUE(brain.isActive());
    // The same 12.5 is expected on the root state below, so the brain and its first state start at
    // one moment.
    EXPECT_FLOAT_EQ(brain.fsmStartTime().Timestamp, 12.5f);

    // Exactly one entry: creation enters the root state once and goes no further.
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
        // The message has to give both the creature and the missing state machine, so that the
        // faulty row can be found from it.
        EXPECT_NE(text.find("\"Nothing.Fsm\""), std::string::npos) << text;
    }
    // The name is resolved before anything is added, so neither a brain nor a state is left
    // without an owner to clean it up.
    EXPECT_EQ(world.contexts.fsm().count(), 0);
    EXPECT_EQ(world.contexts.fsmState().count(), 0);
    EXPECT_TRUE(world.game.GetEntities()[0]->isDestroyed());
}

TEST(NpcBuilderCreate, NoStateMachineBuilderAcceptingIsAnError) {
    NpcBuilderWorld world;
    // Turns down every agent. Were Build called all the same, its own text would reach the
    // comparison below and fail it.
    struct Refusing final : IFsmBuilder {
        bool Accepts(GameEntity&) override { return false; }
        FsmEntity& Build(GameEntity&) override { throw Platform::Exception("never"); }
    } refusing;
    // The step is made by hand with the refusing builder as its only choice, and is called
    // directly instead of through the chain.
    FsmNpcBuilder fsm({{&refusing}, world.contexts.fsmState(), world.strategy, world.time});
    GameEntity& agent = *world.game.CreateEntity();
    // The error names this type, so the agent needs the component for the message to be complete.
    agent.AddObsoleteAiType(Ecs::Games::EAiType::Aggressive);
    UmpireEntity& character = *world.umpire.CreateEntity();
    // The mutant's row names a state machine; with a row like the trader's, which has none, the
    // step would have nothing to build.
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
    // Builders gives the steps in the order they run, already sorted by their Order.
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
    // The template is loaded under the prefab name that the mutant's row gives, not under the
    // creature's id.
    world.prefabs.Load("Creature.Mutant", "creatures/mutant");
    EXPECT_TRUE(world.Builder().CanCreate(NpcId("Mutant")));
    // Loading one template makes only the rows that use it ready; the trader still has to wait for
    // its own.
    EXPECT_FALSE(world.Builder().CanCreate(NpcId("Trader")));
    // An unknown id is an error and not a plain false, so a caller can't mistake a wrong id for a
    // template that is still loading.
    EXPECT_THROW(world.Builder().CanCreate(NpcId("Ghost")), Platform::Exception);
}

} // namespace

} // namespace NpcBuilderTest
} // namespace NpcBuilderTests
