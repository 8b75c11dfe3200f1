/*
 * Declares a carousel that keeps one running angle for the whole ring and a wrapped angle for each
 * item. Input changes the running angle, and a refresh passes the difference from the last applied
 * angle on to the items.
 */
#pragma once

#include "ui/carousels/ACarouselWidget.h"

namespace Ui::Behaviours {

// The older horizontal half-circle carousel: the same drag, fling and snap with its own fields, no
// activity flags, no range, no pitch cap, and only a Label on wrap.
class CarouselWidget final : public Dudero::AWidget,
                             public Platform::Ui::IBeginDragHandler,
                             public Platform::Ui::IDragHandler,
                             public Platform::Ui::IEndDragHandler,
                             public Ecs::Duderos::IOnStringChangedListener,
                             public Ecs::Duderos::IOnStringListChangedListener {
public:
    using CarouselItem = ACarouselWidget::CarouselItem;

    // The loop is kept by reference and must outlive the widget.
    explicit CarouselWidget(Platform::Engine::FrameLoop& loop);

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(Platform::Ui::PointerEventData& data) override;
    // Scrolls also before the carousel is initialised.
    void OnStringChanged(DuderoEntity& element) override;
    void OnStringListChanged(DuderoEntity& element) override;

    // Every item gets start, start + 180 / n, ... over all n items.
    void Initialize(float startAngle = 90.0f);
    // Takes the first item with this name; an unknown name leaves any current scroll running.
    void ScrollToItem(const std::string& name);
    std::string GetLast() const;
    void Update();
    // Each call while not pressed advances the inertia by a frame's time, so a second call in the
    // same frame moves the items further.
    void RefreshAll();

    void Setup(float inertia, bool autoUpdate);
    void Rect(Platform::Ui::RectTransform& rect) { _rect = rect.Owner().GetBehaviourRefTo(rect); }
    void AddItem(Platform::Ui::RectTransform& item);

    const std::vector<CarouselItem>& Items() const { return _items; }
    float Angle() const { return _angle; }
    float InertialDrag() const { return _inertialDrag; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopScroll();
    bool Moving() const;
    void ScrollToTarget();
    void ProcessInertialDrag();
    void TryScrollToCenter();
    void RecalculateAngle();
    void RefreshItems();

    Dudero::ElementHandle _uiElement;
    std::vector<CarouselItem> _items;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rect;
    float _inertia = 0.0f;
    // Degrees per unit of pointer movement: 50 units turn the carousel by 10.
    float _dragMultiplier = 0.2f;
    float _additiveDragSpeed = 1.0f;
    // Serves both as the slowest drag towards a target and as the level at which a fling gives way
    // to snapping.
    float _minimalDrag = 0.1f;
    bool _autoUpdate = true;
    // Not wrapped: it may grow past 180 or below 0, and goes back to 0 in Initialize.
    float _angle = 0.0f;
    // The angle the items were last moved from; its difference from the current one is the next
    // shift.
    float _lastAngle = 0.0f;
    float _delta = 0.0f;
    bool _pressed = false;
    float _inertialDrag = 0.0f;
    bool _isTargetAngle = false;
    float _targetAngle = 0.0f;
    // False during the layout in Initialize, which silences the wrap reports.
    bool _initialized = false;
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

} // namespace Ui::Behaviours
