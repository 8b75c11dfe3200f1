/*
 * Puts the dialogue on its widgets and passes taps and typed text back. A reply goes through
 * DialoguePanelView::SetOption to OptionBehaviour::Set, which fills the button and locks it; Step,
 * run by the frame loop, unlocks it after a pause, and a tap then hands the option's id to the
 * subscribers. The name prompt works between Show and Hide, checking the text as it changes.
 * Widgets are held as references that may be empty, so they are looked up when used and skipped if
 * gone.
 */
#include "progression/dialogues/runtime/window/DialoguePanelView.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Dialogs {

namespace {

void ShowObject(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

} // namespace

// ---- OptionBehaviour

Ui::Styles::UiButtonBehaviour* OptionBehaviour::UiButton() const { return _button.Get(); }

Platform::Ui::Button* OptionBehaviour::EngineButton() const {
    Ui::Styles::UiButtonBehaviour* button = _button.Get();
    return button != nullptr ? button->Button.Get() : nullptr;
}

// The id is read when the tap comes, so one subscription serves many nodes: after Set(7, ...) a
// tap reports 7, after Set(2, ...) it reports 2. Without a button or a callback the returned
// function does nothing, so it can be called in either case.
std::function<void()> OptionBehaviour::Subscribe(std::function<void(std::int32_t)> onSelect) {
    _onSelect = onSelect;
    Platform::Ui::Button* button = EngineButton();
    if (button == nullptr || !onSelect) return [] {};
    // Each subscription calls its own callback, so two subscribers each hear a tap once.
    const Zelk::Extensions::ClickSubscription subscription =
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
            *button, [this, onSelect = std::move(onSelect)] { onSelect(_id); });
    return [subscription] { subscription.Dispose(); };
}

void OptionBehaviour::Unsubscribe() {
    if (Platform::Ui::Button* button = EngineButton()) Zelk::Extensions::UiReactiveExtension::Unsubscribe(*button);
}

void OptionBehaviour::OnClicked() {
    if (Platform::Ui::Button* button = EngineButton()) button->Click();
}

void OptionBehaviour::Set(std::int32_t id, const std::string& text, bool condition) {
    if (Platform::Ui::Label* label = _label.Get()) {
        // A true condition reads the gradient at 1, a false one at 0: with the template's colours,
        // white or grey. The condition changes nothing else here; both kinds are locked and
        // unlocked alike.
        label->SetColor(_textColor.Evaluate(condition ? 1.0f : 0.0f));
        label->Text(text);
    }
    _id = id;
    // The text comes ready from the caller, so the label's localization is switched off and cannot
    // write its own text over it.
    if (Zelk::Localization::LocalizationBehaviour* key = _key.Get()) key->Enabled(false);
    Owner().SetActive(true);
    // Locking even an active button makes Step count again, so a tap meant for the previous reply
    // does not take the new one at once.
    if (Ui::Styles::UiButtonBehaviour* button = _button.Get()) button->interactable(false);
    _pause = TapPause;
}

void OptionBehaviour::Clear() { Owner().SetActive(false); }

void OptionBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void OptionBehaviour::Step() {
    Ui::Styles::UiButtonBehaviour* button = _button.Get();
    if (button == nullptr || button->interactable()) return;
    // Real time: a dialogue shown while the game is paused still takes taps.
    _pause -= _loop.Time().UnscaledDeltaTime();
    // With 0.05 seconds left and frames of 0.016, the fourth step brings the pause to -0.014 and
    // unlocks the button. After that Step returns early until the button is locked again.
    if (_pause <= 0.0f) button->interactable(true);
}

// ---- DialogueEnterNameBehaviour

bool DialogueEnterNameBehaviour::IsNameCorrect(std::string_view name) {
    // An empty name passes, which Show and Value rely on: leaving the field empty accepts the
    // default name.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return std::find(ProhibitedChars.begin(), ProhibitedChars.end(), c) != ProhibitedChars.end();
    });
}

void DialogueEnterNameBehaviour::Show(const std::string& header, const std::string& subheader, const std::string& label,
                                      const std::string& labelBlocked, const std::string& defaultName) {
    // A second Show without a Hide between them would otherwise leave two sets of handlers on the
    // field.
    Unlisten();
    _buttonText = label;
    _buttonBlockedText = labelBlocked;
    _defaultName = defaultName;
    Owner().SetActive(true);
    if (Platform::Ui::CanvasGroup* group = _group.Get()) {
        group->Interactable(true);
        group->BlocksRaycasts(true);
    }
    Platform::Ui::InputField* input = _input.Get();
    // Emptied before the handlers are added; the check is run by hand at the end of Show, where
    // the empty text enables Accept with its normal label.
    if (input != nullptr) input->SetTextWithoutNotify(std::string());
    SetText(_placeholder, defaultName);
    ShowObject(_messageText, false);
    SetText(_header, header);
    SetText(_subheader, subheader);
    if (input != nullptr) {
        const auto changed =
            input->OnValueChanged().Subscribe([this](const std::string& text) { OnValueChanged(text); });
        const auto focus = input->OnSelectEvent().Subscribe([this](const std::string&) { OnFocus(); });
        const auto lost = input->OnDeselectEvent().Subscribe([this](const std::string&) { OnFocusLost(); });
        Platform::Engine::Ref<Platform::Ui::InputField> ref = _input;
        _inputEvents.push_back([ref, changed, focus, lost] {
            if (Platform::Ui::InputField* live = ref.Get()) {
                live->OnValueChanged().Unsubscribe(changed);
                live->OnSelectEvent().Unsubscribe(focus);
                live->OnDeselectEvent().Unsubscribe(lost);
            }
        });
    }
    _shown = true;
    OnValueChanged(std::string());
}

void DialogueEnterNameBehaviour::Hide() {
    Unlisten();
    _shown = false;
    Owner().SetActive(false);
    if (Platform::Ui::CanvasGroup* group = _group.Get()) {
        group->Interactable(false);
        group->BlocksRaycasts(false);
    }
    ShowObject(_messageText, true);
}

// _shown stays true when a parent is switched off without Hide, so the hierarchy is asked as well.
bool DialogueEnterNameBehaviour::IsShown() const { return _shown && Owner().ActiveInHierarchy(); }

std::string DialogueEnterNameBehaviour::Value() const {
    const Platform::Ui::InputField* input = _input.Get();
    if (input == nullptr || input->Text().empty()) return _defaultName;
    return input->Text();
}

void DialogueEnterNameBehaviour::OnValueChanged(const std::string& text) {
    const bool correct = IsNameCorrect(text);
    if (Ui::Styles::UiButtonBehaviour* accept = Accept.Get()) {
        accept->interactable(correct);
        accept->Label(correct ? _buttonText : _buttonBlockedText);
    }
    SetText(_buttonLabel, correct ? _buttonText : _buttonBlockedText);
}

void DialogueEnterNameBehaviour::OnFocus() {
    Platform::Ui::InputField* input = _input.Get();
    // With the default "Captain", leaving the field empty writes Captain into it, and the next
    // focus clears it again so typing starts fresh. A typed name equal to the default is cleared
    // too.
    if (input != nullptr && input->Text() == _defaultName) input->Text(std::string());
}

void DialogueEnterNameBehaviour::OnFocusLost() {
    Platform::Ui::InputField* input = _input.Get();
    if (input != nullptr && input->Text().empty()) input->Text(_defaultName);
}

void DialogueEnterNameBehaviour::Unlisten() {
    std::vector<std::function<void()>> events = std::move(_inputEvents);
    _inputEvents.clear();
    for (const auto& unsubscribe : events) unsubscribe();
}

// ---- DialoguePanelView

std::vector<OptionBehaviour*> DialoguePanelView::OptionButtons() const {
    std::vector<OptionBehaviour*> buttons;
    buttons.reserve(Options.size());
    for (const auto& option : Options)
        if (OptionBehaviour* live = option.Get()) buttons.push_back(live);
    return buttons;
}

void DialoguePanelView::ClearOptions() {
    for (OptionBehaviour* option : OptionButtons()) option->Clear();
    ShowObject(FullScreenContainer, false);
}

void DialoguePanelView::SetOption(std::size_t button, std::int32_t id, const std::string& text, bool condition) {
    // The replies panel stops at the last button; a release build shows nothing past it.
    VARNHOLT_ASSERT(button < Options.size(), "[DialoguePanelView] no option button " + std::to_string(button) + " of " +
                                                 std::to_string(Options.size()));
    if (button >= Options.size()) return;
    if (OptionBehaviour* option = Options[button].Get()) option->Set(id, text, condition);
}

void DialoguePanelView::SetFullScreenOption(const std::string& text) {
    ShowObject(FullScreenContainer, true);
    SetText(FullScreenText, text);
}

// Uses the first button with id -1, so a tap on it reports -1 to the subscribers. The other
// buttons keep what they show.
void DialoguePanelView::Complete(const std::string& closeText) { SetOption(0, -1, closeText, true); }

void DialoguePanelView::ClearRewards() {
    for (const auto& reward : Rewards)
        if (IconCountableMarkedViewBehaviour* live = reward.Get()) live->Hide();
}

IconCountableMarkedViewBehaviour* DialoguePanelView::GetEmptyReward() const {
    // The caller must show the reward before asking again, or it gets the same one. With all of
    // them shown the result is null, as for a fifth reward when the template made four.
    for (const auto& reward : Rewards) {
        IconCountableMarkedViewBehaviour* live = reward.Get();
        if (live != nullptr && !live->IsShown()) return live;
    }
    return nullptr;
}

void DialoguePanelView::Disable() {
    // Follows _isVisible, which DialoguePanel::OnHideBegin clears just before the call. The
    // rewards are hidden whatever the flag says, so the next show finds them free.
    Owner().SetActive(_isVisible);
    ClearRewards();
}

} // namespace Dialogs
