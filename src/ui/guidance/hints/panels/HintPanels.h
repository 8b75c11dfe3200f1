#pragma once

// The panels that host a hint's drawer view beside an element, with an arrow pointing at it: the
// plain hint panel, and the label hint panels the HUD windows hold (a label above the hint, and a
// tracking form that fades out on its own after a pause).

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}
namespace Ui::Inventory {
class AUiDrawerBehaviour;
}

namespace Ui::Hints {

// How long a hint panel takes to fade in or out.
inline constexpr float HintFadeSeconds = 0.2f;

// What both hint views share: the fading group, the fitter and container that take the drawer
// view's size, and the arrow; and how they move next to the element.
class AHintPanelView : public Tarvesk::Windows::PanelView {
public:
    AHintPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : PanelView(tweens, scheduler), _tweens(tweens), _scheduler(scheduler) {}

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Platform::Ui::ContentSizeFitter> _contentSizeFitter;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _arrow;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _container;

    Platform::Tween::TweenManager& Tweens() const { return _tweens; }
    Platform::Tasks::MainThreadScheduler& Scheduler() const { return _scheduler; }
    Platform::Tasks::CancellationToken Lifetime() const { return _lifetime.Token(); }

    float Alpha() const;
    void Alpha(float alpha);
    // Brings the group's running tweens to their end at once (or drops them without).
    void KillGroupTweens(bool complete);
    // A fade of the group, its target the group so KillGroupTweens reaches it.
    Platform::Tween::TweenHandle Fade(float alpha, float seconds);

    // The drawer view under the container at local zero, the container taking its size, the
    // fitter laying out both ways.
    void Host(Ui::Inventory::AUiDrawerBehaviour& drawer);
    // The container takes the drawer's size, then the panel and the arrow move beside the
    // element on the axis, each with its offset; the arrow points down when the anchor is not
    // above the element's bottom.
    void Refresh(const DuderoEntity& element, const Ui::Inventory::AUiDrawerBehaviour& drawer, Platform::Ui::EAxis axis,
                 Platform::Vector2 panelOffset = {}, Platform::Vector2 arrowOffset = {});
    void RebuildLayout();
    // Moves the panel so that its pivot lands on the world point.
    void MoveTo(Platform::Vector2 world);

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
};

class HintPanelView final : public AHintPanelView {
public:
    using AHintPanelView::AHintPanelView;

    // Every drawer view this panel has hosted; only the shown one is active.
    std::vector<Platform::Engine::Ref<Ui::Inventory::AUiDrawerBehaviour>> _drawers;
};

// A panel of the windows that host a drawer view over the element it explains.
class HintPanel final : public Tarvesk::Windows::APanelBuilder {
public:
    using APanelBuilder::Show;

    // Hosts the drawer view and, two frames on, places it above or below the element and fades it in.
    void Show(DuderoEntity& element, Ui::Inventory::AUiDrawerBehaviour& drawer);
    // Ends the running fades, then fades the panel out after a pause.
    Platform::Tasks::Task<> Hide() override;
    ~HintPanel() override { _placement.Cancel(); }

    static constexpr float HidePause = 0.8f;

private:
    Platform::Tasks::Task<> Place(Platform::Engine::Ref<Ui::Inventory::AUiDrawerBehaviour> drawer,
                                  std::uint64_t showing);

    Platform::Ecs::EntityRef<DuderoEntity> _element{"HintPanel", Platform::Ecs::EOnDestroyed::LetGo};
    // Grows with each show, so a placement under way for an earlier one stops.
    std::uint64_t _showing = 0;
    Platform::Tasks::Task<> _placing;
    Platform::Tasks::CancellationSource _placement;
};

// What the HUD windows ask of a label hint panel.
class ILabelHintPanel {
public:
    virtual void Show(DuderoEntity& element, Ui::Inventory::AUiDrawerBehaviour& drawer) = 0;
    virtual void SetLabel(std::string_view key, Ui::Styles::ETextType style) = 0;
    virtual void Hide(float pause) = 0;
    virtual bool IsInteractable() const = 0;
    virtual void IsInteractable(bool interactable) = 0;
    virtual bool Accepts(Ecs::Duderos::EUiType type) const = 0;

protected:
    ~ILabelHintPanel() = default;
};

class LabelHintPanelView : public AHintPanelView {
public:
    static constexpr int RefreshFrames = 6;
    // The group blocks pointer rays only above this alpha.
    static constexpr float RaycastAlpha = 0.5f;

    LabelHintPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                       Platform::Engine::FrameLoop& loop)
        : AHintPanelView(tweens, scheduler), _loop(loop) {}
    ~LabelHintPanelView() override { StopUpdates(); }

    Platform::Vector2 _panelOffset{0.0f, 10.0f};
    Platform::Vector2 _arrowOffset{0.0f, 30.0f};
    std::string _name;
    bool IsInteractable = false;
    Platform::Engine::Ref<Ui::Inventory::AUiDrawerBehaviour> _currentHint;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _colored;

    // The element's name: _name, else the object's.
    std::string ElementName() const;
    virtual void Show(float time) { (void)time; }
    virtual void Hide(float pause) { (void)pause; }
    // The raycast rule, once a frame.
    void UpdateRaycasts();

protected:
    void OnEnable() override;
    void OnDisable() override { StopUpdates(); }
    void OnDestroy() override {
        StopUpdates();
        AHintPanelView::OnDestroy();
    }

private:
    void StopUpdates();

    Platform::Engine::FrameLoop& _loop;
    Platform::Event<>::Token _update = 0;
};

class LabelHintPanel : public Tarvesk::Windows::APanelBuilder,
                       public ILabelHintPanel,
                       public Ecs::Duderos::IOnActiveChangedListener {
public:
    using APanelBuilder::Hide;
    using APanelBuilder::Show;

    // The view's name once loaded, else the class name.
    std::string PanelName() const override;
    // An element of that name already under the parent is returned as it is; else the panel's
    // TaskPanel element, its widgets' under it, the panel listening to its Active flag.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Show(DuderoEntity& element, Ui::Inventory::AUiDrawerBehaviour& drawer) override;
    void SetLabel(std::string_view key, Ui::Styles::ETextType style) override;
    void Hide(float pause) override;
    bool IsInteractable() const override;
    void IsInteractable(bool interactable) override;
    void OnActiveChanged(DuderoEntity& element) override;

    ~LabelHintPanel() override { _placement.Cancel(); }

private:
    LabelHintPanelView& RequiredView() const;
    Platform::Tasks::Task<> Place(Platform::Engine::Ref<Ui::Inventory::AUiDrawerBehaviour> drawer,
                                  Platform::Tasks::CancellationToken token, std::uint64_t showing);

    Platform::Ecs::EntityRef<DuderoEntity> _element{"LabelHintPanel", Platform::Ecs::EOnDestroyed::LetGo};
    std::uint64_t _showing = 0;
    Platform::Tasks::Task<> _placing;
    Platform::Tasks::CancellationSource _placement;
};

class HorizontalHintPanelView final : public LabelHintPanelView {
public:
    using LabelHintPanelView::LabelHintPanelView;
};

// Every hint but the tracked blueprint's.
class HorizontalHintPanel final : public LabelHintPanel {
public:
    bool Accepts(Ecs::Duderos::EUiType type) const override { return type != Ecs::Duderos::EUiType::BlueprintTracking; }
};

class TrackingHorizontalHintPanelView final : public LabelHintPanelView {
public:
    // Pauses shorter than this cut the group's running fades short.
    static constexpr float QuickPause = 0.5f;

    using LabelHintPanelView::LabelHintPanelView;

    // Shown at once: the hide under way stops.
    void Show(float time) override;
    // Fades out after the pause.
    void Hide(float pause) override;

    Platform::Tween::SequenceHandle _sequence;
};

// Only the tracked blueprint's hint.
class TrackingHorizontalHintPanel final : public LabelHintPanel {
public:
    bool Accepts(Ecs::Duderos::EUiType type) const override { return type == Ecs::Duderos::EUiType::BlueprintTracking; }
};

} // namespace Ui::Hints
