/*
 * Binds a dead body's container to the drawers of the right column and passes the two buttons on
 * to the take-all service. SetCrate looks the containers up by id and hands them to two drawer
 * panels, the second of which is filled only when the bonus container holds something.
 * BuildHierarchy connects the buttons once and builds elements for the first panel alone. While
 * the panel shows, the toss flag on the body's container is set, and hiding clears it again.
 */
#include "ui/inventory/crate/CorpseLootPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"

namespace Ui::Organizers {

using Zelk::Storekeeper::ETossSide;

CorpseLootPanel::CorpseLootPanel(const CorpseLootPanelNeeds& needs)
    : Keeps(needs), _container(needs._drawers.Create()), _advertiseContainer(needs._drawers.Create()) {}

// The click handlers capture this panel, so their subscriptions are dropped before its members go.
CorpseLootPanel::~CorpseLootPanel() { _disposable.Dispose(); }

void CorpseLootPanel::Dispose() { _disposable.Dispose(); }

// Throws instead of returning null, so callers use the view without a check of their own.
CorpseLootPanelView& CorpseLootPanel::View() const {
    CorpseLootPanelView* view = GetView<CorpseLootPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[CorpseLootPanel] The panel's view is not a CorpseLootPanelView",
                                  "Load the panel first, from an asset whose view is a CorpseLootPanelView");
    }
    return *view;
}

void CorpseLootPanel::SetCrate(StructureEntity& body) {
    // A body without a container and an id that no entity carries both end as null here, and so in
    // the same exception, thrown before the panel changes.
    StorekeeperEntity* container =
        body.hasContainer() ? GetEntityWithContainer(_storekeeper, body.container().Id) : nullptr;
    if (container == nullptr)
        throw Platform::Exception("[CorpseLootPanel] the body " + body.id().Value.ToString() + " has no container");
    container->isOpened(true);
    _container->SetContainer(container);
    // A new container's drawers stand in the context once the panel's element is built again.
    if (DuderoEntity* element = UiElement(); element != nullptr && _container->Context() != nullptr)
        _container->BuildHierarchy(*_container->Context(), element);
    // The bonus is optional: a missing one gives null and no exception.
    StorekeeperEntity* bonus =
        body.hasAdvertiseContainer() ? GetEntityWithContainer(_storekeeper, body.advertiseContainer().Id) : nullptr;
    bool hasItems = false;
    // One filled cell is enough: a null cell, an empty one and one with an item give true, while
    // the first two alone give false.
    if (bonus != nullptr)
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*bonus))
            if (cell && !cell->IsEmpty()) hasItems = true;
    _hasAdvertiseContainer = hasItems;
    if (!hasItems) {
        // Letting go here keeps the bonus of an earlier body from staying in the drawers.
        _advertiseContainer->SetContainer(nullptr);
        return;
    }
    _advertiseContainer->SetContainer(bonus);
    _blocked.Register(bonus->container().Id);
}

DuderoEntity* CorpseLootPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    CorpseLootPanelView& view = View();
    // Kept apart from the element check above, because the element can be built again while the
    // subscriptions live on. Subscribing twice would run TakeAll twice for one click.
    if (!_initialized) {
        _initialized = true;
        using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
        if (Platform::Ui::Button* button = view.TakeAll.Get())
            OnClickSubscribeDisposable(*button, [this] { TakeAll(); }).AddTo(_disposable);
        if (Platform::Ui::Button* button = view.PutAll.Get())
            OnClickSubscribeDisposable(*button, [this] { PutAll(); }).AddTo(_disposable);
        // Attach has to come before the container's BuildHierarchy below, since it names the
        // transform that the cells go into.
        _container->Attach(view.Container.Get());
        _container->Subscribe();
        // The body's view has no place for its bonus cells.
        _advertiseContainer->Subscribe();
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _container->BuildHierarchy(context, element);
    return element;
}

// Both buttons use the same service and differ only in the side they pass.
void CorpseLootPanel::TakeAll() { _takeAll.TakeFrom(ETossSide::Self); }

void CorpseLootPanel::PutAll() { _takeAll.TakeFrom(ETossSide::Other); }

void CorpseLootPanel::OnShowBegin() {
    if (StorekeeperEntity* container = _container->Container()) container->isTossOther(true);
}

// Undoes what OnShowBegin set. The bonus container's flag is cleared as well, although showing the
// panel does not set it.
void CorpseLootPanel::OnHideBegin() {
    if (StorekeeperEntity* container = _container->Container()) container->isTossOther(false);
    if (!_hasAdvertiseContainer) return;
    if (StorekeeperEntity* bonus = _advertiseContainer->Container()) bonus->isTossOther(false);
}

} // namespace Ui::Organizers
