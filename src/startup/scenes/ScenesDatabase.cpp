/*
 * Turns the authored scene rows into a lookup by scene id. Load and Parse share one schema and
 * FromRows, which keeps the rows in their order. The database constructor walks that list once, so
 * rows put into the asset later are not indexed.
 */
#include "startup/scenes/ScenesDatabase.h"

#include "services/databases/ContentTable.h"

namespace Ecs::Installers {

namespace {

const ::Databases::TableSchema<SceneEntry>& Schema() {
    // Built on the first call and reused afterwards. A row without "Manager" keeps the "Main" that
    // SceneEntry starts with.
    static const auto schema = ::Databases::TableSchema<SceneEntry>()
                                   .Id("Scene", &SceneEntry::Scene)
                                   .Optional("Manager", &SceneEntry::Manager);
    return schema;
}

ScenesDatabaseAsset FromRows(const std::vector<SceneEntry>& rows) {
    ScenesDatabaseAsset asset;
    asset.List = rows;
    return asset;
}

} // namespace

ScenesDatabaseAsset ScenesDatabaseAsset::Load(const std::filesystem::path& file) {
    return FromRows(::Databases::ContentTable<SceneEntry>::Load(file, Schema()).Rows());
}

ScenesDatabaseAsset ScenesDatabaseAsset::Parse(std::string_view text, std::string fileName) {
    return FromRows(::Databases::ContentTable<SceneEntry>::Parse(text, std::move(fileName), Schema()).Rows());
}

ScenesDatabase::ScenesDatabase(const ScenesDatabaseNeeds& needs)
    : AContainerDatabase("Ecs.Installers.ScenesDatabase"), Keeps(needs) {
    for (const SceneEntry& entry : _asset.List) Add(entry.Scene.ToString(), entry);
}

} // namespace Ecs::Installers
