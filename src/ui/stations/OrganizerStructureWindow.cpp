/*
 * Assembles a screen from a fixed list of shared panels plus one supplied by the subclass, and
 * keeps the context menu tracker informed as the screen opens, loses focus or goes back.
 * AddControllers fills the two panel pointers that both Open overloads read. Structure and element
 * can arrive in either order, so linking is tried from BuildHierarchy and again when a structure
 * is opened.
 */
#include "ui/stations/OrganizerStructureWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

namespace Stations::Ui {

// The look is copied with its bare string pointers, so the icon, key and message strings must
// outlive the window; the name alone gets a string of its own.
AOrganizerStructureWindow::AOrganizerStructureWindow(const OrganizerStructureWindowNeeds& needs, const Look& look)
    : Keeps(needs), _look(look), _name(look.Name) {}

AOrganizerStructureWindow::~AOrganizerStructureWindow() = default;

void AOrganizerStructureWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    if (_look.Place == EPanelPlace::BeforeInventory) {
        _panel = &AddStructurePanel();
        AddController<::Ui::Organizers::InventoryPanel>();
    } else {
        AddController<::Ui::Organizers::InventoryPanel>();
        _panel = &AddStructurePanel();
    }
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

// Both pointers are null until AddControllers has run, and a call before that does nothing.
void AOrganizerStructureWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(_look.TopIcon, _look.TopKey);
    if (_panel != nullptr) _tracker.OnOpen(IsPanelActive(), *_panel);
}

void AOrganizerStructureWindow::OnFocusLost() {
    APrebuildWindow::OnFocusLost();
    _tracker.OnBeforeHide(IsPanelActive());
}

// The tracker hears of every case but one: a window opened as main that is not the current popup,
// (true, false), skips it, while (true, true) reaches it.
void AOrganizerStructureWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    APrebuildWindow::Back(isOpenedAsMain, isCurrentPopup);
    if (!isOpenedAsMain || isCurrentPopup) _tracker.OnBack();
}

void AOrganizerStructureWindow::Open(StructureEntity* const& structure) {
    if (structure == nullptr)
        throw Platform::Exception(std::string("[") + _look.Owner + "] opened with no " + _look.Structure);
    if (_panel == nullptr) {
        throw Platform::Exception(std::string("[") + _look.Owner + "] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    // OpenOn goes first because LinkTo ties the element to what OpenOn has just kept.
    OpenOn(*structure);
    LinkTo(UiElement());
    _tracker.Clear();
}

DuderoEntity* AOrganizerStructureWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APrebuildWindow::BuildHierarchy(context, parent);
    LinkTo(element);
    return element;
}

} // namespace Stations::Ui
