#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "startup/pools/PrefabRecord.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Scenes {

// What a location's scene description may name for the manager container of its visit: the
// component of its kind, its template-record installer and the component of its tutorial chapter.
enum class ELocationInstallerRole { Kind, Templates, Chapter };

std::optional<ELocationInstallerRole> LocationInstallerRole(std::string_view name);
// Nullptr when the name is not one of them; records go to a template-record installer only.
std::shared_ptr<Platform::Di::IInstaller> MakeLocationInstaller(std::string_view name, PrefabRecordArray records);
// Makes the installer a location's description names; the game's is MakeLocationInstaller.
using LocationInstallerMaker =
    std::function<std::shared_ptr<Platform::Di::IInstaller>(std::string_view name, PrefabRecordArray records)>;

// The last installer of a manager scene's container. A manager serves several locations, and its
// container is built when it loads, before its location: the scene loader's target (the Scene
// entity marked to load, whose entry names this manager) says which location this visit is for,
// and that location's installers join here, after the manager's own, so the runner made when the
// container is built receives their systems. A manager loaded outside a location change gets none.
class LocationVisitInstaller final : public Platform::Di::IInstaller {
public:
    using LocationInstallers =
        std::map<std::string, std::vector<std::shared_ptr<Platform::Di::IInstaller>>, std::less<>>;

    LocationVisitInstaller(std::string manager, LocationInstallers locations)
        : _manager(std::move(manager)), _locations(std::move(locations)) {}

    void InstallBindings(Platform::Di::Container& container) override;

    // The location the scene loader is loading into this manager; empty when none.
    std::string VisitedLocation(Platform::Di::Container& container) const;

private:
    std::string _manager;
    LocationInstallers _locations;
};

} // namespace Ecs::Scenes
