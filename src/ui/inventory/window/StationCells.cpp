/*
 * Builds the cell list of a container and turns such a list into widgets on a panel. The builder
 * puts the container's own cells first and the locked ones after them; the facade walks the list
 * in that order, makes the widgets through the factory and records their element ids in the
 * caller's vector. The caller later hands the same vector to Clear, which finds the elements by id
 * and returns them to the factory. A panel or container that is not found ends the call quietly
 * instead of throwing.
 */
#include "ui/inventory/window/StationCells.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;

void InventoryCellFacade::Create(const InstanceId& panel, const InstanceId& owner,
                                 const std::string& containerTransform, const CellList& cells,
                                 std::vector<InstanceId>& widgets) {
    // The first match wins: an owner with two containers that both have cell settings gets widgets
    // for just one of them.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, owner)) {
        if (container->hasCellSettings()) {
            Create(panel, *container, containerTransform, cells, widgets);
            return;
        }
    }
}

void InventoryCellFacade::Create(const InstanceId& panel, StorekeeperEntity& container,
                                 const std::string& containerTransform, const CellList& cells,
                                 std::vector<InstanceId>& widgets) {
    DuderoEntity* panelElement = GetEntityWithId(_dudero, panel);
    if (panelElement == nullptr || !panelElement->hasName()) return;
    const std::string panelName = panelElement->name().Value;
    DuderoEntity* holder = DuderoContextExtensions::Find(_dudero, panelName + "." + containerTransform);
    // Without a holder, or without its transform, the widgets are still made, with a null parent
    // handed to the factory.
    Platform::Ui::RectTransform* parent =
        holder != nullptr && holder->hasRectTransform() ? holder->rectTransform().Reference.Get() : nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [kind, alias] = cells[i];
        // The index is the place in the whole list, so after 3 own cells the first locked entry
        // gets index 3.
        DuderoEntity* widget = CreateCell(kind, container, panelName, parent, static_cast<std::int32_t>(i), alias);
        // A widget without an id is not recorded, so Clear will not return it.
        if (widget != nullptr && widget->hasId()) widgets.push_back(widget->id().Value);
    }
}

DuderoEntity* InventoryCellFacade::CreateCell(EContainerCellType kind, StorekeeperEntity& container,
                                              const std::string& panelName, Platform::Ui::RectTransform* parent,
                                              std::int32_t index, const Trade::ProductAliasId& alias) {
    if (kind == EContainerCellType::Cell) return _factory.CreateCell(container, panelName, parent, kind, index);
    DuderoEntity* widget = _factory.CreateCell(container, panelName, parent, kind, alias, index);
    if (widget == nullptr) return nullptr;
    // The container id is read from the widget at the tap, not captured here. The handler holds
    // this facade's address, so the facade has to outlive the subscription.
    DuderoContextExtensions::SubscribeOnClick(*widget, [this](DuderoEntity& clicked) {
        if (clicked.hasContainerId()) _unlockCells.OnUnlock(clicked, clicked.containerId().Id);
    });
    return widget;
}

void InventoryCellFacade::Clear(std::vector<InstanceId>& widgets) {
    for (auto id = widgets.rbegin(); id != widgets.rend(); ++id) {
        // An id whose element is already gone is skipped.
        if (DuderoEntity* widget = GetEntityWithId(_dudero, *id)) _factory.Return(*widget);
    }
    widgets.clear();
}

void InventoryCellsSettingsBuilder::BuildCellsAndButtonsSettings(
    const Zelk::Storekeeper::ContainerId& container, CellList& cells,
    std::optional<std::span<const Ecs::ContainerCell>> settings) {
    cells.clear();
    StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, container);
    if (entity == nullptr) return;
    // A container without a cell array counts as 0 own cells; its locked cells are still added
    // below.
    const std::size_t count = entity->hasCells() && entity->cells().Array ? entity->cells().Array->size() : 0;
    ContainerCellsBuilder::AddDefaultCells(cells, static_cast<std::int32_t>(count));
    if (settings.has_value()) {
        _builder.AddAnotherCells(cells, *settings);
    } else if (entity->hasCellSettings() && entity->cellSettings().List) {
        _builder.AddAnotherCells(cells, *entity->cellSettings().List);
    }
}

} // namespace Ui::Organizers
