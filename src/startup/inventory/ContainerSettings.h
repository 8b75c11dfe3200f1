#pragma once

#include "core/databases/AContainerDatabase.h"
#include "economy/store/keys/ProductAliasId.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"
#include "services/databases/KeyTraits.h"
#include "services/databases/SpreadsheetSettings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Databases {

class ContainerSettingsDatabase;

// The cells of one container layout.
struct ContainerCellsSettings {
    std::string Id;
    std::vector<Ecs::ContainerCell> Products;
};

// The store product that unlocks one kind of cell.
struct CellProduct {
    Ui::Organizers::EContainerCellType Type = Ui::Organizers::EContainerCellType::Cell;
    Trade::ProductAliasId ProductAliasId;
};

using ICellProducts = ::Databases::IDatabase<Ui::Organizers::EContainerCellType, Trade::ProductAliasId>;

// From a container settings id to its cells. Inside the asset a default-made one only holds the
// authored rows (ItemCells); the database is the one made from the asset.
class ContainerSettings final : public ::Databases::AContainerDatabase<std::string, std::vector<Ecs::ContainerCell>> {
public:
    using Injection = Platform::Di::Interfaces<IContainerSettings, Platform::Di::IDisposable>;

    ContainerSettings();
    explicit ContainerSettings(const ContainerSettingsDatabase& asset);

    std::vector<ContainerCellsSettings> ItemCells;
};

// From a kind of cell to its product alias; as a holder inside the asset, Products.
class CellProductSettings final
    : public ::Databases::AContainerDatabase<Ui::Organizers::EContainerCellType, Trade::ProductAliasId> {
public:
    using Injection = Platform::Di::Interfaces<ICellProducts, Platform::Di::IDisposable>;

    CellProductSettings();
    explicit CellProductSettings(const ContainerSettingsDatabase& asset);

    std::vector<CellProduct> Products;
};

// The container layouts and cell products as authored, in two content tables.
class ContainerSettingsDatabase : public Zelk::Storekeeper::DownloadSpreadsheetScriptableObject {
public:
    CellProductSettings CellProducts;
    ContainerSettings _containerSettings;

    // "container_settings.json": [{"Id", "Products": [{"Type": cell type name, "Quantity"}]}], each
    // "Id" not empty and unique, each "Quantity" 0 or more; "cell_products.json": [{"Type": cell type
    // name, "ProductAliasId"}], each "Type" once, each "ProductAliasId" not empty.
    static void Load(ContainerSettingsDatabase& asset, const std::filesystem::path& containerSettings,
                     const std::filesystem::path& cellProducts);
    static void Parse(ContainerSettingsDatabase& asset, std::string_view containerSettings,
                      std::string_view containerSettingsName, std::string_view cellProducts,
                      std::string_view cellProductsName);
};

} // namespace Ecs::Databases
