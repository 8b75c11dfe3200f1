#include "ui/stations/CrateWindows.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"

namespace Stations::Ui {

StructureLink::StructureLink(const char* owner) : _structure(owner) {}

StructureLink::~StructureLink() = default;

void StructureLink::Keep(StructureEntity& structure) { _structure.Reset(&structure); }

void StructureLink::LinkTo(DuderoEntity* element) {
    StructureEntity* structure = _structure.Get();
    if (structure == nullptr || element == nullptr) return;
    element->ReplaceLinkStructure(structure->id().Value,
                                  structure->hasName() ? structure->name().Value : std::string());
    _structure.Reset(nullptr);
}

CrateWindow::CrateWindow(const CrateWindowNeeds& needs) : Keeps(needs) {}

CrateWindow::~CrateWindow() = default;

// The organizer, context menu and drag panels join the list when the inventory windows bring them.
void CrateWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    _cratePanel = &AddController<::Ui::Organizers::CratePanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void CrateWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    _inventoryFlipper.SetLeft();
}

void CrateWindow::Open(StructureEntity* const& crate) {
    if (crate == nullptr) throw Platform::Exception("[CrateWindow] opened with no crate");
    if (_cratePanel == nullptr) {
        throw Platform::Exception("[CrateWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _cratePanel->OnOpen(*crate);
    _crate.Keep(*crate);
    _crate.LinkTo(UiElement());
}

DuderoEntity* CrateWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APrebuildWindow::BuildHierarchy(context, parent);
    _crate.LinkTo(element);
    return element;
}

CorpseLootWindow::CorpseLootWindow(const CorpseLootWindowNeeds& needs) : Keeps(needs) {}

CorpseLootWindow::~CorpseLootWindow() = default;

void CorpseLootWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    _corpseLootPanel = &AddController<::Ui::Organizers::CorpseLootPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void CorpseLootWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    _inventoryFlipper.SetLeft();
}

void CorpseLootWindow::Open(StructureEntity* const& body) {
    if (body == nullptr) throw Platform::Exception("[CorpseLootWindow] opened with no body");
    if (_corpseLootPanel == nullptr) {
        throw Platform::Exception("[CorpseLootWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _corpseLootPanel->SetCrate(*body);
    _body.Keep(*body);
    _body.LinkTo(UiElement());
}

DuderoEntity* CorpseLootWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    _body.LinkTo(element);
    return element;
}

} // namespace Stations::Ui
