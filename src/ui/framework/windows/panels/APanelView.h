#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "ui/framework/windows/panels/IPanel.h"

#include <cstdint>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
}

namespace Tarvesk::Windows {

class PanelViewAnimationBehaviour;

// The scene-object half of a panel, created once per scene from its asset and then only shown
// and hidden. A show or hide returns a real-time wait of its animation or fade, none when there is
// nothing to wait for; the wait ends with the view, so nothing resumes into a destroyed view.
class APanelView : public Platform::Engine::ABehaviour, public virtual IPanelView {
public:
    APanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : _tweens(tweens), _scheduler(scheduler) {}

    Platform::Tasks::Task<> Show() override;
    Platform::Tasks::Task<> Hide() override;
    bool IsActive() const override;
    void SetActive(bool active) override;
    void SetParent(Platform::Engine::SceneObject& parent) override;
    void SetAsLastSibling() override;
    Platform::Engine::SceneObject& GetTransform() override;

    // Set in the asset.
    void Animated(bool animated, Platform::Engine::Ref<PanelViewAnimationBehaviour> animator) {
        _animated = animated;
        _panelViewAnimator = std::move(animator);
    }
    void SetCanvasGroup(Platform::Engine::Ref<Platform::Ui::CanvasGroup> canvasGroup) {
        _canvasGroup = std::move(canvasGroup);
    }
    void FadeInDuration(float seconds) { _fadeInDuration = seconds; }
    float FadeInDuration() const { return _fadeInDuration; }

private:
    // A wait of the length in whole milliseconds (truncated); none when within 0.01 of zero.
    Platform::Tasks::Task<> AnimationWait(float seconds);
    Platform::Tasks::Task<> Delay(std::int64_t milliseconds);
    PanelViewAnimationBehaviour& Animator() const;
    Platform::Engine::SceneObject& Object() const;

    bool _animated = false;
    Platform::Engine::Ref<PanelViewAnimationBehaviour> _panelViewAnimator;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _canvasGroup;
    float _fadeInDuration = 0.25f;
    // The object is also the transform here: one look-up serves both.
    mutable Platform::Engine::SceneObject* _gameObjectCache = nullptr;
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
};

// A view whose element widgets, set in the asset, get elements under the panel's.
class PanelView : public APanelView, public IElementsPanelView {
public:
    using APanelView::APanelView;

    const std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>>& Widgets() const override { return Elements; }
    void BuildHierarchy(DuderoEntity& panelElement) override;

    std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>> Elements;
};

} // namespace Tarvesk::Windows

namespace Ui {

// The view most concrete panel views derive from.
class UiElementsView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

} // namespace Ui
