/*
 * Takes a tap in the shop through to its popup or notice. OnOfferPressed starts the purchase and
 * then a pause during which further taps are dropped; the result comes to OnBuy, either before the
 * tap's call has returned or much later, as after an advert. A shortfall opens a popup that leads
 * to the coins tab, and a success sets or clears the notice and marks a matching offer as bought.
 * Callbacks that may outlive this object carry a token of _lifetime and check it before they touch
 * any member.
 */
#include "economy/store/shop/ShopBuyProcessor.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/store/IProduct.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

namespace Ui::Store {

namespace {

constexpr const char* Owner = "[ShopBuyProcessor]";

} // namespace

using Trade::EProductCategory;
using Trade::EPurchaseResult;

ShopBuyProcessor::ShopBuyProcessor(const ShopBuyProcessorNeeds& needs) : Keeps(needs) {}

// Callbacks still held by the store or the popup see the cancelled token and return without using
// the destroyed object.
ShopBuyProcessor::~ShopBuyProcessor() { _lifetime.Cancel(); }

void ShopBuyProcessor::OnOfferPressed(const Trade::ProductId& id) {
    // A dropped tap is not queued and gets no answer.
    if (_isPaused) return;
    _store.Buy(id, [this, alive = _lifetime.Token()](const Trade::ProductId& bought, EPurchaseResult result) {
        if (alive.IsCancelled()) return;
        OnBuy(bought, result);
    });
    // The pause runs by time, not by result: it starts once Buy has returned, even if the purchase
    // is still open. If Buy throws, no pause starts.
    StartPause();
}

void ShopBuyProcessor::OnBuy(const Trade::ProductId& id, EPurchaseResult result) {
    switch (result) {
    case EPurchaseResult::NotEnoughCurrency:
        ShowNotEnoughCurrency(id);
        return;
    case EPurchaseResult::Failure:
        // A failed purchase ends silently, with no popup and no notice.
        return;
    case EPurchaseResult::Success:
        OnSuccess(id);
        return;
    }
    // Every known result has returned above, so only a value outside them gets here.
    throw Platform::ArgumentOutOfRangeException("result", "Unknown purchase result " +
                                                              std::to_string(static_cast<std::int32_t>(result)));
}

void ShopBuyProcessor::StartPause() {
    // Set before Pause runs, since Pause clears it. The other way round, a pause that finished at
    // once would leave the shop blocked.
    _isPaused = true;
    Platform::Tasks::Task<> pause = Pause(_lifetime.Token());
    if (pause.IsDone()) return;
    pause.Own(_lifetime.Token());
    pause.OnFailed([](std::exception_ptr error) {
        D::Error(Owner, "The pause after a purchase failed: " + Platform::Tasks::DescribeException(error));
    });
}

Platform::Tasks::Task<> ShopBuyProcessor::Pause(Platform::Tasks::CancellationToken token) {
    // Real time: a paused or slowed game still lets the next tap through after two seconds.
    co_await _scheduler.WaitMilliseconds(PauseMilliseconds, Platform::Tasks::ETimeKind::Real, token);
    _isPaused = false;
}

void ShopBuyProcessor::ShowNotEnoughCurrency(const Trade::ProductId& id) {
    using namespace ::Ui::Popup;
    // An unknown product is logged by the database; a product that gives nothing has no record to
    // show, so its popup goes without the icon block.
    const TradeImplementation::ProductPtr product = _products.Get(id);
    const Trade::ItemRecord* first = nullptr;
    if (product != nullptr && !product->Outcome().List.empty()) {
        // Points into the product's own list, so the product must be held until the popup is
        // built.
        first = &product->Outcome().List.front();
    } else if (product != nullptr) {
        D::Error(Owner, "The product", id.Value(), "gives nothing: its popup shows no icon");
    }

    _popup.Create();
    if (first != nullptr) {
        // The product's own icon wins. A pack without one borrows the icon of the first item it
        // gives.
        const std::string icon = _icons.Has(id.Value()) ? id.Value() : first->Id.Value();
        IconPopupBuilder block = IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter);
        block.SetIcon(icon).SetCount(first->Quantity);
        // A single item gets no quantity label; a count of 5 does.
        if (first->Quantity > 1) block.SetLabel(QuantityLabel).SetStyle(::Ui::Styles::ETextType::Lightblue);
    }
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetLabel(DescriptionKey);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(BuyKey, false)
        .SetAction([this, alive = _lifetime.Token()] {
            // The button may be pressed long after this method returned, so the token is checked
            // first.
            if (!alive.IsCancelled()) _shopOpener.Open(nullptr, EProductCategory::Coins);
        });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    // Comes last, after every block has been added to the popup.
    _popup.Flush(true, false);
}

void ShopBuyProcessor::OnSuccess(const Trade::ProductId& id) {
    // A product off the shelves counts as Other and so gets its notice.
    EProductCategory category = EProductCategory::Other;
    const TradeImplementation::Assets::ShopShelfEntry* entry = nullptr;
    if (_shelf.TryGet(id, entry) && entry != nullptr) category = entry->Category;
    if (category == EProductCategory::Coins) {
        // A purchase from the coins category asks for no notice and drops any request still set.
        _notificator.Clear();
    } else {
        _notificator.SetRequest(id);
    }

    for (Ecs::Offers::EOfferType type : _types) {
        OffersEntity* offer = Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), type);
        // The presence of a discount product is tested before its value is read. Offers without
        // one, or for another product, are passed over.
        if (offer == nullptr || !offer->hasDiscountProductId() || offer->discountProductId().Value != id) continue;
        offer->ReplaceOfferState(Ecs::Offers::EOfferState::Bought);
        // Only the first matching offer, in the order of _types, is marked as bought.
        return;
    }
}

} // namespace Ui::Store
