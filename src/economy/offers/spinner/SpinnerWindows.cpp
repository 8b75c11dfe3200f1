/*
 * Assembles the spinner and fullscreen slot-machine windows from their panels and passes each
 * opening's arguments on to the main panel. AddControllers builds a window's panel list; the Open
 * overloads then supply the data, and the With overloads prepare the arguments for the fullscreen
 * window.
 */
#include "economy/offers/spinner/SpinnerWindows.h"

#include "economy/offers/spinner/SlotMachinePanels.h"
#include "economy/offers/spinner/SpinnerPanels.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

#include <utility>

namespace Ui::Offers {

void SpinnerWindow::AddControllers() {
    AddController<Hud::BackgroundPanel>();
    AddController<SpinnerPanel>();
}

// The panel takes its list by value, so it gets its own copy and the window's items stay as they
// were. This call only arms the roll; the panel's next show runs it.
void SpinnerWindow::Open(const SpinnerItems& items) { _panel.Open(items); }

void FullscreenSlotMachineWindow::AddControllers() {
    AddController<Store::OrganizerBackgroundPanel>();
    AddController<FullscreenSlotMachinePanel>();
    AddController<Hud::TopBorderPanel>();
    // Kept because Open without arguments sets the title on this panel later.
    _topLabel = &AddController<Hud::TopLabelPanel>();
}

void FullscreenSlotMachineWindow::Open() {
    // Without a label panel the title is skipped.
    if (_topLabel != nullptr) _topLabel->Set(TitleIcon, TitleKey);
}

void FullscreenSlotMachineWindow::Open(const FullscreenSlotMachineArguments& arguments) {
    _panel.Open(arguments.ContainerId, arguments.CrateId, arguments.Callback, arguments.OnClose);
}

FullscreenSlotMachineArguments FullscreenSlotMachineWindow::With(Zelk::Storekeeper::ContainerId container,
                                                                 Ecs::Lootbox::LootCrateId crate) {
    // The order is container, crate, spin callback, close callback; the empty braces leave both
    // callbacks unset.
    return {container, std::move(crate), {}, {}};
}

FullscreenSlotMachineArguments FullscreenSlotMachineWindow::With(Zelk::Storekeeper::ContainerId container,
                                                                 Ecs::Lootbox::LootCrateId crate,
                                                                 std::function<void()> onClose) {
    // The third place is the spin callback, so it has to be filled with empty braces for onClose
    // to land in the fourth.
    return {container, std::move(crate), {}, std::move(onClose)};
}

FullscreenSlotMachineArguments FullscreenSlotMachineWindow::With(Zelk::Storekeeper::ContainerId container,
                                                                 Ecs::Lootbox::LootCrateId crate, SpinResult callback) {
    return {container, std::move(crate), std::move(callback), {}};
}

FullscreenSlotMachineArguments FullscreenSlotMachineWindow::With(Zelk::Storekeeper::ContainerId container,
                                                                 Ecs::Lootbox::LootCrateId crate, SpinResult callback,
                                                                 std::function<void()> onClose) {
    return {container, std::move(crate), std::move(callback), std::move(onClose)};
}

} // namespace Ui::Offers
