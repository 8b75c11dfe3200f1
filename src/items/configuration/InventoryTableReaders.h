#pragma once

#include "items/configuration/InventoryDatabase.h"

#include <string>
#include <string_view>

namespace Storekeeper::Tables {

// Reads the item tables one file at a time and then checks them against each other. Each row is
// checked for its types, names and numbers, each table for repeated keys.
class Reader {
public:
    Reader(const InventoryDatabase::Source& source, std::string folder) : _source(source), _folder(std::move(folder)) {}

    InventoryDatabase::Table<::Zelk::Storekeeper::Item> Items(std::string_view file);
    InventoryDatabase::Table<RecordPtr<Clothes::ClothItem>> Cloth(std::string_view file);
    InventoryDatabase::Table<::Blueprints::BlueprintRef> Blueprints(std::string_view file);
    InventoryDatabase::Table<RecordPtr<ConsumableItem>> Consumables(std::string_view file);
    InventoryDatabase::Table<RecordPtr<Weapons::WeaponItem>> Weapons(std::string_view file);
    InventoryDatabase::Table<RecordPtr<Tools::ToolItem>> Tools(std::string_view file);
    InventoryDatabase::Table<RecordPtr<BoosterItem>> Boosters(std::string_view file);
    InventoryDatabase::Table<RecordPtr<ModificationKits::ModificationKitItem>> ModificationKits(std::string_view file);
    InventoryDatabase::Table<RecordPtr<BonusSet>> BonusSets(std::string_view file);

    // A tool that is a weapon has its weapon row, and every item of a kind that is built from its
    // own row (consumable, modification kit, cloth, tool, weapon) has that row.
    void CheckReferences(const InventoryDatabase& database) const;

private:
    std::string Name(std::string_view file) const { return _folder + "/" + std::string(file); }

    const InventoryDatabase::Source& _source;
    std::string _folder;
};

} // namespace Storekeeper::Tables
