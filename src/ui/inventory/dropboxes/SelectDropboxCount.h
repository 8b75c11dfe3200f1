#pragma once

// The popup that sells a drop box in stacks: three offers, each a store product of the drop box's
// settings row, framed in a fixed grade's colour, with the stack size, the price and, when the shop
// gives one, the former price. Pressing an offer buys it; a success tells where the boxes went and
// closes the popup.

#include "economy/store/IStore.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DuderoEntity;
class GameContext;
namespace Platform::Engine {
class SceneObject;
}
namespace Storekeeper::PickingUp {
class IGiveStrategy;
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
namespace Ui::Store {
class DropboxAnalytics;
class IShopHelper;
} // namespace Ui::Store
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class DropboxSettings;

// One offer of the popup.
struct SelectDropboxCountData {
    // The boxes the product gives: the quantity of its first outcome record.
    std::int32_t Count = 0;
    Trade::ProductId ProductId;
    Ui::IconSprite Icon;
    Platform::Color Color;
    std::string RealPrice;
    std::string FakePrice;
    bool HasFakePrice = false;

    SelectDropboxCountData& SetPriceData(bool hasFakePrice, std::string realPrice, std::string fakePrice);
};

// A product's price texts: the former price exists when the shop's fake price is not "0".
struct SelectDropboxCountPrice {
    bool HasFakePrice = false;
    std::string RealPrice;
    std::string FakePrice;
};

class SelectDropboxCountPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnClose;
    Dudero::MutableProperty<Ui::Dropboxes::DropboxId> DropboxId{Ui::Dropboxes::DropboxId::None()};
    Dudero::MutableProperty<std::string> DropboxName;
    Dudero::MutableProperty<Platform::Color> DropboxColor;
    Dudero::MutableProperty<TradeImplementation::EBuyTargetStorage> TargetStorage{
        TradeImplementation::EBuyTargetStorage::None};
    Dudero::MutableProperty<std::string> PanelName;
    Dudero::MutableProperty<Platform::Engine::SceneObject*> ElementsContainer{nullptr};
    Dudero::MutableProperty<bool> IsActive{false};
    // The offer elements now shown, in order.
    std::vector<DuderoEntity*> Elements;

    void Dispose() override;
};

// Where the popup's offer elements come from and go back to.
class ISelectDropboxCountElements {
public:
    virtual ~ISelectDropboxCountElements() = default;
    // An element named the panel's name + "." + name under the container; null when none can be made.
    virtual DuderoEntity* Get(std::string_view name, std::string_view panelName,
                              Platform::Engine::SceneObject* container) = 0;
    virtual void Return(DuderoEntity& element) = 0;
};

// What SelectDropboxCountPanelModel keeps.
struct SelectDropboxCountPanelModelNeeds {
    SelectDropboxCountPanelPresenter& _presenter;
    ISelectDropboxCountElements& _pool;
    const Ui::IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    TradeImplementation::IProductPurchaser& _purchaser;
    TradeImplementation::IBuyNotificator& _buyNotificator;
    GameContext& _game;
    const TradeImplementation::IProductDatabase& _products;
    Storekeeper::PickingUp::IGiveStrategy& _give;
    const Zelk::Localization::ILocalization& _localization;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const DropboxSettings& _settings;
    const Ui::Store::IShopHelper& _shopHelper;
    Ui::Store::DropboxAnalytics& _analytics;
};

// The offers are rebuilt at every show and returned at every hide. A drop box without three
// products, or with a product that gives nothing, is refused when the popup shows, before any offer
// is taken from the pool. Only one purchase runs at a time: a press while one is answered buys nothing.
// A success that comes after the popup was closed still tells where the boxes went, but goes back
// from no other window.
class SelectDropboxCountPanelModel final : private Platform::Di::Keeps<SelectDropboxCountPanelModelNeeds> {
public:
    // The frame grades of the three offers, in order.
    static const std::vector<Zelk::Storekeeper::EGrade>& OfferGrades();

    using Keeps::Keeps;
    ~SelectDropboxCountPanelModel();

    void OnInitialize();
    void SetElements();
    std::vector<SelectDropboxCountData> GetData(const Ui::Dropboxes::DropboxId& id) const;
    SelectDropboxCountData GetData(Zelk::Storekeeper::EGrade grade, const Ui::IconSprite& icon,
                                   const Trade::ProductId& product) const;
    SelectDropboxCountPrice GetPriceData(const Trade::IProduct& product) const;
    void OnBuy(DuderoEntity& element);
    void SetTargetStorage(const Trade::ProductId& product);
    void OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result);
    void OnClose();
    void Clear();

    bool IsBuying() const { return _buying; }

private:
    const Trade::IProduct& Product(const Trade::ProductId& id) const;

    bool _buying = false;
    // Lets an answer that comes after the model went find it gone.
    std::shared_ptr<SelectDropboxCountPanelModel*> _self = std::make_shared<SelectDropboxCountPanelModel*>(this);
};

} // namespace Ui::Dropboxes
