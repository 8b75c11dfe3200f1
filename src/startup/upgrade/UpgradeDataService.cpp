#include "startup/upgrade/UpgradeDataService.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "services/logging/D.h"

#include <algorithm>
#include <filesystem>

namespace Ecs::Upgrade {

namespace {

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

Zelk::DataService::SecuredDataService::Settings UpgradeDataService::LegacyStore(const LegacyStoreSettings& legacy) {
    return {.Key = std::string(LegacyKey), .Password = legacy.Password};
}

UpgradeDataService::UpgradeDataService(Zelk::DataService::IDataService& file,
                                       std::vector<Zelk::DataService::ILoad*> loads,
                                       Platform::Engine::IPreferences& preferences, const LegacyStoreSettings& legacy)
    : _file(file), _loads(std::move(loads)), _preferences(preferences), _legacy(LegacyStore(legacy)) {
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
    if (!_preferences.ReadFailure().empty()) {
        throw Platform::Exception("[UpgradeDataService] The legacy data can't be moved: " + _preferences.ReadFailure());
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
    // Player, location and statistics records keep their legacy text until their record types
    // exist; text and binary records live apart in the file store, so nothing reads them wrongly.
    _file.SetString(key, std::string(value.begin(), value.end()));
}

} // namespace Ecs::Upgrade
