#pragma once

// The builders of the kinds of items that carry rows of their own: each adds its kind's components
// when the item is made and takes them off when it is destroyed.

#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/IItemEntityBuilder.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What ConsumableEntityBuilder keeps.
struct ConsumableEntityBuilderNeeds {
    const ::Storekeeper::IConsumableItemsDatabase& _database;
};

// Durability only from two uses up: an item of one use is used up with its stack instead.
class ConsumableEntityBuilder final : public IItemEntityBuilder,
                                      private Platform::Di::Keeps<ConsumableEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& entity) const override;
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity& entity) override;
};

// What ModificationKitEntityBuilder keeps.
struct ModificationKitEntityBuilderNeeds {
    const ::Storekeeper::ModificationKits::IModificationKitItemsDatabase& _database;
};

class ModificationKitEntityBuilder final : public IItemEntityBuilder,
                                           private Platform::Di::Keeps<ModificationKitEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& entity) const override;
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity& entity) override;
};

// Ammunition is loaded, never worn.
class WeaponAmmoEntityBuilder final : public IItemEntityBuilder {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    bool Accepts(const ItemsEntity& entity) const override;
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity&) override {}
};

// What ToolEntityBuilder keeps.
struct ToolEntityBuilderNeeds {
    const ::Storekeeper::Tools::IToolDatabase& _database;
    const ::Storekeeper::Clothes::IClothParameterBuffProvider& _buffProvider;
};

// A tool that is also a weapon only marks itself Melee: the weapon builder, bound after this one,
// then takes it and gives it the weapon row's durability.
class ToolEntityBuilder final : public IItemEntityBuilder, private Platform::Di::Keeps<ToolEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& entity) const override;
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity& entity) override;
};

// What WeaponEntityBuilder keeps.
struct WeaponEntityBuilderNeeds {
    const ::Storekeeper::Weapons::IWeaponDatabase& _database;
    const ::Storekeeper::Clothes::IClothParameterBuffProvider& _buffProvider;
    UmpireContext& _umpire;
};

class WeaponEntityBuilder final : public IItemEntityBuilder, private Platform::Di::Keeps<WeaponEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& entity) const override;
    void Build(ItemsEntity& entity) override;
    // A wielded weapon's buffs leave its owner's sheet, queued with the owner as applicator. An
    // owner without a character any more has nothing to withdraw from; Owner goes all the same.
    void Destroy(ItemsEntity& entity) override;
};

} // namespace Ecs::Storekeeper
