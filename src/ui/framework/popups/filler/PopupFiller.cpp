/*
 * Assembles popup records from game data and queues them as deferred messages. A preset starts a
 * new record, adds its parts through the Fill helpers and returns it unsent; the caller then
 * passes it to Send or Open. Presets that localize or format their texts themselves pass true as
 * the last argument of AddText, and those that hand over keys pass false. Actions run long after
 * the preset has returned, so they capture copies of ids, references to long-lived services or a
 * held entity, and those services must outlive the records.
 */
#include "ui/framework/popups/filler/PopupFiller.h"

#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityRef.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/PopupFillDataExtensions.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

namespace Ui::Windows {

using Ecs::DeferredMessage::EDeferredMessageType;
using PopupDrawers::EPopupCountType;
using PopupDrawers::EPopupFillButtonType;
using Ui::Organizers::ECloseType;
using Ui::Styles::EUiButtonType;
namespace Fill = PopupFillDataExtension;

namespace {

// The close action of the presets: the popup can be closed, and closing it does nothing more.
const PopupAction& EmptyClose() {
    // Built on first use and shared by the presets, so the returned reference stays valid after
    // the call. It also serves as the press action of the "Ui.Buttons.Ok" buttons.
    static const PopupAction nothing = [] {};
    return nothing;
}

std::shared_ptr<PopupFillData> NewRecord() { return std::make_shared<PopupFillData>(); }

// The location presets derive their keys from this name: "Harbor" gives "Map.Harbor" for the title
// and, where there is a photo, "Harbor.Preview". They call it before building anything, so a map
// entity without a location yields no record.
std::string LocationName(const MapEntity& map) {
    if (!map.hasLocation()) throw Platform::Exception("[PopupFiller] The map entity has no location");
    return map.location().Name.Value();
}

// The paid product of an offer's SKU, or a clear error naming the SKU.
TradeImplementation::ProductPtr PaidProductOf(const TradeImplementation::IPaidProducts& paid, const Trade::SkuId& sku) {
    TradeImplementation::ProductPtr product = paid.Get(sku);
    if (product == nullptr)
        throw Platform::Exception("[PopupFiller] No paid product of the offer's SKU '" + sku.Value() + "'");
    return product;
}

std::string Upper(std::string text) {
    // The cast matters: where char is signed, a byte above 127 is negative, and toupper is
    // undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Works in one pass and does not scan inserted arguments again, so a "{0}" inside an argument is
// kept as text. With the arguments "a" and "b", "{1}-{0}-{2}" becomes "b-a-{2}".
std::string FormatIndexed(std::string_view format, std::initializer_list<std::string_view> arguments) {
    // An initializer_list has no indexing, hence the vector. It holds views only; callers may pass
    // temporary strings, because those live until the whole call expression ends.
    const std::vector<std::string_view> args(arguments);
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            // Accepts one to three characters between the braces: "{}" has close == i + 1 and
            // fails, "{123}" has close - i == 4 and passes. The limit also keeps the index at 999
            // or less, so it cannot overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t j = i + 1; j < close; ++j) {
                    if (!std::isdigit(static_cast<unsigned char>(format[j])))
                        digits = false;
                    else
                        index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                }
                if (digits && index < args.size()) {
                    text += args[index];
                    // The loop's own increment then steps past the closing brace. When the
                    // placeholder is not replaced, only the "{" is copied below and the scan goes
                    // on with the character after it.
                    i = close;
                    continue;
                }
            }
        }
        text += format[i];
    }
    return text;
}

std::string PopupFiller::Find(std::string_view domainKey) const { return _localization.Find(domainKey).Str(); }

std::string PopupFiller::Find(std::string_view domain, std::string_view key) const {
    return _localization.Find(domain, key).Str();
}

bool PopupFiller::Send(const std::shared_ptr<PopupFillData>& data) {
    if (data == nullptr) throw Platform::Exception("[PopupFiller] Send without a record");
    // The test is for Popup alone, so a record of any other window type is queued as fullscreen.
    const EDeferredMessageType type = data->Type != PopupDrawers::EPopupWindowType::Popup
                                          ? EDeferredMessageType::PopupGenericFullscreen
                                          : EDeferredMessageType::PopupGeneric;
    return PopupFillDataExtensions::Send(data, _deferredMessage, type);
}

void PopupFiller::AddProductButtons(PopupFillData& data, const Trade::ProductAliasId& alias,
                                    Trade::PurchaseCallback callback) {
    _popupFillerProcessor.AddButtons(data, alias, std::move(callback));
}

std::shared_ptr<PopupFillData> PopupFiller::CreateBoostPanel(const std::string& item, std::int32_t timeRemain,
                                                             std::int32_t count) const {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCohort())
        throw Platform::Exception("[PopupFiller] No player cohort to describe the boost with");
    const TradeImplementation::ECohortType type = Ecs::Shared::ValueOf(player->cohort());
    // The number stands in for a cohort type the switch does not name, so the key still gets a
    // suffix: Vip ends it with "Vip", and an unnamed type of value 7 would end it with "7".
    std::string cohort = std::to_string(static_cast<std::int32_t>(type));
    switch (type) {
    case TradeImplementation::ECohortType::Default:
        cohort = "Default";
        break;
    case TradeImplementation::ECohortType::Payer:
        cohort = "Payer";
        break;
    case TradeImplementation::ECohortType::Vip:
        cohort = "Vip";
        break;
    }
    auto data = NewRecord();
    Fill::AddIcon(*data, item, count, EPopupCountType::Items);
    Fill::AddText(*data, "", FormatIndexed("Ui.Station.Boost.Description.{0}", {cohort}), false);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    Fill::AddTimer(*data, "Ui.Station.CraftTime", timeRemain, true, PopupDrawers::ETimeRemainType::Top);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreatePanelAndIcon(const std::string& item, std::int32_t count) const {
    auto data = NewRecord();
    Fill::AddIcon(*data, item, count, EPopupCountType::Items);
    // The item id is the root of both keys: "Wood" gives "Wood.Name" and "Wood.Description".
    Fill::AddText(*data, item + ".Name", item + ".Description", false);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateAuraPanel(const std::string& auraId, const std::string& itemId,
                                                            std::int32_t quantity) const {
    auto data = NewRecord();
    const std::string header = Find(auraId, "Header");
    const std::string top = _bbCode.Localize(auraId, "Description");
    // The inner call forms the item's name key, for example "Wood.Name". Its localized text then
    // fills {1} of the penalty sentence, and the aura's localized header fills {0}.
    const std::string bottom =
        FormatIndexed(_bbCode.Localize("Penalty.Consumable.Description"),
                      {_bbCode.Localize(auraId, "Header"), _bbCode.Localize(FormatIndexed("{0}.Name", {itemId}))});
    Fill::AddIcon(*data, itemId, quantity, EPopupCountType::Items);
    Fill::AddText(*data, top, bottom, true);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Root);
    Fill::AddHeader(*data, auraId, header);
    // Send chooses the message type from this value, so the aura record is queued as
    // PopupGenericFullscreen. No other preset here sets the window type.
    Fill::SetType(*data, PopupDrawers::EPopupWindowType::Fullscreen);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateBuyOrCraft(const std::string& itemId,
                                                             const std::string& suitable) const {
    // PopupFillerProcessor::ReturnableBuy builds the product id with the same prefix. The two must
    // stay alike, or the button would show the price of one product and buy another.
    const Trade::ProductId productId("Product." + itemId);
    const TradeImplementation::ProductPtr product = _productDatabase.Get(productId);
    if (product == nullptr) throw Platform::Exception("[PopupFiller] No product " + productId.Value() + " to buy");
    // The fraction is dropped, not rounded, so 99.9 is shown as 99. Doing this before the range
    // check lets 2147483647.5 pass as 2147483647.
    const double amount = std::trunc(product->Price().Amount());
    // The condition is written as a negated "in range" so that NaN, which fails both comparisons,
    // is refused too. Both limits are exact as doubles, and converting a value outside them to an
    // integer would be undefined.
    if (!(amount >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          amount <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        throw Platform::Exception("[PopupFiller] The price of " + productId.Value() + " does not fit 32 bits");
    }
    const auto price = static_cast<std::int32_t>(amount);
    auto data = NewRecord();
    // Upper-casing comes after the name is put in, so the item's name is upper-cased along with
    // the sentence.
    const std::string top = Upper(FormatIndexed(Find("Ui.Blueprints.NeedItemFormat"), {Find(itemId, "Name")}));
    Fill::AddText(*data, top, Find("Ui.Blueprint.NeedTool.BuyOrCraft"), true);
    Fill::AddIcon(*data, itemId, -1, EPopupCountType::Items);
    // The local reference lets the actions capture the processor itself; naming the member inside
    // a lambda would capture this filler instead. The item ids are captured by copy, since the
    // arguments are only borrowed for the call.
    PopupFillerProcessor& processor = _popupFillerProcessor;
    Fill::AddButton(
        *data, EPopupFillButtonType::Regular, "Ui.Buttons.ToCraft",
        [&processor, itemId, suitable] { processor.ReturnableCraft(itemId, suitable); }, "", "", false,
        EUiButtonType::BlackOrange);
    Fill::AddButton(
        *data, EPopupFillButtonType::Price, std::string(BuyKey),
        [&processor, itemId] { processor.ReturnableBuy(itemId); }, std::string(CoinIcon), std::to_string(price), false,
        EUiButtonType::Orange);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateOffer(OffersEntity& offer) const {
    if (!offer.hasProductId() || !offer.hasDiscountProductId() || !offer.hasSku() || !offer.hasDiscountSku() ||
        !offer.hasDiscount() || !offer.hasOfferDuration()) {
        throw Platform::Exception("[PopupFiller] The offer lacks its products, SKUs, discount or duration");
    }
    // Both SKUs and the granted amount are checked before the record is built.
    const Trade::SkuId& discountSku = offer.discountSku().Value;
    const TradeImplementation::ProductPtr discounted = PaidProductOf(_paid, discountSku);
    const TradeImplementation::ProductPtr regular = PaidProductOf(_paid, offer.sku().Value);
    if (discounted->Outcome().List.empty())
        throw Platform::Exception("[PopupFiller] The paid product of the offer's SKU '" + discountSku.Value() +
                                  "' grants nothing");

    auto data = NewRecord();
    const std::string& product = offer.productId().Value.Value();
    // Shows the amount granted by the first entry of the discounted product's outcome. The check
    // for an empty list above is what makes front() valid here.
    Fill::AddIcon(*data, product, discounted->Outcome().List.front().Quantity, EPopupCountType::CoinsSmall);
    Fill::AddText(*data, product, "", false);
    PopupFillerProcessor& processor = _popupFillerProcessor;
    // The button carries the discounted price as its label and the regular price beside it. The
    // product id is copied into the action, so a press does not touch the offer entity; once the
    // purchase ends, the processor finds the offer again by that same id.
    Fill::AddButton(
        *data, EPopupFillButtonType::Offer, discounted->Price().Text(),
        [&processor, id = offer.discountProductId().Value] { processor.BuyCoins(id); },
        "Discount." + Ecs::Offers::ToName(offer.discount().Value), regular->Price().Text(), false,
        EUiButtonType::Orange);
    // A duration beyond 32 bits is cut to its low 32 bits, as the timer's field holds.
    const auto duration = static_cast<std::int32_t>(static_cast<std::uint32_t>(offer.offerDuration().Value));
    Fill::AddTimer(*data, "Ui.OfferWindow.TimeRemain.Label", duration, false, PopupDrawers::ETimeRemainType::Bottom);
    // The popup may close after the offer is gone; it is held, and refused only while it lives.
    auto held = std::make_shared<Platform::Ecs::EntityRef<OffersEntity>>("Offer popup", &offer);
    // The shared pointer lets the action be copied while its copies go on using one EntityRef. The
    // enabled check has to come first, because the state may be written only on a living offer.
    Fill::AddCloseAction(
        *data,
        [held] {
            if ((*held)->isEnabled()) (*held)->ReplaceOfferState(Ecs::Offers::EOfferState::Refused);
        },
        true, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateLocationBase(const MapEntity& map, PopupAction goToLocation) const {
    const std::string name = LocationName(map);
    auto data = NewRecord();
    Fill::AddPhoto(*data, name + ".Preview");
    Fill::AddText(*data, "Map." + name, "Map." + name + ".Description", false);
    // The caller's action is moved into the button and runs on a later press, so whatever it
    // captures must still be valid then.
    Fill::AddButton(*data, EPopupFillButtonType::Regular, "Ui.Share.GoTo", std::move(goToLocation), "UiIcons.Home", "",
                    true, EUiButtonType::Orange);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    Fill::SetBackgroundCantCloseWindow(*data, false);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateLocationUpdated(MapEntity& map) const {
    const std::string name = LocationName(map);
    auto data = NewRecord();
    // The localized name is put in before Parse runs, so markup that the sentence places round {0}
    // covers the name as well.
    const std::string bottom = _bbCode.Parse(FormatIndexed(Find("Map.Ui.LocationUnblockedBB"), {Find("Map." + name)}));
    Fill::AddPhoto(*data, name + ".Preview");
    Fill::AddText(*data, Find("Map.LocationWindow.UpdateComplete"), bottom, true);
    // The popup may wait in the queue past the location; the entity is held and opened only while
    // it lives.
    auto held = std::make_shared<Platform::Ecs::EntityRef<MapEntity>>("Location updated popup", &map);
    // As with the processor in CreateBuyOrCraft, the action captures the opener and not this
    // filler.
    Tarvesk::Windows::IWindowOpener& opener = _windowOpener;
    Fill::AddButton(
        *data, EPopupFillButtonType::Regular, "Ui.Share.Show",
        [&opener, held] {
            if ((*held)->isEnabled())
                opener.OpenWindow<Map::Ui::MapLocationWindow>(held->Get(), Tarvesk::Windows::EOpenWindowType::Default);
        },
        "", "", false, EUiButtonType::Orange);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateNeedVehicle(const MapEntity& map, const std::string& vehicle) const {
    const std::string name = LocationName(map);
    auto data = NewRecord();
    const std::string top = _bbCode.Parse(FormatIndexed(Find("Map.Messages.BlockedLocations.Title"), {vehicle}));
    // {0} takes the location's "Map." key and {1} the vehicle id. Both are in place before the
    // markup is parsed.
    const std::string bottom =
        _bbCode.Parse(FormatIndexed(Find("Map.Messages.BlockedLocations.Description"), {"Map." + name, vehicle}));
    Fill::AddText(*data, top, bottom, true);
    Fill::AddIcon(*data, vehicle, -1, EPopupCountType::Items);
    // Pressing the button runs the empty action. This preset and CreateBlocked pass false to
    // AddCloseAction where the others pass true.
    Fill::AddButton(*data, EPopupFillButtonType::Regular, "Ui.Buttons.Ok", EmptyClose(), "", "", false,
                    EUiButtonType::Orange);
    Fill::AddCloseAction(*data, EmptyClose(), false, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateBlocked(const MapEntity& map) const {
    const std::string name = LocationName(map);
    auto data = NewRecord();
    const std::string top = Find("Map.Messages.Blocked.Caption");
    // Only the description has a placeholder to fill and goes through the markup parser; the
    // caption is used as localized.
    const std::string bottom = _bbCode.Parse(FormatIndexed(Find("Map.Messages.Blocked.Description"), {"Map." + name}));
    Fill::AddText(*data, top, bottom, true);
    Fill::AddIcon(*data, "Ui.Empty", -1, EPopupCountType::Items);
    Fill::AddBackground(*data, "Map.Asset.Blocked");
    Fill::AddButton(*data, EPopupFillButtonType::Regular, "Ui.Buttons.Ok", EmptyClose(), "", "", false,
                    EUiButtonType::Orange);
    Fill::AddCloseAction(*data, EmptyClose(), false, ECloseType::Back);
    return data;
}

std::shared_ptr<PopupFillData> PopupFiller::CreateTimer(const std::string& icon, const std::string& timerKey,
                                                        std::int64_t timestamp, bool autoClose) const {
    auto data = NewRecord();
    Fill::AddIcon(*data, icon, -1, EPopupCountType::Items);
    Fill::AddCloseAction(*data, EmptyClose(), true, ECloseType::Back);
    // A span beyond 32 bits is cut to its low 32 bits, as the timer's field holds.
    const auto remain = static_cast<std::int32_t>(static_cast<std::uint32_t>(timestamp - _clock.Timestamp()));
    // With the clock at 940, a timestamp of 1000 gives 60 seconds. A timestamp already past gives
    // a negative span, which is handed on as it is.
    Fill::AddTimer(*data, timerKey, remain, autoClose, PopupDrawers::ETimeRemainType::Top);
    return data;
}

} // namespace Ui::Windows
