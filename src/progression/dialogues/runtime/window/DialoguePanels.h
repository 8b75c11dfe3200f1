#pragma once

// The dialogue panel's parts that scripts and the run state drive: the node text, the replies, the
// speaker's photo and name, and the name prompt. Each draws at the panel's redraw.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "progression/dialogues/runtime/window/IDialogueSubPanel.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Dialogs {

class DialogsKnowledgeDatabase;
class DialogueOptionPointHolder;

using DialogueSubPanelInterfaces = Platform::Di::Interfaces<IDialogueSubPanel>;

// What DialogueTextPanel keeps.
struct DialogueTextPanelNeeds {
    Zelk::BbCode::IBbCodeFormatter& _formatter;
};

// The node's text.
class DialogueTextPanel final : public IDialogueSubPanel, private Platform::Di::Keeps<DialogueTextPanelNeeds> {
public:
    using Injection = DialogueSubPanelInterfaces;

    using Keeps::Keeps;

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override {
        _view = &view;
        _state = &state;
    }
    void Redraw() override;
    void OnClose() override {}

private:
    DialoguePanelState* _state = nullptr;
    DialoguePanelView* _view = nullptr;
};

// What DialogueRepliesPanel keeps.
struct DialogueRepliesPanelNeeds {
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    DialogueOptionPointHolder& _holder;
};

// The replies: two or more on the buttons, exactly one as the tap-anywhere option, none as the
// close button.
class DialogueRepliesPanel final : public IDialogueSubPanel, private Platform::Di::Keeps<DialogueRepliesPanelNeeds> {
public:
    static constexpr const char* CloseKey = "Ui.Buttons.Close";

    using Injection = DialogueSubPanelInterfaces;

    using Keeps::Keeps;
    ~DialogueRepliesPanel() override { _disposable.Dispose(); }

    // No options show at the next redraw.
    void HideAll() { _isHidden = true; }
    bool IsHidePending() const { return _isHidden; }

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override;
    void Redraw() override;
    void OnClose() override {}

private:
    void Choose(std::int32_t option);

    Platform::CompositeDisposable _disposable;
    DialoguePanelState* _state = nullptr;
    DialoguePanelView* _view = nullptr;
    bool _isHidden = false;
};

// What DialoguePhotoPanel keeps.
struct DialoguePhotoPanelNeeds {
    DialogsKnowledgeDatabase& _knowledge;
    const Zelk::Localization::ILocalization& _localization;
    DialoguePhotoPresenter& _presenter;
};

// The speaker's photo and name, as scripts set them through the photo presenter.
class DialoguePhotoPanel final : public IDialogueSubPanel, private Platform::Di::Keeps<DialoguePhotoPanelNeeds> {
public:
    using Injection = DialogueSubPanelInterfaces;

    using Keeps::Keeps;
    ~DialoguePhotoPanel() override { _disposable.Dispose(); }

    // Both photos hide at the next redraw and come back at the one after.
    void HideAll() { _isHide = true; }
    bool IsHidePending() const { return _isHide; }

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override;
    void Redraw() override;
    void OnClose() override {}

private:
    void Meet(const std::string& id);
    void Photo(const Ui::IconSprite& sprite);

    Platform::CompositeDisposable _disposable;
    Dudero::MutableProperty<std::string>::Listener _onMeet;
    Dudero::MutableProperty<Ui::IconSprite>::Listener _onPhoto;
    DialoguePanelView* _view = nullptr;
    DialoguePanelState* _state = nullptr;
    bool _lastPhoto = false;
    bool _lastSmall = false;
    bool _isHide = false;
};

// What DialogueEnterNamePanel keeps.
struct DialogueEnterNamePanelNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// The name prompt: shown for one redraw cycle after a script asked for it.
class DialogueEnterNamePanel final : public IDialogueSubPanel,
                                     private Platform::Di::Keeps<DialogueEnterNamePanelNeeds> {
public:
    using Injection = DialogueSubPanelInterfaces;

    using Keeps::Keeps;
    ~DialogueEnterNamePanel() override { _disposable.Dispose(); }

    // Every text is a localization key; the prompt shows at the next redraw.
    void Show(const std::string& header, const std::string& subheader, const std::string& label,
              const std::string& labelBlocked, const std::string& defaultValue);

    // The typed text, or the default name while the field is empty.
    std::string GetValue() const;
    // Whether the prompt is up.
    bool IsShowNow() const;
    // Whether the typed text holds none of the prohibited characters.
    bool IsNameCorrect() const;
    void VisibleCloseButton(bool visible);
    // What the player types, as the prompt's input field takes it.
    void Input(std::string text);

    void Initialize(DialoguePanelView& view, DialoguePanelState& state) override;
    void Redraw() override;
    void OnClose() override;

    bool IsShowPending() const { return _show; }
    bool IsCloseButtonVisible() const { return _closeVisible; }
    const std::string& Header() const { return _header; }
    const std::string& Subheader() const { return _subheader; }
    const std::string& Label() const { return _label; }
    const std::string& LabelBlocked() const { return _labelBlocked; }
    const std::string& DefaultValue() const { return _defaultValue; }

private:
    std::string Localized(const std::string& key) const;
    std::string Typed() const;
    void Accepting();

    Platform::CompositeDisposable _disposable;
    std::string _header;
    std::string _subheader;
    std::string _label;
    std::string _labelBlocked;
    std::string _defaultValue;
    std::function<void(const std::string&)> _onComplete;
    bool _show = false;
    bool _closeVisible = true;
    // Kept only while there is no view to type into.
    std::string _input;
    DialoguePanelView* _view = nullptr;
    DialoguePanelState* _state = nullptr;
};

} // namespace Dialogs
