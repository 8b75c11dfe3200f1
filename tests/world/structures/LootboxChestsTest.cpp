// Loot chests across a reload (a used chest loses its grade, an untouched one keeps it) and the
// loot-crate slots that ask the filler each time they are emptied.

#include "ContextsFixture.h"

#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/saves/location/LocationSave.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/containers/LootboxChests.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>
#include <vector>

namespace StructuresTest::LootboxChestsTest {
namespace {

using namespace Ecs::Structures;
using Ui::Styles::ELootCrateState;
using Zelk::Storekeeper::EGrade;

// Links chests under one outdoor area, so their full names, and with them the keys of their save
// records, begin with "Outdoor.".
struct LootboxChests : ContextsFixture {
    LootboxChests() {
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    LootboxChestBehaviour& Make(const std::string& name) {
        return engine.host.CreateObject(name).AddBehaviour<LootboxChestBehaviour>();
    }
    // Creates the entity for a behaviour with the outdoor area as its parent. A behaviour has to
    // be linked before Save or Load is called on it in these tests, since the state compared lives
    // on the entity.
    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The engine stays above the scene, whose initializer already uses the engine's host.
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    StructureEntity& outdoor = *structures.CreateEntity();
};

TEST_F(LootboxChests, ALinkGivesAnUngradedUnusedChest) {
    LootboxChestBehaviour& chest = Make("Chest");
    // A negative radius does not reach the entity: -2 becomes 0 below, while the rotation of 30 is
    // passed on unchanged.
    chest._radius = -2.0f;
    chest._rotation = 30.0f;
    StructureEntity& entity = Link(chest);
    EXPECT_EQ(entity.structure().Type, EStructureType::LootboxChest);
    EXPECT_EQ(entity.operate().Type, EStructureOperate::None);
    EXPECT_EQ(entity.grade().Value, EGrade::None);
    EXPECT_EQ(entity.radius().Value, 0.0f);
    EXPECT_FLOAT_EQ(entity.rotation().Angle, 30.0f);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_TRUE(entity.isVisibleActionIcon());
    EXPECT_EQ(chest.Entity(), &entity);
}

TEST_F(LootboxChests, AReloadKeepsTheGradeOnlyOfAChestWithoutOperateBits) {
    struct Case {
        const char* name;
        EStructureOperate bits;
        bool locked;
        EGrade reloaded;
    };
    // Each chest is saved with the grade Rare. The grade follows the operate bits and not the lock
    // flag: the "locked bit" row loses it although the flag is off, and the "no bits, taken" row
    // keeps it although the flag is on.
    const Case cases[] = {
        {"used", EStructureOperate::Used, true, EGrade::None},
        {"locked bit", EStructureOperate::Locked, false, EGrade::None},
        {"no bits", EStructureOperate::None, false, EGrade::Rare},
        {"no bits, taken", EStructureOperate::None, true, EGrade::Rare},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string name = std::string("Chest ") + row.name;
        Saves::LocationSave save;
        {
            // The inner block ends the first chest's entity before the second is linked under the
            // same name, so the save alone carries state across.
            LootboxChestBehaviour& chest = Make(name);
            StructureEntity& entity = Link(chest);
            entity.ReplaceGrade(EGrade::Rare);
            entity.ReplaceOperate(row.bits);
            entity.isLocked(row.locked);
            chest.Save(save);
            entity.Destroy();
        }
        // One chest writes two records under the same full name: the structure record and a
        // lootbox record whose IsPickedUp comes from the lock flag.
        ASSERT_NE(save.GetStructure("Outdoor." + name), nullptr);
        const auto* outdoor2 = save.GetLootbox("Outdoor." + name);
        ASSERT_NE(outdoor2, nullptr);
        EXPECT_EQ(outdoor2->IsPickedUp, row.locked);

        // The name has to match the saved one, as the records are found by it. A newly linked
        // chest starts with grade None, so Rare below can only have come from Load.
        LootboxChestBehaviour& chest = Make(name);
        StructureEntity& entity = Link(chest);
        chest.Load(save);
        EXPECT_EQ(entity.grade().Value, row.reloaded);
        EXPECT_EQ(entity.isLocked(), row.locked);
        // The bits themselves come back in every row, including those where the grade is dropped.
        EXPECT_EQ(entity.operate().Type, row.bits);
    }
}

TEST_F(LootboxChests, AChestWithoutRecordsStaysAsItIs) {
    LootboxChestBehaviour& chest = Make("Chest");
    StructureEntity& entity = Link(chest);
    entity.ReplaceGrade(EGrade::Epic);
    // The save is empty, and Load must leave the grade and the lock flag alone instead of
    // resetting them to defaults.
    chest.Load(Saves::LocationSave{});
    EXPECT_EQ(entity.grade().Value, EGrade::Epic);
    EXPECT_FALSE(entity.isLocked());
}

// Records each request but leaves the slot's state as it is, so that every state change in the
// test is the test's own. The list is never cleared and its size is a running total.
struct CountingFiller final : Ecs::Lootbox::ILootboxFiller {
    void FillLootbox(LootboxEntity& slot) override { filled.push_back(&slot); }
    std::vector<LootboxEntity*> filled;
};

TEST(LootCrateSlots, ASlotSetToEmptyAsksTheFillerEachTime) {
    LootboxContext lootbox;
    ::Shared::LootboxContextProvider provider{Platform::Di::byHand, lootbox};
    CountingFiller filler;
    Ecs::Lootbox::LootboxCreatedSystem system{{filler}, provider};
    // Activated before the slots get their first states, so both additions happen while the system
    // is listening.
    system.Activate();
    LootboxEntity& slot = *lootbox.CreateEntity();
    LootboxEntity& other = *lootbox.CreateEntity();
    slot.AddLootCrateState(ELootCrateState::Empty);
    other.AddLootCrateState(ELootCrateState::New);
    // Both slots have just received a state, but only the one set to Empty reaches the filler; New
    // does not.
    system.Execute();
    ASSERT_EQ(filler.filled.size(), 1u);
    EXPECT_EQ(filler.filled[0], &slot);

    // Filled, then opened and emptied again: a replacement with Empty asks again.
    slot.ReplaceLootCrateState(ELootCrateState::Opened);
    system.Execute();
    // The total stays at 1: Opened asks for nothing, and the earlier Empty is not handled a second
    // time.
    EXPECT_EQ(filler.filled.size(), 1u);
    slot.ReplaceLootCrateState(ELootCrateState::Empty);
    system.Execute();
    EXPECT_EQ(filler.filled.size(), 2u);
}

} // namespace
} // namespace StructuresTest::LootboxChestsTest
