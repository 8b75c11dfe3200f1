// The bindable classes of the guidance inside a location: the room graph and its route search,
// the address look-ups and the point the guidance line leads to.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/GameAddressPathfinder.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/LocationPathfinder.h"
#include "ui/guidance/NearestPositionFinder.h"
#include "ui/guidance/Pathfinder.h"
#include "ui/guidance/PathfinderMapBuilder.h"
#include "ui/guidance/RoomCostHeuristics.h"

namespace Registries {

void RegisterGuidance(Composition::Registry& registry) {
    registry.Add<Ui::Guidance::GameAddressPathfinder>("GameAddressPathfinder");
    registry.Add<Ui::Guidance::LocationAddressDereferencer>("LocationAddressDereferencer");
    registry.Add<Ui::Guidance::LocationPathfinder>("LocationPathfinder");
    registry.Add<Ui::Guidance::Pathfinder>("Pathfinder");
    registry.Add<Ui::Guidance::RoomCostHeuristics>("RoomCostHeuristics");
    registry.Add<Ui::Guidance::NearestPositionFinder>("NearestPositionFinder");
    registry.Add<Ui::Guidance::PathfinderMapBuilder>("PathfinderMapBuilder");
}

} // namespace Registries
