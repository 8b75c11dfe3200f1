/*
 * Compares the recorded version with the running one at construction, then records the running
 * one.
 */
#include "persistence/saves/upgrade/UpdateVersionProvider.h"

#include "services/logging/D.h"

namespace Ecs::Upgrade {

UpdateVersionProvider::UpdateVersionProvider(Zelk::DataService::IDataService& dataService, UpgradeDataService&,
                                             Platform::Engine::IPreferences& preferences,
                                             const Platform::Engine::IApplication& application) {
    // Has to precede the key checks below, so that such a player counts as coming from 1.5.0 and
    // not from the 0.6.0 default.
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
        // Text that does not parse leaves the previous version at 0.6.0.
        if (auto parsed = Version::TryParse(_previousString)) _previous = *parsed;
        _isUpdate = _previousString != _current.ToString();
    }

    // Written only after the checks above, which would otherwise find both keys present on a new
    // install.
    preferences.SetString(FirstStartKey, FirstStartValue);
    preferences.SetString(VersionKey, application.Version());
    // Unwritten, the first start or the update is seen again next start; the store logs why.
    if (!preferences.Save()) D::Warning("[UpdateVersionProvider] The version was not written");
}

} // namespace Ecs::Upgrade
