/*
 * Connects the offer's widgets to the store through a presenter of events and observable values. A
 * click fires a presenter event, the panel passes it to the model, and the model writes price and
 * art back into properties whose subscribers update the widgets. Showing the panel starts an
 * asynchronous art load, and the handle kept in the model decides which result may still be drawn.
 */
#include "economy/offers/vip/MotorcycleOffer.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::Offers {

// Presenter -----------------------------------------------------------------------------------------

void MotorcycleOfferPanelPresenter::Dispose() {
    OnClose.Dispose();
    OnInitialize.Dispose();
    OnPurchase.Dispose();
    BackgroundLoaded.Dispose();
    IsActive.Dispose();
    OfferPrice.Dispose();
    Background.Dispose();
}

// Model ---------------------------------------------------------------------------------------------

MotorcycleOfferPanelModel::~MotorcycleOfferPanelModel() {
    // Cancelling comes first so that a store reply arriving later finds its token cancelled. The
    // art is then released without the presenter write that ReleaseBackgroundHandle makes.
    _lifetime.Cancel();
    if (_background.IsValid()) _background.Release();
}

void MotorcycleOfferPanelModel::Initialize() {
    ReleaseBackgroundHandle();
    // The handle is stored before AwaitBackground starts, because the coroutine compares its own
    // copy with _background to learn whether it is still the current load.
    _background = _assets.LoadAssetAsync(_vip.Background);
    AwaitBackground(_background).Own(_lifetime.Token());
}

Platform::Tasks::Task<> MotorcycleOfferPanelModel::AwaitBackground(Load load) {
    co_await _scheduler.Wait(load, _lifetime.Token());
    // Released meanwhile (closed, or superseded by a newer showing): nothing to show.
    if (!load.IsValid() || _background.State() != load.State()) co_return;
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so a failed
    // load, a result of another type and an empty sprite all end in the error branch below.
    const Platform::Ui::SpriteRef* sprite =
        load.Succeeded() ? std::any_cast<Platform::Ui::SpriteRef>(&load.Result()) : nullptr;
    if (sprite == nullptr || *sprite == nullptr) {
        D::Error("[MotorcycleOfferPanelModel]", "The art '", _vip.Background,
                 "' did not load: ", load.Failed() ? load.Error() : std::string("it is no picture"));
        _background.Release();
    } else {
        _presenter.BackgroundLoaded.Fire();
        _presenter.Background.Value(*sprite);
    }
    // Runs after a failed load too, so missing art does not keep the price from being drawn.
    RefreshButton();
}

void MotorcycleOfferPanelModel::RefreshButton() {
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::Motorcycle);
    // A null product gives an empty price text.
    _presenter.OfferPrice.Value(product != nullptr ? product->Price().Text() : std::string());
}

void MotorcycleOfferPanelModel::Purchase() {
    // The reply may come after this model is gone, so the callback holds its own token and tests
    // it before using this.
    _store.Buy(Trade::ProductIdKeys::Motorcycle,
               [this, alive = _lifetime.Token()](const Trade::ProductId& product, Trade::EPurchaseResult result) {
                   if (alive.IsCancelled()) return;
                   OnPurchase(product, result);
               });
}

void MotorcycleOfferPanelModel::OnPurchase(const Trade::ProductId&, Trade::EPurchaseResult result) {
    if (result == Trade::EPurchaseResult::Success) Close();
}

void MotorcycleOfferPanelModel::Close() {
    ReleaseBackgroundHandle();
    _windowOpener.BackWindow();
}

// The presenter lets go of the sprite before the handle behind it is released, so the icon is not
// left with released art. Without a valid handle it does nothing, which lets Initialize call it on
// the first showing.
void MotorcycleOfferPanelModel::ReleaseBackgroundHandle() {
    if (!_background.IsValid()) return;
    _presenter.Background.Value(nullptr);
    _background.Release();
}

// Panel ---------------------------------------------------------------------------------------------

MotorcycleOfferPanel::~MotorcycleOfferPanel() { Dispose(); }

void MotorcycleOfferPanel::AddControllers(MotorcycleOfferWindow::Panels& panels) { panels.Add<MotorcycleOfferPanel>(); }

// Looks the element up by its full name on each call: with _name "Panel", CloseButton is sought as
// "Panel.CloseButton". Yields null before BindViews has run, and callers skip a part that is null.
DuderoEntity* MotorcycleOfferPanel::Child(std::string_view name) const {
    if (_context == nullptr || _name.empty()) return nullptr;
    return Ecs::Duderos::DuderoContextExtensions::Find(*_context, _name + "." + std::string(name));
}

void MotorcycleOfferPanel::BindViews(DuderoContext& context) {
    // Both fields must be set before the first Child call, which returns null without them and
    // would leave the buttons unbound.
    _context = &context;
    _name = UiElement()->name().Value;
    using Ecs::Duderos::DuderoContextExtensions;
    if (DuderoEntity* close = Child("CloseButton"))
        DuderoContextExtensions::SubscribeOnClick(*close, [this](DuderoEntity&) { _presenter.OnClose.Fire(); });
    if (DuderoEntity* purchase = Child("PurchaseButton"))
        DuderoContextExtensions::SubscribeOnClick(*purchase, [this](DuderoEntity&) { _presenter.OnPurchase.Fire(); });
    auto price = Dudero::Delegate<void(const std::string&)>::Of(_presenter.OfferPrice, [this](const std::string& text) {
        if (DuderoEntity* label = Child("PurchaseCost")) label->ReplaceLabel(text);
    });
    _presenter.OfferPrice.Subscribe(price, false);
    // The disposer keeps a copy of the delegate that was subscribed, and skips Unsubscribe once
    // the property has no listeners left.
    _disposable.Add([this, price] {
        if (_presenter.OfferPrice.ListenerCount() > 0) _presenter.OfferPrice.Unsubscribe(price);
    });
    auto background = Dudero::Delegate<void(const Platform::Ui::SpriteRef&)>::Of(
        _presenter.Background, [this](const Platform::Ui::SpriteRef& sprite) {
            if (DuderoEntity* icon = Child("Background")) icon->ReplaceIcon(Ecs::Duderos::SpriteRef(sprite));
        });
    _presenter.Background.Subscribe(background, false);
    _disposable.Add([this, background] {
        if (_presenter.Background.ListenerCount() > 0) _presenter.Background.Unsubscribe(background);
    });
}

void MotorcycleOfferPanel::BindModels() {
    // Subscribes a handler and queues its unsubscribe in one step. The queued lambda refers to the
    // event itself, so the presenter must still exist when _disposable is disposed.
    auto on = [this](Dudero::EventProperty<>& event, auto handler) {
        auto listener = Dudero::Delegate<void()>::Of(event, std::move(handler));
        event.Subscribe(listener);
        _disposable.Add([&event, listener] {
            if (event.ListenerCount() > 0) event.Unsubscribe(listener);
        });
    };
    on(_presenter.OnClose, [this] { _model.Close(); });
    on(_presenter.OnPurchase, [this] { _model.Purchase(); });
    on(_presenter.OnInitialize, [this] { _model.Initialize(); });
}

void MotorcycleOfferPanel::OnShowBegin() {
    _model.Initialize();
    _presenter.IsActive.Value(true);
}

// Hiding leaves loaded art held; Close, the next Initialize or the model's destructor releases it.
void MotorcycleOfferPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
}

// View ----------------------------------------------------------------------------------------------

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

void Button(MotorcycleOfferPanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Image>();
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(button);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

} // namespace

// The part names here must match those the panel passes to its own Child: a part it cannot find is
// skipped by a null check, leaving a dead button or an undrawn price.
MotorcycleOfferPanelView& BuildMotorcycleOfferPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MotorcycleOfferPanelView>(tweens, scheduler);
    SceneObject& background = Child(object, "Background");
    auto& image = background.AddBehaviour<Platform::Ui::Image>();
    // The background and the price label ignore raycasts so that they do not take clicks meant for
    // the buttons.
    image.RaycastTarget(false);
    auto& icon = background.AddBehaviour<Ecs::Duderos::IconWidget>();
    icon.SetIcon(image);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(icon));
    SceneObject& cost = Child(object, "PurchaseCost");
    auto& label = cost.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    auto& text = cost.AddBehaviour<Dudero::TextWidget>();
    text.SetLabel(label);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(text));
    Button(view, object, "PurchaseButton");
    Button(view, object, "CloseButton");
    return view;
}

void RegisterMotorcycleOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    // The factory keeps references to the tween manager and the scheduler, so both must outlive
    // the registered template.
    assets.RegisterTemplate(std::string(MotorcycleOfferPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildMotorcycleOfferPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Offers
