#pragma once

// Hand-wired: what the inventory window's character panel takes beyond the crate screens' scene,
// bound into its container: an empty weapon table and bonus-set table, a one-row character table,
// the two label styles its bonus sets use and an inventory that carries nothing.

#include "character/CharacterDatabase.h"
#include "ecs/ContextProviders.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/Container.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/OrganizerColumns.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"

#include <memory>
#include <string>
#include <vector>

namespace CrateScreens {

// The answers agree with each other: a count of 0 goes with Has being false and Find giving None.
// There is no space either, so this inventory looks empty and full at once.
class CarriesNothing final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    bool Has(const Zelk::Storekeeper::ItemId&) override { return false; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override {
        return Zelk::Storekeeper::ItemInstanceId::None();
    }
};

class NoWeaponRows final : public Storekeeper::Weapons::IWeaponDatabase {
public:
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>&
    Get(const Zelk::Storekeeper::ItemId&) const override {
        // Get returns a reference, so the empty record has to be a member; a local one would be
        // gone by the time the caller reads it.
        return _none;
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>>& All() const override {
        return _all;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }

private:
    Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem> _none;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>> _all;
};

class NoBuffKinds final : public Ecs::Umpire::IBuffFactory {
public:
    // No effect yields a buff here, which matches Carries answering false for each parameter.
    std::shared_ptr<Ecs::Umpire::IBuff> Create(const Ecs::Umpire::IEffect&) const override { return nullptr; }
    bool Carries(::Storekeeper::EConsumableParameter) const override { return false; }
};

struct CharacterPanelParts {
    // Binds the parts; the scene's contexts, texts, icons and item-upgrade helper are bound already.
    CharacterPanelParts(Platform::Di::Container& container, const Zelk::Localization::ILocalization& texts,
                        StorekeeperContext& storekeeper, UmpireContext& umpire, const Ui::IIconDatabase& icons)
        : model({texts, storekeeper, umpire, bonusSets, buffs, {}, icons}) {
        // Only these two text types have a style, so a panel that needs another one needs a
        // further entry here.
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::GrayB7B7B7, {0.72f, 0.72f, 0.72f, 1.0f}},
                                         {Ui::Styles::ETextType::LightGreen, {0.4f, 0.9f, 0.4f, 1.0f}}};
        // Bound under the interface, as the type argument says, so consumers that ask for
        // IPlayerInventory get this object without knowing its class.
        container.BindInstance<Ecs::Storekeeper::IPlayerInventory>(inventory);
        container.BindInstance<Storekeeper::Weapons::IWeaponDatabase>(weapons);
        // The database sits behind a pointer that is dereferenced without a check, so the JSON
        // below must parse.
        container.BindInstance<Ecs::Umpire::CharacterDatabase>(*characters);
        container.BindInstance(model);
        container.BindInstance<Ui::Styles::StyleConfig>(style);
        container.Bind<Ui::Organizers::CharacterAmmoPanel>();
        container.Bind<Ui::Organizers::CharacterBonusSetPanel>();
        container.Bind<Ui::Organizers::CharacterPanelCellDrawerFactory>();
    }

    CarriesNothing inventory;
    NoWeaponRows weapons;
    NoBuffKinds buffs;
    // The single row gives Player at level 1 a maximum health of 100 and an attack of 4; other
    // levels and characters have no row.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [{"Level": 1, "HealthMaximum": 100, "Attack": 4}]}]})",
        "characters.json");
    // The list is empty but not null, so code can walk over it and simply find no sets.
    Storekeeper::BonusSetData bonusSets{
        std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>()};
    Ui::Styles::StyleConfig style;
    // Declared last because the constructor builds it from bonusSets and buffs, which must exist
    // by then. Members are constructed in this order, whatever the initialiser list says.
    Ecs::Storekeeper::BonusSetModel model;
};

} // namespace CrateScreens
