#pragma once

// The right column of the crate screen: the found container's cells with take all and put all,
// and, for a crate that carries one, the bonus block whose loot becomes real once the player has
// taken it through its product.

#include "core/ids/InstanceId.h"
#include "economy/store/IStore.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"

#include <memory>
#include <vector>

namespace Platform::Ui {
class Button;
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IProduct;
class LootBoxDatabase;
} // namespace Trade
namespace TradeImplementation {
class IProductPurchaserWithRemoveItems;
}
namespace Ecs::Analytics {
class CrateAnalytics;
}
namespace Zelk::Storekeeper {
class ContainerFilterBlocked;
class ITakeAllContainer;
} // namespace Zelk::Storekeeper

namespace Ui::Organizers {

class CratePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // The title and the controls of the bonus block, shown and hidden together.
    void ShowAdvertiseContainer(bool show);

    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    Platform::Engine::Ref<Platform::Ui::Button> TakeAll;
    Platform::Engine::Ref<Platform::Ui::Button> PutAll;
    Platform::Engine::Ref<Platform::Ui::RectTransform> AdvertiseTitle;
    Platform::Engine::Ref<Platform::Ui::RectTransform> AdvertiseControls;
    Platform::Engine::Ref<Platform::Ui::RectTransform> AdvertiseContainer;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> AdvertiseGroup;
    Platform::Engine::Ref<Platform::Ui::Button> FreeButton;
    // Shown only while the bonus has not been taken.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> AdvertiseUIElements;
    Platform::Engine::Ref<Platform::Ui::Label> CanBeFoundText;
    Platform::Engine::Ref<Platform::Ui::Label> FoundText;
};

// Whether the crate panel shows; the hosting window reads it.
class CratePanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// What CratePanel keeps.
struct CratePanelNeeds {
    ::Ui::InventoryUi::IContainerDrawerPanelProvider& _drawers;
    Zelk::Storekeeper::ITakeAllContainer& _takeAll;
    StorekeeperContext& _storekeeper;
    StructureContext& _structures;
    Zelk::Storekeeper::ContainerFilterBlocked& _blocked;
    TradeImplementation::IProductPurchaserWithRemoveItems& _purchaser;
    Ecs::Analytics::CrateAnalytics& _analytics;
    DeferredMessageContext& _deferred;
    CratePanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Trade::LootBoxDatabase& _lootBoxes;
};

class CratePanel final : public Tarvesk::Windows::APanelBuilder,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<CratePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit CratePanel(const CratePanelNeeds& needs);
    ~CratePanel() override;

    // Called by the crate window with the crate's structure before the panel shows.
    void OnOpen(StructureEntity& crate);
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    void TakeAll();
    void PutAll();
    // Takes the bonus through its free product.
    void TakeAdvertise();

    const InstanceId& Target() const { return _target; }
    bool HasAdvertiseContainer() const { return _hasAdvertiseContainer; }
    bool AdvertiseActive() const { return _advertiseActive; }
    const ::Ui::InventoryUi::AContainerEntityDrawerPanel& Container() const { return *_container; }
    const ::Ui::InventoryUi::AContainerEntityDrawerPanel& AdvertiseContainer() const { return *_advertiseContainer; }
    const ::Ui::InventoryUi::AContainerEntityDrawerPanel& LootBoxContainer() const { return *_lootBoxContainer; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    CratePanelView& View() const;
    void Initialize(CratePanelView& view);
    void SetCrate();
    void RefreshAdvertise(StorekeeperEntity& bonus);
    void OnPurchased(const Trade::IProduct& product, Trade::EPurchaseResult result);
    StorekeeperEntity* AdvertiseEntity() const;

    InstanceId _target = InstanceId::None();
    bool _hasAdvertiseContainer = false;
    bool _advertiseActive = false;
    bool _initialized = false;
    Zelk::Storekeeper::ContainerId _advertiseContainerId = Zelk::Storekeeper::ContainerId::None();
    std::unique_ptr<::Ui::InventoryUi::AContainerEntityDrawerPanel> _container;
    std::unique_ptr<::Ui::InventoryUi::AContainerEntityDrawerPanel> _advertiseContainer;
    std::unique_ptr<::Ui::InventoryUi::AContainerEntityDrawerPanel> _lootBoxContainer;
    Platform::CompositeDisposable _disposable;
    // Lets a purchase answer that comes after the panel went find it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Ui::Organizers
