#pragma once

#include "items/configuration/ADataList.h"
#include "items/configuration/ConsumableItem.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/configuration/boosters/BoosterItem.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/modificationkits/ModificationKitItem.h"
#include "items/configuration/tools/ToolItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemExtensionDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Installer.h"
#include "world/stations/model/Blueprint.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Storekeeper {

using ::Zelk::Storekeeper::RecordPtr;

// The data lists a scene container holds, one per item table; the databases are built from them.
class ItemsData : public ADataList<::Zelk::Storekeeper::Item> {
public:
    using ADataList::ADataList;
};
class ClothData : public ADataList<RecordPtr<Clothes::ClothItem>> {
public:
    using ADataList::ADataList;
};
class BlueprintData : public ADataList<::Blueprints::BlueprintRef> {
public:
    using ADataList::ADataList;
};
class ConsumableData : public ADataList<RecordPtr<ConsumableItem>> {
public:
    using ADataList::ADataList;
};
class WeaponData : public ADataList<RecordPtr<Weapons::WeaponItem>> {
public:
    using ADataList::ADataList;
};
class ToolData : public ADataList<RecordPtr<Tools::ToolItem>> {
public:
    using ADataList::ADataList;
};
class BoosterData : public ADataList<RecordPtr<BoosterItem>> {
public:
    using ADataList::ADataList;
};
class ModificationKitData : public ADataList<RecordPtr<ModificationKits::ModificationKitItem>> {
public:
    using ADataList::ADataList;
};

// The item tables: every item kind and what each kind of cloth, consumable, tool, weapon,
// modification kit and station booster does, with the blueprints and the bonus sets. Loaded once
// and shared by every scene; each scene container gets its own data lists over the same rows.
class InventoryDatabase : public ::Zelk::Storekeeper::IInventoryDatabase, public Platform::Di::IInstaller {
public:
    template <class T>
    using Table = std::shared_ptr<const std::vector<T>>;

    Table<::Zelk::Storekeeper::Item> _items = Empty<::Zelk::Storekeeper::Item>();
    Table<RecordPtr<Clothes::ClothItem>> _cloth = Empty<RecordPtr<Clothes::ClothItem>>();
    Table<::Blueprints::BlueprintRef> _blueprints = Empty<::Blueprints::BlueprintRef>();
    Table<RecordPtr<ConsumableItem>> _consumables = Empty<RecordPtr<ConsumableItem>>();
    Table<RecordPtr<Weapons::WeaponItem>> _weapons = Empty<RecordPtr<Weapons::WeaponItem>>();
    Table<RecordPtr<Tools::ToolItem>> _tools = Empty<RecordPtr<Tools::ToolItem>>();
    Table<RecordPtr<BoosterItem>> _boosters = Empty<RecordPtr<BoosterItem>>();
    Table<RecordPtr<ModificationKits::ModificationKitItem>> _modificationKit =
        Empty<RecordPtr<ModificationKits::ModificationKitItem>>();
    Table<RecordPtr<BonusSet>> _bonusSets = Empty<RecordPtr<BonusSet>>();

    const std::vector<::Zelk::Storekeeper::Item>& Items() const override { return *_items; }

    // The nine data lists, in this order, each one instance of its own class.
    void InstallBindings(Platform::Di::Container& container) override;

    // The tables' files in an item folder, in the order they are read.
    static constexpr std::string_view ItemsFile = "items.json";
    static constexpr std::string_view ClothFile = "cloth.json";
    static constexpr std::string_view BlueprintsFile = "blueprints.json";
    static constexpr std::string_view ConsumablesFile = "consumables.json";
    static constexpr std::string_view WeaponsFile = "weapons.json";
    static constexpr std::string_view ToolsFile = "tools.json";
    static constexpr std::string_view BoostersFile = "boosters.json";
    static constexpr std::string_view ModificationKitsFile = "modification_kits.json";
    static constexpr std::string_view BonusSetsFile = "bonus_sets.json";

    // The document of one table file of the folder.
    using Source = std::function<nlohmann::json(std::string_view file)>;

    // Content is outside input: every table is checked row by row and then against the others, and
    // the first fault throws a data error naming the file (folder + "/" + its name), the row and the
    // field.
    static std::shared_ptr<InventoryDatabase> Load(const std::filesystem::path& folder);
    static std::shared_ptr<InventoryDatabase> Read(const Source& source, const std::string& folder);

private:
    template <class T>
    static Table<T> Empty() {
        return std::make_shared<const std::vector<T>>();
    }
};

} // namespace Storekeeper
