/*
 * Connects the popup's elements to the presenter and the model. BindViews copies presenter values
 * to child elements found by name and turns button clicks into presenter events, and BindModels
 * passes those events on to the model. A click therefore travels through the presenter to the
 * model, and its outcome returns to the elements by the same presenter. A tube may be opened
 * before these bindings exist, so Activate draws the current roll itself.
 */
#include "ui/stations/DrawingWindow.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/stations/DrawingPanelModel.h"

namespace Ui::Drawings {

namespace DrawingWindowDetail {

using ::Ecs::Duderos::DuderoContextExtensions;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;

} // namespace DrawingWindowDetail

// DrawingPanel

void DrawingPanel::Open(ItemsEntity& tube) {
    // An entity without an item id puts a default id here, and the model's Open then throws.
    _presenter.CurrentDrawingTube.Value(tube.hasItemId() ? tube.itemId().Id : Zelk::Storekeeper::ItemId());
    _model.Open(tube);
    // Comes after the roll, so each opening starts with a count of 1 and the advert available,
    // whatever the last one used up.
    _model.Reset();
}

DuderoEntity* DrawingPanel::Child(std::string_view suffix) const {
    // Children are found by full name: for a panel named "Root.Drawing.DrawingPanel", ".Icon"
    // looks up "Root.Drawing.DrawingPanel.Icon". Callers treat null as an element that is not
    // there.
    return DrawingWindowDetail::DuderoContextExtensions::Find(_dudero, _name + std::string(suffix));
}

void DrawingPanel::BindViews(DuderoContext& context) {
    using DrawingWindowDetail::Changed;
    APanelBuilder::BindViews(context);
    // Has to be set before the first Child call, since each child's name is built from it.
    _name = UiElement() != nullptr && UiElement()->hasName() ? UiElement()->name().Value : std::string();
    // Elements are looked up when drawn, so no listener holds one that is gone.
    const auto text = [this](std::string_view suffix) {
        // The listener keeps only a view of the suffix, so callers must pass text that outlives
        // it, as the string literals below do.
        return Changed<std::string>::Of(*this, [this, suffix](const std::string& key) {
            if (DuderoEntity* label = Child(suffix)) label->ReplaceLocalizationKey(key);
        });
    };
    _presenter.DrawingIcon.Subscribe(Changed<std::string>::Of(*this,
                                                              [this](const std::string& icon) {
                                                                  if (DuderoEntity* image = Child(".Icon"))
                                                                      image->ReplaceIconId(icon);
                                                              }),
                                     false);
    _presenter.ItemName.Subscribe(text(".ItemName"), false);
    _presenter.ItemDescription.Subscribe(text(".ItemDescription"), false);
    _presenter.RerollCoinsCost.Subscribe(Changed<std::int32_t>::Of(*this,
                                                                   [this](const std::int32_t& cost) {
                                                                       // The button's level component carries the price.
                                                                       if (DuderoEntity* button =
                                                                               Child(".ChangeForCoinsButton"))
                                                                           button->ReplaceLevel(cost);
                                                                   }),
                                         false);
    _presenter.RerollCount.Subscribe(Changed<std::int32_t>::Of(*this,
                                                               [this](const std::int32_t& count) {
                                                                   // The count is 0 until the first Reset sets it to 1,
                                                                   // so 0 means there is no reroll state to show yet.
                                                                   if (count == 0) return;
                                                                   if (DuderoEntity* scale = Child(".ContainerScale"))
                                                                       scale->ReplaceBoolean(true);
                                                               }),
                                     false);
    const auto click = [this](std::string_view suffix, Dudero::EventProperty<>& event) {
        // Unlike the listeners above, this looks the button up once, while binding; a button that
        // does not exist by then gets no click handler.
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) return;
        // Added only when there is no list, so handlers already on the button are kept.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        // The handler holds the event by reference, so the presenter owning it must outlive the
        // subscription.
        DrawingWindowDetail::DuderoContextExtensions::SubscribeOnClick(*button,
                                                                       [&event](DuderoEntity&) { event.Fire(); });
    };
    click(".ChangeForCoinsButton", _presenter.ChangeForCoins);
    click(".ChangeForAdButton", _presenter.ChangeForAds);
    click(".OkButton", _presenter.Ok);
    _presenter.RerollType.Subscribe(
        Changed<Trade::EPurchaseMethod>::Of(*this, [this](const Trade::EPurchaseMethod&) { RefreshRerollButtons(); }),
        false);
    // Sets the visibility for the current type at once, without waiting for it to change.
    RefreshRerollButtons();
}

// One reroll button at a time: the advert while it is offered, else the coins.
void DrawingPanel::RefreshRerollButtons() {
    // A method that is neither of the two hides both buttons.
    const Trade::EPurchaseMethod type = _presenter.RerollType.Value();
    if (DuderoEntity* advert = Child(".ChangeForAdButton"))
        advert->isVisible(type == Trade::EPurchaseMethod::Advertise);
    if (DuderoEntity* coins = Child(".ChangeForCoinsButton"))
        coins->isVisible(type == Trade::EPurchaseMethod::Currency);
}

void DrawingPanel::BindModels() {
    using DrawingWindowDetail::Changed;
    _presenter.ChangeForAds.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnChangeForAds(); }));
    _presenter.Ok.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnOk(); }));
    _presenter.ChangeForCoins.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnChangeForCoins(); }));
    // RefreshButtons depends on the count for the price and on the advert flag for the button
    // type, so a listener is set on both.
    _presenter.RerollCount.Subscribe(
        Changed<std::int32_t>::Of(_model, [this](const std::int32_t&) { _model.RefreshButtons(); }), false);
    _presenter.AdRerollAvailable.Subscribe(Changed<bool>::Of(_model, [this](const bool&) { _model.RefreshButtons(); }),
                                           false);
    // The opening roll and later rerolls both arrive here, so a reroll needs no drawing call of
    // its own.
    _presenter.Result.Subscribe(
        Changed<DrawingRollResult>::Of(*this, [this](const DrawingRollResult& roll) { _model.OnItemChanged(roll); }),
        false);
}

void DrawingPanel::Activate() {
    APanelBuilder::Activate();
    // The parameter rows are located first, because OnItemChanged draws into them.
    _model.Initialize(_name);
    // The roll may have come before these bindings existed.
    _model.OnItemChanged(_presenter.Result.Value());
    _model.Reset();
}

// DrawingWindow

void DrawingWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<DrawingPanel>();
}

void DrawingWindow::Open(ItemsEntity* const& tube) {
    // Checked before the panel is touched, so a refused opening uses up no tube.
    if (tube == nullptr || !tube->hasItemId())
        throw Platform::Exception("[DrawingWindow] opened with no tube", "Open it with the drawing tube's item");
    // The panel is a reference given at construction, so this call does not depend on a pointer
    // set in AddControllers.
    _panel.Open(*tube);
}

} // namespace Ui::Drawings
