/*
 * Runs the VIP chest popup, from its scene objects to the purchase. Activating the panel fires the
 * presenter's OnOpen; the model then fills the presenter's properties, and the panel's listeners
 * draw them into elements found by name. Clicks travel back as presenter events that BindModels
 * passes to the model. The art takes the longest path: the loaded sprite goes to Background,
 * drawing it sets Ready, and Ready shows the frame and takes the purchase overlay off. The chest
 * must be set on the presenter before activation, because OnOpen reads the station from it.
 */
#include "economy/offers/vip/ChestOffer.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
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
#include "startup/pools/AssetReferencesDatabase.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/databases/StationsDatabase.h"

#include <memory>
#include <utility>

namespace Ui::Offers {

namespace {

// A key the localization resolves, in place of any fixed text the element showed.
void ShowKey(DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); }

// A fixed text: the key an earlier line left must not come back over it.
void ShowText(DuderoEntity& element, const std::string& text) {
    // Lines are reused between openings, so one that showed a yes or no key may now need a number.
    if (element.hasLocalizationKey()) element.RemoveLocalizationKey();
    if (element.hasLocalizationId()) element.RemoveLocalizationId();
    element.ReplaceLocalizationValue(text);
}

} // namespace

// Presenter -----------------------------------------------------------------------------------------

void ChestOfferPresenter::Dispose() {
    OnBuy.Dispose();
    OnOpen.Dispose();
    OnClose.Dispose();
    IsActive.Dispose();
    Ready.Dispose();
    Price.Dispose();
    CloseVisible.Dispose();
    Background.Dispose();
    Chest.Dispose();
    Values.Dispose();
    Parameters.Dispose();
}

// Model ---------------------------------------------------------------------------------------------

ChestOfferModel::~ChestOfferModel() {
    // Cancelled before the handle goes, so the waits tied to this token stop and a late purchase
    // result finds it cancelled.
    _lifetime.Cancel();
    if (_background.IsValid()) _background.Release();
}

void ChestOfferModel::Overlay(bool visible) {
    // Without the overlay's element (a scene that has no overlay) there is nothing to cover.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(visible);
}

void ChestOfferModel::OnOpen() {
    Overlay(true);
    // Empty lists hide all the lines, so nothing of the previously shown chest remains while the
    // new lists are put together.
    _presenter.Values.Value({});
    _presenter.Parameters.Value({});
    std::vector<Windows::PopupText> values;
    std::vector<std::string> parameters;
    const Stations::StationEnhanceEntry& entry = _stations.GetStationEnhance(_presenter.Chest.Value());
    for (const Stations::Enhance& stage : entry.Enhances) {
        for (const Stations::EnhanceParameter& parameter : stage.Parameters) {
            parameters.push_back("EStructureStageParameter." + std::string(Stations::NameOf(parameter.Parameter)));
            values.push_back(GetValue(parameter));
        }
    }
    _presenter.Parameters.Value(std::move(parameters));
    _presenter.Values.Value(std::move(values));
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::ChestVip);
    // A missing product leaves the price text empty; the popup opens all the same.
    _presenter.Price.Value(product != nullptr ? product->Price().Text() : std::string());
    LoadBackground();
    ShowCloseDelay();
}

void ChestOfferModel::LoadBackground() {
    // Shown again without a close in between: the earlier load goes first.
    ReleaseBackground();
    const Platform::Engine::AssetReference reference = _references.Get(std::string(ArtName));
    _background = _assets.LoadAssetAsync(reference.Key);
    // Needed again although OnOpen has covered the interface already: the ReleaseBackground call
    // above took the overlay off.
    Overlay(true);
    AwaitBackground(_background).Own(_lifetime.Token());
}

// The handle is taken by value, so the coroutine keeps the load it was started for while
// _background may move on to another one.
Platform::Tasks::Task<> ChestOfferModel::AwaitBackground(Load load) {
    co_await _scheduler.Wait(load, _lifetime.Token());
    // Released meanwhile (closed, or superseded by a newer opening): nothing to show.
    if (!load.IsValid() || _background.State() != load.State()) co_return;
    // The pointer form of any_cast gives null for another type instead of throwing. A failed load,
    // an asset that is no picture and an empty picture all end in the branch below.
    const Platform::Ui::SpriteRef* sprite =
        load.Succeeded() ? std::any_cast<Platform::Ui::SpriteRef>(&load.Result()) : nullptr;
    if (sprite == nullptr || *sprite == nullptr) {
        D::Error("[ChestOfferModel]", "The art '", ArtName,
                 "' did not load: ", load.Failed() ? load.Error() : std::string("it is no picture"));
        // Nothing was drawn for this load, so Background needs no reset. Ready stays false and the
        // frame stays hidden, and taking the overlay off here lets the player reach the close
        // button.
        _background.Release();
        Overlay(false);
        co_return;
    }
    // The overlay is not touched here: the panel's DrawBackground answers this write by setting
    // Ready, and OnReady then uncovers the interface.
    _presenter.Background.Value(*sprite);
}

void ChestOfferModel::ShowCloseDelay() {
    _presenter.CloseVisible.Value(false);
    // Each opening takes a new number, which tells its timer apart from those of earlier openings.
    CloseDelay(++_opening).Own(_lifetime.Token());
}

Platform::Tasks::Task<> ChestOfferModel::CloseDelay(std::uint64_t opening) {
    co_await _scheduler.WaitMilliseconds(CloseDelayMilliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
    // Reopened 1500 ms after the first opening, the first timer wakes at 2000 ms with number 1
    // while _opening is 2 and does nothing; the second shows the button at 3500 ms.
    if (opening == _opening) _presenter.CloseVisible.Value(true);
}

// A false value is ignored: it comes from clearing the art, and ReleaseBackground takes the
// overlay off by itself.
void ChestOfferModel::OnReady(bool ready) {
    if (ready) Overlay(false);
}

Windows::PopupText ChestOfferModel::GetValue(const Stations::EnhanceParameter& parameter) {
    // Zero means that the parameter has no number, so a zero is never shown as a digit. A non-zero
    // number wins over IsActive, even when that is false.
    if (parameter.Value != 0) return {std::to_string(parameter.Value), true};
    return {parameter.IsActive ? "Ui.Buttons.Yes" : "Ui.Buttons.No", false};
}

void ChestOfferModel::OnBuy() {
    _purchaser.Buy(Trade::ProductIdKeys::ChestVip,
                   [this, alive = _lifetime.Token()](const Trade::IProduct& product, Trade::EPurchaseResult result) {
                       // The token is a copy held by the callback, so it can be tested even after
                       // the model is destroyed; this may be used only once the test has passed.
                       if (alive.IsCancelled()) return;
                       OnBuyComplete(product.Id(), result);
                   });
}

void ChestOfferModel::OnBuyComplete(const Trade::ProductId&, Trade::EPurchaseResult) { OnClose(); }

void ChestOfferModel::ReleaseBackground() {
    if (_background.IsValid()) {
        // The picture is cleared from the presenter before the handle is released, so the panel
        // stops showing the art first. Through DrawBackground this also sets Ready back to false,
        // which hides the frame until the next load is done.
        _presenter.Background.Value(nullptr);
        _background.Release();
    }
    Overlay(false);
}

void ChestOfferModel::OnClose() {
    // Going back may hide the panel, and OnHideBegin releases the art again. That second call
    // finds no valid handle and only repeats the overlay's removal.
    ReleaseBackground();
    _windowOpener.BackWindow();
}

// Panel ---------------------------------------------------------------------------------------------

ChestOfferPanel::~ChestOfferPanel() { Dispose(); }

void ChestOfferPanel::AddControllers(Store::ChestOfferWindow::Panels& panels) { panels.Add<ChestOfferPanel>(); }

DuderoEntity* ChestOfferPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Read before the base call, which creates the element on the first build. Read afterwards it
    // would be true every time, and the first showing would open the offer twice.
    const bool built = UiElement() != nullptr;
    _context = &context;
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // The first build activated it already.
    if (built) Activate();
    return element;
}

// Gives null until BindViews has stored the panel's name, and also when the element does not
// exist; callers skip the drawing then.
DuderoEntity* ChestOfferPanel::Child(std::string_view name) const {
    if (_context == nullptr || _name.empty()) return nullptr;
    return Ecs::Duderos::DuderoContextExtensions::Find(*_context, _name + "." + std::string(name));
}

DuderoEntity* ChestOfferPanel::Line(const char* format, std::size_t line) const {
    // "{0}.Parameter_{1}" and "{0}.Value_{1}": the panel's name, then the line number.
    std::string name(format);
    name.replace(name.find("{0}"), 3, _name);
    name.replace(name.find("{1}"), 3, std::to_string(line));
    return _context != nullptr ? Ecs::Duderos::DuderoContextExtensions::Find(*_context, name) : nullptr;
}

void ChestOfferPanel::BindViews(DuderoContext& context) {
    DuderoEntity* element = UiElement();
    // Stored before the lookups below, since Child builds full names from it and returns null
    // while it is empty.
    _name = element->name().Value;
    _context = &context;
    using Ecs::Duderos::DuderoContextExtensions;
    if (DuderoEntity* close = Child("CloseButton"))
        DuderoContextExtensions::SubscribeOnClick(*close, [this](DuderoEntity&) { _presenter.OnClose.Fire(); });
    if (DuderoEntity* buy = Child("BuyButton"))
        DuderoContextExtensions::SubscribeOnClick(*buy, [this](DuderoEntity&) { _presenter.OnBuy.Fire(); });

    // Subscribes a drawing function to a presenter property and queues the matching removal. The
    // property is held by reference, so the presenter must still exist when _disposable runs.
    auto follow = [this](auto& property, auto draw) {
        using Value = std::decay_t<decltype(property.Value())>;
        auto listener = Dudero::Delegate<void(const Value&)>::Of(property, std::move(draw));
        property.Subscribe(listener, false);
        _disposable.Add([&property, listener] {
            // If the property has no listeners left, there is nothing to take off and Unsubscribe
            // is not called.
            if (property.ListenerCount() > 0) property.Unsubscribe(listener);
        });
    };
    follow(_presenter.CloseVisible, [this](const bool& visible) {
        if (DuderoEntity* close = Child("CloseButton")) close->isVisible(visible);
    });
    follow(_presenter.Ready, [this](const bool& ready) {
        if (DuderoEntity* visual = Child("Visual")) visual->isVisible(ready);
    });
    follow(_presenter.Price, [this](const std::string& price) {
        if (DuderoEntity* label = Child("PriceLabel")) label->ReplaceLabel(price);
    });
    follow(_presenter.Parameters, [this](const std::vector<std::string>& keys) { DrawParameters(keys); });
    follow(_presenter.Values, [this](const std::vector<Windows::PopupText>& values) { DrawValues(values); });
    follow(_presenter.Chest, [this](const Stations::StationId& chest) { DrawChest(chest); });
    follow(_presenter.Background, [this](const Platform::Ui::SpriteRef& sprite) { DrawBackground(sprite); });
}

// Joins the presenter's events to the model, with the same paired removal as in BindViews. Ready
// gets a listener here besides the one that shows the frame, so one change drives both the view
// and the overlay.
void ChestOfferPanel::BindModels() {
    auto on = [this](Dudero::EventProperty<>& event, auto handler) {
        auto listener = Dudero::Delegate<void()>::Of(event, std::move(handler));
        event.Subscribe(listener);
        _disposable.Add([&event, listener] {
            if (event.ListenerCount() > 0) event.Unsubscribe(listener);
        });
    };
    on(_presenter.OnBuy, [this] { _model.OnBuy(); });
    on(_presenter.OnOpen, [this] { _model.OnOpen(); });
    on(_presenter.OnClose, [this] { _model.OnClose(); });
    auto ready =
        Dudero::Delegate<void(const bool&)>::Of(_presenter.Ready, [this](const bool& value) { _model.OnReady(value); });
    _presenter.Ready.Subscribe(ready, false);
    _disposable.Add([this, ready] {
        if (_presenter.Ready.ListenerCount() > 0) _presenter.Ready.Unsubscribe(ready);
    });
}

void ChestOfferPanel::Activate() {
    // OnOpen goes first because it computes the price. Chest and Price are then fired by hand, so
    // their elements are drawn on each showing even if the values are the same as last time.
    _presenter.OnOpen.Fire();
    _presenter.Chest.Fire();
    _presenter.Price.Fire();
}

void ChestOfferPanel::OnShowBegin() { _presenter.IsActive.Value(true); }

void ChestOfferPanel::OnHideBegin() {
    _presenter.IsActive.Value(false);
    // Hidden by a root or back of the stack rather than by its close button: the art still goes.
    _model.ReleaseBackground();
}

void ChestOfferPanel::DrawParameters(const std::vector<std::string>& keys) const {
    for (std::size_t line = 0; line < ChestOfferLineCount; ++line) {
        DuderoEntity* element = Line(ParameterFormat, line);
        if (element == nullptr) continue;
        element->isVisible(line < keys.size());
        if (line < keys.size()) ShowKey(*element, keys[line]);
    }
    if (keys.size() > ChestOfferLineCount)
        D::Error("[ChestOfferPanel]", "The chest has ", keys.size(), " parameter lines, the view room for ",
                 ChestOfferLineCount);
}

// Follows the same line rule as DrawParameters, which keeps each value beside its name. Surplus
// values are dropped without a message here, as the equally long key list has already reported
// them.
void ChestOfferPanel::DrawValues(const std::vector<Windows::PopupText>& values) const {
    for (std::size_t line = 0; line < ChestOfferLineCount; ++line) {
        DuderoEntity* element = Line(ValueFormat, line);
        if (element == nullptr) continue;
        element->isVisible(line < values.size());
        if (line >= values.size()) continue;
        // Numbers are written as fixed text, while yes and no are keys for the localization to
        // resolve.
        if (values[line].IsValue) {
            ShowText(*element, values[line].Text);
        } else {
            ShowKey(*element, values[line].Text);
        }
    }
}

// Both stages' pictures and names derive from the station id. An id "X" gives the icons
// "X.Default" and "X.Vip" and the name keys "X.Default.Name" and "X.Vip.Name".
void ChestOfferPanel::DrawChest(const Stations::StationId& chest) const {
    const std::string& id = chest.Value();
    if (DuderoEntity* icon = Child("ItemDefaultIcon")) icon->ReplaceIconId(id + ".Default");
    if (DuderoEntity* label = Child("ItemDefaultLabel")) ShowKey(*label, id + ".Default.Name");
    if (DuderoEntity* icon = Child("ItemVipIcon")) icon->ReplaceIconId(id + ".Vip");
    if (DuderoEntity* label = Child("ItemVipLabel")) ShowKey(*label, id + ".Vip.Name");
}

void ChestOfferPanel::DrawBackground(const Platform::Ui::SpriteRef& sprite) {
    if (DuderoEntity* background = Child("Background")) {
        background->ReplaceIcon(Ecs::Duderos::SpriteRef(sprite));
        // A null sprite marks the image empty, which is how a release removes the old art.
        background->isEmpty(sprite == nullptr);
    }
    // The background's change is what makes the offer ready.
    _presenter.Ready.Value(sprite != nullptr);
}

// View ----------------------------------------------------------------------------------------------

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// Lists the widget in the view's Elements as well. The object names chosen below must match those
// that Child and Line ask for: the drawing code skips an element it cannot find without a message.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& object) {
    auto& widget = object.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void ChestButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    // This image stays a raycast target, unlike those of the icons and labels, so that the button
    // has an area to receive clicks.
    object.AddBehaviour<Platform::Ui::Image>();
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    Widget<Dudero::ButtonWidget>(view, object).SetButton(button);
}

void Icon(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    Widget<Ecs::Duderos::IconWidget>(view, object).SetIcon(image);
}

void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    Widget<Ecs::Duderos::LocalizedWidget>(view, object).SetLabel(label);
}

} // namespace

ChestOfferPanelView& BuildChestOfferPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ChestOfferPanelView>(tweens, scheduler);
    Icon(view, object, "Background");
    // The offer's frame shows once its art is in place.
    SceneObject& visual = Child(object, "Visual");
    Widget<Dudero::VisibleWidget>(view, visual);
    // Starts hidden and appears when the panel's Ready listener makes it visible.
    visual.SetActive(false);
    Icon(view, object, "ItemDefaultIcon");
    Localized(view, object, "ItemDefaultLabel");
    Icon(view, object, "ItemVipIcon");
    Localized(view, object, "ItemVipLabel");
    // Uses the same constant and the same zero-based numbers as the drawing loops, so every line
    // they ask for has an object.
    for (std::size_t line = 0; line < ChestOfferLineCount; ++line) {
        Localized(view, object, "Parameter_" + std::to_string(line));
        Localized(view, object, "Value_" + std::to_string(line));
    }
    SceneObject& price = Child(object, "PriceLabel");
    auto& label = price.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    Widget<Dudero::TextWidget>(view, price).SetLabel(label);
    ChestButton(view, object, "BuyButton");
    ChestButton(view, object, "CloseButton");
    return view;
}

// The lambda holds both services by reference, so they must live as long as the template can be
// used.
void RegisterChestOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(ChestOfferPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildChestOfferPanelView(object, tweens, scheduler);
    });
}

void RegisterVipOfferArt(Platform::Engine::AssetSystem& assets,
                         const Ecs::RemoteContent::AssetReferencesDatabaseAsset& references,
                         const Subscriptions::VipDatabase& vip) {
    auto art = [&assets](const std::string& key) {
        // An empty key means no art is configured, and nothing is registered for it.
        if (key.empty()) return;
        // The any must hold exactly a SpriteRef, because AwaitBackground casts to that type; a
        // bare shared pointer of another type would be reported as no picture.
        assets.RegisterAsset(
            key, std::any(Platform::Ui::SpriteRef(std::make_shared<Platform::Ui::Sprite>(key, 1024.0f, 768.0f))));
    };
    // Takes the key from the entry named ArtName, the same name LoadBackground looks up, so the
    // load finds the picture registered here.
    for (const Ecs::RemoteContent::AssetReferenceEntry& entry : references.All)
        if (entry.Id == ChestOfferModel::ArtName) art(entry.Reference.Key);
    art(vip.Background);
}

} // namespace Ui::Offers
