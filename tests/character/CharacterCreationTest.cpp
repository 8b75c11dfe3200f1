// Making Umpire entities: CreateCharacter, CreateNpc, the creation and reset systems, and the
// helpers that queue changes and read quantities.

#include "character/CharacterDatabase.h"
#include "character/entities/CharacterCreateSystem.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Exception.h"

#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/character/UmpireFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace CharacterCreationTest {

namespace {

using Support::Character::FakeAura;
using Support::Character::FakeBuff;
namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Shared::MutationElement;
using Ecs::Umpire::Character;
using Ecs::Umpire::MutationId;
using Storekeeper::EConsumableParameter;

// Player has three rows and Walker two, which gives the maximum levels 3 and 2 expected below.
// Levels count from 1 while rows are indexed from 0, so level 2 is the row at index 1. The speeds
// differ between rows, so the movement values reveal which row was used.
const char* const Table = R"({
  "Characters": [
    {"Id": "Player", "Character": [
      {"Level": 1, "HealthMaximum": 100, "ThirstMaximum": 90, "HungerMaximum": 80, "Immunity": 70, "Psyche": 60,
       "StaminaMaximum": 50, "MovementSpeed": 2, "ExperienceMaximum": 10, "LoadCapacity": 40},
      {"Level": 2, "HealthMaximum": 110, "MovementSpeed": 2.5, "ExperienceMaximum": 20},
      {"Level": 3, "HealthMaximum": 120, "MovementSpeed": 3, "ExperienceMaximum": 30}]},
    {"Id": "Walker", "Character": [
      {"Level": 1, "HealthMaximum": 60, "MovementSpeed": 0.5},
      {"Level": 2, "HealthMaximum": 70, "MovementSpeed": 0.75}]}
  ]
})";

// Every maximum differs from the others, so a quantity filled from the wrong field shows up.
// ExperienceMaximum is left unset, and the fraction tests below depend on it being 0.
Character Sheet() {
    Character sheet;
    sheet.Level = 4;
    sheet.HealthMaximum = 100;
    sheet.ThirstMaximum = 90;
    sheet.HungerMaximum = 80;
    sheet.Immunity = 70;
    sheet.Psyche = 60;
    sheet.StaminaMaximum = 50;
    sheet.Evasion = 0.5f;
    return sheet;
}

TEST(CreateCharacter, AddsQuantitiesQueuesAndThreeDistinctSheets) {
    UmpireContext umpire;
    umpire.InitializeEntityIndices();
    Character given = Sheet();
    UmpireEntity& entity = Extension::CreateCharacter(umpire, given);

    // The current quantities start full, at the maxima of the sheet. Experience is the exception
    // and starts at 0.
    EXPECT_EQ(entity.health().Value, 100);
    EXPECT_EQ(entity.thirst().Value, 90);
    EXPECT_EQ(entity.hunger().Value, 80);
    EXPECT_EQ(entity.immunity().Value, 70);
    EXPECT_EQ(entity.psyche().Value, 60);
    EXPECT_EQ(entity.stamina().Value, 50);
    EXPECT_EQ(entity.experience().Value, 0);
    EXPECT_EQ(entity.thirstTick().Timestamp, 0);
    EXPECT_EQ(entity.weaponMaxMagazine().Value, 0);
    EXPECT_EQ(entity.additionalStackSize().Value, 0);
    // The modification lists have to exist from the start, even though they are empty, because the
    // Apply helpers append to the list they find.
    ASSERT_NE(entity.healthModification().List, nullptr);
    EXPECT_TRUE(entity.healthModification().List->empty());
    EXPECT_TRUE(entity.bonusSets().List->empty());
    EXPECT_TRUE(entity.imposedMutations().List->empty());
    // Id, maximum level and inventory weight are not part of a bare character. CreateNpc and the
    // creation system add what they need of these afterwards.
    EXPECT_FALSE(entity.hasId());
    EXPECT_FALSE(entity.hasMaxLevel());
    EXPECT_FALSE(entity.hasInventoryWeight());

    auto base = entity.baseCharacter().Reference;
    auto effective = entity.character().Reference;
    auto buffed = entity.buffedCharacter().Reference;
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base, effective);
    EXPECT_EQ(base->Level, 4);
    EXPECT_EQ(effective->Evasion, 0.5f); // raw base values until the buffs are applied
    EXPECT_EQ(buffed->Evasion.Multiply, 0);
    EXPECT_EQ(buffed->HealthMaximum.Value(), 100);
    // The sheets are private copies of the given one.
    given.HealthMaximum = 1;
    EXPECT_EQ(base->HealthMaximum, 100);
    // The base and effective sheets must not share an object, or a change meant for one would
    // reach the other.
    base->Attack = 9;
    EXPECT_EQ(effective->Attack, 0);

    // The overload that takes an entity refuses one that is a character already, so it cannot be
    // used to reset an existing one.
    EXPECT_THROW(Extension::CreateCharacter(entity, Sheet()), Platform::Exception);
}

// Covers both outcomes of CreateNpc: a sheet filled from the chosen parameters, and an exception
// for an entry whose Settings are empty.
TEST(CreateNpc, BuildsTheSheetFromTheParametersAndRefusesAnEntryWithoutRows) {
    UmpireContext umpire;
    umpire.InitializeEntityIndices();
    auto low = std::make_shared<Ecs::Npc::NpcParameters>();
    low->Level = 1;
    auto high = std::make_shared<Ecs::Npc::NpcParameters>();
    high->Level = 5;
    high->Health = 250;
    high->Speed = 1.5f;
    high->Attack = 12;
    Ecs::Npc::NpcEntry entry;
    entry.Id = Ecs::Npc::NpcId("Raider");
    entry.Settings = {low, high};

    UmpireEntity& npc = Extension::CreateNpc(umpire, InstanceId(8), entry, high);
    EXPECT_EQ(npc.id().Value, InstanceId(8));
    // The entity refers to the very parameters object it was given, not to a copy.
    EXPECT_EQ(npc.npcCharacter().Parameters, high);
    EXPECT_EQ(npc.maxLevel().Value, 5);
    const Character& sheet = *npc.baseCharacter().Reference;
    EXPECT_EQ(sheet.HealthMaximum, 250);
    EXPECT_EQ(sheet.MovementSpeed, 1.5f);
    // The test sets none of the next four fields, so these are the values an NPC gets by default.
    // With an experience maximum of 1, its experience fraction is 0 / 1 and not the undefined 0 /
    // 0.
    EXPECT_EQ(sheet.ExperienceMaximum, 1);
    EXPECT_EQ(sheet.HungerRate, 1000);
    EXPECT_EQ(sheet.ExperienceMultiplier, 0);
    EXPECT_EQ(sheet.AttackMultiplier, 1);
    EXPECT_EQ(npc.health().Value, 250);

    Ecs::Npc::NpcEntry empty;
    empty.Id = Ecs::Npc::NpcId("Ghost");
    // EXPECT_THROW could not look at the message, which has to name the entry at fault. FAIL
    // covers the case in which nothing is thrown.
    try {
        Extension::CreateNpc(umpire, InstanceId(9), empty, high);
        FAIL() << "an entry without rows was accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("Ghost"), std::string::npos);
    }
    // Only the first NPC is counted: the refused call must not leave an entity behind in the
    // context.
    EXPECT_EQ(umpire.count(), 1); // nothing half-made
}

class HelpersTest : public testing::Test {
protected:
    HelpersTest() {
        umpire.InitializeEntityIndices();
        entity = &Extension::CreateCharacter(umpire, Sheet());
    }
    UmpireContext umpire;
    // A pointer and not a reference, because the entity is created in the constructor body, after
    // the indices are initialised. The context owns it.
    UmpireEntity* entity = nullptr;
};

// The helper appends to the existing list, so the pointer stays the same, and then replaces the
// component. The replacement matters: changing the vector alone raises no event, and a group
// watching HealthModification would never hear of the new entry.
TEST_F(HelpersTest, ApplyQueuesInOrderOnTheSameListAndReplacesTheComponent) {
    auto list = entity->healthModification().List;
    int replaced = 0;
    auto group = &umpire.GetGroup(UmpireMatcher::HealthModification());
    auto subscription = group->OnEntityUpdated.Subscribe([&](auto&&...) { ++replaced; });
    Extension::ApplyHealth(*entity, -5);
    Extension::ApplyHealth(*entity, 3);
    EXPECT_EQ(entity->healthModification().List, list);
    EXPECT_EQ(*list, (std::vector<float>{-5, 3}));
    // One notification for each call, even though both calls replaced the component with the same
    // list.
    EXPECT_EQ(replaced, 2);
    // The handler refers to the local counter, and the context outlives this test body, so it must
    // be detached before the counter goes out of scope.
    group->OnEntityUpdated.Unsubscribe(subscription);

    using Apply = void (*)(UmpireEntity&, float);
    using Queue = std::function<const std::vector<float>&(const UmpireEntity&)>;
    // Each helper is paired with the queue it should fill. The lambdas spell out a reference
    // return type because the function type returns a reference: a list returned by value would be
    // gone before it is compared.
    const std::pair<Apply, Queue> others[] = {
        {Extension::ApplyThirst, [](const UmpireEntity& e) -> const auto& {return *e.thirstModification().List;
}
} // namespace
, {Extension::ApplyHunger, [](const UmpireEntity& e) -> const auto& {return *e.hungerModification().List;
} // namespace CharacterCreationTest
}
, {Extension::ApplyPsyche, [](const UmpireEntity& e) -> const auto& {return *e.psycheModification().List;
}
}
, {Extension::ApplyExperience, [](const UmpireEntity& e) -> const auto& {return *e.experienceModification().List;
}
}
, {Extension::ApplyImmunity, [](const UmpireEntity& e) -> const auto& {return *e.immunityModification().List;
}
}
, {Extension::ApplyStamina, [](const UmpireEntity& e) -> const auto& {return *e.staminaModification().List;
}
}
,
}
;
// The amount grows by one for each pair, so a value that lands in another helper's queue cannot
// pass for the expected one.
float amount = 1;
for (const auto& [apply, queue] : others) {
    apply(*entity, amount);
    EXPECT_EQ(queue(*entity), std::vector<float>{amount});
    ++amount;
}
}

// Adding and removing only append requests, in call order. An add and a removal of the same buff
// stay two separate entries here, because nothing cancels them at queueing time.
TEST_F(HelpersTest, BuffAndAuraQueuesCarryApplicatorKindAndNoSkill) {
    auto warm = std::make_shared<FakeBuff>("Warm");
    Extension::AddBuff(*entity, InstanceId(3), warm);
    Extension::RemoveBuff(*entity, warm);
    const auto& buffs = *entity->buffModifications().List;
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0].Applicator, InstanceId(3));
    EXPECT_EQ(buffs[0].Kind, Ecs::Umpire::EModification::Add);
    EXPECT_EQ(buffs[0].Value, warm);
    EXPECT_FALSE(buffs[0].Skill.has_value());
    // A removal needs no source: it is matched by the object, so its applicator is None.
    EXPECT_EQ(buffs[1].Applicator, InstanceId::None());
    EXPECT_EQ(buffs[1].Kind, Ecs::Umpire::EModification::Remove);

    auto bleeding = std::make_shared<FakeAura>("Bleeding");
    Extension::AddAura(*entity, InstanceId(4), bleeding);
    Extension::RemoveAura(*entity, bleeding);
    const auto& auras = *entity->auraModifications().List;
    ASSERT_EQ(auras.size(), 2u);
    EXPECT_EQ(auras[0].Applicator, InstanceId(4));
    EXPECT_EQ(auras[1].Kind, Ecs::Umpire::EModification::Remove);

    EXPECT_FALSE(Extension::HasAura(*entity, "Bleeding")); // queued, not yet applied
    // Puts the aura straight into the applied list, in place of running the systems. HasAura reads
    // that list and not the queue, and it compares names with regard to case.
    entity->auras().List->push_back(bleeding);
    EXPECT_TRUE(Extension::HasAura(*entity, "Bleeding"));
    EXPECT_FALSE(Extension::HasAura(*entity, "bleeding"));
}

TEST_F(HelpersTest, ParametersAndTheirFractions) {
    entity->ReplaceHealth(50);
    entity->ReplaceImmunity(35);
    entity->AddInventoryWeight(10);
    // Set on the effective sheet and not on the base, because the weight fraction is taken of the
    // effective capacity: 10 / 40 is 0.25.
    entity->character().Reference->LoadCapacity = 40;
    EXPECT_EQ(Extension::GetParameter(*entity, EConsumableParameter::Health), 50);
    EXPECT_EQ(Extension::GetParameter(*entity, EConsumableParameter::InventoryWeight), 10);
    // A parameter that is no quantity of the entity reads as 0 and does not throw. Its fraction is
    // 0 as well, which is why HasBenefit later treats it as below full.
    EXPECT_EQ(Extension::GetParameter(*entity, EConsumableParameter::Shield), 0);
    EXPECT_FLOAT_EQ(Extension::GetParameterPercentage(*entity, EConsumableParameter::Health), 0.5f);
    EXPECT_FLOAT_EQ(Extension::GetParameterPercentage(*entity, EConsumableParameter::Immunity), 0.5f); // of 70
    EXPECT_FLOAT_EQ(Extension::GetParameterPercentage(*entity, EConsumableParameter::InventoryWeight), 0.25f);
    EXPECT_EQ(Extension::GetParameterPercentage(*entity, EConsumableParameter::Shield), 0);
    // Experience 0 of a maximum 0: undefined; a full quantity over 0 would be infinite.
    EXPECT_TRUE(std::isnan(Extension::GetParameterPercentage(*entity, EConsumableParameter::Experience)));
    // The division is not guarded against a maximum of 0: 0 / 0 gives NaN, and now 5 / 0 gives
    // infinity. A caller that shows or compares the fraction has to expect both.
    entity->ReplaceExperience(5);
    EXPECT_TRUE(std::isinf(Extension::GetParameterPercentage(*entity, EConsumableParameter::Experience)));
}

// One fraction below 1 is enough. An empty list has none, so it gives no benefit, and NaN compares
// false with everything, so an undefined fraction never counts as a benefit.
TEST_F(HelpersTest, HasBenefitWhenAnyParameterIsBelowFull) {
    using List = std::vector<EConsumableParameter>;
    EXPECT_FALSE(Extension::HasBenefit(*entity, List{}));
    EXPECT_FALSE(Extension::HasBenefit(*entity, List{EConsumableParameter::Health, EConsumableParameter::Thirst}));
    EXPECT_FALSE(Extension::HasBenefit(*entity, List{EConsumableParameter::Experience})); // 0 / 0 is not below 1
    EXPECT_TRUE(Extension::HasBenefit(*entity, List{EConsumableParameter::Shield}));      // unlisted: below 1
    // 49 of 50 is 0.98, just below full. Health is still full and comes first in the list, so the
    // check must go on past a full parameter.
    entity->ReplaceStamina(49);
    EXPECT_TRUE(Extension::HasBenefit(*entity, List{EConsumableParameter::Health, EConsumableParameter::Stamina}));
}

TEST_F(HelpersTest, HasBenefitOfAnItemReadsItsConsumableRow) {
    using Parameters = std::vector<Storekeeper::ConsumableParameter>;
    ItemsContext items;
    ItemsEntity* item = items.CreateEntity();
    EXPECT_FALSE(Extension::HasBenefit(*entity, *item)); // no consumable at all

    // The item shares this row with the test, so later changes to its parameter list change the
    // answer without replacing the component.
    auto row = std::make_shared<Storekeeper::ConsumableItem>();
    item->AddConsumable(row);
    EXPECT_FALSE(Extension::HasBenefit(*entity, *item)); // a consumable without parameters
    *row->Parameters = Parameters{{EConsumableParameter::Health, 10}, {EConsumableParameter::Thirst, 5}};
    EXPECT_FALSE(Extension::HasBenefit(*entity, *item)); // both full
    row->Parameters->push_back({EConsumableParameter::Shield, 1});
    EXPECT_TRUE(Extension::HasBenefit(*entity, *item)); // a parameter that is no quantity counts as below full
    row->Parameters->pop_back();
    // Shield is out of the list again, so the benefit now comes from thirst alone, at 1 of 90.
    entity->ReplaceThirst(1);
    EXPECT_TRUE(Extension::HasBenefit(*entity, *item));

    // The component is present but its row is null. That has to be handled apart from a missing
    // component, and both mean no benefit.
    item->ReplaceConsumable(nullptr);
    EXPECT_FALSE(Extension::HasBenefit(*entity, *item));
}

TEST_F(HelpersTest, SufficientLevelNeedsAPlayer) {
    // The character exists but is not marked as the player, so even the lowest possible
    // requirement is refused.
    EXPECT_FALSE(Extension::HasPlayerSufficientLevel(umpire, std::numeric_limits<std::int32_t>::min()));
    entity->isPlayer(true);
    // The sheet has level 4 and the comparison includes equality: a requirement of 4 is met, one
    // of 5 is not.
    EXPECT_TRUE(Extension::HasPlayerSufficientLevel(umpire, 4));
    EXPECT_FALSE(Extension::HasPlayerSufficientLevel(umpire, 5));
}

// A scene's Game and Umpire contexts, the project's Shared context with a loaded player, the
// table and the creation system.
class CreationTest : public testing::Test {
protected:
    CreationTest() {
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        shared.InitializeEntityIndices();
    }

    // Stores a loaded player. The numbers after health are experience 7, hunger 8, psyche 9,
    // stamina 10 and thirst 11, all different, so that swapped quantities are caught. The arena
    // state belongs to the shared context and not to the player entity.
    SharedEntity& SavePlayer(std::int32_t level, float health,
                             Ecs::Shared::EArenaState arena = Ecs::Shared::EArenaState::None) {
        // Setting the flag on the context brings the unique player entity into being, so it must
        // come before playerEntity() is dereferenced.
        shared.isPlayer(true);
        SharedEntity& player = *shared.playerEntity();
        player.AddSaveCharacter(level, health, 7, 8, 9, 10, 11, {});
        player.AddMutations(
            std::make_shared<std::vector<MutationElement>>(std::vector<MutationElement>{{MutationId("Claws"), 2}}));
        shared.SetArenaState(arena);
        return player;
    }

    // Builds a Game body for the creation system. A level is added only when one is given, because
    // a body without a level is a case of its own.
    GameEntity& Creature(const std::string& name, bool player, std::optional<std::int32_t> level = {}) {
        GameEntity& entity = *game.CreateEntity();
        // The counter is not reset when a test empties the contexts, so ids stay unique across the
        // passes of a loop.
        entity.AddId(InstanceId(next++));
        if (player) entity.isPlayer(true);
        if (level) entity.AddLevel(*level);
        // The character name is added last, so that anything reacting to it finds the id, the
        // player flag and the level already in place.
        entity.AddCharacter(name);
        return entity;
    }

    // A Game body and its Umpire character share the same InstanceId, and that id is the way from
    // one to the other.
    UmpireEntity* Created(const GameEntity& entity) { return umpire.entityIndexId().GetEntity(entity.id().Value); }

    // The contexts, the provider and the table are declared before the system because it is built
    // from them. Destruction runs in reverse, so the system goes first.
    GameContext game;
    UmpireContext umpire;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> table = Ecs::Umpire::CharacterDatabase::Parse(Table, "t.json");
    Ecs::Umpire::CharacterCreateSystem system{{umpire, *table}, game, sharedProvider};
    int next = 1;
};

TEST_F(CreationTest, PlayerRowComesFromTheSavedLevel) {
    struct Case {
        std::int32_t savedLevel;
        std::int32_t sheetLevel;
    };
    // Saved levels count from 1 and are clamped to the table: 0 gives row 1 and 9 gives row 3. The
    // smallest integer is included because subtracting 1 from it to get a row index would
    // overflow, so the limit must hold there too.
    const Case cases[] = {{std::numeric_limits<std::int32_t>::min(), 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const Case& c : cases) {
        // All three contexts are emptied for each case. Otherwise the previous body and the
        // previous unique player would still be present.
        game.DestroyAllEntities();
        umpire.DestroyAllEntities();
        shared.DestroyAllEntities();
        SavePlayer(c.savedLevel, 50);
        GameEntity& body = Creature("Player", true);
        system.Execute();
        UmpireEntity* player = Created(body);
        ASSERT_NE(player, nullptr) << c.savedLevel;
        EXPECT_EQ(player->character().Reference->Level, c.sheetLevel) << c.savedLevel;
        // The maximum level comes from the number of the table's levels and stays 3 whatever level
        // was saved.
        EXPECT_EQ(player->maxLevel().Value, 3);
    }
}

TEST_F(CreationTest, PlayerTakesTheSavedQuantitiesAndTheSharedMutations) {
    SavePlayer(1, 50);
    GameEntity& body = Creature("Player", true);
    system.Execute();
    UmpireEntity* player = Created(body);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(umpire.playerEntity(), player);
    EXPECT_EQ(player->name().Value, "Player");
    EXPECT_EQ(player->characterId().Value, "Player");
    // The saved 50 replaces the full 100 that CreateCharacter sets, and likewise for the
    // quantities below.
    EXPECT_EQ(player->health().Value, 50);
    EXPECT_EQ(player->experience().Value, 7);
    EXPECT_EQ(player->hunger().Value, 8);
    EXPECT_EQ(player->psyche().Value, 9);
    EXPECT_EQ(player->stamina().Value, 10);
    EXPECT_EQ(player->thirst().Value, 11);
    EXPECT_EQ(player->inventoryWeight().Current, 0);
    EXPECT_EQ(player->power().Value, 0);
    EXPECT_EQ(*player->imposedMutations().List, (std::vector<MutationElement>{{MutationId("Claws"), 2}}));
    // A copy: taking the requests in force leaves the stored list as it was loaded.
    EXPECT_NE(player->imposedMutations().List, shared.playerEntity()->mutations().List);
    player->imposedMutations().List->clear();
    EXPECT_EQ(*shared.playerEntity()->mutations().List, (std::vector<MutationElement>{{MutationId("Claws"), 2}}));
    EXPECT_FALSE(player->isDead());
    EXPECT_FALSE(player->isFakeDeath());
    // Movement goes to the Game body, not to the Umpire entity. The first row's speed of 2 is used
    // unchanged forward, while backward is negative and slower and sideways is faster.
    const auto& movement = body.movementParameters();
    EXPECT_FLOAT_EQ(movement.Forward, 2);
    EXPECT_FLOAT_EQ(movement.Backward, -1.5f);
    EXPECT_FLOAT_EQ(movement.Side, 2.5f);
}

TEST_F(CreationTest, ThePlayerOfTheShippedTableGetsItsSheet) {
    auto shipped =
        Ecs::Umpire::CharacterDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/characters/characters.json");
    Ecs::Umpire::CharacterCreateSystem shippedSystem{{umpire, *shipped}, game, sharedProvider};
    SavePlayer(2, 50);
    GameEntity& body = Creature("Player", true);
    shippedSystem.Execute();
    UmpireEntity* player = Created(body);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->character().Reference->Level, 2);
    // GetCharacterSafe takes a row index, so saved level 2 corresponds to index 1. Comparing with
    // the table itself keeps the test valid when its numbers are rebalanced.
    EXPECT_EQ(player->character().Reference->HealthMaximum, shipped->GetCharacterSafe("Player", 1)->HealthMaximum);
    EXPECT_EQ(player->maxLevel().Value, shipped->GetCharacterMaxLevel("Player"));
    EXPECT_EQ(player->health().Value, 50);
}

// Death is a strict comparison: 0.05 is dead, while exactly 0.1 is alive. Fake death depends on
// the arena state instead and is set for ExitOnDeath but not for Lose, although the health is the
// same in both cases.
TEST_F(CreationTest, DeadBelowATenthAndFakeDeathAfterLeavingTheArenaByDying) {
    const std::tuple<float, Ecs::Shared::EArenaState, bool, bool> cases[] = {
        {0.05f, Ecs::Shared::EArenaState::None, true, false},
        {0.1f, Ecs::Shared::EArenaState::ExitOnDeath, false, true},
        {0.1f, Ecs::Shared::EArenaState::Lose, false, false},
    };
    for (const auto& [health, arena, dead, fakeDeath] : cases) {
        game.DestroyAllEntities();
        umpire.DestroyAllEntities();
        shared.DestroyAllEntities();
        SavePlayer(1, health, arena);
        GameEntity& body = Creature("Player", true);
        system.Execute();
        UmpireEntity* player = Created(body);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->isDead(), dead) << health;
        EXPECT_EQ(player->isFakeDeath(), fakeDeath) << static_cast<int>(arena);
    }
}

TEST_F(CreationTest, MissingSharedPlayerStateIsAConfigurationError) {
    // Each entry takes away one piece of state the system needs for a player. The lambdas look the
    // shared player up when called, because every pass of the loop destroys the old one and saves
    // a new one.
    const std::function<void()> breaks[] = {
        [&] { shared.playerEntity()->Destroy(); },
        [&] { shared.playerEntity()->RemoveSaveCharacter(); },
        [&] { shared.playerEntity()->RemoveMutations(); },
        [&] { shared.RemoveArenaState(); },
    };
    for (const auto& breakSave : breaks) {
        game.DestroyAllEntities();
        umpire.DestroyAllEntities();
        shared.DestroyAllEntities();
        SavePlayer(1, 50);
        breakSave();
        Creature("Player", true);
        EXPECT_THROW(system.Execute(), Platform::Exception);
        // The exception must leave no Umpire entity behind, so the state has to be read, or the
        // entity removed again, before the failure gets out.
        EXPECT_EQ(umpire.count(), 0);
    }
}

// Unlike the saved level of a player, the Game level of other creatures is used directly as the
// row index. Index 0 gives level 1, 1 gives level 2, 7 is clamped to the last row with level 2,
// and a missing level counts as 0.
TEST_F(CreationTest, OtherCreaturesUseTheirGameLevelAsTheRowIndex) {
    GameEntity& young = Creature("Walker", false, 0);
    GameEntity& older = Creature("Walker", false, 1);
    GameEntity& past = Creature("Walker", false, 7);
    GameEntity& unlevelled = Creature("Walker", false);
    system.Execute();
    const std::pair<GameEntity*, std::int32_t> expected[] = {{&young, 1}, {&older, 2}, {&past, 2}, {&unlevelled, 1}};
    for (const auto& [body, level] : expected) {
        UmpireEntity* creature = Created(*body);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->character().Reference->Level, level);
        EXPECT_EQ(creature->characterId().Value, "Walker");
        EXPECT_EQ(creature->maxLevel().Value, 2);
        // Only the player receives a name component. Other creatures are told apart by
        // characterId.
        EXPECT_FALSE(creature->hasName());
        EXPECT_FALSE(creature->isPlayer());
    }
    EXPECT_FLOAT_EQ(older.movementParameters().Forward, 0.75f);
    EXPECT_EQ(umpire.count(), 4);
}

// A name missing from the table makes Execute throw. The creature is not skipped silently.
TEST_F(CreationTest, AnUnknownCharacterFailsInTheTable) {
    Creature("Nobody", false);
    EXPECT_THROW(system.Execute(), Platform::Exception);
}

TEST(CharacterZeroing, ResetsTheSameEffectiveSheetToTheBase) {
    UmpireContext umpire;
    umpire.InitializeEntityIndices();
    Ecs::Umpire::CharacterZeroingSystem zeroing(umpire);
    UmpireEntity& entity = Extension::CreateCharacter(umpire, Sheet());
    zeroing.Execute(); // the added base sheet
    // Keeps the pointer from before the reset, to show below that the same object is refilled and
    // not replaced.
    auto effective = entity.character().Reference;
    effective->HealthMaximum = 999;

    // A level-up puts a table row itself into the base sheet.
    auto row = std::make_shared<Character>(Sheet());
    row->HealthMaximum = 130;
    row->Level = 5;
    entity.ReplaceBaseCharacter(row);
    zeroing.Execute();
    // The values are copied into the existing sheet. If the effective sheet pointed at the row
    // instead, later changes to it would write into the base and into the table row behind it.
    EXPECT_EQ(entity.character().Reference, effective);
    EXPECT_EQ(effective->HealthMaximum, 130);
    EXPECT_EQ(effective->Level, 5);
    // The base does keep the row itself, so two components now refer to different objects with
    // equal values.
    EXPECT_EQ(entity.baseCharacter().Reference, row);

    // Without an effective sheet there is nothing to reset.
    UmpireEntity& bare = *umpire.CreateEntity();
    bare.AddBaseCharacter(std::make_shared<Character>());
    EXPECT_NO_THROW(zeroing.Execute());
}

} // namespace

} // namespace CharacterCreationTest
