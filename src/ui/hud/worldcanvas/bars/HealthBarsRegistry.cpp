// The world health bars' bindable classes, as the gameplay installer binds them.

#include "platform/di/catalog/Registration.h"
#include "ui/hud/worldcanvas/bars/HealthBarBuilders.h"
#include "ui/hud/worldcanvas/bars/HealthBarSystems.h"
#include "ui/hud/worldcanvas/bars/HealthVisibleProcessor.h"

namespace Registries {

// Binds each class of the world health bars under a string equal to its class name. The compiler
// checks the type but not the string, so a renamed class needs its string changed by hand. The
// using directive stays inside the function to keep those names out of Registries.
void RegisterHealthBars(Composition::Registry& registry) {
    using namespace Ecs::WorldCanvas;
    registry.Add<HealthVisibleWorldCanvasSystem>("HealthVisibleWorldCanvasSystem");
    // Works only when one of its update methods is called. Its constructor takes
    // HealthVisibleProcessorNeeds, so both contexts named there must exist before it is made.
    registry.Add<HealthVisibleProcessor>("HealthVisibleProcessor");
    registry.Add<HealthVisibleByVisibilityWorldCanvasSystem>("HealthVisibleByVisibilityWorldCanvasSystem");
    registry.Add<HealthVisibleByFloorWorldCanvasSystem>("HealthVisibleByFloorWorldCanvasSystem");
    registry.Add<HealthRefreshWorldCanvasSystem>("HealthRefreshWorldCanvasSystem");
    registry.Add<HealthBarColorByTeamWorldCanvasSystem>("HealthBarColorByTeamWorldCanvasSystem");
    registry.Add<PlayerSuspectedWorldCanvasSystem>("PlayerSuspectedWorldCanvasSystem");
    registry.Add<HealthCreateWorldCanvasSystem>("HealthCreateWorldCanvasSystem");
    registry.Add<UpdateDogHealthBarSystem>("UpdateDogHealthBarSystem");
    registry.Add<HealthNearPlayerWorldCanvasSystem>("HealthNearPlayerWorldCanvasSystem");
    registry.Add<VisibleTypeHealthBarBuilder>("VisibleTypeHealthBarBuilder");
    registry.Add<NpcHealthBarBuilder>("NpcHealthBarBuilder");
    registry.Add<EnemiesHealthBarBuilder>("EnemiesHealthBarBuilder");
    registry.Add<ColorHealthBarBuilder>("ColorHealthBarBuilder");
}

} // namespace Registries
