/*
 * Adds the first share of the interface-element classes to the composition registry, each under a
 * string name. The list runs from the hierarchy builder through the input systems to
 * OnGradeChangedDuderoSystem, and RegisterUiElements2 carries on from OnIconChangedDuderoSystem.
 * No class is in both, so a registry needs both calls to hold the full set.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/elements/ButtonAnimationSystems.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoDestroySystem.h"
#include "ui/elements/SceneUiElementViewSystem.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/WindowMultitouchHandler.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

namespace Registries {

// Writes only into the registry it is handed and keeps nothing itself, so another registry that
// should know these classes needs its own call.
void RegisterUiElements(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::UiHierarchyBuilder>("UiHierarchyBuilder");
    registry.Add<Ecs::Duderos::DuderoButtonAnimator>("DuderoButtonAnimator");
    // This entry and the next come from ButtonAnimationSystems.h and are registered here only;
    // UiElementsInstallables.h doesn't list them.
    registry.Add<Ecs::Duderos::ButtonAnimationIdSystem>("ButtonAnimationIdSystem");
    registry.Add<Ecs::Duderos::ButtonAnimationSystem>("ButtonAnimationSystem");
    // The template argument carries the namespace and the string doesn't; the string has to match
    // the one in UiElementsInstallables.h.
    registry.Add<Ecs::Duderos::SceneUiElementViewSystem>("SceneUiElementViewSystem");
    registry.Add<Ecs::Duderos::DuderoDestroySystem>("DuderoDestroySystem");
    registry.Add<Dudero::WindowOpenerFacade>("WindowOpenerFacade");
    registry.Add<Ecs::Duderos::WindowActivationSystem>("WindowActivationSystem");
    registry.Add<Dudero::WindowMultitouchHandler>("WindowMultitouchHandler");
    // From here to OnVectorSubscribersDuderoSystem stand the systems for input to the features;
    // from OnActiveChangedDuderoSystem on come those that bring changed values to the widgets.
    registry.Add<Ecs::Duderos::OnClickedSubscribersDuderoSystem>("OnClickedSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnEventPropertyDuderoSystem>("OnEventPropertyDuderoSystem");
    registry.Add<Ecs::Duderos::OnClickListenerDuderoSystem>("OnClickListenerDuderoSystem");
    registry.Add<Ecs::Duderos::OnChangeSubscribersDuderoSystem>("OnChangeSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnBooleanSubscribersDuderoSystem>("OnBooleanSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnTextInputSubscribersDuderoSystem>("OnTextInputSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnTouchSubscribersDuderoSystem>("OnTouchSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnVectorSubscribersDuderoSystem>("OnVectorSubscribersDuderoSystem");
    registry.Add<Ecs::Duderos::OnActiveChangedDuderoSystem>("OnActiveChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnBooleanChangedDuderoSystem>("OnBooleanChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnBuildingIdChangedDuderoSystem>("OnBuildingIdChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnButtonStyleChangedDuderoSystem>("OnButtonStyleChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnColorChangedDuderoSystem>("OnColorChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnColorListChangedDuderoSystem>("OnColorListChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnColorValueChangedDuderoSystem>("OnColorValueChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnElementsChangedDuderoSystem>("OnElementsChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnFlagChangedDuderoSystem>("OnFlagChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnFloatChangedDuderoSystem>("OnFloatChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnFloatRangeChangedDuderoSystem>("OnFloatRangeChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnGenericObjectChangedDuderoSystem>("OnGenericObjectChangedDuderoSystem");
    // Last entry of this share. A new listener system goes into one of the two functions, not
    // both, so that its name is added once per registry.
    registry.Add<Ecs::Duderos::OnGradeChangedDuderoSystem>("OnGradeChangedDuderoSystem");
}

} // namespace Registries
