#include "ui/stations/ChestStationWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/inventory/window/ChestStationPanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

namespace Stations::Ui {

namespace {

void Warn(const std::string& text) { Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, text); }

} // namespace

ChestStationWindow::ChestStationWindow(const ChestStationWindowNeeds& needs) : Keeps(needs) {}

ChestStationWindow::~ChestStationWindow() = default;

void ChestStationWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    _chestStationPanel = &AddController<::Ui::Organizers::ChestStationPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void ChestStationWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    if (_chestStationPanel != nullptr) _tracker.OnOpen(_presenter.IsActive.Value(), *_chestStationPanel);
}

void ChestStationWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[ChestStationWindow] opened with no chest");
    if (_chestStationPanel == nullptr) {
        throw Platform::Exception("[ChestStationWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _chestStationPanel->SetStation(*station);
    _container.Reset(nullptr);
    StorekeeperEntity* container =
        station->hasContainer() ? GetEntityWithContainer(_storekeeper, station->container().Id) : nullptr;
    if (container == nullptr) {
        // Nothing to link; the panel's refresh finds no container either and shows nothing.
        Warn("[ChestStationWindow] the chest " + station->id().Value.ToString() + " has no container to show");
    } else {
        _container.Reset(container);
        LinkTo(UiElement());
    }
    _tracker.Clear();
}

void ChestStationWindow::LinkTo(DuderoEntity* element) {
    StorekeeperEntity* container = _container.Get();
    if (container == nullptr || element == nullptr) return;
    _container.Reset(nullptr);
    // A destroyed container may still be held, without its components.
    StructureEntity* owner =
        container->isEnabled() && container->hasOwner() ? GetEntityWithId(_structure, container->owner().Id) : nullptr;
    if (owner == nullptr) {
        Warn("[ChestStationWindow] the chest's container has no structure owning it");
        return;
    }
    element->ReplaceLinkStructure(owner->id().Value, owner->hasName() ? owner->name().Value : std::string());
}

DuderoEntity* ChestStationWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APrebuildWindow::BuildHierarchy(context, parent);
    LinkTo(element);
    return element;
}

void ChestStationWindow::OnFocusLost() {
    APrebuildWindow::OnFocusLost();
    _tracker.OnBeforeHide(_presenter.IsActive.Value());
}

void ChestStationWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    APrebuildWindow::Back(isOpenedAsMain, isCurrentPopup);
    if (!isOpenedAsMain || isCurrentPopup) _tracker.OnBack();
}

} // namespace Stations::Ui
