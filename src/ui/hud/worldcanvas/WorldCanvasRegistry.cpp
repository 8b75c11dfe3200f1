// The world canvas's speech and loot lines, its placement after each camera update, its value
// listeners, the damage numbers and the station names, as the play and map scenes bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/hud/worldcanvas/DamageLogWorldCanvasSystem.h"
#include "ui/hud/worldcanvas/SpeakWorldCanvasSystem.h"
#include "ui/hud/worldcanvas/StationNameCreateWorldCanvasSystem.h"
#include "ui/hud/worldcanvas/WorldCanvasListenerSystems.h"
#include "ui/hud/worldcanvas/WorldCanvasPositionSystems.h"

namespace Registries {

// In each entry the string repeats the class name letter for letter. It is plain text to the
// compiler, so renaming a class leaves its string behind unless both are changed.
void RegisterWorldCanvas(Composition::Registry& registry) {
    using namespace Ecs::WorldCanvas;
    registry.Add<SpeakWorldCanvasSystem>("SpeakWorldCanvasSystem");
    // Works in the frame's Execute and supplies WorldPosition, while the four entries after it
    // implement ICameraUpdatedListener and receive the canvas rectangle.
    registry.Add<SynchronizePositionSystem>("SynchronizePositionSystem");
    // These four are listed in the order their data flows: Position and the on-screen flag, then
    // the border clamp and Rotation, then the two copies to the linked objects. A new placement
    // step belongs between the step whose components it reads and the one that reads its own.
    registry.Add<ApplyPositionSystem>("ApplyPositionSystem");
    registry.Add<UpdateRotatableObjectSystem>("UpdateRotatableObjectSystem");
    registry.Add<SynchronizeUiPositionSystem>("SynchronizeUiPositionSystem");
    registry.Add<SynchronizeUiRotationSystem>("SynchronizeUiRotationSystem");
    registry.Add<OnBooleanChangedWorldCanvasSystem>("OnBooleanChangedWorldCanvasSystem");
    registry.Add<OnColorChangedWorldCanvasSystem>("OnColorChangedWorldCanvasSystem");
    registry.Add<OnColorIdChangedWorldCanvasSystem>("OnColorIdChangedWorldCanvasSystem");
    registry.Add<OnDuderoTargetChangedWorldCanvasSystem>("OnDuderoTargetChangedWorldCanvasSystem");
    registry.Add<OnFlagsChangedWorldCanvasSystem>("OnFlagsChangedWorldCanvasSystem");
    registry.Add<OnFloatChangedWorldCanvasSystem>("OnFloatChangedWorldCanvasSystem");
    registry.Add<OnIconChangedWorldCanvasSystem>("OnIconChangedWorldCanvasSystem");
    registry.Add<OnIconIdChangedWorldCanvasSystem>("OnIconIdChangedWorldCanvasSystem");
    registry.Add<OnLabelChangedWorldCanvasSystem>("OnLabelChangedWorldCanvasSystem");
    registry.Add<OnLevelChangedWorldCanvasSystem>("OnLevelChangedWorldCanvasSystem");
    registry.Add<OnNumbersChangedWorldCanvasSystem>("OnNumbersChangedWorldCanvasSystem");
    registry.Add<OnRotationChangedWorldCanvasSystem>("OnRotationChangedWorldCanvasSystem");
    registry.Add<OnScreenChangedWorldCanvasSystem>("OnScreenChangedWorldCanvasSystem");
    registry.Add<OnVisibleChangedWorldCanvasSystem>("OnVisibleChangedWorldCanvasSystem");
    // The systems of WorldCanvasSystems.cpp are not among these entries, so adding one there does
    // not add it here.
    registry.Add<DamageLogWorldCanvasSystem>("DamageLogWorldCanvasSystem");
    registry.Add<StationNameCreateWorldCanvasSystem>("StationNameCreateWorldCanvasSystem");
}

} // namespace Registries
