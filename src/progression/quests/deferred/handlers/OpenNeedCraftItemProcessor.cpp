/*
 * Picks one answer to a missing item, in a fixed order: nothing when the inventory covers the
 * need, the shop on its Mail category when storage has the item, a tool offer, and last a popup
 * with craft and buy buttons. Execute makes the first two checks and asks OnShowOffer and
 * IsShowOffer about the offer; a false result leads on to CreateBuyOrCraft. The _isShowed flag
 * links separate calls, since one opened offer rules out the offer step for later calls on the
 * same object.
 */
#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"

#include "core/strings/StringExtensions.h"
#include "core/strings/Utf8Case.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "economy/store/IProduct.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Ecs::DeferredMessage {

namespace {

using namespace ::Ui::Popup;

// The price as a whole number of coins, cut towards zero and kept within 32 bits.
std::int32_t WholePrice(double amount) {
    // NaN and the infinities have no whole part to convert, so they become 0 before any
    // comparison.
    if (!std::isfinite(amount)) return 0;
    const double whole = std::trunc(amount);
    // Both limits are tested on the double, because casting a value outside the 32-bit range is
    // undefined. So 12.9 gives 12, -12.9 gives -12 and 3e9 gives 2147483647.
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

} // namespace

void OpenNeedCraftItemProcessor::Execute(const OpenNeedCraftItemData& data) {
    if (data.ItemId.HasValue()) {
        // An exact match is enough: with a Count of 3, holding 3 ends here and holding 2 goes on.
        if (_inventory.Count(data.ItemId) >= data.Count) return;
        // The needed count is not passed on, so this step does not compare the stored amount with
        // data.Count.
        if (::Ecs::Storekeeper::StorageContextExtensions::HasAny(_storage.Context(), data.ItemId)) {
            _windowOpener.OpenWindow<::Ui::Store::OnlyShopWindow, ::Trade::EProductCategory>(
                ::Trade::EProductCategory::Mail, Tarvesk::Windows::EOpenWindowType::Default);
            return;
        }
        // The flag is tested first, so after one opened offer the counters inside IsShowOffer are
        // not touched again. A refused offer leaves the flag false, and a later call may still
        // open one.
        if (!_isShowed && OnShowOffer(data)) return;
        CreateBuyOrCraft(data.ItemId, data.SuitableItemId);
        return;
    }
    // Reached only without an ItemId. A record whose trade id is empty as well passes this test
    // and does nothing.
    if (!data.TradeItemId.Value().empty()) throw Platform::Exception("No implementation for [TradeItemId]");
}

// Has comes before Get, whose result is dereferenced at once. An item that is no tool, or a record
// with IsIgnoreOffer set, gives false and so falls through to the popup.
bool OpenNeedCraftItemProcessor::OnShowOffer(const OpenNeedCraftItemData& data) {
    if (!_tools.Has(data.ItemId)) return false;
    if (data.IsIgnoreOffer) return false;
    return IsShowOffer(_tools.Get(data.ItemId)->TypeId);
}

// Finds the settings for the tool type, then the offer entity for their product, then checks its
// state; each test guards the read after it. Every refusal returns before statistics, analytics or
// _isShowed change, so true means that the offer was counted and its window requested.
bool OpenNeedCraftItemProcessor::IsShowOffer(::Storekeeper::Tools::EToolType type) {
    const ::Ui::Offers::Database::ToolProductSettingsEntry* settings = _offerSettings.FindOfferByTool(type);
    if (settings == nullptr) return false;
    OffersEntity* offer = ::Ecs::Offers::OffersContextExtensions::FindOfferByProduct(_offers.Context(), settings->Id);
    if (offer == nullptr) return false;
    if (!offer->hasOfferState() || offer->offerState().State != ::Ecs::Offers::EOfferState::Available) return false;
    // Each offer has its own counter: a settings id of "Axe" gives "Offer.Tools.ShowCount.Axe".
    const std::string counter = Zelk::Extensions::StringExtensions::FormatFrom(ShowCountKey, settings->Id.Value());
    _statistics.IncrementValue(counter, 1);
    _analytics.StoreValue("Offer.Tools", std::string("AutoOpen"));
    // Read after the increment, so the stored number includes this opening.
    _analytics.StoreValue("Offer.Tools.Value", _statistics.GetEntry(counter).Count);
    _windowOpener.OpenWindow<::Ui::Offers::ToolOfferWindow, OffersEntity*>(offer,
                                                                           Tarvesk::Windows::EOpenWindowType::Default);
    _isShowed = true;
    return true;
}

void OpenNeedCraftItemProcessor::CreateBuyOrCraft(const Zelk::Storekeeper::ItemId& item,
                                                  const Zelk::Storekeeper::ItemId& suitableItem) {
    // The product is found by a naming rule: item "Axe" is sold as "Product.Axe".
    const ::Trade::ProductId productId("Product." + item.Value());
    const TradeImplementation::ProductPtr product = _products.Get(productId);
    // The product table has logged the missing row; there is nothing to buy.
    if (product == nullptr) return;
    const std::int32_t price = WholePrice(product->Price().Amount());
    const std::vector<::Trade::ItemRecord>& outcome = product->Outcome().List;
    const Zelk::Storekeeper::Item* given = nullptr;
    if (outcome.empty()) {
        D::Error("[OpenNeedCraftItemProcessor] The product \"" + productId.Value() +
                 "\" gives nothing; its popup shows no icon and no stars");
    } else {
        // Only the first outcome record supplies the icon, the stars and the name, even when the
        // product gives several items.
        given = &_items.Get(Zelk::Storekeeper::ItemId(outcome.front().Id.Value()));
    }
    // The heading names what the product gives and falls back to the requested item when the
    // outcome is empty. The buttons below keep working with the requested item's id in both cases.
    const std::string named = given != nullptr ? given->Id.Value() : item.Value();
    const std::string heading =
        Zelk::Extensions::StringExtensions::ToUpperInvariant(Zelk::Extensions::StringExtensions::FormatFrom(
            _localization.Find(NeedItemFormatKey).View(), _localization.Find(named, "Name").Str()));

    _popup.Create();
    if (given != nullptr) {
        IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter).SetIcon(given->TypeId.Value());
        StarsBlockBuilderExtension::AddStars(_popup, EStarsBlockPosition::BehindIcon).SetCount(given->Level);
    }
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetString(heading);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel("Ui.Blueprint.NeedTool.BuyOrCraft");
    ::Ui::Windows::PopupFillerProcessor* filler = &_filler;
    // The button actions run after this method has returned, so they capture their own copies of
    // the ids and a plain pointer to the filler, not the reference parameters or this processor.
    const std::string itemId = item.Value();
    const std::string suitableId = suitableItem.Value();
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.ToCraft", false)
        .SetStyle(::Ui::Styles::EUiButtonType::BlackOrange)
        .SetAction([filler, itemId, suitableId] { filler->ReturnableCraft(itemId, suitableId); });
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Buy", false)
        .SetStyle(::Ui::Styles::EUiButtonType::Orange)
        .SetIcon("Pack.Currency.Coin")
        .SetCount(price)
        .SetSoundId(Audio::SoundId("Coins"))
        .SetAction([filler, itemId] { filler->ReturnableBuy(itemId); });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight)
        .SetAction([&statistics = _statistics] { OnCloseNeedCraft(statistics); });
    // The blocks are collected between Create and Flush, so every one has to be added before this
    // call.
    _popup.Flush(true, false);
}

void OpenNeedCraftItemProcessor::OnCloseNeedCraft(Zelk::Statistics::IStatistics& statistics) {
    statistics.IncrementValue(ClosedKey, 1);
}

} // namespace Ecs::DeferredMessage
