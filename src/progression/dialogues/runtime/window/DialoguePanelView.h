#pragma once

// The dialogue panel's scene side: the reply buttons, the name prompt and the view that holds them.
// Their fields are set in the panel's asset.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/FrameStep.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class UiButtonBehaviour;
class UiColoredBehaviour;
} // namespace Ui::Styles
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Dialogs {

// A view that code can click as a tap would (the automatic player chooses replies this way).
class IClickableView {
public:
    virtual ~IClickableView() = default;
    virtual void OnClicked() = 0;
};

// What OptionBehaviour keeps.
struct OptionBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// One reply button. A freshly set reply takes no taps for a quarter of a second, so a tap meant for
// the previous node does not choose on the next one.
class OptionBehaviour final : public Platform::Engine::ABehaviour,
                              public IClickableView,
                              private Platform::Di::Keeps<OptionBehaviourNeeds> {
public:
    static constexpr float TapPause = 0.25f;

    // The loop steps the pause; it lives for the whole run.
    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Label> _label;
    // The label's own localization, switched off once a reply is set.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _key;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _topKey;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _bottomKey;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> _button;
    // The label's colour: at 1 for an offered reply, at 0 for one that cannot be taken.
    Platform::Tween::Gradient _textColor;

    Ui::Styles::UiButtonBehaviour* UiButton() const;
    // Each tap calls back with the reply's id; dispose to stop.
    [[nodiscard]] std::function<void()> Subscribe(std::function<void(std::int32_t)> onSelect);
    // Drops every run-time tap listener of the button.
    void Unsubscribe();
    // A tap on the button, refused as a tap is while the button takes none.
    void OnClicked() override;
    void Set(std::int32_t id, const std::string& text, bool condition);
    // Hides the button.
    void Clear();

    std::int32_t Id() const { return _id; }
    float Pause() const { return _pause; }

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void Step();
    Platform::Ui::Button* EngineButton() const;

    float _pause = TapPause;
    std::int32_t _id = -1;
    std::function<void(std::int32_t)> _onSelect;
    Platform::Ui::FrameStep _step;
};

// The text prompt the dialogue shows to name someone.
class DialogueEnterNameBehaviour final : public Platform::Engine::ABehaviour {
public:
    // A name holding any of these is refused.
    static constexpr std::array<char, 18> ProhibitedChars = {'\\', '/', '\'', '"', ',', '|', '{', '}', '[',
                                                             ']',  '<', '>',  '&', '^', '%', '$', '#', '!'};
    static bool IsNameCorrect(std::string_view name);

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Platform::Ui::InputField> _input;
    Platform::Engine::Ref<Platform::Ui::Label> _placeholder;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> Accept;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> Close;
    Platform::Engine::Ref<Platform::Ui::Label> _header;
    Platform::Engine::Ref<Platform::Ui::Label> _subheader;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonLabel;
    // The node text's object, hidden while the prompt shows.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _messageText;

    Platform::Ui::InputField* Input() const { return _input.Get(); }

    // Shows the prompt with an empty input; the button reads the label while the name is
    // acceptable and the blocked label while it is not.
    void Show(const std::string& header, const std::string& subheader, const std::string& label,
              const std::string& labelBlocked, const std::string& defaultName);
    void Hide();
    // Whether the prompt is up and its object active.
    bool IsShown() const;
    const std::string& DefaultName() const { return _defaultName; }
    // The typed text, or the default name while the input is empty.
    std::string Value() const;

private:
    void OnValueChanged(const std::string& text);
    void OnFocus();
    void OnFocusLost();
    void Unlisten();

    std::string _buttonText;
    std::string _buttonBlockedText;
    std::string _defaultName;
    bool _shown = false;
    // Taken off when the prompt hides or shows again.
    std::vector<std::function<void()>> _inputEvents;
};

// The dialogue panel's view.
class DialoguePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Image> Photo;
    Platform::Engine::Ref<Platform::Ui::Image> SmallPhoto;
    Platform::Engine::Ref<Platform::Ui::Label> Name;
    Platform::Engine::Ref<Platform::Ui::Image> NameIcon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> RewardContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Message;
    std::vector<Platform::Engine::Ref<OptionBehaviour>> Options;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ItemsBlockLabel;
    // The label's colour by text role.
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> ItemsBlockColor;
    // Shown while they carry an entry.
    std::vector<Platform::Engine::Ref<IconCountableMarkedViewBehaviour>> Rewards;
    std::vector<Platform::Engine::Ref<BuildStationCellDrawerView>> Counters;
    Platform::Engine::Ref<IconCountableMarkedViewBehaviour> ExperienceReward;
    Platform::Engine::Ref<Platform::Ui::Button> SkipButton;
    Platform::Engine::Ref<DialogueEnterNameBehaviour> EnterName;
    bool _isVisible = false;
    Platform::Engine::Ref<Platform::Engine::SceneObject> FullScreenContainer;
    Platform::Engine::Ref<Platform::Ui::Button> FullScreenButton;
    Platform::Engine::Ref<Platform::Ui::Label> FullScreenText;

    // The reply buttons still alive, in asset order.
    std::vector<OptionBehaviour*> OptionButtons() const;

    void ClearOptions();
    // Fails with an out-of-range error for a button the view does not have.
    void SetOption(std::size_t button, std::int32_t id, const std::string& text, bool condition);
    void SetFullScreenOption(const std::string& text);
    // The first button becomes the close option.
    void Complete(const std::string& closeText);
    void ClearRewards();
    // The first hidden reward icon; none when all are shown.
    IconCountableMarkedViewBehaviour* GetEmptyReward() const;
    // The object is active exactly while the view is marked visible; every reward icon hides.
    void Disable();
};

} // namespace Dialogs
