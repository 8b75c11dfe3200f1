#include "startup/pools/AssetReferencesDatabase.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Ecs::RemoteContent {

namespace {

using ::Databases::Content::Fields;

// A reference names a template; an empty one would name nothing.
void ReadReference(Fields& fields, Platform::Engine::AssetReference& reference) {
    fields.Required("Reference", reference.Key);
    if (reference.IsEmpty()) fields.Refuse("Reference", "empty template key");
}

std::shared_ptr<AssetReferencesDatabaseAsset> ReadDocument(const nlohmann::json& document,
                                                           const std::string& fileName) {
    auto asset = std::make_shared<AssetReferencesDatabaseAsset>();
    Fields file(document, fileName);
    asset->All = ::Databases::Content::ReadRows<AssetReferenceEntry>(
        file.Array("All"), fileName + ": All", "Id", true,
        [](Fields& fields, AssetReferenceEntry& row, const std::string& id) {
            row.Id = id;
            ReadReference(fields, row.Reference);
        });
    file.Objects("Items", [&](Fields& fields) {
        ItemAssetReferenceEntry& row = asset->Items.emplace_back();
        fields.Required("Ids", row.Ids);
        ReadReference(fields, row.Reference);
    });
    file.Done();
    return asset;
}

} // namespace

std::shared_ptr<AssetReferencesDatabaseAsset> AssetReferencesDatabaseAsset::Read(std::string_view text,
                                                                                 const std::string& fileName) {
    return ReadDocument(::Databases::Content::ParseText(text, fileName), fileName);
}

std::shared_ptr<AssetReferencesDatabaseAsset> AssetReferencesDatabaseAsset::Load(const std::filesystem::path& file) {
    return ReadDocument(::Databases::Content::ReadFile(file), file.generic_string());
}

AssetReferencesDatabase::AssetReferencesDatabase(const AssetReferencesDatabaseNeeds& needs)
    : AContainerDatabase("Ecs.RemoteContent.AssetReferencesDatabase"), Keeps(needs) {
    for (const AssetReferenceEntry& entry : _asset.All) Add(entry.Id, entry.Reference);
    for (const ItemAssetReferenceEntry& entry : _asset.Items) {
        for (const std::string& id : entry.Ids) Add(id, entry.Reference);
    }
}

} // namespace Ecs::RemoteContent
