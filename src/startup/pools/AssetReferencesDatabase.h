#pragma once

// The scene's table of asset references by name, over the engine's asset system, read from content.

#include "core/databases/AContainerDatabase.h"
#include "platform/di/Injection.h"
#include "platform/engine/AssetReference.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::RemoteContent {

struct AssetReferenceEntry {
    std::string Id;
    Platform::Engine::AssetReference Reference;
};

// One template for several items: each id names it.
struct ItemAssetReferenceEntry {
    std::vector<std::string> Ids;
    Platform::Engine::AssetReference Reference;
};

// The scene's asset references: the named ones and those of items.
struct AssetReferencesDatabaseAsset {
    static constexpr std::string_view FileName = "asset_references.json";

    std::vector<AssetReferenceEntry> All;
    std::vector<ItemAssetReferenceEntry> Items;

    // {"All": [{"Id", "Reference"}], "Items": [{"Ids": [item id, ...], "Reference"}]}, both lists
    // optional; a reference is an object template key of the asset system. Throws
    // Platform::DataException naming the file, the row and the field on the first fault.
    static std::shared_ptr<AssetReferencesDatabaseAsset> Read(std::string_view text, const std::string& fileName);
    static std::shared_ptr<AssetReferencesDatabaseAsset> Load(const std::filesystem::path& file);
};

// Asset references by name.
class IAssetReferencesDatabase {
public:
    virtual ~IAssetReferencesDatabase() = default;
    // Logs and gives an empty reference for a name the table lacks.
    virtual Platform::Engine::AssetReference Get(const std::string& name) const = 0;
    [[nodiscard]] virtual bool TryGet(const std::string& name, Platform::Engine::AssetReference& reference) const = 0;
    virtual bool Has(const std::string& name) const = 0;
};

// What AssetReferencesDatabase keeps.
struct AssetReferencesDatabaseNeeds {
    const AssetReferencesDatabaseAsset& _asset;
};

// Every item id and every named entry maps to its reference; a name given twice, among the item ids
// or between them and the named entries, fails the construction.
class AssetReferencesDatabase final
    : public ::Databases::AContainerDatabase<std::string, Platform::Engine::AssetReference>,
      public IAssetReferencesDatabase,
      private Platform::Di::Keeps<AssetReferencesDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAssetReferencesDatabase, Platform::Di::IDisposable>;

    explicit AssetReferencesDatabase(const AssetReferencesDatabaseNeeds& needs);

    Platform::Engine::AssetReference Get(const std::string& name) const override {
        return AContainerDatabase::Get(name);
    }
    [[nodiscard]] bool TryGet(const std::string& name, Platform::Engine::AssetReference& reference) const override {
        return AContainerDatabase::TryGet(name, reference);
    }
    bool Has(const std::string& name) const override { return AContainerDatabase::Has(name); }
};

} // namespace Ecs::RemoteContent
