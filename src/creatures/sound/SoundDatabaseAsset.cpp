#include "creatures/sound/SoundDatabaseAsset.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::Sound {

namespace {

const ::Databases::TableSchema<WindowSoundsTypes::Entry>& WindowSoundsSchema() {
    static const auto schema = ::Databases::TableSchema<WindowSoundsTypes::Entry>()
                                   .Id("Window", &WindowSoundsTypes::Entry::Window)
                                   .Field("Open", &WindowSoundsTypes::Entry::Open,
                                          ::Databases::Content::Rule<::Audio::SoundId>([](const ::Audio::SoundId& id) {
                                              return ::Databases::Content::NotEmpty(id.Value());
                                          }));
    return schema;
}

} // namespace

std::shared_ptr<SoundDatabaseAsset> SoundDatabaseAsset::Read(const nlohmann::json& document,
                                                             const std::string& fileName) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object of sound tables, found " +
                                      ::Databases::Content::Found(document));
    for (const auto& item : document.items()) {
        if (item.key() != "WindowSounds")
            throw Platform::DataException(fileName + ": field \"" + item.key() + "\": unknown field");
    }
    auto asset = std::make_shared<SoundDatabaseAsset>();
    if (auto windows = document.find("WindowSounds"); windows != document.end())
        asset->WindowSounds.All = WindowSoundsSchema().Rows(*windows, fileName + " WindowSounds");
    return asset;
}

} // namespace Ecs::Sound
