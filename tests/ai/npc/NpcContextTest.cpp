// The Npc context: its components, texts and indices, and the operations on named characters' records.

#include "ecs/Npc/NpcContext.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Contexts.h"
#include "ecs/Npc/NpcComponentsLookup.h"
#include "ecs/Npc/NpcMatcher.h"

#include "ai/npc/ThrownBy.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Npc::NpcId;
using Ecs::Npc::SerializableValue;
using Plan::LocationId;
using ValueType = Orvantis::Languages::Talmis::Value::EType;
namespace Extensions = Ecs::Npc::NpcContextExtensions;

class NpcContextTest : public testing::Test {
protected:
    NpcContextTest() { npc.InitializeEntityIndices(); }
    NpcContext npc;
};

using NpcTests::ThrownBy;

TEST_F(NpcContextTest, HasItsFourteenComponentsInTableOrder) {
    const std::vector<std::string> expected{
        "Level",          "Name",         "IncidentWhereabouts", "Injured",
        "NpcId",          "NpcState",     "PetLocation",         "PetStateDuringMutantAttack",
        "PetTakeCount",   "Variables",    "Whereabouts",         "Inventory",
        "LastWeaponType", "SaveCharacter"};
    EXPECT_EQ(NpcComponentsLookup::componentNames(), expected);
    EXPECT_EQ(NpcComponentsLookup::TotalComponents, 14);
    EXPECT_EQ(NpcComponentsLookup::NpcId, 4);
    EXPECT_EQ(NpcComponentsLookup::SaveCharacter, 13);
}

TEST_F(NpcContextTest, ComponentsPrintTheirOwnTextsAndConvertToTheirKeys) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Ellie"));
    record.AddIncidentWhereabouts(LocationId("Location.City"), "Gate");
    record.isInjured(true);
    record.AddPetLocation(LocationId("Location.Base"));
    record.AddPetStateDuringMutantAttack(Ecs::Npc::EPetStateDuringMutantAttack::Helps);
    record.AddPetTakeCount(3);
    const struct {
        int index;
        std::string text;
    } cases[] = {{NpcComponentsLookup::NpcId, "NpcId[Ellie]"},
                 {NpcComponentsLookup::IncidentWhereabouts, "IncidentWhereabouts"},
                 {NpcComponentsLookup::Injured, "Injured"},
                 {NpcComponentsLookup::Variables, "Variables"},
                 {NpcComponentsLookup::PetLocation, "PetLocation[Location.Base]"},
                 {NpcComponentsLookup::PetStateDuringMutantAttack, "PetStatePlayerDuringMutantAttack"},
                 {NpcComponentsLookup::PetTakeCount, "PetTakeCount[3]"}};
    for (const auto& c : cases) {
        const auto& name = NpcComponentsLookup::componentNames()[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(record.GetComponent(c.index)->ToString(name), c.text) << name;
    }
    const NpcId& id = record.npcId();
    EXPECT_EQ(id, NpcId("Ellie"));
    const LocationId& incident = record.incidentWhereabouts();
    EXPECT_EQ(incident, LocationId("Location.City"));
    const LocationId& pet = record.petLocation();
    EXPECT_EQ(pet, LocationId("Location.Base"));
}

TEST_F(NpcContextTest, CreateMakesARecordWithIdNameNoVariablesAndLevelOne) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Npc.Eva"));
    EXPECT_EQ(record.npcId().Id, NpcId("Npc.Eva"));
    EXPECT_EQ(record.name().Value, "Npc.Eva");
    EXPECT_EQ(record.variables().Dictionary.Count(), 0u);
    EXPECT_EQ(record.level().Value, 1);
    EXPECT_EQ(GetEntityWithNpcId(npc, NpcId("Npc.Eva")), &record);
    EXPECT_EQ(GetEntityWithName(npc, "Npc.Eva"), &record);
}

TEST_F(NpcContextTest, ThePrimaryIndicesRefuseASecondRecordOfOneKey) {
    NpcEntity& first = Extensions::Create(npc, NpcId("Dog"));
    first.AddPetLocation(LocationId("Location.Base"));
    NpcEntity& byName = *npc.CreateEntity();
    EXPECT_ANY_THROW(byName.AddName("Dog"));
    NpcEntity& byId = *npc.CreateEntity();
    EXPECT_ANY_THROW(byId.AddNpcId(NpcId("Dog")));
    NpcEntity& byPet = *npc.CreateEntity();
    EXPECT_ANY_THROW(byPet.AddPetLocation(LocationId("Location.Base")));
    EXPECT_EQ(GetEntityWithNpcId(npc, NpcId("Dog")), &first);
}

TEST_F(NpcContextTest, AMultiIndexOfALocationNobodyIsInIsAnEmptySet) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Ellie"));
    record.AddWhereabouts(LocationId("Location.Base"), "Ellie");
    EXPECT_TRUE(GetEntitiesWithWhereabouts(npc, LocationId("Location.City")).Empty());
    EXPECT_EQ(GetEntitiesWithWhereabouts(npc, LocationId("Location.Base")).Count(), 1);
}

TEST_F(NpcContextTest, GetVariableChecksTheTypeAndStoresAnAbsentNameAsANewValue) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Ellie"));
    SerializableValue& created = Extensions::GetVariable(record, "Trust", ValueType::Number);
    EXPECT_EQ(created.Type, ValueType::Number);
    EXPECT_EQ(created.Number, 0);
    ASSERT_NE(record.variables().Dictionary.Find("Trust"), nullptr);
    EXPECT_EQ(ThrownBy([&] { Extensions::GetVariable(record, "Trust", ValueType::Bool); }),
              "Variable 'Trust' has value 'Number', but 'Bool' requested!");
    SerializableValue text;
    text.Type = ValueType::String;
    text.String = "high";
    EXPECT_EQ(ThrownBy([&] { Extensions::SetVariable(record, "Trust", text); }),
              "Variable 'Trust' has value 'Number', but 'String' requested!");
}

TEST_F(NpcContextTest, SettersReplaceVariablesForItsCollectorsAndSetVariableDoesNot) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Ellie"));
    auto collector = npc.CreateCollector(NpcMatcher::Variables());
    collector->ClearCollectedEntities();

    Extensions::SetNumber(record, "Trust", 2.5);
    EXPECT_EQ(collector->count(), 1);
    collector->ClearCollectedEntities();
    Extensions::SetBoolean(record, "Met", true);
    Extensions::SetString(record, "Mood", "calm");
    EXPECT_EQ(collector->count(), 1);
    collector->ClearCollectedEntities();

    SerializableValue number;
    number.Type = ValueType::Number;
    number.Number = 7;
    number.String = "ignored";
    Extensions::SetVariable(record, "Trust", number);
    SerializableValue nothing;
    nothing.Type = ValueType::Null;
    nothing.Number = 3;
    Extensions::SetVariable(record, "Unset", nothing);
    EXPECT_EQ(collector->count(), 0);

    const auto& variables = record.variables().Dictionary;
    const auto* trust = variables.Find("Trust");
    const auto* met = variables.Find("Met");
    const auto* mood = variables.Find("Mood");
    const auto* unset = variables.Find("Unset");
    ASSERT_TRUE(trust != nullptr && met != nullptr && mood != nullptr && unset != nullptr);
    EXPECT_EQ(trust->Number, 7);
    EXPECT_EQ(trust->String, "");
    EXPECT_TRUE(met->Boolean);
    EXPECT_EQ(mood->String, "calm");
    EXPECT_EQ(unset->Type, ValueType::Null);
    EXPECT_EQ(unset->Number, 0);
}

TEST_F(NpcContextTest, ReturnPetNpcToBaseSendsThePetToItsDefaultPoint) {
    NpcEntity& dog = Extensions::Create(npc, NpcId("Dog"));
    dog.AddNpcState(Ecs::Npc::ENpcState::Follow);
    dog.AddWhereabouts(LocationId("Location.City"), "Gate");
    Extensions::ReturnPetNpcToBase(dog);
    EXPECT_EQ(dog.npcState().Value, Ecs::Npc::ENpcState::Stay);
    EXPECT_EQ(dog.petLocation().Id, LocationId("Location.Base"));
    EXPECT_EQ(dog.whereabouts().Name, LocationId("Location.Base"));
    EXPECT_EQ(dog.whereabouts().Point, "PetDefault");
    EXPECT_EQ(GetEntityWithPetLocation(npc, LocationId("Location.Base")), &dog);
}

TEST_F(NpcContextTest, CreateSpawnIsAUniqueOrderOfOneUnderTheRecordsName) {
    NpcEntity& record = Extensions::Create(npc, NpcId("Dider"));
    const Ecs::Games::CreatureSpawn spawn = Extensions::CreateSpawn(record);
    EXPECT_EQ(spawn.Group, "Npc");
    EXPECT_EQ(spawn.Id, NpcId("Dider"));
    EXPECT_EQ(spawn.Team, Ecs::Umpire::ETeam::Any);
    EXPECT_EQ(spawn.Maximum, 1);
    EXPECT_EQ(spawn.Available, 1);
    EXPECT_TRUE(spawn.Unique);
    EXPECT_FALSE(spawn.IsFollower);
    EXPECT_FALSE(spawn.IsAngry);
}

TEST(NpcContextProvider, HandsOutTheProjectsNpcContext) {
    Contexts contexts;
    Ecs::Npc::NpcContextProvider provider(contexts);
    EXPECT_EQ(&provider.Context(), &contexts.npc());
    NpcContext& converted = provider;
    EXPECT_EQ(&converted, &contexts.npc());
}

} // namespace
