#pragma once

// The views of the deal button kinds whose content stays while they show.

#include "economy/store/shop/deals/ADealButtonBehaviour.h"

#include <string_view>
#include <vector>

namespace Ui::Store {

class EmptyDealButtonBehaviour final : public ADealButtonBehaviour {};
class MotorcycleDealButtonBehaviour final : public ADealButtonBehaviour {};
class PurchaseGiftButtonBehaviour final : public ADealButtonBehaviour {};

class CoinsDealButtonBehaviour final : public ADealButtonBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> CoinsText;
    Platform::Engine::Ref<Platform::Ui::Label> FreeCoinsText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> FreeCoinsContainer;
};

// The views with a price button of two faces (coins or paid) and a crossed-out price.
class APricedDealButtonBehaviour : public ADealButtonBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> _fakePrice;
    Platform::Engine::Ref<Platform::Ui::Label> _timer;
    Platform::Engine::Ref<Platform::Ui::Label> _coinsPrice;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CoinButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> PaidButton;

    // The price on both price texts; the crossed-out price hides for "0".
    void SetPrices(std::string_view price, std::string_view fakePrice);
    // The paid face for a paid price, the coin face otherwise.
    void SetPaid(bool paid);
};

class ItemDealButtonBehaviour final : public APricedDealButtonBehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> OfferDescription;
};

class Pack3DealButtonBehaviour final : public APricedDealButtonBehaviour {};
class Pack6DealButtonBehaviour final : public APricedDealButtonBehaviour {};
class DropboxDealButtonBehaviour final : public APricedDealButtonBehaviour {};

class ChestVipDealButtonBehaviour final : public ADealButtonBehaviour {
public:
    std::vector<Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>> Parameters;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> Values;
};

// One row of a subscription's benefits.
struct SubscriptionDescriptionRow {
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Text;
};

class SubscriptionDealButtonBehaviour final : public ADealButtonBehaviour {
public:
    std::vector<SubscriptionDescriptionRow> BonusElements;
};

} // namespace Ui::Store
