#include "items/entities/durability/DurabilitySystems.h"

#include "ItemLayerScene.h"
#include "character/Character.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/ecs/Systems.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace DurabilitySystemsTest {
namespace {

using namespace ItemLayer;
using Ecs::Storekeeper::ItemsContextExtension;

class Wear : public testing::Test {
protected:
    Scene scene;
    ItemsContext& items = scene.world.items;
    StorekeeperContext& storekeeper = scene.world.storekeeper;
    Storekeeper::Weapons::ChangeDurabilitySystem activeBuff{{storekeeper}, items};
    Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem weaponExtra{scene.umpire, items};
    Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem clothExtra{scene.umpire, items};
    Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem toolExtra{scene.umpire, items};
    Storekeeper::Tools::BreakDamagedItemSystem breakDamaged{{storekeeper}, items};
    Platform::Ecs::Systems systems;

    Wear() {
        systems.Add(activeBuff).Add(weaponExtra).Add(clothExtra).Add(toolExtra).Add(breakDamaged);
        auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
        buffed->WeaponDurability = Ecs::Umpire::Operation(0);
        buffed->WeaponDurability.Multiply = 1.5F;
        buffed->ToolDurability = Ecs::Umpire::Operation(0);
        buffed->ClothDurability = Ecs::Umpire::Operation(0);
        scene.umpire.playerEntity()->AddBuffedCharacter(buffed);
        Frame();
        scene.ClearChanged();
    }

    void Frame() {
        systems.Execute();
        systems.Cleanup();
    }
};

TEST_F(Wear, TheContainerKindDecidesWhetherExtraDurabilityIsUsed) {
    struct Case {
        const char* container;
        bool active;
    };
    for (const Case& c :
         {Case{"pockets", true}, Case{"backpack", true}, Case{"cloth", true}, Case{"melee", true}, Case{"ranged", true},
          Case{"belt", true}, Case{"spine", true}, Case{"chest", false}, Case{"petCloth", false}}) {
        ItemsEntity& item = scene.Give(c.container, 0, "Wood");
        item.isActiveItemBuff(!c.active);
        Frame();
        EXPECT_EQ(item.isActiveItemBuff(), c.active) << c.container;
        scene.Cell(c.container, 0).Reset();
    }
    // The fists, the compound inventory: containers made here for the purpose.
    for (const EContainerType type : {EContainerType::Fists, EContainerType::Compound, EContainerType::RangedAmmo}) {
        StorekeeperEntity& container = scene.Make("extra", Player, type, 1, std::nullopt);
        ItemsEntity& item = scene.Give("extra", 0, "Wood");
        Frame();
        EXPECT_EQ(item.isActiveItemBuff(), type != EContainerType::RangedAmmo);
        scene.Cell("extra", 0).Reset();
        container.Destroy();
        scene.containers.erase("extra");
    }
}

TEST_F(Wear, AnItemWhoseContainerIsGoneKeepsItsFlag) {
    ItemsEntity& item = *items.CreateEntity();
    item.isActiveItemBuff(true);
    item.AddContainerId(Zelk::Storekeeper::ContainerId(12345));
    Frame();
    EXPECT_TRUE(item.isActiveItemBuff());
}

TEST_F(Wear, WornOutItemsBreakWhenRepairableAndGoOtherwiseWithOneChangePerContainer) {
    ItemsEntity& sword = scene.Give("chest", 0, "Knife");
    sword.isRepairable(true);
    ItemsEntity& axe = scene.Give("chest", 1, "Axe");
    Frame();
    scene.ClearChanged();
    int changes = 0;
    storekeeper.GetGroup(StorekeeperMatcher::Changed()).OnEntityAdded.Subscribe([&](auto&&...) { ++changes; });

    sword.ReplaceAdditionalDurability(4, 4);
    sword.ReplaceDurability(3, 10);
    EXPECT_TRUE(ItemsContextExtension::DamageItem(sword, 5));
    EXPECT_TRUE(ItemsContextExtension::DamageItem(axe, 1000));
    EXPECT_FALSE(sword.isBroken());
    Frame();
    EXPECT_TRUE(sword.isBroken());
    EXPECT_FALSE(sword.isDestroyed());
    EXPECT_EQ(ItemsContextExtension::GetFullDurability(sword), std::make_pair(4.0F, 14.0F));
    EXPECT_TRUE(axe.isDestroyed());
    EXPECT_FALSE(axe.isBroken());
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"chest"});
    EXPECT_EQ(changes, 1);

    // A repair to the threshold mends it; just below does not.
    sword.ReplaceDurability(0.0005F, 10);
    Frame();
    EXPECT_TRUE(sword.isBroken());
    sword.ReplaceDurability(0.001F, 10);
    Frame();
    EXPECT_FALSE(sword.isBroken());
}

TEST_F(Wear, ExtraDurabilityIsRecomputedOnceInTheThirdCleanupAfterTheLastTrigger) {
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    ItemsEntity& broken = scene.Give("chest", 0, "Machete");
    ItemsEntity& spade = scene.Give("pockets", 0, "Spade");
    Frame();
    knife.ReplaceAdditionalDurability(3, 10); // 7 already used up
    broken.ReplaceAdditionalDurability(5, 5);
    broken.isBroken(true);
    const float spadeBefore = spade.additionalDurability().Max;

    int updates = 0;
    knife.OnComponentReplaced().Subscribe([&](auto*, int index, auto*, auto*) {
        if (index == ItemsComponentsLookup::AdditionalDurability) ++updates;
    });
    UmpireEntity& player = *scene.umpire.playerEntity();
    for (int frame = 0; frame < 9; ++frame) {
        if (frame == 0 || frame == 2) player.ReplaceWeaponMaxDurability(1.0F);
        systems.Execute();
        const int before = updates;
        systems.Cleanup();
        EXPECT_EQ(updates - before, frame == 5 ? 1 : 0) << "frame " << frame;
    }
    // 40 × 1.5 = 60 full, 7 of it still used.
    EXPECT_FLOAT_EQ(knife.additionalDurability().Max, 60);
    EXPECT_FLOAT_EQ(knife.additionalDurability().Value, 53);
    EXPECT_FLOAT_EQ(broken.additionalDurability().Value, 0);
    // A tool that is a weapon is the tool system's.
    EXPECT_EQ(spade.additionalDurability().Max, spadeBefore);
}

TEST_F(Wear, ATriggerOfAnotherCharacterStartsNoCountdown) {
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    Frame();
    UmpireEntity& other = *scene.umpire.CreateEntity();
    other.AddWeaponMaxDurability(1.0F);
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_EQ(knife.additionalDurability().Max, 0);
}

} // namespace

} // namespace DurabilitySystemsTest
