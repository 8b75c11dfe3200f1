/*
 * Loads the building catalogue from JSON and answers lookups in it. Load reads the file and passes
 * the document to Read, which fills the building rows through ReadEntry and the shared settings
 * through ReadSettings. Optional keys that are absent leave the defaults declared in the structs.
 * The lookups are linear scans in content order and return pointers or references into the asset's
 * own vectors, so those vectors must not change while a result is in use.
 */
#include "world/building/placement/BuildingsDatabaseAsset.h"

#include "platform/core/Exception.h"
#include "platform/render/Material.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "world/building/keys/EBuildingDynamicMeshType.h"
#include "world/building/keys/EStructureMesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Ecs::Building {

// Null means that this kind of display has no override, and callers must test for it.
const BuildingItemVisibleSettings* BuildingItemEntry::FindVisibleSettings(EBuildingItemVisibleType type) const {
    for (const BuildingItemVisibleSettings& settings : VisibleSettings)
        if (settings.Type == type) return &settings;
    return nullptr;
}

// An empty list of types gives false.
bool BuildingItemEntry::AnyOf(std::span<const EBuildingType> types) const {
    return std::find(types.begin(), types.end(), Type) != types.end();
}

Platform::Vector4 SettingsEntry::GetVector(EGridSize size) const {
    // The result is ordered Offset, Scale, Range, Alpha, while GridEntry declares Scale before
    // Offset, so the fields are named one by one.
    for (const GridEntry& entry : GridSettings)
        if (entry.Size == size) return {entry.Offset, entry.Scale, entry.Range, entry.Alpha};
    throw Platform::Exception("Can't find settings for grid size '" + ToString(size) + "'!");
}

// Null is an ordinary answer here, for a piece without run-time mesh settings, whereas GetVector
// treats a missing grid size as an error.
const BuildingDynamicMeshSettings* SettingsEntry::GetDynamicMesh(const BuildingId& id) const {
    for (const BuildingDynamicMeshSettings& settings : DynamicMeshSettings)
        if (settings.Id == id) return &settings;
    return nullptr;
}

const BuildingItemEntry* BuildingsDatabaseAsset::TryFind(const BuildingId& id) const {
    for (const BuildingItemEntry& entry : Buildings)
        if (entry.Id == id) return &entry;
    return nullptr;
}

// Meant for ids that must exist. Code that can cope with an unknown id should call TryFind, which
// gives null instead of an exception.
const BuildingItemEntry& BuildingsDatabaseAsset::Find(const BuildingId& id) const {
    if (const BuildingItemEntry* entry = TryFind(id)) return *entry;
    throw Platform::Exception("Not found building: '" + id.Value() + "'");
}

namespace {

using Databases::Content::Fields;

// The tabs the construction panel can show a grid for.
bool IsTabType(EBuildingType type) {
    return type == EBuildingType::Structure || type == EBuildingType::Station || type == EBuildingType::Furniture ||
           type == EBuildingType::Raid;
}

void ReadEntry(Fields& fields, BuildingItemEntry& entry, const std::string& id) {
    entry.Id = BuildingId(id);
    // The type must be given, while the visibility may be left out and then stays NotAvailable.
    fields.RequiredEnum("Type", entry.Type, EBuildingTypeMembers, "building type");
    fields.Enum("Visibility", entry.Visibility, EBuildingVisibilityMembers, "visibility");
    fields.Read("Order", entry.Order);
    fields.Read("IsMovable", entry.IsMovable);
    fields.Read("IsRotatable", entry.IsRotatable);
    // Zero is accepted; only a negative amount is refused.
    fields.Read("Amount", entry.Amount, ::Databases::Content::NotNegative{});
    fields.Read("RequiredLevel", entry.RequiredLevel);
    std::string text;
    fields.Read("RequiredQuest", text);
    entry.RequiredQuest = ::Ecs::Quests::QuestId(text);
    fields.Read("Level", entry.Level);
    fields.Read("Durability", entry.Durability);
    fields.Read("Power", entry.Power);
    // The same string serves three optional keys. Clearing it keeps an entry that has a
    // RequiredQuest but no Upgrade from taking the quest id as its upgrade; the clearing before
    // Product does the same for the upgrade id.
    text.clear();
    fields.Read("Upgrade", text);
    entry.Upgrade = BuildingId(text);
    fields.Enum("RemoveType", entry.RemoveType, ERemoveBuildingTypeMembers, "remove type");
    fields.Enum("ConstructionType", entry.ConstructionType, EBuildingConstructionMembers, "construction");
    fields.Objects("Ingredients", [&](Fields& item) {
        ::Blueprints::Ingredient& ingredient = entry.Ingredients.emplace_back();
        std::string itemId;
        item.Required("Item", itemId);
        if (itemId.empty()) item.Refuse("Item", "empty item id");
        ingredient.Item = ::Zelk::Storekeeper::ItemId(itemId);
        item.Required("Quantity", ingredient.Quantity);
        // A quantity of 0 would be met by an empty inventory, since the resources checker fails an
        // ingredient only when the count is below the quantity.
        if (ingredient.Quantity <= 0) item.Refuse("Quantity", "expected a positive quantity");
    });
    text.clear();
    fields.Read("Product", text);
    entry.Product = ::Trade::ProductId(text);
    fields.Objects("VisibleSettings", [&](Fields& item) {
        BuildingItemVisibleSettings& settings = entry.VisibleSettings.emplace_back();
        // The type is required because FindVisibleSettings searches by it; the icon and level may
        // be left out.
        item.RequiredEnum("Type", settings.Type, EBuildingItemVisibleTypeMembers, "visible type");
        item.Read("IconId", settings.IconId);
        item.Read("Level", settings.Level);
    });
}

// An absent key leaves the reference null, which CreateModeEntity accepts for an atlas. A key that
// is present with an empty name is refused, so a blank value is not mistaken for an omitted one.
void ReadMaterial(Fields& fields, std::string_view name, MaterialRef& out) {
    std::string material;
    fields.Read(name, material);
    if (fields.Has(name) && material.empty()) fields.Refuse(name, "empty material name");
    if (!material.empty()) out = std::make_shared<Platform::Render::Material>(material);
}

void ReadTabs(Fields& fields, std::string_view name, std::vector<EBuildingType>& tabs) {
    fields.Enums(name, tabs, EBuildingTypeMembers, "building type");
    // The names are first read as building types and then narrowed to the panel's tabs. For
    // Structure followed by Npc, the message names item [1], counting from zero.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!IsTabType(tabs[i]))
            fields.Refuse(name, "item [" + std::to_string(i) + "]: " + ToString(tabs[i]) +
                                    " is no tab of the construction panel (Structure, Station, Furniture or Raid)");
    }
}

void ReadSettings(Fields& fields, SettingsEntry& settings) {
    ReadMaterial(fields, "Atlas", settings.Atlas);
    ReadMaterial(fields, "PlatformAtlas", settings.PlatformAtlas);
    ReadMaterial(fields, "StationsAtlas", settings.StationsAtlas);
    ReadMaterial(fields, "StationsAtlas2", settings.StationsAtlas2);
    ReadMaterial(fields, "StationsAtlas3", settings.StationsAtlas3);
    ReadMaterial(fields, "HalloweenAtlas", settings.HalloweenAtlas);
    ReadMaterial(fields, "MotorcycleAtlas", settings.MotorcycleAtlas);
    ReadMaterial(fields, "Hologram", settings.Hologram);
    ReadMaterial(fields, "StationsHologram", settings.StationsHologram);
    ReadMaterial(fields, "StationsHologram2", settings.StationsHologram2);
    ReadMaterial(fields, "StationsHologram3", settings.StationsHologram3);
    ReadMaterial(fields, "HalloweenHologram", settings.HalloweenHologram);
    // Only the size is required, being the key GetVector looks for; the four numbers stay 0 when
    // left out.
    fields.Objects("GridSettings", [&](Fields& item) {
        GridEntry& grid = settings.GridSettings.emplace_back();
        item.RequiredEnum("Size", grid.Size, EGridSizeMembers, "grid size");
        item.Read("Scale", grid.Scale);
        item.Read("Offset", grid.Offset);
        item.Read("Range", grid.Range);
        item.Read("Alpha", grid.Alpha);
    });
    ReadTabs(fields, "Tabs", settings.Tabs);
    // No behaviour depends on the developer tabs, but they name the same tabs.
    ReadTabs(fields, "DeveloperTabs", settings.DeveloperTabs);
    fields.Objects("DynamicMeshSettings", [&](Fields& item) {
        BuildingDynamicMeshSettings& mesh = settings.DynamicMeshSettings.emplace_back();
        std::string id;
        item.Required("Id", id);
        if (id.empty()) item.Refuse("Id", "empty id");
        mesh.Id = BuildingId(id);
        // The numbers go through a vector so that their count can be checked before they reach the
        // fixed three-element array. An absent key is no fault and leaves the array's defaults.
        std::vector<std::int32_t> texture;
        item.Read("Texture", texture);
        if (item.Has("Texture") && texture.size() != 3)
            item.Refuse("Texture",
                        "expected three numbers (column, row, top), found " + std::to_string(texture.size()));
        // The count is tested again so that the copy cannot run past the end of the array,
        // whatever the list's length.
        if (texture.size() == 3) std::copy(texture.begin(), texture.end(), mesh.Texture.begin());
        item.Read("Pilar", mesh.Pilar);
        item.Enum("MeshType", mesh.MeshType, EBuildingDynamicMeshTypeMembers, "mesh type");
        item.Enum("StructureMesh", mesh.StructureMesh, EStructureMeshMembers, "structure mesh");
    });
}

} // namespace

std::shared_ptr<BuildingsDatabaseAsset> BuildingsDatabaseAsset::Load(const std::filesystem::path& file) {
    // generic_string writes the path with forward slashes on every platform, so messages name the
    // file in the same way.
    return Read(Databases::Content::ReadFile(file), file.generic_string());
}

std::shared_ptr<BuildingsDatabaseAsset> BuildingsDatabaseAsset::Read(const nlohmann::json& document,
                                                                     const std::string& fileName) {
    auto database = std::make_shared<BuildingsDatabaseAsset>();
    Fields top(document, fileName);
    // Stands in when there is no Buildings value, so ReadRows still gets an array and yields no
    // rows. It is static, so it is built once and outlives the reference passed on.
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json* rows = top.Object("Buildings");
    // The row's id is taken from the Id key and handed to the callback, which is why ReadEntry
    // receives it as an argument and does not read that key.
    database->Buildings = Databases::Content::ReadRows<BuildingItemEntry>(
        rows != nullptr ? *rows : none, fileName + ": Buildings", "Id", true,
        [](Fields& fields, BuildingItemEntry& entry, const std::string& id) { ReadEntry(fields, entry, id); });
    // Without this object the settings keep their defaults: null materials and empty lists, so
    // GetVector throws for any grid size.
    if (const nlohmann::json* settings = top.Object("BuildingSettings")) {
        Fields fields(*settings, fileName + ": BuildingSettings");
        ReadSettings(fields, database->BuildingSettings);
        fields.Done();
    }
    // Done follows the last read of its reader, so any new top-level key has to be read before
    // this call.
    top.Done();
    return database;
}

} // namespace Ecs::Building
