/*
 * Connects the presenters of the one-backpack and two-backpacks offer windows to named screen
 * elements. BindViews stores the panel's name and context, turns clicks into presenter events and
 * subscribes the Draw methods to presenter values, while BindModels subscribes the models to the
 * same presenter. A showing starts in OnShowBegin, which fires the offer ids and then the open
 * event; offers, discount and timer reported by the presenter reach the screen through the Draw
 * methods, which look their elements up by name on each draw. Hiding completes the message the
 * presenter holds. Once Dispose has set its flag, lookups give null and clicks do nothing.
 */
#include "economy/offers/backpack/BackpackOfferPanels.h"

#include "core/time/Clock.h"
#include "economy/offers/backpack/BackpackOfferPanelModels.h"
#include "economy/offers/backpack/BackpackOfferPresenters.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <utility>

namespace Ui::Offers {

using Ecs::Duderos::DuderoContextExtensions;

namespace {

// The tolerant lookup used for drawing: a null context or an unknown name gives null, and the
// caller skips that element.
DuderoEntity* Find(DuderoContext* context, const std::string& name) {
    return context != nullptr ? DuderoContextExtensions::Find(*context, name) : nullptr;
}

// The strict lookup used while binding: a missing button or container throws at once with the
// panel and the full element name, where Find would leave a dead control unnoticed.
DuderoEntity& Required(DuderoContext& context, const std::string& panel, const std::string& name) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr) {
        throw Platform::Exception("[" + panel + "] The panel has no element \"" + name + "\"",
                                  "The panel's view must provide it");
    }
    return *element;
}

// The first "{0}" of the format replaced by the value.
std::string FormatFirst(std::string format, const std::string& value) {
    // "Slots: {0}" with "12" gives "Slots: 12"; a format without the placeholder comes back
    // unchanged.
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

// The element's countdown from now: the seconds left, counting down.
void SetCountdown(DuderoEntity* timer, const Ecs::IClock& clock, float seconds) {
    if (timer != nullptr) timer->ReplaceTimer(clock.RealtimeTimestamp(), static_cast<double>(seconds), false);
}

// Completes the message the window was opened with, once: the queue goes on with the next.
void CompleteMessage(Dudero::MutableProperty<HeldBackpackOfferMessage>& message) {
    if (!message.Value().HasValue()) return;
    // Get gives null when the message was destroyed or disabled meanwhile; nothing is completed
    // then, but the holder is still emptied below.
    if (DeferredMessageEntity* held = message.Value().Get()) held->isComplete(true);
    // With the holder empty, a second hide returns at the first check, so the same message is not
    // completed twice.
    message.Value(HeldBackpackOfferMessage());
}

} // namespace

// --- One backpack ---

BackpackOfferPanel::~BackpackOfferPanel() { Dispose(); }

DuderoEntity* BackpackOfferPanel::Child(std::string_view name) const {
    // The name is empty until BindViews has run, and a disposed panel must not touch its elements;
    // both cases give null, which the Draw methods take as nothing to draw. Otherwise "Button" on
    // a panel named "P" is looked up as "P.Button".
    if (_name.empty() || _disposed) return nullptr;
    return Find(_dudero, _name + "." + std::string(name));
}

void BackpackOfferPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[BackpackOfferPanel] Views bound before the panel's element exists");
    // Must be set before the lookups below, which build their full names from it.
    _name = panel->name().Value;
    _dudero = &context;
    const auto click = [this, &context](const char* name, Dudero::EventProperty<void>& event) {
        DuderoContextExtensions::SubscribeOnClick(Required(context, "BackpackOfferPanel", _name + "." + name),
                                                  [this, &event](DuderoEntity&) {
                                                      // The flag is read at click time, not at binding, so
                                                      // a click that comes after Dispose fires nothing.
                                                      if (!_disposed) event.Fire();
                                                  });
    };
    click("Button", _presenter.OnBuy);
    click("DiscountButton", _presenter.OnBuy);
    click("CloseButton", _presenter.OnClose);
    DuderoEntity& container = Required(context, "BackpackOfferPanel", _name + ".BonusContainer");
    // The container element is required but its rectangle is not: without one the presenter gets
    // an empty reference.
    _presenter.CellsContainer.Value(container.hasRectTransform()
                                        ? container.rectTransform().Reference
                                        : Platform::Engine::Ref<Platform::Ui::RectTransform>());
    _presenter.Offer.Subscribe(
        Dudero::Delegate<void(const BackpackOfferInfo&)>::Bind<&BackpackOfferPanel::DrawOffer>(*this), false);
    _presenter.IsDiscount.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this, [this](bool value) { DrawDiscount(value); }), false);
    _presenter.DiscountTimer.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(*this, [this](float value) { DrawTimer(value); }), false);
}

// Needs BindViews to have run first, since the order of the two Offer listeners comes from the
// order of their subscriptions.
void BackpackOfferPanel::BindModels() {
    _presenter.OfferId.Subscribe(
        Dudero::Delegate<void(const OfferId&)>::Bind<&BackpackOfferPanelModel::OnProduct>(_model), false);
    _presenter.OnBuy.Subscribe(Dudero::Delegate<void()>::Bind<&BackpackOfferPanelModel::OnButton>(_model));
    // After the view's own listener, so the cells join what it drew.
    _presenter.Offer.Subscribe(
        Dudero::Delegate<void(const BackpackOfferInfo&)>::Bind<&BackpackOfferPanelModel::CreateCells>(_model), false);
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&BackpackOfferPanelModel::OnClose>(_model));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Bind<&BackpackOfferPanelModel::OnOpen>(_model));
}

void BackpackOfferPanel::DrawOffer(const BackpackOfferInfo& offer) {
    if (DuderoEntity* button = Child("Button")) button->ReplaceLabel(offer.Price);
    // The discount button is written only for a discounted offer; otherwise it keeps its former
    // texts, and DrawDiscount(false) hides it.
    if (offer.IsDiscount) {
        if (DuderoEntity* discount = Child("DiscountButton")) {
            discount->ReplaceString(offer.FakePrice);
            discount->ReplaceIconId(offer.DiscountImage);
            discount->ReplaceLabel(offer.Price);
        }
    }
    if (DuderoEntity* icon = Child("BackpackIcon")) icon->ReplaceIconId(offer.BackpackId);
    if (DuderoEntity* caption = Child("CaptionText")) caption->ReplaceLocalizationKey(offer.BackpackId + ".Name");
    if (DuderoEntity* size = Child("Parameter1.Label")) {
        size->ReplaceLocalizationValue(
            FormatFirst(_localization.Find(SizeDescriptionKey).Str(), std::to_string(offer.Size)));
    }
}

void BackpackOfferPanel::DrawDiscount(bool isDiscount) {
    if (DuderoEntity* button = Child("Button")) button->isVisible(!isDiscount);
    if (DuderoEntity* discount = Child("DiscountButton")) discount->isVisible(isDiscount);
    if (DuderoEntity* timer = Child("DiscountTimer")) timer->isVisible(isDiscount);
}

void BackpackOfferPanel::DrawTimer(float seconds) { SetCountdown(Child("DiscountTimer"), _clock, seconds); }

// OfferId.Fire announces the id even when it is the same as before, so the model's OnProduct runs
// on each showing. The panel's name is set before that, and OnOpen comes last, after the id was
// handed on.
void BackpackOfferPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    if (DuderoEntity* panel = UiElement()) _presenter.Name.Value(panel->name().Value);
    _presenter.OfferId.Fire();
    _presenter.OnOpen.Fire();
}

void BackpackOfferPanel::OnHide() {
    _presenter.IsActive->Value(false);
    CompleteMessage(_presenter.Message);
}

// --- Two backpacks ---

TwoBackpacksOfferPanel::~TwoBackpacksOfferPanel() { Dispose(); }

DuderoEntity* TwoBackpacksOfferPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed) return nullptr;
    return Find(_dudero, _name + "." + std::string(name));
}

// Item(1, "PriceButton") on a panel named "P" looks up "P.Item1.PriceButton"; the null cases of
// Child hold here too.
DuderoEntity* TwoBackpacksOfferPanel::Item(std::int32_t index, std::string_view part) const {
    return Child("Item" + std::to_string(index) + "." + std::string(part));
}

void TwoBackpacksOfferPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[TwoBackpacksOfferPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    _dudero = &context;
    const auto click = [this, &context](const std::string& name, auto fire) {
        DuderoContextExtensions::SubscribeOnClick(Required(context, "TwoBackpacksOfferPanel", _name + "." + name),
                                                  [this, fire](DuderoEntity&) {
                                                      if (!_disposed) fire();
                                                  });
    };
    click("Item0.PriceButton", [this] { _presenter.OnButton.Fire(0); });
    click("Item1.PriceButton", [this] { _presenter.OnButton.Fire(1); });
    // Offer 1 has two buy buttons, plain and discounted, and both send index 1; offer 0 has just
    // the plain one.
    click("Item1.DiscountPrice", [this] { _presenter.OnButton.Fire(1); });
    click("CloseButton", [this] { _presenter.OnClose.Fire(); });
    _presenter.Offer0.Subscribe(Dudero::Delegate<void(const BackpackOfferInfo&)>::Of(
                                    *this, [this](const BackpackOfferInfo& offer) { DrawOffer(0, offer); }),
                                false);
    _presenter.Offer1.Subscribe(Dudero::Delegate<void(const BackpackOfferInfo&)>::Of(
                                    *this, [this](const BackpackOfferInfo& offer) { DrawOffer(1, offer); }),
                                false);
    _presenter.IsDiscount.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this, [this](bool value) { DrawDiscount(value); }), false);
    _presenter.DiscountTimer.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(*this, [this](float value) { DrawTimer(value); }), false);
}

void TwoBackpacksOfferPanel::BindModels() {
    _presenter.OfferIds.Subscribe(
        Dudero::Delegate<void(const OfferIdList&)>::Bind<&TwoBackpacksOfferPanelModel::OnProduct>(_model), false);
    _presenter.OnButton.Subscribe(
        Dudero::Delegate<void(const std::int32_t&)>::Bind<&TwoBackpacksOfferPanelModel::OnButton>(_model));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&TwoBackpacksOfferPanelModel::OnClose>(_model));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Bind<&TwoBackpacksOfferPanelModel::OnOpen>(_model));
}

void TwoBackpacksOfferPanel::DrawOffer(std::int32_t index, const BackpackOfferInfo& offer) {
    if (DuderoEntity* name = Item(index, "BackpackName")) name->ReplaceLocalizationKey(offer.BackpackId + ".Name");
    if (DuderoEntity* icon = Item(index, "BackpackIcon")) icon->ReplaceIconId(offer.BackpackId);
    if (DuderoEntity* size = Item(index, "Parameter1")) {
        size->ReplaceString(std::to_string(offer.Size));
        size->ReplaceColorId(Ui::Styles::ETextType::LightGreen);
    }
    if (DuderoEntity* broke = Item(index, "Parameter2")) {
        broke->ReplaceString("-" + std::to_string(offer.Broke));
        broke->ReplaceColorId(Ui::Styles::ETextType::Red);
    }
    if (DuderoEntity* price = Item(index, "PriceButton")) {
        price->isVisible(!offer.IsDiscount);
        price->ReplaceLabel(offer.Price);
    }
    // Slots past the end of the bonus list are visited too, so those filled by an earlier offer
    // get hidden: with two bonuses, slots 0 and 1 show while 2 and 3 turn invisible. A slot the
    // layout lacks is skipped.
    for (std::int32_t slot = 0; slot < BonusSlots; ++slot) {
        DuderoEntity* bonus = Item(index, "Bonus" + std::to_string(slot));
        if (bonus == nullptr) continue;
        const bool shown = offer.Bonus.size() > static_cast<std::size_t>(slot);
        bonus->isVisible(shown);
        if (!shown) continue;
        const ::Blueprints::Ingredient& item = offer.Bonus[static_cast<std::size_t>(slot)];
        bonus->ReplaceIconId(item.Item.Value());
        bonus->ReplaceLevel(item.Quantity);
    }
    // Item 1 is the one with a discount button bound in BindViews. Its texts are set here, its
    // visibility in DrawDiscount.
    if (index == 1 && offer.IsDiscount) {
        if (DuderoEntity* discount = Item(1, "DiscountPrice")) {
            discount->ReplaceString(offer.FakePrice);
            discount->ReplaceIconId(offer.DiscountImage);
            discount->ReplaceLabel(offer.Price);
        }
    }
}

// Unlike in the one-backpack panel, the plain price button is not touched here: DrawOffer hides it
// by the offer's own flag. Offer1.IsDiscount and the presenter's IsDiscount must therefore agree
// for exactly one of the two buttons to show.
void TwoBackpacksOfferPanel::DrawDiscount(bool isDiscount) {
    if (DuderoEntity* discount = Item(1, "DiscountPrice")) discount->isVisible(isDiscount);
    if (DuderoEntity* timer = Child("DiscountTimer")) timer->isVisible(isDiscount);
}

void TwoBackpacksOfferPanel::DrawTimer(float seconds) { SetCountdown(Child("DiscountTimer"), _clock, seconds); }

void TwoBackpacksOfferPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    // SetOfferIds changes the list without notifying, so this call is what hands the new ids to
    // the model's OnProduct.
    _presenter.OfferIds.Fire();
    _presenter.OnOpen.Fire();
}

void TwoBackpacksOfferPanel::OnHide() {
    _presenter.IsActive->Value(false);
    CompleteMessage(_presenter.Message);
}

} // namespace Ui::Offers
