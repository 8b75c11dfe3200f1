#pragma once

// The point the guidance line leads to: the first closed passage on the way to a target in this
// location, or the target itself; for a target elsewhere, the exit cheapest to reach.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/signals/location/ILocationPathfinder.h"

#include <string>
#include <vector>

namespace Ui::Guidance {

// Not found always comes with the zero vector.
struct Destination {
    bool Found = false;
    Platform::Vector3 Position;
};

class INearestPositionFinder {
public:
    virtual ~INearestPositionFinder() = default;
    virtual Destination Find(const std::string& target, Ecs::Shared::EAddressType type, bool isCurrentLocation) = 0;
};

// What NearestPositionFinder keeps.
struct NearestPositionFinderNeeds {
    GameContext& _game;
    StructureContext& _structures;
    ::Shared::SharedContextProvider& _shared;
    Ecs::Structures::ILocationPathfinder& _locationPathfinder;
    ILocationAddressDereferencer& _dereferencer;
};

class NearestPositionFinder final : public INearestPositionFinder,
                                    public ::Saves::ILocationLoadProcessor,
                                    public ::Ecs::Structures::ILocationFirstRunProcessor,
                                    private Platform::Di::Keeps<NearestPositionFinderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INearestPositionFinder, ::Saves::ILocationLoadProcessor,
                                               ::Ecs::Structures::ILocationFirstRunProcessor>;

    explicit NearestPositionFinder(const NearestPositionFinderNeeds& needs);

    Destination Find(const std::string& target, Ecs::Shared::EAddressType type, bool isCurrentLocation) override;
    void Load(const ::Saves::LocationSave& save) override;
    // Collects the location's exits once, in the structure-type index's order.
    void Build() override;

private:
    Destination FindPosition(const std::string& target, Ecs::Shared::EAddressType type);
    Destination FindExit();
    // The loaded location into the reused address (assigning keeps its storage).
    void TakeCurrentLocation();

    std::vector<InstanceId> _exits;
    // Reused for each asked address, so a frame's questions allocate nothing once warm.
    LocationAddress _address;
};

} // namespace Ui::Guidance
