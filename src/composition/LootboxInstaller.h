#pragma once

#include "composition/ISubInstaller.h"

namespace Ecs::Lootbox {

// The project's loot-crate slots: the factory, and the load that makes the four slots at start.
class LootboxInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Ecs::Lootbox
