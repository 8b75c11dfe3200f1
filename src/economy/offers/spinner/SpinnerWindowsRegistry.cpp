// The spinner and slot-machine windows' bindable classes: the panels, the reels' view, the item
// cell with its factory and pool, and the two windows that live with them.

#include "economy/offers/spinner/SlotMachineItem.h"
#include "economy/offers/spinner/SlotMachinePanels.h"
#include "economy/offers/spinner/SlotMachineProcessor.h"
#include "economy/offers/spinner/SlotMachineProcessorView.h"
#include "economy/offers/spinner/SpinnerPanels.h"
#include "economy/offers/spinner/SpinnerWindows.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterSpinnerWindows(Composition::Registry& registry) {
    using namespace Ui::Offers;
    Tarvesk::Windows::AddPanel<SpinnerRewardPanel>(registry, "SpinnerRewardPanel");
    Tarvesk::Windows::AddPanel<SpinnerPanel>(registry, "SpinnerPanel");
    Tarvesk::Windows::AddPanel<HolderSlotMachinePanel>(registry, "HolderSlotMachinePanel");
    Tarvesk::Windows::AddPanel<FullscreenSlotMachinePanel>(registry, "FullscreenSlotMachinePanel");
    registry.Add<SlotMachineItemBehaviour>("SlotMachineItemBehaviour");
    registry.Add<SlotMachineItem::Factory>("SlotMachineItem.Factory");
    registry.Add<SlotMachineItem::Pool>("SlotMachineItem.Pool");
    registry.Add<SlotMachineProcessor>("SlotMachineProcessor");
    registry.Add<SlotMachineProcessorView>("SlotMachineProcessorView");
    registry.Add<SpinnerWindow>("SpinnerWindow");
    registry.Add<FullscreenSlotMachineWindow>("FullscreenSlotMachineWindow");
}

} // namespace Registries
