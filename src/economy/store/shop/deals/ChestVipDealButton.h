/*
 * Ties the VIP chest deal to its services, its view and its pool. The button draws in Initialize
 * alone and has no Update, so its content stays fixed until it is initialized again. Its factory
 * creates buttons, and its pool keeps them for reuse.
 */
#pragma once

// The VIP chest upgrade's deal: the parameters of the chest's VIP stage, one per row.

#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "platform/di/Injection.h"

#include <string>

namespace Stations {
class IStationsDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Store {

class IShopHelper;

// These are references, so each service must outlive every button built from them.
struct ChestVipDealButtonNeeds {
    IShopHelper& _shopHelper;
    const Ui::IIconDatabase& _icons;
    const Stations::IStationsDatabase& _stations;
    const Zelk::Localization::ILocalization& _localization;
};

class ChestVipDealButton : public ADealButton, private Platform::Di::Keeps<ChestVipDealButtonNeeds> {
public:
    class ChestVipButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    // The caption is a text key, the station an id for the database lookup and the picture an icon
    // name.
    static constexpr const char* Caption = "Ui.ChestOffer.Caption";
    static constexpr const char* Station = "Station.Chest";
    static constexpr const char* Picture = "Station.Chest.Vip";

    ChestVipDealButton(const ChestVipDealButtonNeeds& needs, ChestVipDealButtonBehaviour& view,
                       Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    // Refers to the same view as the base class does, but by its own type, so the parameter rows
    // are reachable without a cast.
    Platform::Engine::Ref<ChestVipDealButtonBehaviour> _chest;
    // Scratch space for the text key of the row being filled; it holds no state between calls.
    std::string _key;
};

class ChestVipDealButton::ChestVipButtonFactory final : public DealButtonFactory<ChestVipDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class ChestVipDealButton::Pool final
    : public DealButtonPool<ChestVipDealButton, ChestVipDealButton::ChestVipButtonFactory> {
public:
    Pool(ChestVipButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
