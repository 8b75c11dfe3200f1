/*
 * Offers the next locked slot of a station, for coins or for a watched advert, and grants it once
 * the store reports success. The window passes the station to the panel, which keeps its id and
 * the slot on offer, shows the products tied to that slot and starts the purchase. The processor
 * buys and grants: coins raise a lasting count of unlocked slots, adverts add a slot limited by
 * time or by runs. Since the result arrives through a callback, the station is looked up again by
 * id before anything is granted. An offer may also come from a deferred message, which is
 * completed when the window hides.
 */
#include "ui/stations/StationAdditionalSlotWindow.h"

#include "core/strings/StringExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/IProduct.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Stations::Ui {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;
using ::Ecs::Duderos::EUiType;
using ::Ecs::Structures::StructureContextExtension;
using ::Trade::EPurchaseMethod;
using ::Trade::EPurchaseResult;
using ::Zelk::Extensions::StringExtensions::FormatFrom;

constexpr const char* Owner = "[StationAdditionalSlot]";

// A station without the component counts as having no slots.
std::int32_t SlotCount(const StructureEntity& station) { return station.hasSlots() ? station.slots().Value : 0; }

// The length of the station's list of lockable slots, with a missing component or a null list
// counted as 0. Unlocking does not shorten this list; it raises a separate counter, so the two
// have to be combined to tell which slot is open.
std::int32_t LockableCount(const StructureEntity& station) {
    const auto& slots = station.hasLockedSlots() ? station.lockedSlots().Slots : nullptr;
    return slots ? static_cast<std::int32_t>(slots->size()) : 0;
}

// Prefers the station's own id and falls back to the entity's instance id, so log lines and
// analytics have a name either way.
std::string StationName(const StructureEntity& station) {
    return station.hasStation() ? station.station().Id.Value() : station.id().Value.ToString();
}

} // namespace

// Only starts the purchase. Granting the slot is left to the callback, which must call UnlockSlot
// or AddTemporarySlot on success.
void StationAdditionalSlotProcessor::BuySlot(const ::Trade::ProductId& product, ::Trade::PurchaseCallback callback) {
    _store.Buy(product, std::move(callback));
}

// Looks the station up by id because the entity may have been destroyed between the start of a
// purchase and its result. Null comes back with the error already logged, so callers simply
// return.
StructureEntity* StationAdditionalSlotProcessor::Station(const InstanceId& id,
                                                         const ::Trade::ProductId& product) const {
    StructureEntity* station = GetEntityWithId(_structures, id);
    if (station == nullptr)
        D::Error(Owner,
                 "The station " + id.ToString() + " is gone; the slot \"" + product.Value() + "\" opens nothing");
    return station;
}

// Turns the bought items into lasting slots: each unit in the product's outcome is taken out of
// the inventory and raises the station's unlocked count by one.
void StationAdditionalSlotProcessor::UnlockSlot(const InstanceId& id, const ::Trade::ProductId& productId) {
    StructureEntity* station = Station(id, productId);
    if (station == nullptr) return;
    const ::TradeImplementation::ProductPtr product = _products.Get(productId);
    // The table has logged the missing row.
    if (product == nullptr) return;
    const std::string stationId = StationName(*station);
    for (const ::Trade::ItemRecord& record : product->Outcome().List) {
        // Units are handled singly so that each gets its own slot number in the analytics. With 1
        // slot unlocked and a quantity of 2, the count goes to 2 and then to 3.
        for (std::int32_t unit = 0; unit < record.Quantity; ++unit) {
            _inventory.Remove(record.Id, 1);
            const std::int32_t unlocked = station->hasUnlockedSlots() ? station->unlockedSlots().Value : 0;
            // Adding one to the largest 32-bit value would be signed overflow, so the count stays
            // where it is.
            if (unlocked == std::numeric_limits<std::int32_t>::max()) break;
            station->ReplaceUnlockedSlots(unlocked + 1);
            // The number of the slot just opened: all slots, less the lockable ones, plus those
            // unlocked so far. With 5 slots of which 3 are lockable, the first unlock gives 5 + 1
            // - 3 = 3, sent as "bench_3" for a station called bench. The sum is done in 64 bits so
            // that a large count cannot overflow it.
            const std::int64_t slot =
                static_cast<std::int64_t>(SlotCount(*station)) + (unlocked + 1) - LockableCount(*station);
            _currencyAnalytics.SendNoShop(::Zelk::Analytics::ECoinsAnalyticsKeys::StationSlotBuy, *product,
                                          FormatFrom("{0}_{1}", stationId, slot));
            _currencyAnalytics.SendPriceTotal(::Zelk::Analytics::ECoinsAnalyticsKeys::StationSlotSpent, *product);
        }
    }
    // Outside both loops, so the purchase is recorded once however many units it contained.
    _cohortAnalytics.Add(product->Id(), product->Price().PurchaseMethod(), product->Price().Amount());
}

// Grants the slots of an advert product. Unlike the lasting count, these are kept in two lists on
// the station, one entry per slot: the moment a timed slot ends, or the number of runs a counted
// slot is good for.
void StationAdditionalSlotProcessor::AddTemporarySlot(const InstanceId& id, const ::Trade::ProductId& productId) {
    StructureEntity* station = Station(id, productId);
    if (station == nullptr) return;
    const ::TradeImplementation::ProductPtr product = _products.Get(productId);
    if (product == nullptr) return;
    const std::string stationId = StationName(*station);
    for (const ::Trade::ItemRecord& record : product->Outcome().List) {
        // One item per record whatever its Quantity, which here is a length of time or a number of
        // runs and not a number of slots.
        _inventory.Remove(record.Id, 1);
        std::shared_ptr<std::vector<double>> times;
        std::shared_ptr<std::vector<std::int32_t>> runs;
        // Starts from the lists the station already has, so earlier temporary slots are kept.
        // These pointers share the component's own vectors, which means the additions below change
        // them in place.
        if (station->hasTemporaryUnlockedSlots()) {
            times = station->temporaryUnlockedSlots().TemporaryUnlockedTimeSlots;
            runs = station->temporaryUnlockedSlots().TemporaryUnlockedRunsSlots;
        }
        // Either list may be missing, even when the component is there, and both are passed on
        // below.
        if (!times) times = std::make_shared<std::vector<double>>();
        if (!runs) runs = std::make_shared<std::vector<std::int32_t>>();
        const std::string& item = record.Id.Value();
        // A timed slot stores its end, not its length: at timestamp 1000 a quantity of 3600 is
        // stored as 4600. A counted slot stores the quantity as it is. Any other item adds to
        // neither list.
        if (item == TemporaryTimeSlotItem)
            times->push_back(static_cast<double>(_clock.Timestamp()) + static_cast<double>(record.Quantity));
        else if (item == TemporaryRunsSlotItem)
            runs->push_back(record.Quantity);
        // Needed although the vectors may have been changed in place: lists created above are not
        // on the station until this call.
        station->ReplaceTemporaryUnlockedSlots(times, runs);
        // Read after the replacement, so the number comes from the station's new state.
        const std::int32_t slot = SlotCount(*station) - StructureContextExtension::LockedSlots(*station);
        // The slot number is sent twice, once under the fixed parameter name and once under the
        // station's own id as the name.
        _analytics.Create("Ads")
            .SubEvent("StationSlotUnlock")
            .SetParameter(SlotParameter, slot)
            .SetParameter(stationId, slot)
            .Flush();
    }
    _cohortAnalytics.Add(product->Id(), product->Price().PurchaseMethod(), product->Price().Amount());
}

StationAdditionalSlotPanel::StationAdditionalSlotPanel(const StationAdditionalSlotPanelNeeds& needs,
                                                       ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// Ends the click subscriptions made in BuildHierarchy, whose handlers hold a bare pointer to this
// panel.
StationAdditionalSlotPanel::~StationAdditionalSlotPanel() { _disposable.Dispose(); }

// Callers get a reference and need not test it, as a view of another type throws here. The parts
// inside the view may still be unset, so each is tested where it is used.
StationAdditionalSlotPanelView& StationAdditionalSlotPanel::View() const {
    StationAdditionalSlotPanelView* view = GetView<StationAdditionalSlotPanelView>();
    if (view == nullptr) {
        throw Platform::Exception(
            "[StationAdditionalSlotPanel] The panel's view is not a StationAdditionalSlotPanelView",
            "Load the panel first, from an asset whose view is a StationAdditionalSlotPanelView");
    }
    return *view;
}

// Prepares the offer and returns false when the station has no locked slot. The previous offer is
// dropped before that test, so after a false result the drawing and both purchase handlers find no
// slot and do nothing.
bool StationAdditionalSlotPanel::Open(StructureEntity& station) {
    _stationId = station.id().Value;
    _lockedSlotElement.reset();
    // Opened meanwhile, or a stale offer: there is no next slot to take.
    if (StructureContextExtension::LockedSlots(station) <= 0) return false;
    _lockedSlotElement = StructureContextExtension::FirstSlot(station);
    return true;
}

DuderoEntity* StationAdditionalSlotPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element already built under this parent is returned as it is. Going on would subscribe
    // the buttons a second time, and one tap would then start two purchases.
    if (parent != nullptr)
        if (DuderoEntity* built =
                DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, PanelName())))
            return built;
    StationAdditionalSlotPanelView& view = View();
    const auto subscribe = [this](Platform::Ui::Button* button, void (StationAdditionalSlotPanel::*action)()) {
        if (button == nullptr) return;
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this, action] {
            (this->*action)();
        }).AddTo(_disposable);
    };
    subscribe(view.AdvertiseButton.Get(), &StationAdditionalSlotPanel::OnAds);
    // The coin button is wrapped in a style behaviour, so the clickable button has to be taken out
    // of it first.
    if (::Ui::Styles::UiButtonBehaviour* coins = view.CoinsButton.Get())
        subscribe(coins->Button.Get(), &StationAdditionalSlotPanel::OnCoins);
    subscribe(view.CloseButton.Get(), &StationAdditionalSlotPanel::Close);
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // The advert behaviour builds its element under the panel's, so it has to wait until the base
    // class has made that one.
    if (::Ecs::Duderos::AdvertiseButtonBehaviour* advert = view.AdButton.Get())
        advert->BuildHierarchy(context, element);
    Platform::Ui::Button* close = view.CloseButton.Get();
    // The close element is made even if the layout has no close button; it then has no scene
    // object behind it.
    DuderoEntity* closeElement = DuderoContextExtensions::Create(context, *element, CloseButtonName, EUiType::Button,
                                                                 {}, close != nullptr ? &close->Owner() : nullptr);
    closeElement->AddJoint("Root.Hud");
    closeElement->AddQuadrant(Zelk::Extensions::EQuadrant::Backward, 90.0f);
    closeElement->ReplacePointerType(::Ecs::Duderos::EPointerType::Arrow);
    return element;
}

// UpdateUi only switches buttons on, so both must be off beforehand, or a button from an earlier
// offer would stay visible.
void StationAdditionalSlotPanel::HideButtons() {
    StationAdditionalSlotPanelView& view = View();
    if (Platform::Ui::Button* advert = view.AdvertiseButton.Get()) advert->Owner().SetActive(false);
    if (::Ui::Styles::UiButtonBehaviour* coins = view.CoinsButton.Get()) coins->Owner().SetActive(false);
}

void StationAdditionalSlotPanel::OnShowBegin() {
    HideButtons();
    UpdateUi();
}

void StationAdditionalSlotPanel::OnHideBegin() { HideButtons(); }

// Goes through the products tied to the slot on offer. Each coin or advert product shows its
// button, and the last product with a known item decides the description. Without an offer it
// returns at once and the buttons stay hidden.
void StationAdditionalSlotPanel::UpdateUi() {
    if (!_lockedSlotElement) return;
    StationAdditionalSlotPanelView& view = View();
    std::string key;
    std::int32_t number = 0;
    for (const ::Trade::IProduct* product : _aliases.GetProducts(_lockedSlotElement->Id)) {
        if (product == nullptr) continue;
        switch (product->Price().PurchaseMethod()) {
        case EPurchaseMethod::Currency:
            if (::Ui::Styles::UiButtonBehaviour* coins = view.CoinsButton.Get()) {
                coins->Owner().SetActive(true);
                coins->SetAsDoubleSize();
            }
            if (Platform::Ui::Label* count = view.CoinsCount.Get())
                count->Text(FormatFrom("{0}", product->Price().Amount()));
            break;
        case EPurchaseMethod::Advertise:
            if (Platform::Ui::Button* advert = view.AdvertiseButton.Get()) advert->Owner().SetActive(true);
            // Coins alone keep the double size set above; an advert product later in the list
            // brings the button back to single size.
            if (::Ui::Styles::UiButtonBehaviour* coins = view.CoinsButton.Get()) coins->SetAsSingleSize();
            break;
        // No button for these, but the break leaves only the switch, so their outcome can still
        // set the description.
        case EPurchaseMethod::Paid:
        case EPurchaseMethod::Free:
            break;
        }
        const auto& records = product->Outcome().List;
        // Calling front() on an empty list would be undefined behaviour. The product's button has
        // already been switched on by now.
        if (records.empty()) continue;
        const std::string& item = records.front().Id.Value();
        if (item == AdditionalSlotItem || item == TemporaryTimeSlotItem) {
            key = TimeDescriptionKey;
            // Whole hours by integer division: 7200 gives 2, and 5400 gives 1.
            number = records.front().Quantity / 3600;
        } else if (item == TemporaryRunsSlotItem) {
            key = CountDescriptionKey;
            number = records.front().Quantity;
        }
    }
    ::TradeImplementation::ECohortType cohort = ::TradeImplementation::ECohortType::Default;
    // Without a player or a cohort the Default cohort stays, so the text key has a cohort suffix
    // in every case.
    if (SharedEntity* player = _shared.playerEntity(); player != nullptr && player->hasCohort())
        cohort = player->cohort().SettingsEntry.Type;
    // Formatting happens twice: first the key and the cohort are joined with a dot and localized,
    // then the number is put into the resulting text.
    if (Platform::Ui::Label* description = view.Description.Get())
        description->Text(FormatFrom(
            _formatter.Localize(FormatFrom("{0}.{1}", key, ::TradeImplementation::ToString(cohort))), number));
    // The icon's name is the station id followed directly by its level: forge at level 2 gives
    // "forge2", and without a level "forge0". If the station is gone, the picture is left as it
    // was.
    if (Platform::Ui::Image* icon = view.Icon.Get())
        if (StructureEntity* station = GetEntityWithId(_structures, _stationId);
            station != nullptr && station->hasStation())
            icon->SetSprite(_icons.Find(FormatFrom("{0}{1}", station->station().Id.Value(),
                                                   station->hasStationLevel() ? station->stationLevel().Value : 0)));
}

// The window goes back before anything is bought, so the result arrives when the offer is no
// longer on screen. If the slot has no coin product, closing is all that happens.
void StationAdditionalSlotPanel::OnCoins() {
    _windowOpener.BackWindow();
    if (!_lockedSlotElement) return;
    const ::Trade::IProduct* product = _aliases.GetProductByType(_lockedSlotElement->Id, EPurchaseMethod::Currency);
    if (product == nullptr) return;
    // Copied for the callback, since another Open may change _stationId before the store answers.
    const InstanceId station = _stationId;
    _processor.BuySlot(product->Id(), [this, station](const ::Trade::ProductId& id, EPurchaseResult result) {
        switch (result) {
        case EPurchaseResult::NotEnoughCurrency:
            _shopOpener.Open(nullptr, ::Trade::EProductCategory::Coins);
            break;
        case EPurchaseResult::Success:
            _processor.UnlockSlot(station, id);
            break;
        case EPurchaseResult::Failure:
            break;
        }
    });
}

// Follows the same steps as the coin purchase, but success grants a temporary slot, and any other
// result is dropped without opening the shop.
void StationAdditionalSlotPanel::OnAds() {
    _windowOpener.BackWindow();
    if (!_lockedSlotElement) return;
    const ::Trade::IProduct* product = _aliases.GetProductByType(_lockedSlotElement->Id, EPurchaseMethod::Advertise);
    if (product == nullptr) return;
    const InstanceId station = _stationId;
    _processor.BuySlot(product->Id(), [this, station](const ::Trade::ProductId& id, EPurchaseResult result) {
        if (result == EPurchaseResult::Success) _processor.AddTemporarySlot(station, id);
    });
}

void StationAdditionalSlotPanel::Close() { _windowOpener.BackWindow(); }

StationAdditionalSlotWindow::StationAdditionalSlotWindow(const StationAdditionalSlotWindowNeeds& needs)
    : Keeps(needs) {}

StationAdditionalSlotWindow::~StationAdditionalSlotWindow() = default;

void StationAdditionalSlotWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<::Ui::Hud::BackgroundBackPanel>();
    _panel = &AddController<StationAdditionalSlotPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
}

// A null station or a missing panel is a mistake of the caller and throws. A station with nothing
// left to unlock can occur in normal play, so that case is logged and the window goes back.
void StationAdditionalSlotWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[StationAdditionalSlotWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[StationAdditionalSlotWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    if (!_panel->Open(*station)) {
        D::Error(Owner, StationName(*station) + " has no locked slot left to offer; the offer closes");
        _windowOpener.BackWindow();
    }
    _station.Keep(*station);
    _station.LinkTo(UiElement());
}

void StationAdditionalSlotWindow::Open(DeferredMessageEntity* const& message) {
    if (message == nullptr) throw Platform::Exception("[StationAdditionalSlotWindow] opened with no message");
    // Stored before the station is looked up, so that Hide can complete the message even when the
    // offer closes at once.
    _message.Reset(message);
    StructureEntity* station = message->hasTarget() ? GetEntityWithId(_structures, message->target().Id) : nullptr;
    if (station == nullptr) {
        D::Error(Owner, "The offer's station " +
                            (message->hasTarget() ? message->target().Id.ToString() : std::string("(none)")) +
                            " is gone; the offer closes");
        // The panel would otherwise still hold the station id and slot of an earlier opening.
        if (_panel != nullptr) _panel->Forget();
        _windowOpener.BackWindow();
        return;
    }
    // The station is known to exist here, so the other overload's null check cannot throw.
    Open(station);
}

DuderoEntity* StationAdditionalSlotWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    // Links an element that is built after the station was given.
    _station.LinkTo(element);
    return element;
}

void StationAdditionalSlotWindow::Hide() {
    AWindow::Hide();
    // There is no message when the window was opened directly with a station.
    if (DeferredMessageEntity* message = _message.Get()) message->isComplete(true);
    // Dropped so that a later opening without a message does not complete this one again when it
    // hides.
    _message.Reset(nullptr);
}

} // namespace Stations::Ui
