#pragma once

// The overlay's pointers: the arrow that points at an element, the finger that taps it, the finger
// that drags the movement joystick and the finger that drags an item from one cell to another; the
// labelled arrow of the debug tools and the short-lived message line beside them. Each pointer holds
// its target as a handle that reads as gone: a target destroyed or pooled is forgotten, never read.

#include "core/math/RectExtension.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/FrameStep.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Anim {
class Animator;
class AnimationPlayer;
} // namespace Platform::Anim
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ui::Hints {

using Zelk::Extensions::EQuadrant;

// What the three target pointers share: the fade-in after a short wait when a target comes, the
// pointer following its target's rectangle every frame, and hiding once the target is gone.
class APointerBehaviour : public Platform::Engine::ABehaviour {
public:
    static constexpr float WaitSeconds = 0.25f;
    static constexpr float FadeSeconds = 0.25f;
    // A group at least this opaque without a target is hidden; a fade still under way is left alone.
    static constexpr float ShownAlpha = 0.99f;

    APointerBehaviour(Platform::Tween::TweenManager& tweens, Platform::Engine::FrameLoop& loop)
        : _tweens(tweens), _loop(loop) {}

    Platform::Tween::SequenceHandle _sequence;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    EQuadrant _quadrant = EQuadrant::Center;
    float _angle = 0.0f;
    Ecs::Duderos::HeldElement _target;

    // Takes the element's quadrant and angle (Center and 0 without them), starts from transparent
    // and fades in after the wait.
    virtual void AttachTo(DuderoEntity& element);
    // Forgets the target and hides at once.
    virtual void StopPrevious();
    // One frame: follow the target, or hide once fully shown without one.
    void Step();

    float Alpha() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the pointer onto the living target; false when it cannot be followed, and the pointer
    // then hides as one without a target.
    virtual bool Follow(DuderoEntity& target) = 0;
    // Places a pointer's object at a point of the overlay, turned by degrees.
    static void Place(Platform::Ui::RectTransform* pointer, Platform::Vector2 point, float degrees);
    // Stops every tween on the group.
    void KillGroupTweens();

    Platform::Tween::TweenManager& _tweens;

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

class PointAtBehaviour final : public APointerBehaviour {
public:
    using APointerBehaviour::APointerBehaviour;

    Platform::Engine::Ref<Platform::Anim::Animator> _arrow;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _arrowTransform;
    // The arrow icon's size at scale 1.
    Platform::Vector2 _defaultSize{100.0f, 100.0f};
    Platform::Engine::Ref<Platform::Ui::RectTransform> _icon;

    // Also sizes the icon by the element's Scale (1 without one).
    void AttachTo(DuderoEntity& element) override;

protected:
    // Only while the target keeps its rectangle; the arrow turns by the angle.
    bool Follow(DuderoEntity& target) override;
};

class TapAtBehaviour final : public APointerBehaviour {
public:
    using APointerBehaviour::APointerBehaviour;

    static const std::int32_t Cycle;

    Platform::Engine::Ref<Platform::Anim::Animator> _finger;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _fingerTransform;

    // Also stops the group's tweens first and starts the tapping cycle.
    void AttachTo(DuderoEntity& element) override;

protected:
    // The finger is never turned.
    bool Follow(DuderoEntity& target) override;
};

class MoveJoystickBehaviour final : public APointerBehaviour {
public:
    using APointerBehaviour::APointerBehaviour;

    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _player;
    // The finger's drag over the joystick.
    Platform::Anim::AnimationClipPtr _clip;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _fingerTransform;

    // Also stops the group's tweens first and plays the drag clip.
    void AttachTo(DuderoEntity& element) override;
    // Also stops the clip.
    void StopPrevious() override;

protected:
    bool Follow(DuderoEntity& target) override;
};

// The finger that drags from one rectangle to another, pressing at the start and letting go at the
// end, over and over until stopped.
class DndAnimationBehaviour final : public Platform::Engine::ABehaviour {
public:
    static const std::int32_t Pressed;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float DragSeconds = 0.75f;
    static constexpr float ReleaseSeconds = 0.42f;
    static constexpr float ReturnSeconds = 0.5f;

    explicit DndAnimationBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Platform::Anim::Animator> _finger;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _fingerTransform;
    Platform::Tween::SequenceHandle _sequence;

    void DragAndDrop(const Platform::Ui::RectTransform& from, const Platform::Ui::RectTransform& to);
    void DragAndDrop(const Platform::Rect& from, const Platform::Rect& to);
    void Stop();

protected:
    void OnDisable() override;

private:
    void Press(bool pressed);
    Platform::Tween::TweenHandle MoveTo(Platform::Vector2 point, float seconds);

    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::TweenHandle _fade;
};

// Plays its drag between two rectangles set on the layout whenever its object is enabled.
class DndAnimationUiBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<DndAnimationBehaviour> _animation;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _from;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _to;

protected:
    void OnEnable() override;
};

// An arrow with the pointed element's name on it.
class ShowMeBehaviour final : public Platform::Engine::ABehaviour {
public:
    // How far above the element the box goes when the element has no hint placement of its own.
    static constexpr float Raise = 10.0f;

    Platform::Engine::Ref<Platform::Ui::Label> _message;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _arrow;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rectTransform;

    void SetTarget(const DuderoEntity& element);

protected:
    void OnEnable() override;

private:
    bool _pivotSet = false;
};

// A text that fades in, stays three seconds and fades out.
class TemporaryMessageBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float StaySeconds = 3.0f;

    explicit TemporaryMessageBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Platform::Ui::Label> _message;
    std::string _key;

    // The same text while shown changes nothing.
    void Show(std::string_view text);
    void Hide();

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::SequenceHandle _sequence;
    Platform::Tween::TweenHandle _fade;
};

} // namespace Ui::Hints
