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
#include "world/structures/signals/location/ILocationPathfinder.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

// What OptimalExitFinder keeps.
struct OptimalExitFinderNeeds {
    ILocationPathfinder& _locationPathfinder;
    StructureContext& _structures;
    ::Shared::SharedContextProvider& _shared;
};

class OptimalExitFinder final : public Ui::IOnLocationLoadedListener,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<OptimalExitFinderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener, Platform::Di::IDisposable>;
    explicit OptimalExitFinder(const OptimalExitFinderNeeds& needs);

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
};

} // namespace Ecs::Structures
