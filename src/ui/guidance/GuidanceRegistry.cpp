// The bindable classes of the guidance inside a location: the room graph and its route search,
// the address look-ups, the point the guidance line leads to, and the line and arrow themselves.

#include "platform/di/catalog/Registration.h"
#include "ui/guidance/ArrowSystems.h"
#include "ui/guidance/GameAddressPathfinder.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/LocationPathfinder.h"
#include "ui/guidance/NearestPositionFinder.h"
#include "ui/guidance/PathBuilder.h"
#include "ui/guidance/PathSystems.h"
#include "ui/guidance/PathVisualizeSystem.h"
#include "ui/guidance/Pathfinder.h"
#include "ui/guidance/PathfinderMapBuilder.h"
#include "ui/guidance/RoomCostHeuristics.h"

namespace Registries {

// Pairs each class with a name that repeats its unqualified class name. No constructor arguments
// are given, so what a class keeps, such as a context or another guidance class, has to be
// supplied through the composition.
void RegisterGuidance(Composition::Registry& registry) {
    // Keeps a reference to Pathfinder, so it depends on that class being bindable as well;
    // LocationAddressDereferencer in turn calls this one for its nearest-creature searches.
    registry.Add<Ui::Guidance::GameAddressPathfinder>("GameAddressPathfinder");
    registry.Add<Ui::Guidance::LocationAddressDereferencer>("LocationAddressDereferencer");
    registry.Add<Ui::Guidance::LocationPathfinder>("LocationPathfinder");
    registry.Add<Ui::Guidance::Pathfinder>("Pathfinder");
    registry.Add<Ui::Guidance::RoomCostHeuristics>("RoomCostHeuristics");
    registry.Add<Ui::Guidance::NearestPositionFinder>("NearestPositionFinder");
    registry.Add<Ui::Guidance::PathfinderMapBuilder>("PathfinderMapBuilder");
    registry.Add<Ui::Guidance::PathBuilder>("PathBuilder");
    registry.Add<Ui::Guidance::PathVisibleSystem>("PathVisibleSystem");
    registry.Add<Ui::Guidance::CreatePathSystem>("CreatePathSystem");
    registry.Add<Ui::Guidance::PathVisualizeSystem>("PathVisualizeSystem");
    registry.Add<Ui::Guidance::PathEnablerSystem>("PathEnablerSystem");
    registry.Add<Ui::Guidance::ArrowDrawer>("ArrowDrawer");
    registry.Add<Ui::Guidance::CreateArrowSystem>("CreateArrowSystem");
    // The arrow systems call each other nowhere: ArrowPointAtActionsSystem writes the request,
    // ArrowRegularSystem copies it into the list, and ArrowSystem acts on the list. Dropping one
    // of these registrations would still compile, but the arrow would no longer follow pointing
    // actions.
    registry.Add<Ui::Guidance::ArrowSystem>("ArrowSystem");
    registry.Add<Ui::Guidance::ArrowRegularSystem>("ArrowRegularSystem");
    registry.Add<Ui::Guidance::ArrowPointAtActionsSystem>("ArrowPointAtActionsSystem");
    registry.Add<Ui::Guidance::ArrowEnablerSystem>("ArrowEnablerSystem");
    registry.Add<Ui::Guidance::ArrowMapSystem>("ArrowMapSystem");
}

} // namespace Registries
