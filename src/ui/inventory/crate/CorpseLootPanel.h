#pragma once

// The right column of a dead body's screen: the body's container with take all and put all. A body
// may carry a bonus container too; it is kept out of sight and out of take-all.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"

#include <memory>

class StructureEntity;

namespace Platform::Ui {
class Button;
class RectTransform;
} // namespace Platform::Ui
namespace Zelk::Storekeeper {
class ContainerFilterBlocked;
class ITakeAllContainer;
} // namespace Zelk::Storekeeper

namespace Ui::Organizers {

class CorpseLootPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // The body's view has no bonus block.
    void ShowAdvertiseContainer(bool) {}

    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    Platform::Engine::Ref<Platform::Ui::Button> TakeAll;
    Platform::Engine::Ref<Platform::Ui::Button> PutAll;
};

// What CorpseLootPanel keeps.
struct CorpseLootPanelNeeds {
    ::Ui::InventoryUi::IContainerDrawerPanelProvider& _drawers;
    Zelk::Storekeeper::ITakeAllContainer& _takeAll;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::ContainerFilterBlocked& _blocked;
};

class CorpseLootPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<CorpseLootPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit CorpseLootPanel(const CorpseLootPanelNeeds& needs);
    ~CorpseLootPanel() override;

    // Called by the corpse window with the body's structure before the panel shows.
    void SetCrate(StructureEntity& body);
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    void TakeAll();
    void PutAll();

    bool HasAdvertiseContainer() const { return _hasAdvertiseContainer; }
    const ::Ui::InventoryUi::AContainerEntityDrawerPanel& Container() const { return *_container; }
    const ::Ui::InventoryUi::AContainerEntityDrawerPanel& AdvertiseContainer() const { return *_advertiseContainer; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    CorpseLootPanelView& View() const;

    bool _hasAdvertiseContainer = false;
    bool _initialized = false;
    std::unique_ptr<::Ui::InventoryUi::AContainerEntityDrawerPanel> _container;
    std::unique_ptr<::Ui::InventoryUi::AContainerEntityDrawerPanel> _advertiseContainer;
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Organizers
