/*
 * Shows and hides a panel's scene object, through its animation behaviour or a fade of its canvas
 * group, and returns the time to wait as a task. Show and Hide are plain functions, not
 * coroutines, so the object has been changed by the time the call returns and only the wait is
 * left to the caller. A missing animator therefore throws from the call itself. PanelView adds the
 * step that gives the view's rectangle to the panel's element.
 */
#include "ui/framework/windows/panels/APanelView.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/animations/PanelViewAnimationBehaviour.h"

#include <cmath>

namespace Tarvesk::Windows {

using Platform::Tasks::Task;

namespace {

// Animations this short are not waited for.
constexpr float NoWaitTolerance = 0.01f;

// The fraction is dropped, not rounded: 0.25 gives 250 and 0.0156 gives 15.
std::int64_t WholeMilliseconds(float seconds) {
    return static_cast<std::int64_t>(static_cast<double>(seconds) * 1000.0);
}

} // namespace

Platform::Engine::SceneObject& APanelView::Object() const {
    if (_gameObjectCache == nullptr) _gameObjectCache = &Owner();
    return *_gameObjectCache;
}

PanelViewAnimationBehaviour& APanelView::Animator() const {
    PanelViewAnimationBehaviour* animator = _panelViewAnimator.Get();
    if (animator == nullptr) {
        throw Platform::Exception("[APanelView] '" + Object().Name() + "' is animated but has no animation behaviour");
    }
    return *animator;
}

Task<> APanelView::Delay(std::int64_t milliseconds) {
    co_await _scheduler.WaitMilliseconds(milliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
}

Task<> APanelView::AnimationWait(float seconds) {
    if (std::fabs(seconds) <= NoWaitTolerance) return {};
    return Delay(WholeMilliseconds(seconds));
}

Task<> APanelView::Show() {
    SetActive(true);
    if (_animated) return AnimationWait(Animator().Open({}));
    Platform::Ui::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return {};
    group->Interactable(true);
    group->BlocksRaycasts(true);
    // Ends a fade left from an earlier show, or two tweens would write the same alpha; SetTarget
    // below is what lets this call find it.
    _tweens.KillTarget(group);
    // Unscaled, as the wait is: a panel shown while the game is paused still fades in.
    _tweens
        .To<float>([group] { return group->Alpha(); }, [group](const float& alpha) { group->Alpha(alpha); }, 1.0f,
                   _fadeInDuration)
        .From(0.0f)
        .SetUpdate(true)
        .SetTarget(group)
        .SetLink(_canvasGroup);
    // Goes straight to Delay, so the short-wait cut-off of AnimationWait does not apply to the
    // fade.
    return Delay(WholeMilliseconds(_fadeInDuration));
}

Task<> APanelView::Hide() {
    // The close animation deactivates the animator's object when it ends.
    if (_animated) return AnimationWait(Animator().Close({}));
    SetActive(false);
    // The group is left transparent and closed to input; Show turns both input flags back on.
    if (Platform::Ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->Alpha(0.0f);
        group->Interactable(false);
        group->BlocksRaycasts(false);
    }
    return {};
}

bool APanelView::IsActive() const { return Object().ActiveSelf(); }

void APanelView::SetActive(bool active) {
    // Compares the object's own flag, so a view already switched on under an inactive parent is
    // not set again.
    if (Object().ActiveSelf() != active) Object().SetActive(active);
}

void APanelView::SetParent(Platform::Engine::SceneObject& parent) { Object().SetParent(&parent); }

void APanelView::SetAsLastSibling() { Object().SetAsLastSibling(); }

Platform::Engine::SceneObject& APanelView::GetTransform() { return Object(); }

void PanelView::BuildHierarchy(DuderoEntity& panelElement) {
    Platform::Engine::SceneObject& object = GetTransform();
    Platform::Engine::Ref<Platform::Ui::RectTransform> rect = object.GetBehaviourRef<Platform::Ui::RectTransform>();
    if (!rect) throw Platform::Exception("[PanelView] '" + object.Name() + "' has no rectangle");
    panelElement.AddRectTransform(rect);
}

} // namespace Tarvesk::Windows
