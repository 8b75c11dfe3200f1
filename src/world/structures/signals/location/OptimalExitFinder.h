#pragma once

// The nearest exit by path length, for creatures that retreat and the player's go-to-exit.

#include "creatures/keys/ViewReferences.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "ui/services/SmallServices.h"
#include "world/structures/signals/location/LocationPathfinder.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

class OptimalExitFinder final : public Ui::IOnLocationLoadedListener, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener, Platform::Di::IDisposable>;
    OptimalExitFinder(ILocationPathfinder& locationPathfinder, StructureContext& structures,
                      ::Shared::SharedContextProvider& shared);

    // The exits of the loaded location, rebuilt on every load.
    void OnLocationLoaded() override;
    void Dispose() override { _exits.clear(); }
    // The centre of the nearest reachable exit's collider; the first of equals; (0, 0, 0) when none.
    Platform::Vector3 FindOptimalExit(GameEntity& creature);

private:
    struct Exit {
        std::string Name;
        Ecs::Games::ColliderRef Collider; // reads as gone once the engine destroyed it
    };

    std::vector<Exit> _exits;
    ILocationPathfinder& _locationPathfinder;
    StructureContext& _structures;
    ::Shared::SharedContextProvider& _shared;
};

} // namespace Ecs::Structures
