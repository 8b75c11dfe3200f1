// The equipment figure's model over real containers: which slot a changed item writes, its
// durability share, and the kinds of item that have no slot here.

#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/ConsumableItem.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "platform/core/Exception.h"
#include "support/items/ContainerWorld.h"
#include "ui/hud/feed/HudPresenters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace EquipmentsStatusPanelTest {

namespace {

using Ecs::Shared::ECloth;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;

const InstanceId PlayerId(1);

// Containers linked to the player hold the items, the provider finds them there, and the model
// writes what it finds into the presenter's two dictionaries. Tests put an item in a cell, call
// OnRefresh themselves and read the slot's share and equipped flag by key.
class EquipmentsStatus : public ::testing::Test {
protected:
    EquipmentsStatus() {
        clothes = &Link(4, EContainerType::Cloth);
        spine = &Link(1, EContainerType::Spine);
        melee = &Link(1, EContainerType::MeleeWeapon);
        ranged = &Link(1, EContainerType::RangedWeapon);
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
    }

    // Makes a container of the given size and type and ties it to the player's id, which is how
    // the provider can tell whose equipment it holds.
    StorekeeperEntity& Link(std::int32_t cells, EContainerType type) {
        return Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.Create(cells, type), PlayerId);
    }

    // The caller has to pass the cell that belongs to the slot. In the clothes container these are
    // 0 for the head, 1 for the body, 2 for the legs and 3 for the feet.
    ItemsEntity& Cloth(StorekeeperEntity& container, std::int32_t cell, ECloth slot, float value, float maximum) {
        ItemsEntity& item = world.Put(container, cell, "Cloth." + Ecs::Shared::ToString(slot), 1);
        auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
        row->TypeId = slot;
        item.AddCloth(row);
        item.AddDurability(value, maximum);
        return item;
    }

    ItemsEntity& Weapon(StorekeeperEntity& container, EWeaponType type, float value, float maximum) {
        // The cell is fixed at 0, because the weapon containers are made with a single cell.
        ItemsEntity& item = world.Put(container, 0, "Weapon." + Ecs::Shared::ToString(type), 1);
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->TypeId = type;
        item.AddWeaponType(type);
        item.AddWeapon(row);
        item.AddDurability(value, maximum);
        return item;
    }

    // The key must be one of the six slots, since the result of the search is dereferenced without
    // a check.
    float Share(const std::string& key) const { return *presenter.Durability.Find(key); }
    bool On(const std::string& key) const { return *presenter.Equipped.Find(key); }

    Support::Items::EntityContainerWorld world;
    GameContext game;
    StorekeeperEntity* clothes = nullptr;
    StorekeeperEntity* spine = nullptr;
    StorekeeperEntity* melee = nullptr;
    StorekeeperEntity* ranged = nullptr;
    Trade::EquipmentProvider equipment{world.storekeeper, world.items, game};
    Ui::Hud::EquipmentsStatusPanelPresenter presenter;
    // Comes after the game context, the presenter and the provider, which it is built from. Moving
    // it above them would bind it to members not yet constructed.
    Ui::Hud::EquipmentsStatusPanelModel model{{game, presenter, equipment}};
};

TEST_F(EquipmentsStatus, TheDictionariesStartWithTheSixSlotsInOrderAllUnequipped) {
    std::vector<std::string> keys;
    for (const auto& [key, on] : presenter.Equipped.Value()) {
        keys.push_back(key);
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"HeadDurability", "BodyDurability", "LegsDurability", "FootDurability",
                                              "MeleeDurability", "RangedDurability"}));
    EXPECT_EQ(presenter.Durability.Value().size(), 6u);
}

TEST_F(EquipmentsStatus, AHelmetAtThirtyOfAHundredWritesTheHeadSlotInPlaceWithoutACall) {
    int calls = 0;
    presenter.Equipped.Subscribe(
        Dudero::Delegate<void(const Ui::Hud::EquipmentsStatusPanelPresenter::EquippedSlots&)>::Of(
            calls, [&calls](const Ui::Hud::EquipmentsStatusPanelPresenter::EquippedSlots&) { ++calls; }),
        false);
    ItemsEntity* helmet = &Cloth(*clothes, 0, ECloth::Head, 30.0f, 100.0f);
    // The share becomes 30 / 100 = 0.3 and the flag turns true inside the existing dictionary. The
    // subscriber is not called for that, so whoever shows the slots has to read them again and not
    // wait for a notice.
    model.OnRefresh(helmet);
    EXPECT_FLOAT_EQ(Share("HeadDurability"), 0.3f);
    EXPECT_TRUE(On("HeadDurability"));
    EXPECT_FALSE(On("BodyDurability"));
    EXPECT_EQ(calls, 0);
    // Damaged: the next change writes the new share.
    helmet->ReplaceDurability(10.0f, 100.0f);
    model.OnRefresh(helmet);
    EXPECT_FLOAT_EQ(Share("HeadDurability"), 0.1f);
}

TEST_F(EquipmentsStatus, EachWornSlotAndWeaponTypeWritesItsOwnKey) {
    // The shares are 5 / 10, 1 / 4 and 4 / 4. The untouched head slot is checked at the end to
    // show that no write spilled over.
    model.OnRefresh(&Cloth(*clothes, 2, ECloth::Legs, 5.0f, 10.0f));
    model.OnRefresh(&Weapon(*ranged, EWeaponType::Ranged, 1.0f, 4.0f));
    model.OnRefresh(&Weapon(*melee, EWeaponType::Melee, 4.0f, 4.0f));
    EXPECT_FLOAT_EQ(Share("LegsDurability"), 0.5f);
    EXPECT_FLOAT_EQ(Share("RangedDurability"), 0.25f);
    EXPECT_FLOAT_EQ(Share("MeleeDurability"), 1.0f);
    EXPECT_FALSE(On("HeadDurability"));
}

TEST_F(EquipmentsStatus, ASlotLeftEmptyIsUnequippedAndKeepsItsLastShare) {
    ItemsEntity& coat = Cloth(*clothes, 1, ECloth::Body, 8.0f, 10.0f);
    model.OnRefresh(&coat);
    (*clothes->cells().Array)[1]->Reset();
    // The coat entity still exists with its durability, but its cell is empty by now. The model
    // goes by the cell, so the slot turns unequipped, while the share stays at 8 / 10 = 0.8 and
    // means nothing without the flag.
    model.OnRefresh(&coat);
    EXPECT_FALSE(On("BodyDurability"));
    EXPECT_FLOAT_EQ(Share("BodyDurability"), 0.8f);
}

TEST_F(EquipmentsStatus, ABagPetGearFistsOrAConsumableChangeNothing) {
    ItemsEntity& bag = Cloth(*spine, 0, ECloth::Bag, 1.0f, 2.0f);
    ItemsEntity& petBody = Cloth(*clothes, 3, ECloth::PetBody, 1.0f, 2.0f);
    // Fists lie in the melee container and still must not fill the melee slot.
    ItemsEntity& fists = Weapon(*melee, EWeaponType::Fists, 1.0f, 2.0f);
    ItemsEntity& none = world.Put(*clothes, 0, "Weapon.None", 1);
    // The weapon row keeps its default type, and the item gets no weapon type component.
    none.AddWeapon(std::make_shared<::Storekeeper::Weapons::WeaponItem>());
    ItemsEntity& soup = world.Put(*clothes, 0, "Soup", 1);
    soup.AddConsumable(std::make_shared<::Storekeeper::ConsumableItem>());
    for (ItemsEntity* item : {&bag, &petBody, &fists, &none, &soup}) model.OnRefresh(item);
    for (const auto& [key, on] : presenter.Equipped.Value()) EXPECT_FALSE(on) << key;
    // Zero is the value the slots start with, so any share written by one of the five items would
    // be noticed.
    for (const auto& [key, share] : presenter.Durability.Value()) EXPECT_EQ(share, 0.0f) << key;
}

TEST_F(EquipmentsStatus, AnUnknownKindOfItemThrowsTheExactMessage) {
    // Has no cloth, weapon or consumable component. The soup above is a known kind and is passed
    // over quietly, whereas this item is refused with an exception.
    ItemsEntity& stone = world.Put(*clothes, 0, "Stone", 1);
    // Read beforehand because the id is part of the expected text, in brackets and followed
    // directly by the item's name.
    const Zelk::Storekeeper::ItemInstanceId instance = stone.itemInstanceId().Value;
    try {
        model.OnRefresh(&stone);
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown item! [" + instance.ToString() + "]Stone");
    }
}

TEST_F(EquipmentsStatus, AMaximumOfNoDurabilityIsNoShareRatherThanNaN) {
    // Plain division would give infinity for 5 / 0 and about -1.67 for 5 / -3. Both must come out
    // as 0, while the slot still counts as equipped because the boots are in their cell.
    for (float maximum : {0.0f, -3.0f}) {
        SCOPED_TRACE(maximum);
        model.OnRefresh(&Cloth(*clothes, 3, ECloth::Foot, 5.0f, maximum));
        EXPECT_EQ(Share("FootDurability"), 0.0f);
        EXPECT_TRUE(On("FootDurability"));
        (*clothes->cells().Array)[3]->Reset();
    }
}

TEST_F(EquipmentsStatus, ThePlayersWornClothesAreTheClothCellsInSlotOrder) {
    EXPECT_EQ(equipment.GetEquippedCloth(PlayerId, ECloth::Head), nullptr);
    ItemsEntity& boots = Cloth(*clothes, 3, ECloth::Foot, 1.0f, 1.0f);
    // Compares addresses: the provider returns the very entity lying in the cell.
    EXPECT_EQ(equipment.GetEquippedCloth(PlayerId, ECloth::Foot), &boots);
    EXPECT_EQ(equipment.GetEquippedCloth(PlayerId, ECloth::PetMask), nullptr);
    // No container is linked to owner 9, so the answer is null rather than the player's boots.
    EXPECT_EQ(equipment.GetEquippedCloth(InstanceId(9), ECloth::Foot), nullptr);
}

} // namespace

} // namespace EquipmentsStatusPanelTest
