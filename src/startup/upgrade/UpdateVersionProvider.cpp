/*
 * Works out whether this start follows a version change by comparing the recorded version with the
 * current one. The old record is read before it is overwritten, so the answer holds for this
 * start.
 */
#include "startup/upgrade/UpdateVersionProvider.h"

namespace Ecs::Upgrade {

// The unnamed UpgradeDataService argument makes that service exist first, and its constructor
// loads or moves the save that Has asks about.
UpdateVersionProvider::UpdateVersionProvider(Zelk::DataService::IDataService& dataService, UpgradeDataService&,
                                             Platform::Engine::IPreferences& preferences,
                                             const Platform::Engine::IApplication& application) {
    // A save without a recorded version gets a placeholder, so it takes the comparison branch
    // below.
    if (dataService.Has("Player.SaveData") && !preferences.HasKey(VersionKey)) {
        preferences.SetString(VersionKey, UnrecordedVersion);
    }
    _current = Version::Parse(application.Version());

    const bool hasFirstStart = preferences.HasKey(FirstStartKey);
    const bool hasVersion = preferences.HasKey(VersionKey);
    if (!hasVersion && hasFirstStart) {
        _isUpdate = true;
    } else if (hasVersion) {
        _previousString = preferences.GetString(VersionKey);
        if (auto parsed = Version::TryParse(_previousString)) _previous = *parsed;
        _isUpdate = _previousString != _current.ToString();
    }

    preferences.SetString(FirstStartKey, FirstStartValue);
    preferences.SetString(VersionKey, application.Version());
    preferences.Save();
}

} // namespace Ecs::Upgrade
