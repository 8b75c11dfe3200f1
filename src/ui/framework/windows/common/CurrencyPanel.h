#pragma once

#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Engine {
class ITime;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductAliasController;
}
namespace RefillingItems {
class RefillingItemDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Ui {
class IShopOpener;
}
namespace Ui::Store {
class ShopPanelPresenter;
}

namespace Ui::Hud {

// Whether the currency panel shows, and whether its add-coins button is blocked; both start false.
class CurrencyPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<bool> CurrencyButtonBlocked{false};

    void Dispose() override {
        IsActive.Dispose();
        CurrencyButtonBlocked.Dispose();
    }
};

class CurrencyPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Label> Coins;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EnergyContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EnergyFreeContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Energy;
    Platform::Engine::Ref<Platform::Ui::Label> EnergyRemain;
    Platform::Engine::Ref<Platform::Ui::Button> AddCoinsButton;
};

// What CurrencyPanel keeps.
struct CurrencyPanelNeeds {
    const Trade::IInventory& _inventory;
    const Zelk::Localization::ILocalization& _localization;
    IShopOpener& _shop;
    const TradeImplementation::IProductAliasController& _aliasController;
    const RefillingItems::RefillingItemDatabase& _refillingItems;
    CurrencyPanelPresenter& _presenter;
    Store::ShopPanelPresenter& _shopPanelPresenter;
    const Platform::Engine::ITime& _time;
};

// Coins and energy with the refill countdown, and the add-coins button. While shown it refreshes
// every frame; the countdown is a display approximation from the full refill period at each change
// of the energy count, on game time, so it stands still while the game is paused. A frame
// allocates nothing once the texts' buffers have grown.
class CurrencyPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::ITickable,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<CurrencyPanelNeeds> {
public:
    static constexpr std::string_view FullKey = "Ui.Energy.Full";

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    explicit CurrencyPanel(const CurrencyPanelNeeds& needs);

    // The short hierarchy: the panel's initialization (with one tick), then its element alone. A
    // later window takes the element: renamed and moved under it.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Tick() override;
    void Dispose() override { _disposable.Dispose(); }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void Initialize();
    void RefreshCoins(CurrencyPanelView& view);
    void RefreshEnergy(CurrencyPanelView& view);
    void ShowRemaining(CurrencyPanelView& view, float remaining);
    void AddCoins();

    float _lastTimeEnergyRemain = 0.0f;
    // None until the first refresh, so the first one always computes the remaining time.
    std::optional<std::int32_t> _lastEnergy;
    std::int32_t _lastCoins = 0;
    Platform::CompositeDisposable _disposable;

    const Trade::TradeItemId _coins;
    const Trade::TradeItemId _energy;
    const Trade::ProductAliasId _movement;
    // The full text as last found and its upper case, made again only when the text changes.
    std::string _fullText;
    std::string _fullUpper;
};

} // namespace Ui::Hud
