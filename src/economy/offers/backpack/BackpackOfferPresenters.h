#pragma once

// The two backpack offer windows' presenters, one of each per scene container: the one-backpack
// window's (BackpackOfferPanel) and the two-backpacks window's (TwoBackpacksOfferPanel).

#include "economy/offers/backpack/BackpackOfferWindowArguments.h"
#include "economy/offers/backpack/BackpackOfferInfo.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Offers {

// The ids the two-backpacks window shows. The window's Open refills the one list in place, so the
// listeners hear of it only when the panel activates.
using OfferIdList = std::shared_ptr<std::vector<OfferId>>;

class BackpackOfferPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~BackpackOfferPanelPresenter() override;

    Dudero::MutableProperty<HeldBackpackOfferMessage> Message;
    Dudero::EventProperty<void> OnBuy;
    Dudero::EventProperty<void> OnClose;
    Dudero::EventProperty<void> OnOpen;
    Dudero::MutableProperty<TradeImplementation::Assets::OfferId> OfferId;
    Dudero::MutableProperty<bool> IsDiscount;
    // The panel element's dotted name.
    Dudero::MutableProperty<std::string> Name;
    // Seconds left of the offer.
    Dudero::MutableProperty<float> DiscountTimer;
    // Where the bonus cells go: the ".BonusContainer" element's rectangle.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Ui::RectTransform>> CellsContainer;
    Dudero::MutableProperty<BackpackOfferInfo> Offer;
    // The bonus cells in use, each held until it goes back to the pool.
    std::vector<std::unique_ptr<Platform::Ecs::EntityRef<DuderoEntity>>> Cells;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class TwoBackpacksOfferPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The countdown before an offer gave its own.
    static constexpr float InitialDiscountTimer = 8000.0f;

    TwoBackpacksOfferPanelPresenter();
    ~TwoBackpacksOfferPanelPresenter() override;

    Dudero::MutableProperty<HeldBackpackOfferMessage> Message;
    Dudero::EventProperty<void> OnOpen;
    Dudero::EventProperty<void> OnClose;
    // The buy button of offer 0 or 1.
    Dudero::EventProperty<std::int32_t> OnButton;
    Dudero::MutableProperty<OfferIdList> OfferIds;
    // Seconds left of offer 1.
    Dudero::MutableProperty<float> DiscountTimer{InitialDiscountTimer};
    // Offer 1 has a discount.
    Dudero::MutableProperty<bool> IsDiscount;
    Dudero::MutableProperty<BackpackOfferInfo> Offer0;
    Dudero::MutableProperty<BackpackOfferInfo> Offer1;

    // Clears the list and puts the two ids in, telling no listener.
    void SetOfferIds(const OfferId& first, const OfferId& second);

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace Ui::Offers
