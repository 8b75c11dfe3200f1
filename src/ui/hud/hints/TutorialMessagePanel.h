#pragma once

// The tutorial's message line: the key the step runner sets, shown with its icon when it has text,
// and a tap on the line handed to the current step while the step takes one.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Tween {
class TweenManager;
}
namespace Zelk::Localization {
class ILocalizationProvider;
class LocalizationBehaviour;
} // namespace Zelk::Localization
namespace Ui {
class IIconDatabase;
}

namespace Ui::Hints {

// What the step runner writes for the line.
class TutorialMessagePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The line's localization key; empty shows nothing.
    Dudero::MutableProperty<std::string> Message;
    // Whether a tap on the line reaches the current step.
    Dudero::MutableProperty<bool> Clickable{false};
    // Run when the line is tapped; none does nothing.
    Dudero::MutableProperty<std::function<void()>> Callback;

    void Dispose() override {
        Message.Dispose();
        Clickable.Dispose();
        Callback.Dispose();
    }
};

// The line's text, which fades in with each new key and out when it goes.
class MessageBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    explicit MessageBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _message;
    std::string _key = "Lorem ipsum";

    // The same key while shown changes nothing; a new one starts from transparent; an empty one
    // fades the line out and forgets the key.
    void Show(std::string_view key);
    void Hide();

private:
    // The fade is linked to the line's group: it stops by itself once the line is destroyed, so
    // nothing reaches back into a manager the scene may already have let go.
    void FadeTo(float alpha);

    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::TweenHandle _fade;
};

class TutorialMessagePanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<MessageBehaviour> Message;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
};

// What TutorialMessagePanel keeps.
struct TutorialMessagePanelNeeds {
    const Ui::IIconDatabase& _iconDatabase;
    const Zelk::Localization::ILocalizationProvider& _localization;
    TutorialMessagePanelPresenter& _presenter;
};

// Its element is built once, under the first window that holds it; the other windows that list it
// get that element back.
class TutorialMessagePanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<TutorialMessagePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // Whether the key has a text of its own to show.
    bool CanShow(std::string_view key) const;

protected:
    // The message again, for the window that begins to show.
    void OnShowBegin() override { _presenter.Message.Fire(); }

private:
    void ShowMessage(const std::string& key);
    void SetClickable(bool clickable);
    void OnClick();

    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Hints
