#pragma once

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/di/Injection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

#include <string>
#include <string_view>

namespace Ecs::Upgrade {

// Decides once per process whether this run follows an application update, and records the new
// version before any upgrade processor runs, so a failed upgrade is not repeated.
class UpdateVersionProvider final : public IUpdateVersionProvider {
public:
    static constexpr std::string_view VersionKey = "Version";
    static constexpr std::string_view FirstStartKey = "FirstStart";
    static constexpr std::string_view FirstStartValue = "IsComplete";
    static constexpr std::string_view DefaultPrevious = "0.6.0";
    // A player with a save but no version record comes from this version.
    static constexpr std::string_view UnrecordedVersion = "1.5.0";

    // Taking the migration service makes the container load the save file before the version is
    // looked at; it is not used otherwise.
    using Injection = Platform::Di::Interfaces<IUpdateVersionProvider>;

    UpdateVersionProvider(Zelk::DataService::IDataService& dataService, UpgradeDataService& upgrade,
                          Platform::Engine::IPreferences& preferences,
                          const Platform::Engine::IApplication& application);

    const std::string& PreviousString() const override { return _previousString; }
    const Version& Previous() const override { return _previous; }
    const Version& Current() const override { return _current; }
    bool IsUpdate() const override { return _isUpdate; }

private:
    std::string _previousString{DefaultPrevious};
    Version _previous = Version::Parse(DefaultPrevious);
    Version _current;
    bool _isUpdate = false;
};

} // namespace Ecs::Upgrade
