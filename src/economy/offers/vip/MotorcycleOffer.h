#pragma once

// The motorcycle offer: the popup that sells "Product.Motorcycle", which halves the energy every
// trip on the world map costs. It shows the VIP offer's background art and the price; a purchase
// that succeeds closes it, one that fails or lacks currency leaves it open.

#include "economy/store/IStore.h"
#include "economy/store/MotorcycleOfferWindow.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AsyncHandle.h"
#include "platform/tasks/Cancellation.h"
#include "platform/ui/Image.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <any>
#include <string>
#include <string_view>

class DuderoContext;
class DuderoEntity;

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui::Subscriptions {
class VipDatabase;
}

namespace Ui::Offers {

class MotorcycleOfferPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnClose;
    // Bound to the model's Initialize; nothing fires it.
    Dudero::EventProperty<> OnInitialize;
    Dudero::EventProperty<> OnPurchase;
    Dudero::EventProperty<> BackgroundLoaded;
    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<std::string> OfferPrice;
    Dudero::MutableProperty<Platform::Ui::SpriteRef> Background;

    void Dispose() override;
};

// What MotorcycleOfferPanelModel keeps.
struct MotorcycleOfferPanelModelNeeds {
    const Subscriptions::VipDatabase& _vip;
    MotorcycleOfferPanelPresenter& _presenter;
    const TradeImplementation::IProductDatabase& _products;
    Trade::IStore& _store;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class MotorcycleOfferPanelModel final : private Platform::Di::Keeps<MotorcycleOfferPanelModelNeeds> {
public:
    using Keeps::Keeps;
    ~MotorcycleOfferPanelModel();

    // Starts loading the art; once loaded it is shown and the price drawn. A showing without a close
    // in between gives the earlier load back first.
    void Initialize();
    void Purchase();
    // Only a success closes.
    void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result);
    void Close();
    void RefreshButton();
    void ReleaseBackgroundHandle();

    // Whether the art's load is held, running or done.
    bool HoldsBackground() const { return _background.IsValid(); }

private:
    using Load = Platform::Engine::AsyncHandle<std::any>;

    Platform::Tasks::Task<> AwaitBackground(Load load);

    Load _background;
    Platform::Tasks::CancellationSource _lifetime;
};

// The panel's view: its parts are widgets whose elements the panel drives.
class MotorcycleOfferPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What MotorcycleOfferPanel keeps.
struct MotorcycleOfferPanelNeeds {
    MotorcycleOfferPanelPresenter& _presenter;
    MotorcycleOfferPanelModel& _model;
};

class MotorcycleOfferPanel final : public Tarvesk::Windows::APanelBuilder,
                                   public IMotorcycleOfferWindowContent,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<MotorcycleOfferPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMotorcycleOfferWindowContent, Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~MotorcycleOfferPanel() override;

    std::string PanelName() const override { return "Panel"; }
    void Dispose() override { _disposable.Dispose(); }

    void AddControllers(MotorcycleOfferWindow::Panels& panels) override;

    // The element's full name, empty until built.
    const std::string& ElementName() const { return _name; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    DuderoContext* _context = nullptr;
    Platform::CompositeDisposable _disposable;
    std::string _name;
};

inline constexpr std::string_view MotorcycleOfferPanelAddress = "Ui/MotorcycleOfferPanel";

MotorcycleOfferPanelView& BuildMotorcycleOfferPanelView(Platform::Engine::SceneObject& object,
                                                        Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterMotorcycleOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Offers
