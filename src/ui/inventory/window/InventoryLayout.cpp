/*
 * Places the inventory panel in a window column and shows or hides the right-column panel
 * registered with the context menu flipper. The tracker drives both: registering a panel also
 * moves the inventory to the left column, and a flag kept from opening decides what a back step
 * does.
 */
#include "ui/inventory/window/InventoryLayout.h"

#include "core/tasks/TaskExtensions.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

namespace Ui::Organizers {

using Zelk::Extensions::TaskExtensions;

void InventoryFlipper::SetLeft() {
    if (Platform::Ui::RectTransform* anchor = _organizer.PanelLeft.Value().Get()) _inventory.SetParent(*anchor);
}

void InventoryFlipper::SetRight() {
    if (Platform::Ui::RectTransform* anchor = _organizer.PanelRight.Value().Get()) _inventory.SetParent(*anchor);
}

void ContextMenuFlipper::Show() {
    // The task runs on its own; its failure is handled inside.
    if (_panel != nullptr) (void)TaskExtensions::HandleExceptions(_panel->Show());
}

void ContextMenuFlipper::Hide() {
    // The task runs on its own; its failure is handled inside.
    if (_panel != nullptr) (void)TaskExtensions::HandleExceptions(_panel->Hide());
}

void ContextMenuFlipper::Clear() {
    // Runs before the pointer is dropped, because Hide does nothing once no panel is registered.
    Hide();
    _panel = nullptr;
}

void ContextMenuTracker::OnOpen(bool isPanelActive, Tarvesk::Windows::APanelBuilder& panel) {
    _isPanelActive = isPanelActive;
    Register(panel);
}

void ContextMenuTracker::Register(Tarvesk::Windows::APanelBuilder& panel) {
    _contextMenu.Register(panel);
    _flipper.SetLeft();
}

void ContextMenuTracker::OnBack() {
    // A panel that was already active at opening stays up after a back step.
    if (!_isPanelActive) _contextMenu.Hide();
}

} // namespace Ui::Organizers
