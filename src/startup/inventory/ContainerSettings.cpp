/*
 * Turns two JSON tables into the authored rows of a ContainerSettingsDatabase, and those rows into
 * two lookups by key. Load and Parse differ only in where the text comes from; both pass through
 * ReadLayouts and ReadProducts, which throw at the first faulty row. The lookups read the asset in
 * their constructors, so it has to be filled before they are made.
 */
#include "startup/inventory/ContainerSettings.h"

#include "startup/inventory/ContentReading.h"

#include <cstdint>

namespace Ecs::Databases {

namespace {

namespace Reading = ContentReading;
using Ui::Organizers::EContainerCellType;

// NamedField tries each number between these two bounds. A cell type numbered beyond the last one
// is refused as an unknown name until the bound is moved.
constexpr int FirstCellType = static_cast<int>(EContainerCellType::Cell);
constexpr int LastCellType = static_cast<int>(EContainerCellType::ChestLockedCell5);

std::vector<ContainerCellsSettings> ReadLayouts(const nlohmann::json& document, std::string_view fileName) {
    std::vector<ContainerCellsSettings> layouts;
    const nlohmann::json& rows = Reading::Rows(document, fileName);
    Reading::FirstRows<std::string> ids;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The place has no id yet, so a fault found before the id is read is reported by row
        // number alone.
        Reading::Place place{fileName, index, {}};
        Reading::CheckObject(rows[index], place, "", {"Id", "Products"});
        ContainerCellsSettings layout;
        layout.Id = Reading::Field<std::string>(rows[index], place, "", "Id");
        if (layout.Id.empty()) place.Fail("Id", "empty id");
        // The dumped JSON text, quotes included, serves messages only; uniqueness is checked on
        // the plain id.
        place.id = Reading::Checked(rows[index], "Id").dump();
        // Comes after place.id is set, so the message can name the id. An id in rows 0 and 4 fails
        // at row 4 with "first in row [0]".
        ids.Add(layout.Id, place, "Id");
        const nlohmann::json& cells = Reading::Checked(rows[index], "Products");
        if (!cells.is_array()) place.Fail("Products", "expected array, found " + ::Databases::Content::Found(cells));
        // An empty array passes and gives a layout without cells.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // For the third cell this is "Products[2]", and a bad quantity there is reported at
            // "Products[2].Quantity".
            const std::string at = Reading::At("", "Products", c);
            Reading::CheckObject(cells[c], place, at, {"Type", "Quantity"});
            const auto type =
                Reading::NamedField<EContainerCellType>(cells[c], place, at, "Type", FirstCellType, LastCellType);
            const auto quantity = Reading::Field<std::int32_t>(cells[c], place, at, "Quantity");
            if (quantity < 0) place.Fail(at + ".Quantity", "expected a quantity of 0 or more");
            // Cells stay in file order, and several of one type are kept apart, not summed.
            layout.Products.emplace_back(type, quantity);
        }
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

std::vector<CellProduct> ReadProducts(const nlohmann::json& document, std::string_view fileName) {
    std::vector<CellProduct> products;
    const nlohmann::json& rows = Reading::Rows(document, fileName);
    // Keyed by cell type, since a product row has no id of its own; the type also stands in as the
    // id in messages.
    Reading::FirstRows<EContainerCellType> types;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Reading::Place place{fileName, index, {}};
        Reading::CheckObject(rows[index], place, "", {"Type", "ProductAliasId"});
        CellProduct product;
        product.Type =
            Reading::NamedField<EContainerCellType>(rows[index], place, "", "Type", FirstCellType, LastCellType);
        place.id = Reading::Checked(rows[index], "Type").dump();
        types.Add(product.Type, place, "Type");
        product.ProductAliasId = Reading::Field<Trade::ProductAliasId>(rows[index], place, "", "ProductAliasId");
        if (product.ProductAliasId.ToString().empty()) place.Fail("ProductAliasId", "empty id");
        products.push_back(std::move(product));
    }
    return products;
}

} // namespace

ContainerSettings::ContainerSettings() : AContainerDatabase("Ecs.Databases.ContainerSettings") {}

// Takes the rows from the holder inside the asset. The new object's own ItemCells stays empty, so
// read its cells through the database lookup.
ContainerSettings::ContainerSettings(const ContainerSettingsDatabase& asset) : ContainerSettings() {
    for (const ContainerCellsSettings& layout : asset._containerSettings.ItemCells) Add(layout.Id, layout.Products);
}

CellProductSettings::CellProductSettings() : AContainerDatabase("Ecs.Databases.CellProductSettings") {}

CellProductSettings::CellProductSettings(const ContainerSettingsDatabase& asset) : CellProductSettings() {
    for (const CellProduct& product : asset.CellProducts.Products) Add(product.Type, product.ProductAliasId);
}

void ContainerSettingsDatabase::Load(ContainerSettingsDatabase& asset, const std::filesystem::path& containerSettings,
                                     const std::filesystem::path& cellProducts) {
    // Replaces earlier rows. The layouts are stored before the products are read, so if the second
    // table throws, the asset holds the new layouts beside its earlier products.
    asset._containerSettings.ItemCells =
        ReadLayouts(::Databases::Content::ReadFile(containerSettings), containerSettings.generic_string());
    asset.CellProducts.Products =
        ReadProducts(::Databases::Content::ReadFile(cellProducts), cellProducts.generic_string());
}

// The two names appear in fault messages in place of a path; no file is opened.
void ContainerSettingsDatabase::Parse(ContainerSettingsDatabase& asset, std::string_view containerSettings,
                                      std::string_view containerSettingsName, std::string_view cellProducts,
                                      std::string_view cellProductsName) {
    asset._containerSettings.ItemCells =
        ReadLayouts(::Databases::Content::ParseText(containerSettings, containerSettingsName), containerSettingsName);
    asset.CellProducts.Products =
        ReadProducts(::Databases::Content::ParseText(cellProducts, cellProductsName), cellProductsName);
}

} // namespace Ecs::Databases
