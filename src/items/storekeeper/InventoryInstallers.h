#pragma once

#include "platform/di/Installer.h"

namespace Zelk::Storekeeper {

// The library's own installers bind nothing: the game binds the library's classes beside its
// own cells, containers and item factory.
class InventoryInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

class ItemsDatabaseInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

} // namespace Zelk::Storekeeper
