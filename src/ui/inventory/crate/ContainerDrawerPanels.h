#pragma once

// The panels that show one storage container inside an organizer window, and the provider that
// makes them. The cell drawers come with the inventory windows: until then a panel keeps which
// container it shows, where it is attached and its element, and a refresh only runs its callback.
// With no drawers to redraw, the provider subscribes no panel to the scene's container refreshes.

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/elements/keys/IUiElement.h"

#include <functional>
#include <memory>

class DuderoContext;
class DuderoEntity;

namespace Platform::Ui {
class RectTransform;
}

namespace Ui::InventoryUi {

class AContainerEntityDrawerPanel : public Zelk::Storekeeper::IOnContainerRefreshListener, public Dudero::IUiElement {
public:
    AContainerEntityDrawerPanel() = default;
    ~AContainerEntityDrawerPanel() override = default;
    AContainerEntityDrawerPanel(const AContainerEntityDrawerPanel&) = delete;
    AContainerEntityDrawerPanel& operator=(const AContainerEntityDrawerPanel&) = delete;

    // The shown container's id; ContainerId::None without one.
    Zelk::Storekeeper::ContainerId Id() const;
    StorekeeperEntity* Container() const { return _container.Get(); }
    // Where the panel's cells go; none before Attach.
    Platform::Ui::RectTransform* Parent() const { return _parent; }
    DuderoEntity* UiElement() const { return _uiElement.Get(); }

    void Attach(Platform::Ui::RectTransform* parent) { _parent = parent; }
    // Nothing of its own to subscribe to until the drawers exist.
    virtual void Subscribe() {}
    // Called at the start of each refresh that has a container.
    void SubscribeTo(std::function<void()> onRefresh) { _onRefresh = std::move(onRefresh); }
    void UnsubscribeTo() { _onRefresh = nullptr; }
    // Another container (or none) drops the element of the former one; the same one refreshes.
    void SetContainer(StorekeeperEntity* container);

    bool OnContainerRefreshIsActual(Zelk::Storekeeper::ContainerId container) override;
    void OnContainerRefresh(Zelk::Storekeeper::ContainerId container) override;
    // The element "Container" under the parent, made once per parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    void Refresh();
    virtual void Detach();

private:
    Platform::Ecs::EntityRef<StorekeeperEntity> _container{"ContainerDrawerPanel"};
    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"ContainerDrawerPanel"};
    std::function<void()> _onRefresh;
    Platform::Ui::RectTransform* _parent = nullptr;
    // Lets the panel's element tell that this panel is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// A container's cells.
class ContainerDrawerPanel final : public AContainerEntityDrawerPanel {
public:
};

// A container's loot boxes and their possible contents.
class ContainerSlotsDrawerPanel final : public AContainerEntityDrawerPanel {
public:
};

class IContainerDrawerPanelProvider {
public:
    virtual ~IContainerDrawerPanelProvider() = default;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> Create() = 0;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> CreateCloth() = 0;
    virtual std::unique_ptr<AContainerEntityDrawerPanel> CreateSlots() = 0;
};

class ContainerDrawerPanelProvider final : public IContainerDrawerPanelProvider {
public:
    using Injection = Platform::Di::Interfaces<IContainerDrawerPanelProvider>;

    std::unique_ptr<AContainerEntityDrawerPanel> Create() override;
    std::unique_ptr<AContainerEntityDrawerPanel> CreateCloth() override;
    std::unique_ptr<AContainerEntityDrawerPanel> CreateSlots() override;
};

} // namespace Ui::InventoryUi
