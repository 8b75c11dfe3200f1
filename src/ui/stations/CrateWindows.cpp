/*
 * Runs two loot screens, each handing the opened structure entity to its container panel and to a
 * StructureLink that ties the window's element to it. The crate window supplies only its panel and
 * hooks to the base class, while the corpse window adds its whole set of panels itself. For a
 * corpse, the body and the element can come in either order, so both Open(body) and BuildHierarchy
 * make the link.
 */
#include "ui/stations/CrateWindows.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

namespace Stations::Ui {

CrateWindow::CrateWindow(const OrganizerStructureWindowNeeds& organizer, const CrateWindowNeeds& needs)
    : AOrganizerStructureWindow(organizer,
                                {"Crate", "CrateWindow", "crate", TopIcon, TopKey, EPanelPlace::AfterInventory}),
      Keeps<CrateWindowNeeds>(needs) {}

CrateWindow::~CrateWindow() = default;

Tarvesk::Windows::APanelBuilder& CrateWindow::AddStructurePanel() {
    _cratePanel = &AddController<::Ui::Organizers::CratePanel>();
    return *_cratePanel;
}

// A null IsActive counts as inactive, so the panel can be asked about before that property is set.
bool CrateWindow::IsPanelActive() const { return _presenter.IsActive != nullptr && _presenter.IsActive->Value(); }

void CrateWindow::OpenOn(StructureEntity& crate) {
    // Needs the pointer set by AddStructurePanel, so the panel has to be added before a crate is
    // opened.
    _cratePanel->OnOpen(crate);
    _crate.Keep(crate);
}

CorpseLootWindow::CorpseLootWindow(const CorpseLootWindowNeeds& needs) : Keeps(needs) {}

CorpseLootWindow::~CorpseLootWindow() = default;

void CorpseLootWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    _corpseLootPanel = &AddController<::Ui::Organizers::CorpseLootPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void CorpseLootWindow::Open() {
    // This overload skips a panel that is not there yet, while the one taking a body throws
    // without its loot panel.
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    if (_corpseLootPanel != nullptr) _contextMenuFlipper.Register(*_corpseLootPanel);
    _inventoryFlipper.SetLeft();
}

void CorpseLootWindow::Hide() {
    // Takes back the registration made in Open(), before the base class hides the window.
    _contextMenuFlipper.Clear();
    AWindow::Hide();
}

void CorpseLootWindow::Open(StructureEntity* const& body) {
    if (body == nullptr) throw Platform::Exception("[CorpseLootWindow] opened with no body");
    // Both checks come before anything is stored, so a refused opening leaves the panel and the
    // kept body unchanged.
    if (_corpseLootPanel == nullptr) {
        throw Platform::Exception("[CorpseLootWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _corpseLootPanel->SetCrate(*body);
    _body.Keep(*body);
    // Serves a window whose element already exists; an element built later is linked in
    // BuildHierarchy.
    _body.LinkTo(UiElement());
}

DuderoEntity* CorpseLootWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    _body.LinkTo(element);
    return element;
}

} // namespace Stations::Ui
