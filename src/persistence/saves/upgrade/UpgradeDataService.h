#pragma once

#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoad.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/di/Injection.h"
#include "platform/engine/Preferences.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Upgrade {

// What UpgradeDataService keeps. `_file` must be the save-file store whenever a save is loaded: it
// is the one read from disk.
struct UpgradeDataServiceNeeds {
    Zelk::DataService::IDataService& _file;
    std::vector<Zelk::DataService::ILoad*> _loads;
    Platform::Engine::IPreferences& _preferences;
};

// Loads the save file at start, once per process, and then has every loader re-read its state.
// The oldest installs kept their data in the preference store; the first start moves it into the
// save file and records that in the preference store. A save on disk always wins over the record:
// the preference file can be lost or damaged on its own, and must never cost the player the save.
class UpgradeDataService final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<UpgradeDataServiceNeeds> {
public:
    static constexpr std::string_view DoneKey = "UpgradeDataService.PlayerPreferences";
    static constexpr std::string_view DoneValue = "Done";
    static constexpr std::array<std::string_view, 6> Integers{"VipDefault",      "Discord.Counter",   "RateUs.Counter",
                                                              "Energy.LastTime", "FreeContainerSave", "FreeRevive"};
    static constexpr std::array<std::string_view, 1> Ignore{"FreeContainerSave"};

    // The preference entry that holds the whole legacy store.
    static constexpr std::string_view LegacyKey = "XbSl8`d-_}Ww5u]_D7tDhE$u1n<'l`8(.38";

    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    UpgradeDataService(const UpgradeDataServiceNeeds& needs, const LegacyStoreSettings& legacy);

    // The legacy store's settings with the password of `legacy`.
    static Zelk::DataService::SecuredDataService::Settings LegacyStore(const LegacyStoreSettings& legacy);

    int Order() const override { return -1000; }
    // Both arguments are ignored. Runs once per process: the run on construction loaded the file,
    // so the call as the first upgrade processor after an update does nothing more.
    void Upgrade(const Version& previous, const Version& current) override;

    // Moves one legacy entry into the file store; `secured` is the legacy store, read for longs.
    void Convert(Zelk::DataService::IDataService& secured, const std::string& key, std::span<const std::uint8_t> value);

    int LoadCount() const { return _loadCount; }

private:
    void Run();
    void LoadSave();
    void MoveLegacyStore();
    void LoadAll();
    void WriteMarker();

    Zelk::DataService::SecuredDataService::Settings _legacy;
    bool _done = false;
    int _loadCount = 0;
};

} // namespace Ecs::Upgrade
