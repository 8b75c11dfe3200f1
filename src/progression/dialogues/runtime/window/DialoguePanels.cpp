/*
 * Draws the four parts of the dialogue panel: the node's text, the replies, the speaker, and the
 * name prompt. Initialize hands a part its view and run state, and Redraw does nothing before
 * that. Choosing a reply, accepting a name or changing the speaker writes to the view or the state
 * and raises NeedRedraw, so the visible switch happens at a later redraw. Requests to hide a part
 * or show the prompt wait in a flag that the next Redraw uses up.
 */
#include "progression/dialogues/runtime/window/DialoguePanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace Dialogs {

namespace {

void Enable(const Platform::Engine::Ref<Platform::Ui::Image>& image, bool enabled) {
    if (Platform::Ui::Image* live = image.Get()) live->Enabled(enabled);
}

// A missing image counts as disabled, so saving and restoring its state does nothing harmful.
bool IsEnabled(const Platform::Engine::Ref<Platform::Ui::Image>& image) {
    const Platform::Ui::Image* live = image.Get();
    return live != nullptr && live->Enabled();
}

} // namespace

// ---- DialogueTextPanel

void DialogueTextPanel::Redraw() {
    if (_view == nullptr || _state == nullptr) return;
    Platform::Ui::Label* message = _view->Message.Get();
    if (message == nullptr) return;
    const auto& node = _state->Current;
    // With no node, or a node without text, the label is blanked so the previous node's text does
    // not linger.
    message->Text(node && !node->Text.empty() ? _formatter.Parse(node->Text) : std::string());
}

// ---- DialogueRepliesPanel

void DialogueRepliesPanel::Initialize(DialoguePanelView& view, DialoguePanelState& state) {
    _view = &view;
    _state = &state;
    // The callbacks capture this, so their subscriptions go into _disposable, which the destructor
    // disposes; a later tap then cannot reach a destroyed panel.
    for (OptionBehaviour* option : view.OptionButtons())
        _disposable.Add(option->Subscribe([this](std::int32_t id) { Choose(id); }));
    if (Platform::Ui::Button* fullScreen = view.FullScreenButton.Get()) {
        // The full-screen option is set only for a node with a single reply, so its index is
        // always 0.
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*fullScreen, [this] {
            Choose(0);
        }).AddTo(_disposable);
    }
}

// Only records the choice. For a reply, the option is its index in the node's Replies, not the
// position of the button that was tapped.
void DialogueRepliesPanel::Choose(std::int32_t option) {
    if (_state == nullptr) return;
    _state->Option = option;
    _state->NeedRedraw = true;
}

void DialogueRepliesPanel::Redraw() {
    if (_view == nullptr || _state == nullptr) return;
    // Clearing comes first because the branches below fill only what they need; the hide branch
    // relies on it to leave no options up.
    _view->ClearOptions();
    if (_isHidden) {
        // The hide lasts for one redraw: dropping the flag here lets the next one draw the replies
        // again.
        _isHidden = false;
        return;
    }
    const auto& node = _state->Current;
    // A run that left no node closes the dialogue at the next tick; until then the close button
    // is the way out.
    if (!node || node->Replies.empty()) {
        _view->Complete(_formatter.Localize(CloseKey));
        return;
    }
    const auto& replies = node->Replies;
    if (replies.size() == 1) {
        const std::string& message = replies.front().Message;
        _view->SetFullScreenOption(message.empty() ? std::string() : _formatter.Parse(message));
        return;
    }
    const std::size_t buttons = _view->Options.size();
    std::size_t next = 0;
    for (std::size_t index = 0; index < replies.size(); ++index) {
        const auto& reply = replies[index];
        // A reply whose condition fails is skipped unless it is marked AreLoud; then it takes a
        // button but is passed on as not available.
        if (!reply.Condition && !reply.AreLoud) continue;
        // Checked after the filter, so skipped replies use up no button: with 4 buttons, 5 replies
        // of which one is skipped still fit. Going on past the last button would make SetOption
        // fail with an out-of-range error.
        if (next == buttons) {
            D::Error("[DialogueRepliesPanel]", node->Scope + "." + node->Name + " offers more replies than the " +
                                                   std::to_string(buttons) + " buttons; the rest are not shown");
            break;
        }
        // The id is the reply's index, while next counts buttons. If reply 1 of 0, 1, 2 is
        // skipped, buttons 0 and 1 carry ids 0 and 2, and a tap still picks the right reply.
        _view->SetOption(next++, static_cast<std::int32_t>(index), _formatter.Parse(reply.Message), reply.Condition);
    }
}

// ---- DialoguePhotoPanel

void DialoguePhotoPanel::Initialize(DialoguePanelView& view, DialoguePanelState& state) {
    _view = &view;
    _state = &state;
    using MeetListener = Dudero::MutableProperty<std::string>::Listener;
    using PhotoListener = Dudero::MutableProperty<Ui::IconSprite>::Listener;
    // The listeners are kept as members because the same ones must be handed back to Unsubscribe.
    _onMeet = MeetListener::Of(*this, [this](const std::string& id) { Meet(id); });
    _onPhoto = PhotoListener::Of(*this, [this](const Ui::IconSprite& sprite) { Photo(sprite); });
    _presenter.Meet.Subscribe(_onMeet, false);
    _presenter.Photo.Subscribe(_onPhoto, false);
    _disposable.Add([this] {
        _presenter.Meet.Unsubscribe(_onMeet);
        _presenter.Photo.Unsubscribe(_onPhoto);
    });
}

// Turns the speaker's id into a localization key and then into the shown name. An id with an empty
// key blanks the name and hides its icon.
void DialoguePhotoPanel::Meet(const std::string& id) {
    const std::string key = _knowledge.GetName(id);
    if (_view != nullptr) {
        if (Platform::Ui::Label* name = _view->Name.Get())
            name->Text(key.empty() ? std::string() : std::string(_localization.Find(key).View()));
        Enable(_view->NameIcon, !key.empty());
    }
    if (_state != nullptr) _state->NeedRedraw = true;
}

void DialoguePhotoPanel::Photo(const Ui::IconSprite& sprite) {
    if (_view != nullptr)
        if (Platform::Ui::Image* photo = _view->Photo.Get()) photo->SetSprite(sprite);
    // Only the wanted states are set here; Redraw applies them. A new sprite selects the main
    // photo and turns the small one off.
    _lastPhoto = true;
    _lastSmall = false;
    if (_state != nullptr) _state->NeedRedraw = true;
}

void DialoguePhotoPanel::Redraw() {
    if (_view == nullptr) return;
    if (_isHide) {
        // Kept so the redraw after the prompt's brings them back as they were.
        _lastPhoto = IsEnabled(_view->Photo);
        _lastSmall = IsEnabled(_view->SmallPhoto);
        // Must come after both states are read. With the main photo on and the small one off, true
        // and false are stored first, then both go dark; disabling earlier would store false twice
        // and nothing would return.
        Enable(_view->Photo, false);
        Enable(_view->SmallPhoto, false);
        _isHide = false;
        return;
    }
    Enable(_view->Photo, _lastPhoto);
    Enable(_view->SmallPhoto, _lastSmall);
}

// ---- DialogueEnterNamePanel

std::string DialogueEnterNamePanel::Localized(const std::string& key) const {
    return std::string(_localization.Find(key).View());
}

void DialogueEnterNamePanel::Show(const std::string& header, const std::string& subheader, const std::string& label,
                                  const std::string& labelBlocked, const std::string& defaultValue) {
    // The keys are resolved at the time of the call, so Redraw passes finished text to the prompt.
    _header = Localized(header);
    _subheader = Localized(subheader);
    _label = Localized(label);
    _labelBlocked = Localized(labelBlocked);
    _defaultValue = Localized(defaultValue);
    _onComplete = nullptr;
    _show = true;
}

// The prompt's input field is the source whenever it can be reached; _input stands in only when
// the view, prompt or field is missing.
std::string DialogueEnterNamePanel::Typed() const {
    if (_view != nullptr)
        if (DialogueEnterNameBehaviour* prompt = _view->EnterName.Get())
            if (Platform::Ui::InputField* input = prompt->Input()) return input->Text();
    return _input;
}

std::string DialogueEnterNamePanel::GetValue() const {
    std::string typed = Typed();
    return typed.empty() ? _defaultValue : typed;
}

// A requested prompt does not count until a redraw has put it up.
bool DialogueEnterNamePanel::IsShowNow() const {
    if (_view == nullptr) return false;
    const DialogueEnterNameBehaviour* prompt = _view->EnterName.Get();
    return prompt != nullptr && prompt->IsShown() && prompt->Enabled();
}

bool DialogueEnterNamePanel::IsNameCorrect() const { return DialogueEnterNameBehaviour::IsNameCorrect(Typed()); }

void DialogueEnterNamePanel::VisibleCloseButton(bool visible) {
    _closeVisible = visible;
    if (_view == nullptr) return;
    if (DialogueEnterNameBehaviour* prompt = _view->EnterName.Get())
        if (Ui::Styles::UiButtonBehaviour* close = prompt->Close.Get()) close->Owner().SetActive(visible);
}

void DialogueEnterNamePanel::Input(std::string text) {
    if (_view != nullptr)
        if (DialogueEnterNameBehaviour* prompt = _view->EnterName.Get())
            if (Platform::Ui::InputField* input = prompt->Input()) {
                // Text goes to one place only, the same one Typed reads from.
                input->Text(std::move(text));
                return;
            }
    _input = std::move(text);
}

void DialogueEnterNamePanel::Initialize(DialoguePanelView& view, DialoguePanelState& state) {
    _view = &view;
    _state = &state;
    DialogueEnterNameBehaviour* prompt = view.EnterName.Get();
    if (prompt == nullptr) return;
    if (Ui::Styles::UiButtonBehaviour* accept = prompt->Accept.Get())
        if (Platform::Ui::Button* button = accept->Button.Get())
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
                Accepting();
            }).AddTo(_disposable);
}

void DialogueEnterNamePanel::Redraw() {
    if (_view == nullptr) return;
    if (DialogueEnterNameBehaviour* prompt = _view->EnterName.Get()) {
        // A redraw with no fresh request hides the prompt, so Show must be called again for each
        // redraw that should display it.
        if (_show)
            prompt->Show(_header, _subheader, _label, _labelBlocked, _defaultValue);
        else
            prompt->Hide();
    }
    _show = false;
}

// Accepting a name counts as choosing reply 0. The prompt stays up until the redraw requested
// here.
void DialogueEnterNamePanel::Accepting() {
    if (_state != nullptr) {
        _state->Option = 0;
        _state->NeedRedraw = true;
    }
    if (_onComplete) _onComplete(GetValue());
}

// Hides at once instead of waiting for a redraw.
void DialogueEnterNamePanel::OnClose() {
    if (_view == nullptr) return;
    if (DialogueEnterNameBehaviour* prompt = _view->EnterName.Get()) prompt->Hide();
}

} // namespace Dialogs
