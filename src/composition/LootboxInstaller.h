#pragma once

#include "composition/ISubInstaller.h"

namespace Ecs::Lootbox {

// The project's loot-crate slots. Until the crate panel and its save come, it binds only the least
// slot factory, which has no free slot, so a lootbox chest is refused with its message.
class LootboxInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Ecs::Lootbox
