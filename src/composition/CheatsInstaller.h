#pragma once

#include "composition/ISubInstaller.h"
#include "platform/di/Container.h"

namespace Composition {

// The gameplay scene's cheats: in a game run with cheats (its project container holds the marker)
// the drawers and builders, the favourites, the start-up and information systems, the text channels
// and the panel's driver; otherwise nothing, so no cheat class exists.
class CheatsInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }

    // Whether a container above this one holds the marker.
    static bool HasCheats(const Platform::Di::Container& container);
};

} // namespace Composition
