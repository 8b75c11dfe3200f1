#pragma once

#include "core/ids/InstanceId.h"
#include "core/text/TimeFormatExtensions.h"
#include "ecs/Actions/ActionsListeners.h"
#include "platform/core/Event.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/hud/keys/IIconView.h"
#include "world/structures/keys/IEcsActionBehaviour.h"
#include "world/structures/keys/IHighlightBehaviour.h"
#include "world/structures/signals/SignalReceivers.h"

#include <limits>

class ActionsEntity;

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Label;
} // namespace Platform::Ui

namespace Ui::Hud {

class ActionIconAnimatorBehaviour;

// The tappable icon over a structure or creature for one action: it follows the action's icon
// pictures, shows and hides with the action's visibility, shows the hold progress, the result of
// a command, the highlight, the craft progress and a timer, and marks the action when tapped.
class ActionIconDrawerBehaviour final : public Platform::Engine::ABehaviour,
                                        public Ecs::Games::IEcsActionBehaviour,
                                        public IIconView,
                                        public Ecs::Structures::ISignalReceiver,
                                        public Ecs::Structures::IHighlightBehaviour,
                                        public Dudero::IUiElement,
                                        public Ecs::Actions::Events::IOnIconChangedListener,
                                        public Ecs::Actions::Events::IOnHideBackgroundIconChangedListener,
                                        public Ecs::Actions::Events::IOnNoBackgroundIconChangedListener {
public:
    // A result stays on the hold bar this long; a signal older than this no longer fills it.
    static constexpr double ResultHoldSeconds = 0.8;
    static constexpr double SignalTimeoutSeconds = 0.1;
    // The icon turns to its visibility only after this many frames, once its layout settled.
    static constexpr int StartFrames = 10;

    ActionIconDrawerBehaviour(Platform::Tween::TweenManager& tweens, Platform::Engine::FrameLoop& loop);
    ~ActionIconDrawerBehaviour() override;

    void Link(ActionsEntity& action) override;
    void Unlink() override;
    void OnActive(bool isVisible) override;
    void SetCommand(bool success) override;
    void UpdateVisibility() override;
    void OnSignal(double value, bool isActive) override;
    void SetHighlight(bool value) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(ActionsEntity& entity) override;
    void OnHideBackgroundChanged(ActionsEntity& entity) override;
    void OnNoBackgroundIconChanged(ActionsEntity& entity) override;

    void SetCraftProgress(float value, const Platform::Ui::SpriteRef& icon);
    void HideProgress(const Platform::Ui::SpriteRef& defaultIcon);
    void SetTime(double time, Zelk::Extensions::ETimeFormat format);
    void SetTimerVisibility(bool visible);

    // One frame's hold bar; the frame loop calls it while the icon is active.
    void Step();

    // The linked action's id, None while unlinked.
    InstanceId Linked() const;
    bool IsVisible() const { return _isVisible; }
    // The timer was last asked to show (its group fades in) rather than hide.
    bool TimerIsVisible() const { return _timerIsVisible; }

    // Parts set by the icon's template.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _backgroundContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _onlyIconContainer;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _onlyIcon;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Platform::Ui::Image> _progressBar;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _craftProgressBarParent;
    Platform::Engine::Ref<Platform::Ui::Image> _craftProgressBar;
    Platform::Engine::Ref<Platform::Ui::Image> _active;
    Platform::Engine::Ref<ActionIconAnimatorBehaviour> _animator;
    Platform::Tween::Gradient _gradient;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _timerGroup;
    Platform::Engine::Ref<Platform::Ui::Label> _timer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    double Now() const;
    ActionsEntity* LiveEntity() const;

    Platform::Tween::TweenManager& _tweens;
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    Platform::Ecs::EntityRef<ActionsEntity> _entity{"ActionIconDrawerBehaviour"};
    Platform::Event<>::Token _click = 0;
    // Long before start-up: no result is held and no signal is live until one comes.
    double _pause = -std::numeric_limits<double>::infinity();
    double _lastValue = -std::numeric_limits<double>::infinity();
    float _value = 0.0f;
    int _startFrames = StartFrames;
    bool _isVisible = true;
    bool _timerIsVisible = false;
};

} // namespace Ui::Hud
