#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"

namespace Ui::Cheats {

// The cheats' asset of the gameplay scene's templates: the game ships no cheat template, so it
// binds nothing.
class CheatPrefabInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container&) override {}
};

} // namespace Ui::Cheats

namespace Ui::Cheats {

// Bound in the project container of a game run with cheats: the gameplay scene's cheats installer
// binds the cheats only where it finds it.
struct CheatsEnabled {};

// Binds the marker into the project container.
class CheatsEnabledInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(_marker); }

private:
    CheatsEnabled _marker;
};

} // namespace Ui::Cheats
