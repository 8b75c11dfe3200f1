#pragma once

#include "economy/store/IStore.h"
#include "ecs/Structure/StructureFwd.h"
#include "world/stations/keys/BlueprintQueueElement.h"

#include <functional>

namespace Stations {

// Told how a boost offer ended, the station (none once it is gone) and the element it was opened for.
using BoostStationBlueprintCallback =
    std::function<void(::Trade::EPurchaseResult, StructureEntity*, const BlueprintQueueElement&)>;

// Shortening or finishing a running queue element: for free, for coins or for an advert.
class IBoostStationBlueprint {
public:
    virtual ~IBoostStationBlueprint() = default;
    // Whether a boost can be offered now: a free boost, or no advert variant that is not ready.
    virtual bool IsAvailable(const StructureEntity& station, const BlueprintQueueElement& element) = 0;
    // The free boost at once, or the popup offer; the callback may be none.
    virtual void OpenBoost(StructureEntity& station, const BlueprintQueueElement& element,
                           BoostStationBlueprintCallback callback) = 0;
    // Moves the element's start back by up to seconds; below 1 second finishes it. The element is
    // one of the station's queue, which is replaced so that it is timed again.
    virtual void Boost(StructureEntity& station, BlueprintQueueElement& element, double seconds) = 0;
};

} // namespace Stations
