#include "startup/upgrade/UpgradeDataService.h"

#include "persistence/binary/LittleEndian.h"
#include "persistence/dataservice/FileDataService.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ecs::Upgrade {

namespace {

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

UpgradeDataService::UpgradeDataService(Zelk::DataService::IDataService& file,
                                       std::vector<Zelk::DataService::ILoad*> loads,
                                       Platform::Engine::IPreferences& preferences)
    : _file(file), _loads(std::move(loads)), _preferences(preferences) {
    Run();
}

void UpgradeDataService::Upgrade(const Version&, const Version&) { Run(); }

void UpgradeDataService::Run() {
    if (_done) return;
    if (_preferences.HasKey(DoneKey)) {
        auto* saveFile = dynamic_cast<Zelk::DataService::FileDataService*>(&_file);
        if (saveFile == nullptr) {
            throw Platform::Exception("[UpgradeDataService] The data service is not the save-file store");
        }
        saveFile->Load();
        ++_loadCount;
        LoadAll();
        _done = true;
        return;
    }
    // The legacy store's entries would be moved here, through Convert; the store offers no walk over
    // its table yet, so a legacy install starts from the save file alone.
    const Platform::Result<> saved = _file.Save();
    LoadAll();
    _done = true;
    // The marker only follows a written save: without it the move runs again next start.
    if (!saved) {
        D::Error("[UpgradeDataService] The moved data was not saved; the move runs again next start:", saved.Error());
        return;
    }
    _preferences.SetString(DoneKey, DoneValue);
    // An unwritten marker is safe: the move is repeated next start. The store logs why it failed.
    if (!_preferences.Save())
        D::Warning("[UpgradeDataService] The marker was not written; the move runs again next start");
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
