// The copies of sheet numbers that other rules read: equipment durability and magazine, stack size,
// craft speed, backpack size and the player's power.

#include "MutationWorld.h"

#include "character/rules/sheet/SheetValueSystems.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using MutationTests::MutationWorld;

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

class SheetValues : public testing::Test {
protected:
    // `world` must stay declared before `player`, because the reference is taken from it here. The
    // first frame handles the player's creation, so later changes start from settled values.
    SheetValues() : player(world.Player()) { world.Frame(); }

    // Sets the effective sheet as the buff rules do, then runs a frame.
    template <typename TChange>
    void Change(UmpireEntity& entity, TChange change) {
        // The sheet is edited in place through the shared reference, so values set by one Change
        // stay for the next. ReplaceCharacter is what announces the edit; without it, systems that
        // react to the component would not see a change.
        auto sheet = entity.character().Reference;
        change(*sheet);
        entity.ReplaceCharacter(sheet);
        world.Frame();
    }

    StorekeeperEntity& Backpack(InstanceId owner) {
        StorekeeperEntity& container = *world.storekeeper.CreateEntity();
        container.AddOwner(owner);
        container.AddContainerType(EContainerType::Backpack);
        return container;
    }

    MutationWorld world;
    UmpireEntity& player;
};

TEST_F(SheetValues, TheBackpackTakesTheTruncatedSlotsAndACreatureWithoutOneIsLeftAlone) {
    StorekeeperEntity& backpack = Backpack(InstanceId(1));
    // The pockets have the same owner as the backpack, so only the container type can keep them
    // from being resized.
    StorekeeperEntity& pockets = *world.storekeeper.CreateEntity();
    pockets.AddOwner(InstanceId(1));
    pockets.AddContainerType(EContainerType::Pockets);
    // Character 2 owns no container at all. Its change must neither throw nor reach the backpack
    // of character 1, which stays at 24.
    UmpireEntity& npc = world.Create(MutationWorld::PlainSheet(), 2, false);
    Change(player, [](auto& sheet) { sheet.InventorySlots = 24.9f; });
    EXPECT_EQ(backpack.resize().NewSize, 24);
    EXPECT_FALSE(pockets.hasResize());
    EXPECT_NO_THROW(Change(npc, [](auto& sheet) { sheet.InventorySlots = 10; }));
    EXPECT_EQ(backpack.resize().NewSize, 24);
}

// A backpack with goods is never cut below them: the cut would hide goods that the save then loses.
TEST_F(SheetValues, TheBackpackKeepsACellForEachOfItsGoods) {
    // `filled` lists the occupied cells. The expected size is the larger of the truncated slots
    // and the number of occupied cells, and a warning is expected only when the goods win. Cells 1
    // and 4 with 2 slots give 2, so it is the count that matters and not the highest cell; cells
    // 0, 2 and 5 with 1 slot give 3 and a warning.
    struct Case {
        const char* name;
        float slots;
        std::vector<std::int32_t> filled;
        std::int32_t size;
        bool logged;
    };
    const Case cases[] = {
        {"room for all", 6, {0, 3}, 6, false},
        {"exactly as many", 2, {1, 4}, 2, false},
        {"fewer slots than goods", 1, {0, 2, 5}, 3, true},
        {"a sheet without the bag yet", 0, {7}, 1, true},
        {"empty", 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Items::EntityContainerWorld containers;
        // Each case gets its own containers and its own system, built before the sheet is replaced
        // so that it can observe the replacement.
        Ecs::Umpire::ChangePlayerBackpackSizeSystem system({containers.storekeeper}, world.umpire);
        StorekeeperEntity& backpack = *containers.factory.CreateDynamic(8, 8, EContainerType::Backpack);
        backpack.AddOwner(InstanceId(1));
        for (std::int32_t cell : c.filled) containers.Put(backpack, cell, "Rope", 1);
        auto sheet = player.character().Reference;
        sheet->InventorySlots = c.slots;
        player.ReplaceCharacter(sheet);
        Platform::LogCapture log;
        // The system is executed directly instead of through a world frame, so the captured log
        // holds warnings from this system alone.
        system.Execute();
        EXPECT_EQ(backpack.resize().NewSize, c.size);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), c.logged ? 1u : 0u);
    }
}

TEST_F(SheetValues, StackSizeMovesOnlyByAThousandthAndAFractionReplacesEachTime) {
    // The collector gathers entities whose component was set, which reveals a replacement even
    // when the value stays the same. It must be cleared between steps, or an earlier replacement
    // would still be counted.
    auto replaced = world.umpire.CreateCollector(UmpireMatcher::AdditionalStackSize());
    Change(player, [](auto& sheet) { sheet.AdditionalStackSize = 2; });
    ASSERT_EQ(player.additionalStackSize().Value, 2);
    replaced->ClearCollectedEntities();
    Change(player, [](auto& sheet) { sheet.AdditionalStackSize = 2.0005f; });
    EXPECT_EQ(replaced->count(), 0);
    // The stored value is a whole number: 2.5 is truncated to 2, yet it differs from the stored 2
    // by more than a thousandth and so replaces the component.
    Change(player, [](auto& sheet) { sheet.AdditionalStackSize = 2.5f; });
    EXPECT_EQ(replaced->count(), 1);
    EXPECT_EQ(player.additionalStackSize().Value, 2);
    replaced->ClearCollectedEntities();
    // Nothing changed in the sheet, but 2.5 is again compared with the stored 2. The difference is
    // still 0.5, so a fractional sheet replaces the component on each change.
    Change(player, [](auto&) {});
    EXPECT_EQ(replaced->count(), 1);
}

TEST_F(SheetValues, CraftSpeedMovesOnlyByAThousandth) {
    Change(player, [](auto& sheet) { sheet.AdditionalStationCraftSpeed = 0.5f; });
    EXPECT_FLOAT_EQ(player.additionalStationCraftSpeed().Value, 0.5f);
    auto replaced = world.umpire.CreateCollector(UmpireMatcher::AdditionalStationCraftSpeed());
    // The stored 0.5 and the new 0.5005 differ by half a thousandth, so the copy stays. The next
    // value, 0.502, is two thousandths away from that same 0.5 and goes through.
    Change(player, [](auto& sheet) { sheet.AdditionalStationCraftSpeed = 0.5005f; });
    EXPECT_EQ(replaced->count(), 0);
    Change(player, [](auto& sheet) { sheet.AdditionalStationCraftSpeed = 0.502f; });
    EXPECT_EQ(replaced->count(), 1);
}

TEST_F(SheetValues, TheFourEquipmentCopiesFollowEveryChange) {
    Change(player, [](auto& sheet) {
        sheet.ClothDurability = 1.5f;
        sheet.ToolDurability = 2.5f;
        sheet.WeaponDurability = 3.5f;
        sheet.AdditionalAmmo = 4;
    });
    EXPECT_FLOAT_EQ(player.clothMaxDurability().Value, 1.5f);
    EXPECT_FLOAT_EQ(player.toolMaxDurability().Value, 2.5f);
    EXPECT_FLOAT_EQ(player.weaponMaxDurability().Value, 3.5f);
    EXPECT_FLOAT_EQ(player.weaponMaxMagazine().Value, 4.0f);
    // The collectors are created after the first change, so they count only the second one. That
    // one alters nothing, and the copies are still replaced: unlike stack size and craft speed,
    // these have no threshold.
    auto cloth = world.umpire.CreateCollector(UmpireMatcher::ClothMaxDurability());
    auto magazine = world.umpire.CreateCollector(UmpireMatcher::WeaponMaxMagazine());
    Change(player, [](auto&) {});
    EXPECT_EQ(cloth->count(), 1);
    EXPECT_EQ(magazine->count(), 1);
}

TEST_F(SheetValues, PowerRoundsTheThirdUpForThePlayerOnly) {
    struct Case {
        float defense;
        std::int32_t power;
    };
    // Power is a third of attack times its multiplier plus health plus defense, rounded up. With
    // defense 20 that is (15 + 100 + 20) / 3 = 45 exactly; with 21 it is 136 / 3 = 45.33, which
    // becomes 46.
    for (const Case c : {Case{20, 45}, Case{21, 46}}) {
        Change(player, [&](auto& sheet) {
            sheet.Attack = 10;
            sheet.AttackMultiplier = 1.5f;
            sheet.HealthMaximum = 100;
            sheet.Defense = c.defense;
        });
        EXPECT_EQ(player.power().Value, c.power);
    }
    UmpireEntity& npc = world.Create(MutationWorld::PlainSheet(), 2, false);
    // A marker value is planted so that any recalculation for a character who is not the player
    // would overwrite the 7.
    npc.ReplacePower(7);
    Change(npc, [](auto& sheet) { sheet.Attack = 1000; });
    EXPECT_EQ(npc.power().Value, 7);
}

TEST_F(SheetValues, UnboundedSheetNumbersSaturate) {
    Backpack(InstanceId(1));
    const float infinity = std::numeric_limits<float>::infinity();
    // Converting an infinite or NaN float straight to an integer is undefined in C++, so the
    // systems have to clamp first: infinity becomes the largest int, minus infinity the smallest.
    Change(player, [&](auto& sheet) {
        sheet.InventorySlots = infinity;
        sheet.AdditionalStackSize = -infinity;
        sheet.HealthMaximum = infinity;
    });
    EXPECT_EQ(player.power().Value, IntMax);
    EXPECT_EQ(player.additionalStackSize().Value, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(world.storekeeper, InstanceId(1),
                                                                           EContainerType::Backpack)
                  ->resize()
                  .NewSize,
              IntMax);
    // NaN has to become 0. For the stack size it must also count as a change: a plain "difference
    // greater than a thousandth" test is false for NaN and would leave the smallest int from the
    // previous step in place.
    Change(player, [&](auto& sheet) {
        sheet.HealthMaximum = std::numeric_limits<float>::quiet_NaN();
        sheet.AdditionalStackSize = std::numeric_limits<float>::quiet_NaN();
    });
    EXPECT_EQ(player.power().Value, 0);
    EXPECT_EQ(player.additionalStackSize().Value, 0);
}

} // namespace
