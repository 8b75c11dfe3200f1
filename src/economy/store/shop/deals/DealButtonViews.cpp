/*
 * Writes the price texts of a priced button and switches it between its coin and paid faces,
 * passing over a part whose reference gives null.
 */
#include "economy/store/shop/deals/DealButtonViews.h"

namespace Ui::Store {

namespace {

void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown) {
    if (Platform::Engine::SceneObject* live = part.Get()) live->SetActive(shown);
}

} // namespace

void APricedDealButtonBehaviour::SetPrices(std::string_view price, std::string_view fakePrice) {
    SetPrice(price);
    if (Platform::Ui::Label* coins = _coinsPrice.Get()) coins->SetCharArray(price);
    if (Platform::Ui::Label* fake = _fakePrice.Get()) {
        fake->SetCharArray(fakePrice);
        // Compared as text: "0" hides the label, "0.00" would leave it shown.
        fake->Owner().SetActive(fakePrice != "0");
    }
}

void APricedDealButtonBehaviour::SetPaid(bool paid) {
    Show(PaidButton, paid);
    Show(CoinButton, !paid);
}

} // namespace Ui::Store
