/*
 * Reads the nine item tables through one reader, checks them against each other and binds them as
 * data lists into a container. Load passes Read a source that takes files from a folder, and Read
 * fills a new database. InstallBindings can then serve several containers, whose lists share the
 * same row arrays.
 */
#include "items/configuration/InventoryDatabase.h"

#include "items/configuration/InventoryTableReaders.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Storekeeper {

namespace {

template <class TList, class TRows>
void BindList(Platform::Di::Container& container, const TRows& rows) {
    // The factory keeps its own shared pointer to the rows, so it doesn't need the database to
    // stay alive.
    container.Bind<TList>().FromMethod([rows](const auto&) { return std::make_unique<TList>(rows); });
}

} // namespace

void InventoryDatabase::InstallBindings(Platform::Di::Container& container) {
    BindList<ItemsData>(container, _items);
    BindList<ClothData>(container, _cloth);
    BindList<BlueprintData>(container, _blueprints);
    BindList<ConsumableData>(container, _consumables);
    BindList<WeaponData>(container, _weapons);
    BindList<ToolData>(container, _tools);
    BindList<BoosterData>(container, _boosters);
    BindList<ModificationKitData>(container, _modificationKit);
    BindList<BonusSetData>(container, _bonusSets);
}

std::shared_ptr<InventoryDatabase> InventoryDatabase::Load(const std::filesystem::path& folder) {
    // Capturing folder by reference relies on the source being called only while Read runs.
    return Read([&folder](std::string_view file) { return ::Databases::Content::ReadFile(folder / file); },
                folder.generic_string());
}

std::shared_ptr<InventoryDatabase> InventoryDatabase::Read(const Source& source, const std::string& folder) {
    auto database = std::make_shared<InventoryDatabase>();
    Tables::Reader reader(source, folder);
    database->_items = reader.Items(ItemsFile);
    database->_cloth = reader.Cloth(ClothFile);
    database->_blueprints = reader.Blueprints(BlueprintsFile);
    database->_consumables = reader.Consumables(ConsumablesFile);
    database->_weapons = reader.Weapons(WeaponsFile);
    database->_tools = reader.Tools(ToolsFile);
    database->_boosters = reader.Boosters(BoostersFile);
    database->_modificationKit = reader.ModificationKits(ModificationKitsFile);
    database->_bonusSets = reader.BonusSets(BonusSetsFile);
    // Runs last, since references between tables can be checked only once all are filled; if it
    // throws, the caller gets no database.
    reader.CheckReferences(*database);
    return database;
}

} // namespace Storekeeper
