// What a character has equipped: the clothing slots, the weapons, the weapon in hand, the quick slot
// and whether an item is equipped.

#include "items/entities/durability/WearServices.h"

#include "ItemLayerScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace EquipmentProviderTest {
namespace {

using namespace ItemLayer;
using Ecs::Shared::EWeaponType;

// The provider reads three contexts: containers, items and, for the weapon in hand, the game. It
// is built on the scene's own contexts, so whatever a test gives to the scene is visible to it at
// once.
class EquipmentProviderTest : public testing::Test {
protected:
    Scene scene;
    Trade::EquipmentProvider equipment{scene.world.storekeeper, scene.world.items, scene.game};

    // Builds the whole text that is expected when a container is missing. The tests compare it
    // exactly, so a change of wording in the provider has to be repeated here.
    static std::string MissingMessage(const char* container, InstanceId owner) {
        return std::string("Container \"")
            .append(container)
            .append("\" for owner \"")
            .append(owner.ToString())
            .append("\" was not found!");
    }
};

TEST_F(EquipmentProviderTest, TheClothingSlotsAreTheClothCellsOfTheirIndexAndTheBagTheSpinesFirstCell) {
    ItemsEntity& hat = scene.Give("cloth", 0, "Hat");
    ItemsEntity& jacket = scene.Give("cloth", 1, "Jacket");
    ItemsEntity& boots = scene.Give("cloth", 3, "Boots");
    struct Case {
        ECloth slot;
        ItemsEntity* item;
    };
    // Head, Body and Foot read cloth cells 0, 1 and 3. Legs is null because nothing was put into
    // cell 2, and Bag is null until the spine holds something.
    for (const Case& c : {Case{ECloth::Head, &hat}, Case{ECloth::Body, &jacket}, Case{ECloth::Legs, nullptr},
                          Case{ECloth::Foot, &boots}, Case{ECloth::Bag, nullptr}, Case{ECloth::PetBag, nullptr},
                          Case{ECloth::PetBody, nullptr}, Case{ECloth::PetMask, nullptr}}) {
        EXPECT_EQ(equipment.GetEquippedCloth(Player, c.slot), c.item) << static_cast<int>(c.slot);
    }
    ItemsEntity& sack = scene.Give("spine", 0, "Sack");
    EXPECT_EQ(equipment.GetEquippedCloth(Player, ECloth::Bag), &sack);
}

TEST_F(EquipmentProviderTest, ACharacterWithoutASpineWearsNothingEvenWithAFullClothContainer) {
    // The same cells would dress the player. Without a spine container the answer is null for
    // every slot asked here, not just for the bag, and no exception is thrown.
    scene.Make("strangerCloth", Stranger, EContainerType::Cloth, 4, std::nullopt);
    scene.Give("strangerCloth", 0, "Hat");
    scene.Give("strangerCloth", 1, "Jacket");
    scene.Give("strangerCloth", 2, "Vest");
    scene.Give("strangerCloth", 3, "Boots");
    for (ECloth slot : {ECloth::Head, ECloth::Body, ECloth::Legs, ECloth::Foot, ECloth::Bag}) {
        EXPECT_EQ(equipment.GetEquippedCloth(Stranger, slot), nullptr) << static_cast<int>(slot);
    }
}

TEST_F(EquipmentProviderTest, OnlyTheCharactersBeltClothAndWeaponContainersHoldEquippedItems) {
    scene.Make("strangerBelt", Stranger, EContainerType::Belt, 1, std::nullopt);
    struct Case {
        const char* container;
        const char* kind;
        bool equipped;
    };
    // Both the kind of container and its owner count. A sack on the spine is not equipped in this
    // sense, although GetEquippedCloth returns it, and a belt of the stranger does not count for
    // the player.
    for (const Case& c : {Case{"backpack", "Wood", false}, Case{"pockets", "Wood", false}, Case{"spine", "Sack", false},
                          Case{"belt", "Soup", true}, Case{"cloth", "Hat", true}, Case{"melee", "Knife", true},
                          Case{"ranged", "Rifle", true}, Case{"strangerBelt", "Soup", false}}) {
        const ItemsEntity& item = scene.Give(c.container, 0, c.kind);
        EXPECT_EQ(equipment.IsEquipped(Player, item.itemInstanceId().Value), c.equipped) << c.container;
    }
    // An id that belongs to no item is answered with false and does not throw.
    EXPECT_FALSE(equipment.IsEquipped(Player, Zelk::Storekeeper::ItemInstanceId(999, {})));
}

TEST_F(EquipmentProviderTest, TheWeaponsAreTheFirstCellsOfTheirContainersAndAMissingOneIsNamed) {
    // An empty slot gives null, while a missing container throws, as Fists shows below. Callers
    // must tell the two apart.
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, EWeaponType::Melee), nullptr);
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    ItemsEntity& rifle = scene.Give("ranged", 0, "Rifle");
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, EWeaponType::Melee), &knife);
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, EWeaponType::Ranged), &rifle);
    try {
        (void)equipment.GetEquippedWeapon(Player, EWeaponType::Fists); // this scene gives no fists
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), MissingMessage("Fists", Player));
    }
    EXPECT_THROW((void)equipment.GetEquippedWeapon(Player, EWeaponType::None), Platform::Exception);
}

TEST_F(EquipmentProviderTest, TheCurrentWeaponIsTheOneTheCharacterHolds) {
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    // The knife already lies in the melee slot, yet it is not the current weapon. That comes from
    // the character's Game entity, found by its id, and a character without one holds nothing.
    EXPECT_EQ(equipment.GetCurrentWeapon(Player), nullptr); // no Game entity
    GameEntity* agent = scene.game.CreateEntity();
    agent->AddId(Player);
    EXPECT_EQ(equipment.GetCurrentWeapon(Player), nullptr); // holds nothing
    const Zelk::Storekeeper::ItemInstanceId held = knife.itemInstanceId().Value;
    // The component stores the two halves of the instance id separately, and the provider has to
    // put them together again to find the knife.
    agent->AddWeaponActive(held.Id, held.Target, EWeaponType::Melee);
    EXPECT_EQ(equipment.GetCurrentWeapon(Player), &knife);
}

TEST_F(EquipmentProviderTest, TheQuickSlotIsTheBeltsFirstCellAndAMissingBeltIsNamed) {
    EXPECT_EQ(equipment.GetEquippedQuickSlot(Player), nullptr);
    ItemsEntity& soup = scene.Give("belt", 0, "Soup");
    EXPECT_EQ(equipment.GetEquippedQuickSlot(Player), &soup);
    try {
        (void)equipment.GetEquippedQuickSlot(Stranger);
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // As with weapons, the error names the container and the owner asked for, while the
        // player's empty belt above just gives null.
        EXPECT_EQ(error.Message(), MissingMessage("Belt", Stranger));
    }
}

} // namespace

} // namespace EquipmentProviderTest
