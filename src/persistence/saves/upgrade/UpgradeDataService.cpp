#include "persistence/saves/upgrade/UpgradeDataService.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/PlayerSaveJson.h"
#include "persistence/saves/location/LocationSaveJson.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "services/analytics/statistics/StatisticsStorage.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Ecs::Upgrade {

namespace {

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

using Statistics = Zelk::Statistics::StatisticsRecord<Zelk::Statistics::StatisticsEntry>::Entries;

// A statistics table as the legacy store kept it: the counters' dictionary in its stored form,
// each entry an object with "Total", "Count" and "Last".
Statistics ReadStatistics(const nlohmann::ordered_json& json) {
    namespace Fields = Saves::JsonFields;
    constexpr std::string_view R = "Statistics";
    Statistics table;
    Fields::ReadDictionary(
        json, R, "record", table, [&](const nlohmann::ordered_json& key) { return Fields::String(key, R, "_keys"); },
        [&](const nlohmann::ordered_json& value) {
            Fields::Object(value, R, "_values");
            Zelk::Statistics::StatisticsEntry entry;
            Fields::ReadField(value, "Total", [&](const auto& v) { entry.Total = Fields::Double(v, R, "Total"); });
            Fields::ReadField(value, "Count", [&](const auto& v) { entry.Count = Fields::Int(v, R, "Count"); });
            Fields::ReadField(value, "Last", [&](const auto& v) { entry.Last = Fields::Double(v, R, "Last"); });
            return entry;
        });
    return table;
}

// An entry that is not the record it should be stops the move; the reason names the key and the
// field, never the stored value.
[[noreturn]] void RefuseEntry(const std::string& key, const std::string& why) {
    const std::string message = "[UpgradeDataService] The legacy entry \"" + key + "\" can't be moved: " + why;
    D::Error(message);
    throw Platform::DataException(message);
}

// The entry's text read as a JSON object into a record by `read`.
template <typename TRead>
auto ReadLegacyRecord(const std::string& key, std::span<const std::uint8_t> value, TRead&& read) {
    nlohmann::ordered_json json;
    try {
        json = Zelk::DataService::BuiltinJsonProvider().ParseOrdered(
            std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
    } catch (const Platform::DataException&) {
        // The parser's message quotes the text it stopped at.
        RefuseEntry(key, "it is not JSON");
    }
    try {
        return read(json);
    } catch (const Platform::DataException& error) {
        RefuseEntry(key, error.what());
    } catch (const nlohmann::json::exception&) {
        RefuseEntry(key, "it is not the record's JSON form");
    }
}

} // namespace

Zelk::DataService::SecuredDataService::Settings UpgradeDataService::LegacyStore(const LegacyStoreSettings& legacy) {
    return {.Key = std::string(LegacyKey), .Password = legacy.Password};
}

UpgradeDataService::UpgradeDataService(const UpgradeDataServiceNeeds& needs, const LegacyStoreSettings& legacy)
    : Keeps(needs), _legacy(LegacyStore(legacy)) {
    Run();
}

void UpgradeDataService::Upgrade(const Version&, const Version&) { Run(); }

namespace {

// A save written by any earlier start, the current file or its previous generation.
bool HasSave(Zelk::DataService::IDataService& file) {
    const auto* saveFile = dynamic_cast<const Zelk::DataService::FileDataService*>(&file);
    if (saveFile == nullptr) return false;
    const std::filesystem::path& path = saveFile->Path();
    return Platform::Engine::Files::Exists(path) ||
           Platform::Engine::Files::Exists(path.parent_path() / Zelk::DataService::FileDataService::BackupFileName);
}

} // namespace

void UpgradeDataService::Run() {
    if (_done) return;
    const bool marked = _preferences.HasKey(DoneKey);
    if (marked || HasSave(_file)) {
        LoadSave();
        // Without the marker but with a save, the move ran in an earlier start: the save holds it.
        if (!marked) WriteMarker();
        return;
    }
    // No save anywhere: a new install, or one whose data is still in the legacy store. A store out
    // of reach would move as empty, and the empty save written then would hide the legacy data for
    // good, so the start stops instead.
    if (const Platform::Result<>& read = _preferences.ReadAtStart(); !read) {
        throw Platform::Exception("[UpgradeDataService] The legacy data can't be moved: " + read.Error());
    }
    MoveLegacyStore();
    const Platform::Result<> saved = _file.Save();
    LoadAll();
    _done = true;
    // The marker only follows a written save: without it the move runs again next start.
    if (!saved) {
        D::Error("[UpgradeDataService] The moved data was not saved; the move runs again next start:", saved.Error());
        return;
    }
    WriteMarker();
}

void UpgradeDataService::LoadSave() {
    auto* saveFile = dynamic_cast<Zelk::DataService::FileDataService*>(&_file);
    if (saveFile == nullptr) {
        throw Platform::Exception("[UpgradeDataService] The data service is not the save-file store");
    }
    saveFile->Load();
    ++_loadCount;
    LoadAll();
    _done = true;
}

void UpgradeDataService::MoveLegacyStore() {
    // An entry that can't be converted ends the move before anything is saved, so the next start
    // tries again from the untouched legacy store.
    const Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::PlayerPreferencesDataService inner(json, _preferences);
    Zelk::DataService::SecuredDataService legacy(_legacy, inner, json);
    legacy.ForEach([&](const std::string& key, std::span<const std::uint8_t> value) { Convert(legacy, key, value); });
}

void UpgradeDataService::WriteMarker() {
    _preferences.SetString(DoneKey, DoneValue);
    // An unwritten marker is safe: the save on disk is loaded next start all the same.
    if (!_preferences.Save()) D::Warning("[UpgradeDataService] The marker was not written; the store logged why");
}

void UpgradeDataService::LoadAll() {
    for (Zelk::DataService::ILoad* load : _loads) load->Load();
}

void UpgradeDataService::Convert(Zelk::DataService::IDataService& secured, const std::string& key,
                                 std::span<const std::uint8_t> value) {
    if (IsIn(Ignore, key)) return;
    if (IsIn(Integers, key)) {
        if (value.size() == 4) {
            _file.SetInt(key,
                         static_cast<std::int32_t>(QuorvelLib::Utils::LittleEndian::Load<std::uint32_t>(value.data())));
        } else {
            _file.SetLong(key, secured.GetLong(key));
        }
        return;
    }
    if (key == Saves::PlayerSave::Key) {
        Saves::PlayerSave player = ReadLegacyRecord(
            key, value, [](const nlohmann::ordered_json& json) { return json.get<Saves::PlayerSave>(); });
        // The legacy record kept the mutations with the character; the binary one keeps them apart.
        auto mutations = std::make_shared<Ecs::Shared::MutationsComponent>();
        mutations->List = std::make_shared<std::vector<Ecs::Shared::MutationElement>>(player.Character->Mutations);
        player.Mutations = std::move(mutations);
        _file.SetBinaryObject(key, player);
        return;
    }
    if (key.starts_with("Location.") && !key.ends_with(".Map")) {
        const Saves::LocationSave location = ReadLegacyRecord(
            key, value, [](const nlohmann::ordered_json& json) { return json.get<Saves::LocationSave>(); });
        _file.SetBinaryObject(key, location);
        return;
    }
    if (key.ends_with("Statistics")) {
        const Statistics table = ReadLegacyRecord(key, value, ReadStatistics);
        _file.SetBinaryObject(key, Zelk::Statistics::StatisticsRecord<Zelk::Statistics::StatisticsEntry>(&table));
        return;
    }
    _file.SetString(key, std::string(value.begin(), value.end()));
}

} // namespace Ecs::Upgrade
