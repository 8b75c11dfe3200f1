/*
 * Draws the popup's buttons, close controls and timer from a fill record and turns presses or a
 * finished countdown into a close. Click handlers are subscribed once at initialization, while
 * Draw replaces the state they read for each showing. The three parts share the closed state of
 * the panel given through SetPanel: buttons close through the window opener and then mark the
 * panel closed, while the close controls and the timer call the panel's Close.
 */
#include "ui/framework/popups/generic/PopupClosingParts.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ui::Windows::PopupDrawers {

using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;

namespace {

// The engine button of a styled button, none when either is gone.
template <typename TButton>
Platform::Ui::Button* EngineButton(const Platform::Engine::Ref<TButton>& button) {
    TButton* live = button.Get();
    return live != nullptr ? live->Button.Get() : nullptr;
}

void SetWidth(Ui::Styles::UiButtonBehaviour& button, bool isDouble) {
    if (isDouble)
        button.SetAsDoubleSize();
    else
        button.SetAsSingleSize();
}

} // namespace

// ---- buttons

void ButtonsPopupPart::OnInitialize(ButtonsPopupPartView& view) {
    // The handler captures which action slot to use, not the action itself. Draw can therefore put
    // new actions into the view without subscribing again, and the press reads whatever the slot
    // holds at that moment.
    const auto subscribe = [this](Platform::Ui::Button* button, PopupAction ButtonsPopupPartView::*slot) {
        if (button == nullptr) return;
        OnClickSubscribeDisposable(*button, [this, slot] { OnClick(slot); }).AddTo(_disposable);
    };
    subscribe(EngineButton(view.Button), &ButtonsPopupPartView::RegularAction);
    subscribe(EngineButton(view.AdvertiseButton), &ButtonsPopupPartView::AdvertiseAction);
    subscribe(EngineButton(view.PriceButton), &ButtonsPopupPartView::PriceAction);
    subscribe(EngineButton(view.OfferButton), &ButtonsPopupPartView::OfferAction);
}

void ButtonsPopupPart::OnBuildHierarchy(DuderoContext& context, DuderoEntity& element) {
    ButtonsPopupPartView* view = View();
    if (view == nullptr) return;
    if (Ecs::Duderos::AdvertiseButtonBehaviour* advertise = view->AdvertiseButton.Get())
        advertise->BuildHierarchy(context, &element);
}

void ButtonsPopupPart::Draw(ButtonsPopupPartView& view, const PopupFillData& data) {
    // A lone button takes the double width, and so does every button of a fullscreen popup. With a
    // regular and a price button in a popup of another type, present is 2 and both are single
    // width.
    const int present = int(data.DataButton.IsPresent()) + int(data.AdvertiseButtonData.IsPresent()) +
                        int(data.PriceDataButton.IsPresent()) + int(data.OfferDataButton.IsPresent());
    const bool isDouble = present == 1 || data.Type == EPopupWindowType::Fullscreen;

    Show(view.Button, data.DataButton.IsPresent());
    // Both values are kept for OnClick, which no longer has the record. A returnable record leaves
    // the popup open when a button is pressed.
    _closeBeforeAction = !data.Returnable;
    _closeType = data.CloseType;
    if (data.DataButton.IsPresent()) {
        if (Ui::Styles::UiButtonLocalizedBehaviour* button = view.Button.Get())
            SetLocalized(*button, data.DataButton, isDouble);
        view.RegularAction = data.DataButton.Action;
    }
    Show(view.AdvertiseButton, data.AdvertiseButtonData.IsPresent());
    if (data.AdvertiseButtonData.IsPresent()) {
        if (Ecs::Duderos::AdvertiseButtonBehaviour* button = view.AdvertiseButton.Get())
            SetAdvertise(*button, data.AdvertiseButtonData, isDouble);
        view.AdvertiseAction = data.AdvertiseButtonData.Action;
    }
    Show(view.PriceButton, data.PriceDataButton.IsPresent());
    if (data.PriceDataButton.IsPresent()) {
        view.PriceAction = data.PriceDataButton.Action;
        if (Ui::Styles::UiButtonLocalizedBehaviour* button = view.PriceButton.Get())
            SetLocalized(*button, data.PriceDataButton, isDouble);
    }
    Show(view.OfferButton, data.OfferDataButton.IsPresent());
    if (data.OfferDataButton.IsPresent()) {
        view.OfferAction = data.OfferDataButton.Action;
        if (Ui::Styles::UiButtonBehaviour* button = view.OfferButton.Get())
            SetOffer(*button, data.OfferDataButton, isDouble);
    }
}

void ButtonsPopupPart::SetLocalized(Ui::Styles::UiButtonLocalizedBehaviour& button, const PopupDataButton& data,
                                    bool isDouble) {
    button.SetKey(data.Key);
    SetCommon(button, data, isDouble);
}

void ButtonsPopupPart::SetOffer(Ui::Styles::UiButtonBehaviour& button, const PopupDataButton& data, bool isDouble) {
    // The key of an offer button is its price text.
    button.Label(data.Key);
    SetCommon(button, data, isDouble);
}

void ButtonsPopupPart::SetCommon(Ui::Styles::UiButtonBehaviour& button, const PopupDataButton& data, bool isDouble) {
    // An empty icon name sets an empty sprite without a lookup, so the icon of an earlier record
    // is replaced too.
    button.Set(data.Icon.empty() ? Platform::Ui::SpriteRef() : _icons.Find(data.Icon));
    button.Set(data.Type);
    button.ColorizeIconAsText(data.ColorizeIconAsText);
    button.SetCountAsText(data.Count);
    SetWidth(button, isDouble);
}

void ButtonsPopupPart::SetAdvertise(Ecs::Duderos::AdvertiseButtonBehaviour& button, const PopupDataButton& data,
                                    bool isDouble) {
    button.SetAvailableText(data.Key);
    if (Ui::Styles::UiButtonBehaviour* styled = button.UiButton()) {
        styled->Set(data.Icon.empty() ? Platform::Ui::SpriteRef() : _icons.Find(data.Icon));
        styled->Set(data.Type);
        styled->ColorizeIconAsText(data.ColorizeIconAsText);
        SetWidth(*styled, isDouble);
    }
    // Readiness is read once per draw; this part does not refresh it while the popup stays open.
    button.SetAvailable(_advertise.IsReady());
}

void ButtonsPopupPart::OnClick(PopupAction ButtonsPopupPartView::*slot) {
    ButtonsPopupPartView* view = View();
    if (view == nullptr) return;
    // A press after the popup was closed in this showing still closes, but acts no more: a buy
    // after a buy, or a buy after the popup's close action ran, would act on a popup already gone.
    const bool closedBefore = _panel != nullptr && _panel->IsClosed();
    // The close request goes out before the action runs, and the panel is marked closed so that
    // the record's own close action is dropped. Any close type other than Root goes one window
    // back. closedBefore has to be read earlier, or the first press would see its own mark and
    // skip its action.
    if (_closeBeforeAction) {
        if (_closeType == Ui::Organizers::ECloseType::Root)
            _windowOpener.RootWindow();
        else
            _windowOpener.BackWindow();
        if (_panel != nullptr) _panel->MarkClosed();
    }
    // The action is moved out and its slot cleared before the call, so it runs at most once per
    // draw. In a returnable popup a second press finds an empty slot and does nothing until Draw
    // fills it again.
    PopupAction action = std::move(view->*slot);
    view->*slot = nullptr;
    if (!closedBefore && action) action();
}

// ---- close controls

void CloseButtonPopupPart::OnInitialize(CloseButtonPopupPartView& view) {
    if (Platform::Ui::Button* background = view.CloseBackground.Get())
        OnClickSubscribeDisposable(*background, [this] { OnBack(); }).AddTo(_disposable);
    if (Platform::Ui::Button* button = view.CloseButton.Get())
        OnClickSubscribeDisposable(*button, [this] { OnBack(); }).AddTo(_disposable);
}

void CloseButtonPopupPart::Draw(CloseButtonPopupPartView& view, const PopupFillData& data) {
    // Without a close action in the record both controls are hidden, whatever its other flags say.
    // With one, and ShowCloseButton false, the background object is still active, and
    // BackgroundAreClosingWindow decides whether its button is enabled.
    const bool closable = static_cast<bool>(data.CloseAction);
    if (Platform::Ui::Button* background = view.CloseBackground.Get()) {
        background->Owner().SetActive(closable);
        background->Enabled(data.BackgroundAreClosingWindow);
    }
    if (Platform::Ui::Button* button = view.CloseButton.Get())
        button->Owner().SetActive(closable && data.ShowCloseButton);
}

void CloseButtonPopupPart::OnBack() {
    // Closing goes through the panel and not the window opener, because the panel runs the
    // record's close action on the first close.
    if (_panel != nullptr) _panel->Close();
}

// ---- timer

void TimeRemainPopupPart::Draw(TimeRemainPopupPartView& view, const PopupFillData& data) {
    const PopupDataTimer& timer = data.TimeRemain;
    // Zero or a negative time means the record has no timer.
    const bool timed = timer.TimeRemain > 0;
    for (const auto& caption : view.Caption) Show(caption, timed);
    if (!timed) {
        // Nothing of the last showing's countdown carries over: it would close this popup at once.
        _autoClose = false;
        _timeRemain = 0.0f;
        return;
    }
    _autoClose = timer.AutoClose;
    _timeRemain = static_cast<float>(timer.TimeRemain);
    // A key without a translation is shown as it stands, so a record may also carry plain text.
    const std::string text =
        _localizationProvider.Has(timer.Key) ? _localizationProvider.Find(timer.Key).Str() : timer.Key;
    for (const auto& caption : view.Caption) {
        if (Platform::Ui::Label* label = caption.Get()) label->Text(text);
    }
    // The first place of the wanted type wins. If none matches, or its object is gone, the timer
    // stays under its current parent.
    for (const TimeRemainType& place : view.Types) {
        if (place.Type != timer.Type) continue;
        if (Platform::Engine::SceneObject* transform = place.Transform.Get()) view.Owner().SetParent(transform);
        break;
    }
}

void TimeRemainPopupPart::Update() {
    TimeRemainPopupPartView* view = View();
    // The countdown stands still while the view is inactive or disabled.
    if (view == nullptr || !view->IsActiveAndEnabled()) return;
    // The check comes before the subtraction, so zero is displayed for a frame before the popup
    // closes. With 0.01 s left and a frame of 0.02 s, this update leaves -0.01 and shows 0, and
    // the next one closes.
    if (_autoClose && _timeRemain <= 0.0f) {
        // Once a showing: the back transition may wait for the gate for a few frames, and each
        // further close would take down the window below.
        if (_panel != nullptr && !_panel->IsClosed()) _panel->Close();
        return;
    }
    _timeRemain -= _time.DeltaTime();
    // Only the displayed value is clamped; the stored time may drop below zero.
    const float shown = std::max(_timeRemain, 0.0f);
    for (const auto& timer : view->Timer) {
        if (Platform::Ui::Label* label = timer.Get())
            Zelk::Extensions::TimeFormatExtensions::SetTime(*label, shown, Zelk::Extensions::ETimeFormat::FullDigital);
    }
}

} // namespace Ui::Windows::PopupDrawers
