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

StructureLink::StructureLink(const char* owner) : _owner(owner), _structure(owner) {}

StructureLink::~StructureLink() = default;

void StructureLink::Keep(StructureEntity& structure) {
    _structure.Reset(&structure);
    _kept = true;
}

void StructureLink::LinkTo(DuderoEntity* element) {
    if (!_kept || element == nullptr) return;
    StructureEntity* structure = _structure.Get();
    _structure.Reset(nullptr);
    _kept = false;
    // A destroyed structure may still be held, without its components.
    if (structure == nullptr || !structure->isEnabled() || !structure->hasId()) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning,
                                            std::string("[") + _owner + "] the structure to link is gone");
        return;
    }
    element->ReplaceLinkStructure(structure->id().Value,
                                  structure->hasName() ? structure->name().Value : std::string());
}

CrateWindow::CrateWindow(const CrateWindowNeeds& needs) : Keeps(needs) {}

CrateWindow::~CrateWindow() = default;

// The organizer, context menu and drag panels join the list when the inventory windows bring them.
void CrateWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    _cratePanel = &AddController<::Ui::Organizers::CratePanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

bool CrateWindow::IsPanelActive() const { return _presenter.IsActive != nullptr && _presenter.IsActive->Value(); }

void CrateWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    if (_cratePanel != nullptr) _tracker.OnOpen(IsPanelActive(), *_cratePanel);
}

void CrateWindow::OnFocusLost() {
    APrebuildWindow::OnFocusLost();
    _tracker.OnBeforeHide(IsPanelActive());
}

void CrateWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    APrebuildWindow::Back(isOpenedAsMain, isCurrentPopup);
    if (!isOpenedAsMain || isCurrentPopup) _tracker.OnBack();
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
    _tracker.Clear();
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
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    if (_corpseLootPanel != nullptr) _contextMenuFlipper.Register(*_corpseLootPanel);
    _inventoryFlipper.SetLeft();
}

void CorpseLootWindow::Hide() {
    _contextMenuFlipper.Clear();
    AWindow::Hide();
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
