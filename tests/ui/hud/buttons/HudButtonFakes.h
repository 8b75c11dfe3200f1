/*
 * Stands in for the interfaces a HUD button test has to pass along but does not check. Queries
 * answer with nothing: zero, false, a null pointer or an id that means none, while the calls that
 * would change something have empty bodies. No call alters a stub, so the order of calls does not
 * matter and one object can serve several collaborators. Asking for a consumable row is the
 * exception to the quiet answers, because it throws.
 */
#pragma once

// What the HUD's buttons need around them and the HUD tests do not look at: goods that hold
// nothing, a consumables table without rows, and a weapon helper with nothing to switch to.

#include "creatures/IWeaponChangeHelper.h"
#include "items/configuration/ConsumableItem.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"

#include <stdexcept>
#include <vector>

namespace HudTests {

class NoGoods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    // Hands the item and the full quantity back in the result but stores nothing, so a Count right
    // after it still answers 0.
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId&) override { return 0; }
    bool Has(const ItemId&) override { return false; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return false; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

class NoConsumableRows final : public ::Storekeeper::IConsumableItemsDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>;
    // The result is a reference to a row and there is no row to bind it to, hence the throw. Has
    // answers false for every id, so a caller that asks first does not get here.
    const Row& Get(const Zelk::Storekeeper::ItemId&) const override { throw std::out_of_range("no consumable row"); }
    const std::vector<Row>& All() const override { return _rows; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }

private:
    // Stays empty. It is a member so that the reference returned by All lives as long as the
    // object.
    std::vector<Row> _rows;
};

class NoWeapons final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, Ecs::Shared::EWeaponType) override {}
    bool Has(const GameEntity&, Ecs::Shared::EWeaponType) override { return false; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override {
        return Zelk::Storekeeper::ItemId("None");
    }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, Ecs::Shared::EWeaponType) override {
        return Zelk::Storekeeper::ItemId("None");
    }
};

// An item-upgrade helper that finds nothing to upgrade.
class NoUpgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override { return {}; }
    bool CanUpgrade(const ItemsEntity&) override { return false; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return false; }
};

} // namespace HudTests
