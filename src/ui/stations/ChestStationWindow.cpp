/*
 * Opens the chest panel on a station and keeps the storekeeper entity that holds the station's
 * container. When LinkTo is given an element, it goes from that container to the structure owning
 * it, writes the structure's id and name on the element and lets the container go.
 * AddStructurePanel has to run before OpenOn, which uses the panel pointer without checking it.
 */
#include "ui/stations/ChestStationWindow.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/inventory/window/ChestStationPanel.h"
#include "ui/inventory/window/InventoryLayout.h"

namespace Stations::Ui {

namespace {

void Warn(const std::string& text) { Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, text); }

} // namespace

ChestStationWindow::ChestStationWindow(const OrganizerStructureWindowNeeds& organizer,
                                       const ChestStationWindowNeeds& needs)
    : AOrganizerStructureWindow(
          organizer, {"Chest", "ChestStationWindow", "chest", TopIcon, TopKey, EPanelPlace::BeforeInventory}),
      Keeps<ChestStationWindowNeeds>(needs) {}

ChestStationWindow::~ChestStationWindow() = default;

Tarvesk::Windows::APanelBuilder& ChestStationWindow::AddStructurePanel() {
    _chestStationPanel = &AddController<::Ui::Organizers::ChestStationPanel>();
    return *_chestStationPanel;
}

bool ChestStationWindow::IsPanelActive() const { return _presenter.IsActive.Value(); }

void ChestStationWindow::OpenOn(StructureEntity& station) {
    _chestStationPanel->SetStation(station);
    // Cleared before the lookup, so a station without a container cannot leave the previous
    // chest's container to be linked.
    _container.Reset(nullptr);
    StorekeeperEntity* container =
        station.hasContainer() ? GetEntityWithContainer(_storekeeper, station.container().Id) : nullptr;
    if (container == nullptr) {
        // Nothing to link; the panel's refresh finds no container either and shows nothing.
        Warn("[ChestStationWindow] the chest " + station.id().Value.ToString() + " has no container to show");
    } else {
        _container.Reset(container);
    }
}

void ChestStationWindow::LinkTo(DuderoEntity* element) {
    StorekeeperEntity* container = _container.Get();
    // A null element returns before the reset, so the container stays kept for a later call that
    // brings one.
    if (container == nullptr || element == nullptr) return;
    // Forgotten before the owner is looked up, so a container without an owner warns once and not
    // on each call.
    _container.Reset(nullptr);
    // A destroyed container may still be held, without its components.
    StructureEntity* owner =
        container->isEnabled() && container->hasOwner() ? GetEntityWithId(_structure, container->owner().Id) : nullptr;
    if (owner == nullptr) {
        Warn("[ChestStationWindow] the chest's container has no structure owning it");
        return;
    }
    // An owner without a name is still linked by its id, with an empty name.
    element->ReplaceLinkStructure(owner->id().Value, owner->hasName() ? owner->name().Value : std::string());
}

} // namespace Stations::Ui
