/*
 * Reads a JSON document of sound tables into a SoundDatabaseAsset, stopping at the first fault.
 * Read checks the table names, then hands each table that is present either to a static
 * TableSchema or to SoundRows, which walks the nested creature, item and action tables by hand.
 * OnlyFields and ReadField serve that walk, and the messages they throw start with a prefix naming
 * the place. A table that is absent leaves its list empty, and the asset is returned only after
 * the last table has been read.
 */
#include "creatures/sound/SoundDatabaseAsset.h"

#include "creatures/sound/SoundNames.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Ecs::Sound {

namespace {

namespace Content = ::Databases::Content;
using ::Databases::TableSchema;

// Unwraps the id so that the check for empty text can serve a SoundId field. The schemas below
// share it wherever an id must be given.
Content::Rule<::Audio::SoundId> NotEmptyId() {
    return Content::Rule<::Audio::SoundId>([](const ::Audio::SoundId& id) { return Content::NotEmpty(id.Value()); });
}

// The settings of a channel are written flat in the row.
struct SettingsRow {
    ESoundType Type = ESoundType::Music;
    std::string Name;
    int BufferSize = 0;
    std::string Prefab;
    // Name and this field are the optional ones in the schema, so their initial values here stand
    // for a row that omits them, unless the schema itself sets something.
    bool StrictExceptionMode = true;
};

// A BufferSize of 0 passes the AtLeast(0) rule and -1 is refused. Type is the row's id, since a
// channel has one set of settings.
const TableSchema<SettingsRow>& SettingsSchema() {
    // A function-local static is built on the first call and shared afterwards, so returning a
    // reference to it is sound. The other schemas below are kept the same way.
    static const auto schema = TableSchema<SettingsRow>()
                                   .Id("Type", &SettingsRow::Type)
                                   .Optional("Name", &SettingsRow::Name)
                                   .Field("BufferSize", &SettingsRow::BufferSize, Content::AtLeast(0))
                                   .Field("Prefab", &SettingsRow::Prefab)
                                   .Optional("StrictExceptionMode", &SettingsRow::StrictExceptionMode);
    return schema;
}

// Only Id is required of a clip row; the remaining fields may be left out, in which case the
// defaults of AudioClipEntry matter.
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
    // The id here is a SoundClipId, a different type from SoundId, so NotEmptyId does not fit and
    // the same check is written out for it.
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
    // Mixer is plain text, so Content::NotEmpty applies to it directly, with no unwrapping as for
    // the ids.
    static const auto schema = TableSchema<Row>()
                                   .Id("Type", &Row::Type)
                                   .Field("Mixer", &Row::Mixer, Content::Rule<std::string>(Content::NotEmpty));
    return schema;
}

// The rule looks only at whether the list is empty, so one clip is enough and a repeated clip is
// not refused by it. RandomSoundGenerator draws by position, so repeats act as weights: a list of
// a, a, b gives a two times in three.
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

// Both fields are required and neither may be empty: a scene that should have no theme is left out
// of the table instead of being given an empty one.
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

// Refuses any field of the object but the given ones, naming the place.
template <std::size_t N>
void OnlyFields(const nlohmann::json& object, const std::string& where, const std::string_view (&fields)[N]) {
    // nlohmann::json keeps object keys sorted by default, so with several unknown fields the one
    // reported is the first by key, not the first written. The comparison is exact, including
    // case.
    for (const auto& item : object.items()) {
        bool known = false;
        for (std::string_view field : fields) known = known || item.key() == field;
        if (!known) throw Platform::DataException(where + "field \"" + item.key() + "\": unknown field");
    }
}

// Gives the field as a T or throws, with separate messages for a missing field and an unreadable
// value. The where text is put in front as it stands, so it must already end in its separator.
// Callers make sure first that the JSON value is an object; otherwise a wrong kind of value would
// be reported as a missing field.
template <class T>
T ReadField(const nlohmann::json& object, const std::string& where, const char* field) {
    auto found = object.find(field);
    if (found == object.end()) throw Platform::DataException(where + "field \"" + field + "\": missing");
    auto value = Content::ReadValue<T>(*found);
    if (!value) throw Platform::DataException(where + "field \"" + field + "\": " + value.Error());
    return std::move(value).Value();
}

// {"All": [{"Type", "All": [{"Name", "Id"}]}]}: one row per kind, its sounds in the order written.
template <class TEntry>
std::vector<TEntry> SoundRows(const nlohmann::json& table, const std::string& fileName) {
    using Sound = typename TEntry::Sound;
    using Type = decltype(TEntry::Type);
    using Name = decltype(Sound::Name);
    // These arrays must stay in step with the fields read below: a field that is read but not
    // listed here would be refused by OnlyFields.
    static constexpr std::string_view TableFields[] = {"All"};
    static constexpr std::string_view RowFields[] = {"Type", "All"};
    static constexpr std::string_view SoundFields[] = {"Name", "Id"};
    if (!table.is_object())
        throw Platform::DataException(fileName + ": expected an object with \"All\", found " + Content::Found(table));
    OnlyFields(table, fileName + ": ", TableFields);
    // An object without "All" counts as an empty table and is no error; only an "All" of the wrong
    // kind is.
    auto rows = table.find("All");
    if (rows == table.end()) return {};
    if (!rows->is_array())
        throw Platform::DataException(fileName + ": field \"All\": expected an array of rows, found " +
                                      Content::Found(*rows));
    std::vector<TEntry> entries;
    entries.reserve(rows->size());
    for (std::size_t index = 0; index < rows->size(); ++index) {
        const nlohmann::json& row = (*rows)[index];
        if (!row.is_object())
            throw Platform::DataException(Content::Where(fileName, index, {}, {}) + "expected an object, found " +
                                          Content::Found(row));
        TEntry entry;
        // Type is read before the unknown-field check so that later messages can name the row by
        // its kind as well as its index. A row that lacks Type and also has an unknown field is
        // therefore reported for the missing Type.
        entry.Type = ReadField<Type>(row, Content::Where(fileName, index, {}, {}), "Type");
        // ReadField has found the field.
        const std::string idText = row.find("Type")->dump();
        // The id text is the JSON form of the value, so a kind written as a string appears in
        // messages with its quotes.
        const std::string where = Content::Where(fileName, index, idText, {});
        // Each row that gets through adds exactly one entry, so a position in entries is also the
        // row's index in the file. With the kinds A, B, A, row 2 matches entry 0 and the message
        // says "first in row [0]". The scan compares the parsed kinds, not their text.
        for (std::size_t first = 0; first < entries.size(); ++first) {
            if (entries[first].Type == entry.Type)
                throw Platform::DataException(Content::Where(fileName, index, idText, "Type") +
                                              "duplicate id, first in row [" + std::to_string(first) + "]");
        }
        OnlyFields(row, where, RowFields);
        const auto sounds = row.find("All");
        // A row may leave out its sounds: it is still kept, with an empty list, and its Get then
        // answers SoundId::None for any name.
        if (sounds != row.end()) {
            if (!sounds->is_array())
                throw Platform::DataException(Content::Where(fileName, index, idText, "All") +
                                              "expected an array, found " + Content::Found(*sounds));
            for (std::size_t item = 0; item < sounds->size(); ++item) {
                const nlohmann::json& sound = (*sounds)[item];
                // Extends the row's prefix with the sound's index, so a fault in the second sound
                // of a row is reported at "sound [1]: ".
                const std::string at = where + "sound [" + std::to_string(item) + "]: ";
                if (!sound.is_object())
                    throw Platform::DataException(at + "expected an object, found " + Content::Found(sound));
                OnlyFields(sound, at, SoundFields);
                // Braced initialisers are evaluated from left to right, so when both fields are
                // bad it is Name that gets reported.
                Sound read{ReadField<Name>(sound, at, "Name"), ReadField<::Audio::SoundId>(sound, at, "Id")};
                // ReadField vouches for the field being present and readable, not for its content,
                // so an empty id needs its own test.
                if (read.Id.Value().empty()) throw Platform::DataException(at + "field \"Id\": empty");
                // The written order has to be kept, because SoundRow::Get returns the first match.
                // A name given twice is accepted here.
                entry.All.push_back(std::move(read));
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The table names allowed at the top level. A new table needs its name here and a matching step in
// Read: without the first the document is refused, and without the second the table is accepted
// but ignored.
constexpr std::string_view Tables[] = {"AudioSettings", "All",        "References",   "AudioMixers", "RandomGenerator",
                                       "AgentSounds",   "ItemSounds", "ActionSounds", "SceneSounds", "WindowSounds"};

} // namespace

// Gives a complete asset or throws. If a later table fails, the partly filled asset is released
// with its shared_ptr and the caller sees nothing of it.
std::shared_ptr<SoundDatabaseAsset> SoundDatabaseAsset::Read(const nlohmann::json& document,
                                                             const std::string& fileName) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object of sound tables, found " +
                                      Content::Found(document));
    // Every table is optional, so a misspelt name would otherwise look just like an absent table
    // and its sounds would go missing without a word. Checking the names first turns that into an
    // error.
    for (const auto& item : document.items()) {
        bool known = false;
        for (std::string_view table : Tables) known = known || item.key() == table;
        if (!known) throw Platform::DataException(fileName + ": field \"" + item.key() + "\": unknown field");
    }
    auto asset = std::make_shared<SoundDatabaseAsset>();
    // Gives null for an absent table, otherwise a pointer into the document, which is valid while
    // the document lives unchanged. A table written as JSON null is present, so it still goes to
    // its reader.
    const auto table = [&](const char* name) -> const nlohmann::json* {
        auto found = document.find(name);
        return found == document.end() ? nullptr : &*found;
    };
    if (const auto* rows = table("AudioSettings")) {
        // The flat row is regrouped into the channel's type and its nested settings. The texts can
        // be moved out because the rows are not used again after this loop.
        for (SettingsRow& row : SettingsSchema().Rows(*rows, fileName + " AudioSettings"))
            asset->AudioSettings.push_back(
                {row.Type, {std::move(row.Name), row.BufferSize, {std::move(row.Prefab)}, row.StrictExceptionMode}});
    }
    // The table's name is joined to the file's, so a fault reads for example "sounds.json All"
    // before the row is named.
    if (const auto* rows = table("All")) asset->All = ClipSchema().Rows(*rows, fileName + " All");
    if (const auto* rows = table("References"))
        asset->References = ReferenceSchema().Rows(*rows, fileName + " References");
    if (const auto* rows = table("AudioMixers"))
        asset->AudioMixers = MixerSchema().Rows(*rows, fileName + " AudioMixers");
    if (const auto* rows = table("RandomGenerator"))
        asset->RandomGenerator = RandomSchema().Rows(*rows, fileName + " RandomGenerator");
    // The three tables from here on share SoundRows; the entry type passed in decides which enums
    // Type and Name are read as.
    if (const auto* rows = table("AgentSounds"))
        asset->AgentSounds.All = SoundRows<AgentSoundsTypes::Entry>(*rows, fileName + " AgentSounds");
    if (const auto* rows = table("ItemSounds"))
        asset->ItemSounds.All = SoundRows<ItemSoundsTypes::Entry>(*rows, fileName + " ItemSounds");
    if (const auto* rows = table("ActionSounds"))
        asset->ActionSounds.All = SoundRows<ActionSoundsTypes::Entry>(*rows, fileName + " ActionSounds");
    // Scene and window rows go straight to a schema, with no "All" object around them in the
    // document, though the asset stores them in an All list.
    if (const auto* rows = table("SceneSounds"))
        asset->SceneSounds.All = SceneSchema().Rows(*rows, fileName + " SceneSounds");
    if (const auto* rows = table("WindowSounds"))
        asset->WindowSounds.All = WindowSoundsSchema().Rows(*rows, fileName + " WindowSounds");
    return asset;
}

} // namespace Ecs::Sound
