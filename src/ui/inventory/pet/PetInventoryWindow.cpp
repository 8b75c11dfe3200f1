/*
 * Builds the dog's window out of panels and ties its element to the creature it was opened with.
 * That creature may arrive before or after the element exists: with an element the link is made at
 * once, otherwise the creature waits in _entity until BuildHierarchy. The Open without arguments,
 * OnFocusLost and Back tell the context menu tracker what happens to the window.
 */
#include "ui/inventory/pet/PetInventoryWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

namespace Ui::Pet {

PetInventoryWindow::PetInventoryWindow(const PetInventoryWindowNeeds& needs) : Keeps(needs) {}

PetInventoryWindow::~PetInventoryWindow() = default;

// Fills _pet and _topLabelPanel, which are null until this has run; Open tests both for that
// reason.
void PetInventoryWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    _pet = &AddController<PetInventoryPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void PetInventoryWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    AWindow::Open();
    if (_pet != nullptr) _tracker.OnOpen(_presenter.IsActive.Value(), *_pet);
}

void PetInventoryWindow::Link(DuderoEntity& element, GameEntity& pet) {
    // A creature without a name links with an empty one. The id is read without a test, so callers
    // check hasId first.
    element.ReplaceLinkStructure(pet.id().Value, pet.hasName() ? pet.name().Value : std::string());
}

void PetInventoryWindow::Open(GameEntity* const& pet) {
    DuderoEntity* element = UiElement();
    if (pet != nullptr && pet->hasId()) {
        if (element != nullptr) {
            Link(*element, *pet);
        } else {
            // There is no element to link yet, so the dog is kept for BuildHierarchy.
            _entity.Reset(pet);
        }
    }
    _tracker.Clear();
}

DuderoEntity* PetInventoryWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    // A dog destroyed while it waited links nothing.
    if (GameEntity* pet = _entity.Get(); pet != nullptr && element != nullptr && pet->hasId()) Link(*element, *pet);
    // Emptied whether or not a link was made, so a later rebuild does not link an earlier dog.
    _entity.Reset();
    return element;
}

void PetInventoryWindow::OnFocusLost() {
    AWindow::OnFocusLost();
    _tracker.OnBeforeHide(_presenter.IsActive.Value());
}

void PetInventoryWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    AWindow::Back(isOpenedAsMain, isCurrentPopup);
    // The tracker is not told when the window was opened as main and is not the current popup.
    if (!isOpenedAsMain || isCurrentPopup) _tracker.OnBack();
}

} // namespace Ui::Pet
