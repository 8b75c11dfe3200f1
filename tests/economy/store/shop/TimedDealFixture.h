/*
 * Builds what a test of a timed deal view needs and lets the test change any of it by hand. The
 * constructor fills the style and text tables, MakeTimedView wires a new view's parts to new scene
 * objects, and Offer puts an offer entity in the context together with the products its ids name.
 * Views, tweens and offers share one engine and one clock, so an end time counts from the clock's
 * value when Offer is called.
 */
#pragma once

// The timed deal buttons over hand-made views: a headless frame loop and tweens for their timers,
// the project's offers, the products they sell and a clock that stands still until moved.

#include "DealFixture.h"
#include "economy/offers/keys/EDiscount.h"
#include "economy/offers/keys/EOfferRefuseCondition.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/tween/TweenManager.h"
#include "support/core/StillClock.h"
#include "support/engine/HeadlessEngine.h"

#include <optional>
#include <string>
#include <utility>

namespace DealTests {

class TimedDealFixture : public DealFixture {
protected:
    TimedDealFixture() {
        // The members are already constructed when this body runs, so the loop can be handed the
        // manager declared further down.
        engine.loop.Tweens(&tweens);
        offersContext.InitializeEntityIndices();
        style.OfferStyles.push_back({Trade::EShopOfferType::Pet, Platform::Color{1, 1, 0, 1}, {}, "PET"});
        style.OfferStyles.push_back({Trade::EShopOfferType::Daily, Platform::Color{0, 1, 1, 1}, {}, "DAILY"});
        style.OfferStyles.push_back({Trade::EShopOfferType::Free, Platform::Color{1, 0, 1, 1}, {}, "FREE"});
        style.ButtonStyles.push_back({Ui::Styles::EUiButtonType::Orange, Orange, {}, {}});
        style.ButtonStyles.push_back({Ui::Styles::EUiButtonType::SolidGray, Gray, {}, {}});
        texts.texts["Ui.Money.LabelSinglePlus"] = "+{0}";
    }
    // The views go before the frame loop their timers step on.
    ~TimedDealFixture() override { host.DestroyAll(); }

    // A view of kind T made with the arguments, with the base parts and cells as DealFixture lays them.
    template <typename T, typename... TArgs>
    T& MakeTimedView(std::size_t cellCount, TArgs&&... args) {
        SceneObject& object = host.CreateObject("Deal");
        T& view = object.AddBehaviour<T>(std::forward<TArgs>(args)...);
        view._button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        view._offerImage = RefTo(object.CreateChild("Image").AddBehaviour<Platform::Ui::Image>());
        view._offerNameText = RefTo(object.CreateChild("NameText").AddBehaviour<Platform::Ui::Label>());
        view._offerName = RefTo(LocalizedLabel(object, "Name"));
        view._offerLineImage = RefTo(object.CreateChild("Line").AddBehaviour<Platform::Ui::Image>());
        // The text hangs under the line's object but has an object of its own, so Shown on the
        // text's label reads the text's flag and not the line's.
        SceneObject& line = view._offerLineImage.Get()->Owner();
        view._offerLineText = RefTo(line.CreateChild("Text").AddBehaviour<Platform::Ui::Label>());
        view._price = RefTo(object.CreateChild("Price").AddBehaviour<Platform::Ui::Label>());
        // The view keeps a pointer to the fixture's style, so the style has to outlive the view.
        view._style = &style;
        for (std::size_t i = 0; i < cellCount; ++i) view._items.push_back(RefTo(*AddCell(object, i).icon));
        return view;
    }

    Platform::Ui::Label& Text(SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddBehaviour<Platform::Ui::Label>();
    }

    // A running offer of the type that sells the ordinary product and its two paid forms, the
    // discounted one giving the records. It ends `endsIn` seconds from now, when given.
    OffersEntity* Offer(Ecs::Offers::EOfferType type, const std::string& product,
                        std::vector<Trade::ItemRecord> records, std::optional<std::int64_t> endsIn = 3600,
                        Ecs::Offers::EOfferRefuseCondition refuse = Ecs::Offers::EOfferRefuseCondition::Time,
                        Ecs::Offers::EDiscount discount = Ecs::Offers::EDiscount::P50) {
        // Must stay ahead of the move in the next statement, which leaves the records unspecified.
        // A product "Pack" also gets the paid forms "Pack.Discount", with the records, and
        // "Pack.Full", with none.
        products.Add(Trade::ProductId(product), Coins(product, records));
        const auto discounted = Paid(product + ".Discount", std::move(records));
        const auto full = Paid(product + ".Full", {});
        paid.Add(discounted->Id(), discounted);
        paid.Add(full->Id(), full);
        OffersEntity* offer = offersContext.CreateEntity();
        offer->AddOfferId(TradeImplementation::Assets::OfferId("Offer." + product));
        offer->AddOfferType(type);
        offer->AddProductId(Trade::ProductId(product));
        offer->AddDiscountSku(Trade::SkuId("Sku." + product + ".Discount"));
        offer->AddSku(Trade::SkuId("Sku." + product + ".Full"));
        offer->AddDiscount(discount);
        offer->AddRefuseCondition(refuse);
        // With the clock at 1000 and the default 3600 the offer ends at 4600; given nullopt it has
        // no end time component.
        if (endsIn) offer->AddOfferEndTime(clock.now + *endsIn);
        // Set last, so whatever selects offers by this flag finds the other components in place.
        offer->isCurrentOffer(true);
        return offer;
    }

    static Trade::ItemRecord CoinRecord(std::int32_t quantity) {
        Trade::ItemRecord record;
        record.Id = Trade::TradeItemId("Currency.Coins");
        record.Type = Trade::ETradeItemType::Currency;
        record.Data = "Coins";
        record.Quantity = quantity;
        return record;
    }

    // The reference is followed unchecked here and in the two overloads below, so it must be
    // bound.
    static bool Shown(const Platform::Engine::Ref<Platform::Ui::Label>& label) {
        return label.Get()->Owner().ActiveSelf();
    }
    static bool Shown(const Platform::Engine::Ref<Platform::Ui::Image>& image) {
        return image.Get()->Owner().ActiveSelf();
    }
    static bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
        return object.Get()->ActiveSelf();
    }

    // The constructor gives these two to the Orange and SolidGray button styles, so a button's
    // colour tells which style it got.
    static constexpr Platform::Color Orange{1.0f, 0.5f, 0.0f, 1.0f};
    static constexpr Platform::Color Gray{0.5f, 0.5f, 0.5f, 1.0f};

    // Members are destroyed in reverse order after the destructor's body has run, and the host
    // belongs to the base class, which goes later still. Without DestroyAll in that body the views
    // would outlive this engine.
    Support::Engine::HeadlessEngine engine;
    // Built from the engine's time, so it has to be declared below the engine.
    Platform::Tween::TweenManager tweens{engine.time};
    OffersContext offersContext;
    Shared::OffersContextProvider offers{Platform::Di::ByHand{}, offersContext};
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    CoreTests::StillClock clock;
    SceneObject& grid = host.CreateObject("Grid");
};

} // namespace DealTests
