#include "creatures/sound/SoundDatabaseAsset.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Ecs::Sound {

namespace {

namespace Content = ::Databases::Content;
using ::Databases::TableSchema;

Content::Rule<::Audio::SoundId> NotEmptyId() {
    return Content::Rule<::Audio::SoundId>([](const ::Audio::SoundId& id) { return Content::NotEmpty(id.Value()); });
}

// The settings of a channel are written flat in the row.
struct SettingsRow {
    ESoundType Type = ESoundType::Music;
    std::string Name;
    int BufferSize = 0;
    std::string Prefab;
    bool StrictExceptionMode = true;
};

const TableSchema<SettingsRow>& SettingsSchema() {
    static const auto schema = TableSchema<SettingsRow>()
                                   .Id("Type", &SettingsRow::Type)
                                   .Optional("Name", &SettingsRow::Name)
                                   .Field("BufferSize", &SettingsRow::BufferSize, Content::AtLeast(0))
                                   .Field("Prefab", &SettingsRow::Prefab)
                                   .Optional("StrictExceptionMode", &SettingsRow::StrictExceptionMode);
    return schema;
}

const TableSchema<::Audio::AudioClipEntry>& ClipSchema() {
    using Row = ::Audio::AudioClipEntry;
    static const auto schema = TableSchema<Row>()
                                   .Id("Id", &Row::Id, NotEmptyId())
                                   .Optional("ClipReference", &Row::ClipReference)
                                   .Optional("Loop", &Row::Loop)
                                   .Optional("MinVolume", &Row::MinVolume)
                                   .Optional("MaxVolume", &Row::MaxVolume)
                                   .Optional("MinPitch", &Row::MinPitch)
                                   .Optional("MaxPitch", &Row::MaxPitch)
                                   .Optional("MaxDistance", &Row::MaxDistance)
                                   .Optional("MixerType", &Row::MixerType)
                                   .Optional("Generator", &Row::Generator);
    return schema;
}

const TableSchema<::Audio::AudioClipReference>& ReferenceSchema() {
    using Row = ::Audio::AudioClipReference;
    static const auto schema =
        TableSchema<Row>()
            .Id("Id", &Row::Id, Content::Rule<::Audio::SoundClipId>([](const ::Audio::SoundClipId& id) {
                    return Content::NotEmpty(id.Value());
                }))
            .Field("Reference", &Row::Reference);
    return schema;
}

const TableSchema<::Audio::AudioMixerEntry>& MixerSchema() {
    using Row = ::Audio::AudioMixerEntry;
    static const auto schema = TableSchema<Row>()
                                   .Id("Type", &Row::Type)
                                   .Field("Mixer", &Row::Mixer, Content::Rule<std::string>(Content::NotEmpty));
    return schema;
}

const TableSchema<::Audio::RandomAudioClip>& RandomSchema() {
    using Row = ::Audio::RandomAudioClip;
    // A row without clips would leave the generators nothing to choose: refused here, by name.
    static const auto schema = TableSchema<Row>()
                                   .Id("Id", &Row::Id, NotEmptyId())
                                   .Field("ClipReference", &Row::ClipReference,
                                          Content::Rule<std::vector<::Audio::SoundClipId>>(
                                              [](const std::vector<::Audio::SoundClipId>& clips) -> Platform::Result<> {
                                                  if (clips.empty()) return Platform::Fail("no clips to choose from");
                                                  return {};
                                              }));
    return schema;
}

const TableSchema<SceneSoundsTypes::Entry>& SceneSchema() {
    using Row = SceneSoundsTypes::Entry;
    static const auto schema = TableSchema<Row>()
                                   .Id("Scene", &Row::Scene, Content::Rule<std::string>(Content::NotEmpty))
                                   .Field("Theme", &Row::Theme, NotEmptyId());
    return schema;
}

const TableSchema<WindowSoundsTypes::Entry>& WindowSoundsSchema() {
    static const auto schema = TableSchema<WindowSoundsTypes::Entry>()
                                   .Id("Window", &WindowSoundsTypes::Entry::Window)
                                   .Field("Open", &WindowSoundsTypes::Entry::Open, NotEmptyId());
    return schema;
}

constexpr std::string_view Tables[] = {"AudioSettings",   "All",         "References",  "AudioMixers",
                                       "RandomGenerator", "SceneSounds", "WindowSounds"};

} // namespace

std::shared_ptr<SoundDatabaseAsset> SoundDatabaseAsset::Read(const nlohmann::json& document,
                                                             const std::string& fileName) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object of sound tables, found " +
                                      Content::Found(document));
    for (const auto& item : document.items()) {
        bool known = false;
        for (std::string_view table : Tables) known = known || item.key() == table;
        if (!known) throw Platform::DataException(fileName + ": field \"" + item.key() + "\": unknown field");
    }
    auto asset = std::make_shared<SoundDatabaseAsset>();
    const auto table = [&](const char* name) -> const nlohmann::json* {
        auto found = document.find(name);
        return found == document.end() ? nullptr : &*found;
    };
    if (const auto* rows = table("AudioSettings")) {
        for (SettingsRow& row : SettingsSchema().Rows(*rows, fileName + " AudioSettings"))
            asset->AudioSettings.push_back(
                {row.Type, {std::move(row.Name), row.BufferSize, {std::move(row.Prefab)}, row.StrictExceptionMode}});
    }
    if (const auto* rows = table("All")) asset->All = ClipSchema().Rows(*rows, fileName + " All");
    if (const auto* rows = table("References"))
        asset->References = ReferenceSchema().Rows(*rows, fileName + " References");
    if (const auto* rows = table("AudioMixers"))
        asset->AudioMixers = MixerSchema().Rows(*rows, fileName + " AudioMixers");
    if (const auto* rows = table("RandomGenerator"))
        asset->RandomGenerator = RandomSchema().Rows(*rows, fileName + " RandomGenerator");
    if (const auto* rows = table("SceneSounds"))
        asset->SceneSounds.All = SceneSchema().Rows(*rows, fileName + " SceneSounds");
    if (const auto* rows = table("WindowSounds"))
        asset->WindowSounds.All = WindowSoundsSchema().Rows(*rows, fileName + " WindowSounds");
    return asset;
}

} // namespace Ecs::Sound
