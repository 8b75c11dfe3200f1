/*
 * Runs the buy area of the product window and builds its view. An opening comes either with ready
 * data or with a queued message, which is resolved to a product or offer first; both then fill the
 * preview and the presenter's OpenData. From there the model picks a state, button data comes back
 * through the presenter to Draw, and clicks travel through the presenter's events to the model.
 * The panel holds the message until it hides, then marks it complete. BindViews must run before
 * elements can be looked up, as it records the panel's name.
 */
#include "economy/store/product/ProductPanel.h"

#include "core/time/Clock.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/store/product/ProductModels.h"
#include "economy/store/product/ProductPresenters.h"
#include "economy/store/product/ProductPreviewPanel.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <utility>

namespace TradeImplementation::Ui {

using Ecs::Duderos::DuderoContextExtensions;

ProductPanel::~ProductPanel() { Dispose(); }

// Element names are prefixed with the panel's: a panel named "P" looks up "P.Timer". Before
// BindViews has stored the name the answer is null.
DuderoEntity* ProductPanel::Child(std::string_view name) const {
    if (_name.empty()) return nullptr;
    return DuderoContextExtensions::Find(_dudero, _name + "." + std::string(name));
}

// For elements the panel cannot work without; Child is for those that may be absent.
DuderoEntity& ProductPanel::Required(std::string_view name) const {
    DuderoEntity* element = Child(name);
    if (element == nullptr) {
        throw Platform::Exception("[ProductPanel] The panel has no element \"" + _name + "." + std::string(name) + "\"",
                                  "The product panel's view must provide it");
    }
    return *element;
}

// --- The window's content ---

void ProductPanel::AddControllers(ProductWindow::Panels& panels) {
    panels.Add<::Ui::Hud::AnimatedBackgroundPanel>();
    panels.Add<ProductPreviewPanel>();
    panels.Add<ProductPanel>();
}

void ProductPanel::OpenPanels(const ProductPreviewData& data) {
    _preview.Open(data);
    Open(data);
}

void ProductPanel::OnWindowOpen(const ProductPreviewData& data) {
    // Clears a refusal left by an earlier opening, which would otherwise keep OnShowBegin from
    // firing OpenData.
    _refused = false;
    OpenPanels(data);
}

void ProductPanel::OnWindowOpen(DeferredMessageEntity* message) {
    _refused = false;
    // Tested before any component is read. There is no usable message here, so none is completed.
    if (message == nullptr || !message->isEnabled()) {
        D::Warning("[ProductPanel] Opened with no message; the window closes");
        _refused = true;
        _windows.BackWindow();
        return;
    }
    OffersContext& offers = _offers.Context();
    OffersEntity* offer = nullptr;
    Trade::ProductId product;
    // An offer id wins over an offer type, and a product is looked at only when the message has
    // neither.
    if (message->hasOfferId()) {
        offer = GetEntityWithOfferId(offers, message->offerId().Value);
        if (offer == nullptr) {
            D::Warning("[ProductPanel] The queued offer " + message->offerId().Value.Value() +
                       " no longer exists; its message is completed and the window closes");
        }
    } else if (message->hasOfferType()) {
        offer = Ecs::Offers::OffersContextExtensions::FindCurrentOffer(offers, message->offerType().Type);
        if (offer == nullptr) {
            D::Warning("[ProductPanel] No current offer of the queued type " +
                       Ecs::Offers::ToString(message->offerType().Type) +
                       "; its message is completed and the window closes");
        }
    } else {
        // A message that names nothing still opens the window, with an empty product id.
        product = message->hasProduct() ? message->product().Id : Trade::ProductId();
    }
    // Only messages that asked for an offer can be refused here. A missing offer was logged above,
    // so the inner warning covers just an offer without a product.
    if ((message->hasOfferId() || message->hasOfferType()) && (offer == nullptr || !offer->hasProductId())) {
        if (offer != nullptr)
            D::Warning(
                "[ProductPanel] The queued offer has no product; its message is completed and the window closes");
        // The queue goes on at once; the window shows no stale data on its way out.
        message->isComplete(true);
        // The message was completed above and is not handed to the presenter, so hiding the window
        // does not complete it a second time.
        _refused = true;
        _windows.BackWindow();
        return;
    }
    // The refusal above guarantees that an offer reaching this point has a product id.
    if (offer != nullptr) product = offer->productId().Value;
    OpenPanels(ProductPreviewData(std::move(product), offer, message->isAutoOpen()));
    // Held from now until OnHideBegin, so a shown message is completed when the window hides, not
    // when it opens.
    _presenter.Message.Value(HeldMessage(message));
}

// --- The panel ---

void ProductPanel::Open(const ProductPreviewData& data) { _presenter.OpenData.Value(data); }

void ProductPanel::BindViews(DuderoContext&) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ProductPanel] Views bound before the panel's element exists");
    // Must be set before the clicks are bound, since Required builds the element names from it.
    _name = panel->name().Value;
    // The handler keeps a reference to the presenter's event, so the presenter must outlive the
    // subscription. Clicks arriving after disposal are dropped by the _disposed test.
    const auto click = [this](std::string_view name, Dudero::EventProperty<void>& event) {
        DuderoContextExtensions::SubscribeOnClick(Required(name), [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    // Both price buttons fire the same event; they differ only in how Draw presents the price.
    click("DiscountButton", _presenter.OnBuyOffer);
    click("SimpleButton", _presenter.OnBuyOffer);
    click("LootboxButton", _presenter.OnBuyLootBox);
    _presenter.ButtonData.Subscribe(Dudero::Delegate<void(const ProductButtonData&)>::Bind<&ProductPanel::Draw>(*this),
                                    false);
}

void ProductPanel::BindModels() {
    using Event = Dudero::Delegate<void()>;
    _presenter.OnBuyOffer.Subscribe(Event::Bind<&ProductPanelModel::OnBuy>(_model));
    _presenter.OnBuyLootBox.Subscribe(Event::Bind<&ProductPanelModel::OnBuyLootBox>(_model));
    _presenter.OpenData.Subscribe(
        Dudero::Delegate<void(const ProductPreviewData&)>::Bind<&ProductPanelModel::Open>(_model), false);
}

// Skips elements that are absent. The three buttons were already demanded by BindViews, so in
// practice this leaves the icon and the timer optional.
void ProductPanel::Draw(const ProductButtonData& data) {
    if (_disposed) return;
    if (DuderoEntity* discount = Child("DiscountButton")) {
        // Exactly one button is visible for any data, and the loot box takes precedence: with
        // IsLootBox and IsDiscount both true, only LootboxButton shows.
        discount->isVisible(!data.IsLootBox && data.IsDiscount);
        discount->ReplaceLabel(data.RealPrice);
        discount->ReplaceString(data.FakePrice);
    }
    if (DuderoEntity* simple = Child("SimpleButton")) {
        simple->isVisible(!data.IsLootBox && !data.IsDiscount);
        simple->ReplaceLabel(data.RealPrice);
    }
    if (DuderoEntity* lootbox = Child("LootboxButton")) lootbox->isVisible(data.IsLootBox);
    if (DuderoEntity* icon = Child("DiscountIcon")) {
        icon->isVisible(data.IsDiscountIconVisible);
        // The id is replaced only for a visible icon, so a hidden one keeps its previous id.
        if (data.IsDiscountIconVisible) icon->ReplaceIconId(data.DiscountIconId);
    }
    if (DuderoEntity* timer = Child("Timer")) {
        timer->isVisible(data.IsTimerVisible);
        // Set even while the timer is hidden, so it does not hold on to the times of an earlier
        // product.
        timer->ReplaceTimer(data.RealtimeTimestamp, static_cast<double>(data.Duration), false);
    }
}

void ProductPanel::OnShowBegin() {
    // Every showing chooses the state again and runs its opening.
    if (!_refused) _presenter.OpenData.Fire();
    _presenter.IsActive->Value(true);
}

void ProductPanel::OnHideBegin() {
    _refused = false;
    _presenter.IsActive->Value(false);
    // Emptying the held message after completing it makes a second hide do nothing. The inner null
    // test covers a message entity that is gone by the time the window hides.
    if (_presenter.Message.Value().HasValue()) {
        if (DeferredMessageEntity* message = _presenter.Message.Value().Get()) message->isComplete(true);
        _presenter.Message.Value(HeldMessage());
    }
}

// --- Template ---

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Adds the widget to the named child and lists it in the view's Elements. The name has to equal
// the one that Child or Required asks for, without the panel's prefix.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& widget = object.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// The image, button and widget share one object, while the price text sits on a child named
// "Price".
void PriceButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    auto& widget = Widget<Dudero::LabelButtonWidget>(view, parent, name);
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
    widget.SetLabel(ChildRect(widget.Owner(), "Price").Owner().AddBehaviour<Platform::Ui::Label>());
}

} // namespace

// Builds the five elements that BindViews and Draw look up by name. Renaming a button here makes
// BindViews throw, whereas a renamed DiscountIcon or Timer is silently left undrawn.
Tarvesk::Windows::PanelView& BuildProductPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                   Platform::Tasks::MainThreadScheduler& scheduler,
                                                   const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
    PriceButton(view, object, "DiscountButton");
    PriceButton(view, object, "SimpleButton");
    auto& lootbox = Widget<Dudero::ButtonWidget>(view, object, "LootboxButton");
    lootbox.Owner().AddBehaviour<Platform::Ui::Image>();
    lootbox.SetButton(lootbox.Owner().AddBehaviour<Platform::Ui::Button>());
    auto& badge = Widget<Ecs::Duderos::IconWidget>(view, object, "DiscountIcon");
    badge.SetIcon(badge.Owner().AddBehaviour<Platform::Ui::Image>());
    auto& timer = Widget<Dudero::TimerWidget>(view, object, "Timer");
    // The clock is passed by reference and must outlive the widget that counts by it.
    timer.SetClock(clock);
    timer.SetTimer(timer.Owner().AddBehaviour<Platform::Ui::Label>());
    return view;
}

void RegisterProductPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The countdown counts from the current UTC time of the loop's clock.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    // The function shares ownership of the clock, keeping it alive after this call returns for as
    // long as the template function exists. The tween manager and scheduler are held by reference,
    // so they must outlive the registration.
    assets.RegisterTemplate(std::string(ProductPanelAddress), [&tweens, &scheduler, clock](SceneObject& object) {
        BuildProductPanelView(object, tweens, scheduler, *clock);
    });
}

} // namespace TradeImplementation::Ui
