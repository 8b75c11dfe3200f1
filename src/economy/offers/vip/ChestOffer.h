#pragma once

// The VIP chest offer: the popup that sells the chest's VIP stage for one station. It lists what
// every stage of the chest gives, shows the price and both stages' art and names, holds the close
// button back for two seconds and buys "Product.Chest.Upgrade.Vip". The purchase overlay covers the
// interface from the opening until the background art is shown; a load that fails, or a close
// before it completes, takes the overlay off too, so the interface is never left covered.

#include "economy/store/ChestOfferWindow.h"
#include "economy/store/IStore.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AsyncHandle.h"
#include "platform/tasks/Cancellation.h"
#include "platform/ui/Image.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/stations/keys/StationId.h"
#include "world/stations/model/StationEnhance.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Ecs::RemoteContent {
class IAssetReferencesDatabase;
struct AssetReferencesDatabaseAsset;
} // namespace Ecs::RemoteContent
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
namespace Stations {
class IStationsDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation

namespace Ui::Subscriptions {
class VipDatabase;
}

namespace Ui::Offers {

class ChestOfferPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnBuy;
    Dudero::EventProperty<> OnOpen;
    Dudero::EventProperty<> OnClose;
    Dudero::MutableProperty<bool> IsActive{false};
    // The background art is in place.
    Dudero::MutableProperty<bool> Ready{false};
    Dudero::MutableProperty<std::string> Price;
    Dudero::MutableProperty<bool> CloseVisible{false};
    Dudero::MutableProperty<Platform::Ui::SpriteRef> Background;
    Dudero::MutableProperty<Stations::StationId> Chest;
    // One value and one localization key per parameter line, the lines of all stages in turn.
    Dudero::MutableProperty<std::vector<Windows::PopupText>> Values;
    Dudero::MutableProperty<std::vector<std::string>> Parameters;

    void Dispose() override;
};

// What ChestOfferModel keeps.
struct ChestOfferModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const TradeImplementation::IProductDatabase& _products;
    TradeImplementation::IProductPurchaser& _purchaser;
    ChestOfferPresenter& _presenter;
    const Stations::IStationsDatabase& _stations;
    DuderoContext& _dudero;
    const Ecs::RemoteContent::IAssetReferencesDatabase& _references;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ChestOfferModel final : private Platform::Di::Keeps<ChestOfferModelNeeds> {
public:
    // The asset references' name of the offer's background art.
    static constexpr std::string_view ArtName = "ChestVip";
    static constexpr std::int64_t CloseDelayMilliseconds = 2000;

    using Keeps::Keeps;
    ~ChestOfferModel();

    // Covers the interface, fills the lines and the price, starts loading the art and the close delay.
    void OnOpen();
    void OnBuy();
    // Closes whatever the result.
    void OnBuyComplete(const Trade::ProductId& product, Trade::EPurchaseResult result);
    // Gives the art back (a load still running is dropped), then goes back one window.
    void OnClose();
    // The art shown takes the overlay off.
    void OnReady(bool ready);
    // A number when the parameter has one, as a fixed text; otherwise the key of yes or no.
    static Windows::PopupText GetValue(const Stations::EnhanceParameter& parameter);
    // The close button hidden, shown again 2000 ms of real time later; a newer opening restarts it.
    void ShowCloseDelay();
    // The art given back and the overlay taken off, also when the panel hides by other means.
    void ReleaseBackground();

    // Whether the background's load is held, running or done.
    bool HoldsBackground() const { return _background.IsValid(); }

private:
    using Load = Platform::Engine::AsyncHandle<std::any>;

    void Overlay(bool visible);
    void LoadBackground();
    Platform::Tasks::Task<> AwaitBackground(Load load);
    Platform::Tasks::Task<> CloseDelay(std::uint64_t opening);

    Load _background;
    std::uint64_t _opening = 0;
    Platform::Tasks::CancellationSource _lifetime;
};

// The panel's view: its parts are widgets whose elements the panel drives.
class ChestOfferPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What ChestOfferPanel keeps.
struct ChestOfferPanelNeeds {
    ChestOfferModel& _model;
    ChestOfferPresenter& _presenter;
};

class ChestOfferPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Store::IChestOfferWindowContent,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<ChestOfferPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Store::IChestOfferWindowContent, Platform::Di::IDisposable>;
    static constexpr const char* ParameterFormat = "{0}.Parameter_{1}";
    static constexpr const char* ValueFormat = "{0}.Value_{1}";

    using Keeps::Keeps;
    ~ChestOfferPanel() override;

    std::string PanelName() const override { return "ChestOffer"; }
    // Built once; every build activates the panel, so each showing opens the offer again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    void AddControllers(Store::ChestOfferWindow::Panels& panels) override;
    void OnWindowOpen(const Stations::StationId& station) override { _presenter.Chest.Value(station); }

    // The element's full name, empty until built.
    const std::string& ElementName() const { return _name; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    DuderoEntity* Line(const char* format, std::size_t line) const;
    void DrawParameters(const std::vector<std::string>& keys) const;
    void DrawValues(const std::vector<Windows::PopupText>& values) const;
    void DrawChest(const Stations::StationId& chest) const;
    void DrawBackground(const Platform::Ui::SpriteRef& sprite);

    DuderoContext* _context = nullptr;
    Platform::CompositeDisposable _disposable;
    std::string _name;
};

inline constexpr std::string_view ChestOfferPanelAddress = "Ui/ChestOfferPanel";
// Lines the view has room for.
inline constexpr std::size_t ChestOfferLineCount = 6;

ChestOfferPanelView& BuildChestOfferPanelView(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterChestOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);
// The two offers' background art as the headless asset system serves it: a picture under the key
// that the asset references give "ChestVip" and under the VIP offer's background reference.
void RegisterVipOfferArt(Platform::Engine::AssetSystem& assets,
                         const Ecs::RemoteContent::AssetReferencesDatabaseAsset& references,
                         const Subscriptions::VipDatabase& vip);

} // namespace Ui::Offers
