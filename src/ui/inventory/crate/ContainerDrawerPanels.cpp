#include "ui/inventory/crate/ContainerDrawerPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::InventoryUi {

using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ContainerId;

ContainerId AContainerEntityDrawerPanel::Id() const {
    StorekeeperEntity* container = Container();
    return container != nullptr && container->hasContainer() ? container->container().Id : ContainerId::None();
}

void AContainerEntityDrawerPanel::SetContainer(StorekeeperEntity* container) {
    if (container != Container()) Detach();
    _container.Reset(container);
    Refresh();
}

void AContainerEntityDrawerPanel::Refresh() {
    if (Container() == nullptr) {
        Detach();
        return;
    }
    if (_onRefresh) _onRefresh();
}

// The element belongs to the drawers of the former container; the next build makes it again.
void AContainerEntityDrawerPanel::Detach() { _uiElement.Reset(nullptr); }

bool AContainerEntityDrawerPanel::OnContainerRefreshIsActual(ContainerId container) {
    return Container() != nullptr && Id() == container;
}

void AContainerEntityDrawerPanel::OnContainerRefresh(ContainerId) { Refresh(); }

DuderoEntity* AContainerEntityDrawerPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    DuderoEntity* element =
        DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, "Container"));
    if (element == nullptr)
        element = DuderoContextExtensions::Create(context, *parent, "Container", Ecs::Duderos::EUiType::Container,
                                                  {*this, _alive}, _parent);
    _uiElement.Reset(element);
    return element;
}

std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::Create() {
    return std::make_unique<ContainerDrawerPanel>();
}

std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::CreateCloth() {
    return std::make_unique<ContainerDrawerPanel>();
}

std::unique_ptr<AContainerEntityDrawerPanel> ContainerDrawerPanelProvider::CreateSlots() {
    return std::make_unique<ContainerSlotsDrawerPanel>();
}

} // namespace Ui::InventoryUi
