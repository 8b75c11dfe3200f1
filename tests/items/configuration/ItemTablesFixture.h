/*
 * Supplies item tests with JSON texts held by file name and turns them into tables and databases
 * without touching the disk. Fixture gives the texts, Read parses them through a callback that
 * looks a file name up in the map, and Databases builds the lookup databases over the tables that
 * Read returns. A test can change or drop an entry of the map before reading it. The rows refer to
 * each other by id across the files, so a renamed id has to be changed in each file that uses it.
 */
#pragma once

// Hand-wired: a small set of item tables read as content is; no manifest row is bound.

// A small set of item tables, one of every kind, read the way the game reads its content folder.

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/ItemsDatabase.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ItemTables {

using Files = std::map<std::string, std::string, std::less<>>;

inline Files Fixture() {
    return {
        {"items.json", R"([
            {"Id": "Knife", "Type": "Weapon", "StackSize": 1, "Grade": "Rare", "Level": 2, "TypeId": "Knife"},
            {"Id": "Rifle", "Type": "Weapon", "StackSize": 1},
            {"Id": "Ammo", "Type": "Ammo", "StackSize": 30, "IsMergeable": true},
            {"Id": "Spade", "Type": "Tool", "StackSize": 1},
            {"Id": "Soup", "Type": "Consumable", "StackSize": 5},
            {"Id": "Pill", "Type": "Consumable", "StackSize": 20},
            {"Id": "Can", "Type": "Trash", "StackSize": 10},
            {"Id": "Note", "Type": "Quest", "StackSize": 1},
            {"Id": "Sack", "Type": "Cloth", "StackSize": 1},
            {"Id": "Hat", "Type": "Cloth", "StackSize": 1},
            {"Id": "Bag", "Type": "Cloth", "StackSize": 1},
            {"Id": "Kit", "Type": "Modification", "StackSize": 3},
            {"Id": "Glue", "Type": "Modification", "StackSize": 3},
            {"Id": "Oil", "Type": "Booster", "StackSize": 3}
        ])"},
        {"cloth.json", R"([
            {"ParentId": "Sack", "TypeId": "Bag", "Durability": 50, "Parameters": [
                {"Type": "LoadCapacity", "Amount": 5}, {"Type": "LoadCapacity", "Amount": 9}]},
            {"ParentId": "Hat", "TypeId": "Head", "Mask": ["HairDisabled", "HeadDisabled"], "Model": 3,
             "Effects": [{"Type": "None", "Amount": "Tier3"}], "SoundType": "Cloth"},
            {"ParentId": "Bag", "TypeId": "Bag", "IsRepairable": true}
        ])"},
        {"blueprints.json",
         R"([{"Id": "Blueprint.Knife", "StationLevel": 2, "IsActive": true, "BlueprintType": "Item",
               "Levels": [{"Duration": 30, "Result": [{"Item": "Knife", "Quantity": 1}]}]}])"},
        {"consumables.json", R"([
            {"ParentId": "Soup", "Type": "Food", "Replacement": "Can", "Duration": 4, "Parameters": [
                {"Type": "Hunger", "Amount": 10}, {"Type": "Hunger", "Amount": 99}, {"Type": "Thirst", "Amount": 2}],
             "Effects": [{"Type": "Fullness", "Level": "Tier2", "Duration": 30}]},
            {"ParentId": "Pill", "Type": "Medicine", "Durability": 3}
        ])"},
        {"weapons.json", R"([
            {"ParentId": "Knife", "TypeId": "Melee", "Durability": 40, "Attack": 7, "AnimationType": "Blade"},
            {"ParentId": "Rifle", "TypeId": "Ranged", "CapacityMagazine": 5, "Ammo": "Ammo", "SoundType": "RifleShoot"},
            {"ParentId": "Spade", "TypeId": "Melee", "Attack": 3}
        ])"},
        {"tools.json", R"([{"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true, "NoiseSourceId": "Dig",
                            "Parameters": [{"Type": "AdditionalResources", "Amount": 1}]}])"},
        {"boosters.json", R"([{"ParentId": "Oil", "TypeId": "WaterCan", "Duration": 60, "EffectAmount": 0.5}])"},
        {"modification_kits.json", R"([
            {"ParentId": "Kit", "Parameters": [{"Type": "Durability", "Amount": 25}, {"Type": "Durability", "Amount": 40}]},
            {"ParentId": "Glue", "Parameters": [{"Type": "None", "Amount": 3}]}
        ])"},
        {"bonus_sets.json", R"([
            {"Id": "Set.Hiker", "Grade": "Rare", "CountRequired": 1, "Items": ["Hat", "Sack"], "Icons": ["B1", "B2"],
             "Effects": [{"Parameter": "Health", "Multiplier": 0.1, "Add": 5}]},
            {"Id": "Set.Hiker", "CountRequired": 2, "UniqueBuff": true, "Items": ["Hat", "Sack"]}
        ])"},
    };
}

// The tables of the files; a file the set leaves out reads as an empty table.
inline std::shared_ptr<Storekeeper::InventoryDatabase> Read(const Files& files) {
    // The callback refers to `files` without copying it, so it may be called only while the map
    // lives. A temporary passed by the caller lasts until the full expression with this call ends.
    return Storekeeper::InventoryDatabase::Read(
        [&files](std::string_view file) {
            // The map's transparent std::less<> lets find take the string_view as it is, without
            // building a std::string for the key.
            auto found = files.find(file);
            // Only an absent file becomes an empty array. A file that is present but malformed
            // makes the parser throw.
            return found == files.end() ? nlohmann::json::array() : nlohmann::json::parse(found->second);
        },
        "fixture");
}

// The item databases over a set of tables, as a scene container builds them.
struct Databases {
    // The pointer must not be null, since the member initialisers below read through it at once.
    explicit Databases(std::shared_ptr<Storekeeper::InventoryDatabase> read) : tables(std::move(read)) {}

    // Has to stay the first member: members are initialised in the order of declaration, and each
    // database below takes its rows from here.
    std::shared_ptr<Storekeeper::InventoryDatabase> tables;
    Storekeeper::ItemsDatabase database{{Storekeeper::ItemsData(tables->_items)}};
    Storekeeper::ConsumableItemDatabase consumables{Storekeeper::ConsumableData(tables->_consumables)};
    Storekeeper::ModificationKits::ModificationKitItemDatabase kits{
        Storekeeper::ModificationKitData(tables->_modificationKit)};
    Storekeeper::Tools::ToolDatabase tools{Storekeeper::ToolData(tables->_tools)};
    Storekeeper::Weapons::WeaponDatabase weapons{Storekeeper::WeaponData(tables->_weapons)};
    Storekeeper::Clothes::ClothDatabase clothes{Storekeeper::ClothData(tables->_cloth)};
};

} // namespace ItemTables
