#pragma once

// The drawing tube's popup: the tube is used up on opening, one drawing is rolled from it and given
// at once, and the player may take it or reroll it (once for an advert, then for coins at a price
// that grows with each coin reroll).

#include "economy/store/IStore.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "world/stations/model/Drawings.h"

#include <cstdint>
#include <string>

namespace Blueprints {
class IDrawingsLearnProcessor;
}
namespace Saves {
class ISaveFacade;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
class IProduct;
} // namespace Trade
namespace TradeImplementation {
class IProductAliasController;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Zelk::Storekeeper {
class ICellsDatabase;
}

namespace Ui::Drawings {

class IDrawingsAnalytics;
class IDrawingsOpenProcessor;

class DrawingPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<std::string> DrawingIcon;
    Dudero::MutableProperty<std::string> ItemName;
    Dudero::MutableProperty<std::string> ItemDescription;
    Dudero::MutableProperty<DrawingRollResult> Result;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> CurrentDrawingTube;
    Dudero::MutableProperty<std::int32_t> RerollCount{0};
    Dudero::MutableProperty<bool> AdRerollAvailable{false};
    Dudero::MutableProperty<Trade::EPurchaseMethod> RerollType{Trade::EPurchaseMethod{}};
    Dudero::MutableProperty<std::int32_t> RerollCoinsCost{0};
    Dudero::EventProperty<> Ok;
    Dudero::EventProperty<> ChangeForAds;
    Dudero::EventProperty<> ChangeForCoins;

    void Dispose() override;
};

// The popup's six parameter rows. Unlike the other screens' rows, a drawer that asks for a seventh
// is refused with the project exception.
class DrawingItemParameterDrawerProvider final : public Stations::Ui::AParameterDrawerProvider {
public:
    using AParameterDrawerProvider::AParameterDrawerProvider;

    std::int32_t ParametersCount() const override { return 6; }
    void Draw(const Zelk::Storekeeper::ItemId& current, const Zelk::Storekeeper::ItemId& relative,
              Stations::Ui::EDrawerType type) override;
    DuderoEntity* GetParameterDrawer() override;

private:
    std::int32_t _handedOut = 0;
};

// The two reroll products of the alias: the last of each price method, none when the alias lists none.
struct RerollProducts {
    const Trade::IProduct* Advert = nullptr;
    const Trade::IProduct* Coins = nullptr;
};

// What DrawingsPurchaseProcessor keeps.
struct DrawingsPurchaseProcessorNeeds {
    IDrawingsAnalytics& _analytics;
    const TradeImplementation::IProductAliasController& _aliases;
    Trade::IInventory& _tradeInventory;
    TradeImplementation::IProductPurchaser& _purchaser;
    DrawingPanelPresenter& _presenter;
    IDrawingsOpenProcessor& _open;
};

class DrawingsPurchaseProcessor final : private Platform::Di::Keeps<DrawingsPurchaseProcessorNeeds> {
public:
    using Keeps::Keeps;

    RerollProducts GetRerollProducts() const;
    // Buy the first product of the alias of that price method; an alias without one logs an error
    // and buys nothing.
    void OnChangeForAds();
    void OnChangeForCoins();
    // Only a success rerolls: the roll, the count and the advert stay as they were otherwise.
    // `baseRerolls` is how many reroll items the base product's first outcome record gives.
    void OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result, Trade::EPurchaseMethod method,
                    std::int32_t baseRerolls);

private:
    void Buy(Trade::EPurchaseMethod method, std::int32_t count);
};

// What DrawingPanelModel keeps.
struct DrawingPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DrawingPanelPresenter& _presenter;
    IDrawingsOpenProcessor& _open;
    ::Blueprints::IDrawingsLearnProcessor& _learn;
    DrawingItemParameterDrawerProvider& _parameters;
    DrawingsPurchaseProcessor& _purchase;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    ::Saves::ISaveFacade& _save;
};

class DrawingPanelModel final : private Platform::Di::Keeps<DrawingPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // Uses the tube up and gives its roll; a tube no cell holds any more rolls nothing.
    void Open(ItemsEntity& tube);
    void Reset();
    // Draws what the roll's drawing opens and saves; no roll draws nothing.
    void OnItemChanged(const DrawingRollResult& roll);
    void RefreshButtons();
    void OnOk();
    void OnChangeForAds();
    void OnChangeForCoins();
    // Points the parameter rows at the panel.
    void Initialize(const std::string& panelName);
};

} // namespace Ui::Drawings
