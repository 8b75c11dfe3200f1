#pragma once

// The tool offer: the popup that sells a missing tool once. It shows the tool product's header,
// description, icon, selling points, level as stars and price; buying marks the offer Bought and
// goes back to the root window, closing it or a purchase that does not succeed marks it Refused
// and goes back one window.

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/ProductId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Offers {

inline constexpr std::string_view ToolOfferPanelAddress = "Ui/ToolOfferPanel";

class ToolOfferPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ToolOfferPanelPresenter() override;

    // Localization keys.
    Dudero::MutableProperty<std::string> Header;
    Dudero::MutableProperty<std::string> Description;
    Dudero::MutableProperty<std::vector<Database::ToolOfferElementEntry>> Elements;
    Dudero::EventProperty<void> OnBuy;
    Dudero::EventProperty<void> OnClose;
    Dudero::MutableProperty<::Trade::ProductId> Product;
    Dudero::MutableProperty<std::string> Icon;
    // The dotted name of the element whose children are the selling-point rows.
    Dudero::MutableProperty<std::string> ElementsName;
    Dudero::MutableProperty<::Storekeeper::Tools::EToolType> ToolType;
    Dudero::MutableProperty<std::string> Price;
    Dudero::MutableProperty<std::int32_t> Stars;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// What ToolOfferPanelModel keeps.
struct ToolOfferPanelModelNeeds {
    ToolOfferPanelPresenter& _presenter;
    const Database::OfferSettingsDatabase& _settings;
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Shared::OffersContextProvider& _offers;
    TradeImplementation::IProductPurchaser& _purchaser;
    const TradeImplementation::IProductDatabase& _products;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

class ToolOfferPanelModel final : private Platform::Di::Keeps<ToolOfferPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Draws the product's tool offer; a product without tool settings throws.
    void OnSetProduct(const ::Trade::ProductId& id);
    // Shows one row per entry, in the rows' parent-index order, and hides the rest.
    void OnChangeElements(const std::vector<Database::ToolOfferElementEntry>& elements);
    // One purchase per showing: a tap while a purchase is on its way buys nothing.
    void OnBuy();
    void OnPurchase(const ::Trade::IProduct& product, ::Trade::EPurchaseResult result);
    void OnClose();
    // A new showing may buy again.
    void OnShow() { _purchasing = false; }

private:
    std::int32_t StarsOf(const ::Trade::IProduct& product) const;
    void SetState(::Ecs::Offers::EOfferState state);

    bool _purchasing = false;
    // Answers that arrive after the model is gone reach nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The panel's scene view: a plain panel view, its widgets build the named elements.
class ToolOfferPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What ToolOfferPanel keeps.
struct ToolOfferPanelNeeds {
    ToolOfferPanelPresenter& _presenter;
    ToolOfferPanelModel& _model;
};

class ToolOfferPanel final : public Tarvesk::Windows::APanelBuilder,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<ToolOfferPanelNeeds> {
public:
    // The selling-point rows the shipped layout has.
    static constexpr std::int32_t Rows = 5;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ToolOfferPanel() override;

    std::string PanelName() const override { return "Panel"; }
    void Dispose() override;

    // Sets the product the next showing draws.
    void Open(const ::Trade::ProductId& product) { _presenter.Product.Value(product); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

// The panel's layout on a fresh object: the header, description, icon, buy and close buttons, the
// stars and Rows selling-point rows under ".Elements".
ToolOfferPanelView& BuildToolOfferPanelView(Platform::Engine::SceneObject& object,
                                            Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterToolOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Offers
