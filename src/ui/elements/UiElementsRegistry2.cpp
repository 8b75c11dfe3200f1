/*
 * Adds the second share of the interface-element classes to the registry: some widgets, the rest
 * of the value listeners, the countdown system, the pools with their factories and the
 * advertise-button classes. It follows on from RegisterUiElements, which ends at
 * OnGradeChangedDuderoSystem, and repeats none of its entries. The function keeps no state and
 * only fills the registry it is given.
 */
#include "platform/di/catalog/Registration.h"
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
#include "ui/elements/widgets/AdvertiseSystems.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"

namespace Registries {

void RegisterUiElements2(Composition::Registry& registry) {
    // The five widgets are registered here and not listed in UiElementsInstallables.h. They come
    // from both Ecs::Duderos and Dudero, so mind the namespace when adding one.
    registry.Add<Ecs::Duderos::ColorizableTextWidget>("ColorizableTextWidget");
    registry.Add<Dudero::ItemParameterWidget>("ItemParameterWidget");
    registry.Add<Dudero::RepairButtonWidget>("RepairButtonWidget");
    registry.Add<Dudero::RewardItemWidget>("RewardItemWidget");
    registry.Add<Dudero::BlueprintIngredientCostWidget>("BlueprintIngredientCostWidget");
    // Picks up the listener list where RegisterUiElements stops. From here to ItemParameterPool
    // the order is that of UiElementsInstallables.h, which makes the two lists easy to compare.
    registry.Add<Ecs::Duderos::OnIconChangedDuderoSystem>("OnIconChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnIndexChangedDuderoSystem>("OnIndexChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnIntRangeChangedDuderoSystem>("OnIntRangeChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnInteractableChangedDuderoSystem>("OnInteractableChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLabelChangedDuderoSystem>("OnLabelChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLevelChangedDuderoSystem>("OnLevelChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLocalizationValueChangedDuderoSystem>("OnLocalizationValueChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnMarkChangedDuderoSystem>("OnMarkChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnMutationIdChangedDuderoSystem>("OnMutationIdChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnNotificationChangedDuderoSystem>("OnNotificationChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnPurchaseMethodChangedDuderoSystem>("OnPurchaseMethodChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnSelectedChangedDuderoSystem>("OnSelectedChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnSoundIdChangedDuderoSystem>("OnSoundIdChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnStringChangedDuderoSystem>("OnStringChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnStringListChangedDuderoSystem>("OnStringListChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnTimeChangedDuderoSystem>("OnTimeChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnVectorChangedDuderoSystem>("OnVectorChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnVisibleChangedDuderoSystem>("OnVisibleChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLocalizationKeyChangedDuderoSystem>("OnLocalizationKeyChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLocalizationIdChangedDuderoSystem>("OnLocalizationIdChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnLocalizationFormatChangedDuderoSystem>("OnLocalizationFormatChangedDuderoSystem");
    // ColorId and IconId are systems of their own beside OnColorChangedDuderoSystem in
    // RegisterUiElements and OnIconChangedDuderoSystem above, so the similar names are no
    // duplicates.
    registry.Add<Ecs::Duderos::OnColorIdChangedDuderoSystem>("OnColorIdChangedDuderoSystem");
    registry.Add<Ecs::Duderos::OnIconIdChangedDuderoSystem>("OnIconIdChangedDuderoSystem");
    // A DuderoContext and an IClock have to be there before this system can be built, as both are
    // references in its needs struct.
    registry.Add<Ecs::Duderos::TimerProgressDuderoSystem>("TimerProgressDuderoSystem");
    // The dot in the string joins the pool to its nested factory where C++ writes two colons; the
    // name to ask for is the whole string, not RepairButtonFactory alone.
    registry.Add<Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory>("RepairButtonPool.RepairButtonFactory");
    registry.Add<Ecs::Duderos::Pools::ItemParameterFactory>("ItemParameterFactory");
    registry.Add<Ecs::Duderos::Pools::RepairButtonPool>("RepairButtonPool");
    registry.Add<Ecs::Duderos::Pools::ItemParameterPool>("ItemParameterPool");
    // The three advertise-button entries have no line in UiElementsInstallables.h; the two systems
    // are from Ecs::Duderos and the controller is from Ui::Controls.
    registry.Add<Ecs::Duderos::CreateAdButtonSystem>("CreateAdButtonSystem");
    registry.Add<Ecs::Duderos::CreateAdButtonWidgetsSystem>("CreateAdButtonWidgetsSystem");
    registry.Add<Ui::Controls::AdvertiseButtonsController>("AdvertiseButtonsController");
}

} // namespace Registries
