#pragma once

#include "core/extensions/FloatRange.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Behaviours {

enum class EDirection : std::int32_t { Vertical = 0, Horizontal = 1 };

// Child items dragged past a centre line, flung with inertia, wrapped around and snapped so that one
// item sits at the centre. Systems steer it through its element (a name to scroll to, the items to
// show in order) and hear from it there (the offset, the item that last wrapped, the selected one).
// The kinds give the geometry: the offset is in degrees on the circle, in local units on the strip.
class ACarouselWidget : public Dudero::AWidget,
                        public Platform::Ui::IBeginDragHandler,
                        public Platform::Ui::IDragHandler,
                        public Platform::Ui::IEndDragHandler,
                        public Ecs::Duderos::IOnFloatChangedListener,
                        public Ecs::Duderos::IOnStringChangedListener,
                        public Ecs::Duderos::IOnStringListChangedListener,
                        public Ecs::Duderos::IOnIndexChangedListener,
                        public Ecs::Duderos::IOnBooleanChangedListener {
public:
    class CarouselItem {
    public:
        Platform::Engine::Ref<Platform::Ui::RectTransform> Item;
        float Angle = 0.0f;
        bool IsActive = true;

        float Offset() const { return GetOffset(Angle); }
        static float GetOffset(float angle);
        // The item's object name; empty once it is gone.
        std::string Name() const;
    };

    // The loop steps the carousel and gives its frame time; it lives for the whole run.
    explicit ACarouselWidget(Platform::Engine::FrameLoop& loop);

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(Platform::Ui::PointerEventData& data) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    // Only when called directly: the carousel does not listen for Float.
    void OnFloatChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnStringListChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    // The pitch of one item.
    virtual float Size() const = 0;
    virtual void Size(float) {}

    void Initialize();
    void ScrollToItem(const std::string& name);
    void StopScroll();
    bool HasRange() const;
    bool Moving() const;
    // The item nearest the centre, or empty when it is already centred.
    std::string GetLast() const;
    void Update();
    void RefreshAll();

    // Scene settings and authoring.
    void Setup(EDirection direction, float inertia, bool magnetTo, GameSettings::FloatRange range);
    void Rect(Platform::Ui::RectTransform& rect) { _rect = rect.Owner().GetBehaviourRefTo(rect); }
    void AddItem(Platform::Ui::RectTransform& item);
    // Authoring: with no rectangle yet, one item per child in child order.
    void OnValidate();

    const std::vector<CarouselItem>& Items() const { return _items; }
    float CurrentOffset() const { return _offset; }
    const GameSettings::FloatRange& Range() const { return _range; }
    bool Pressed() const { return _pressed; }
    float InertialDrag() const { return _inertialDrag; }
    bool IsTargetAngle() const { return _isTargetAngle; }
    float TargetAngle() const { return _targetAngle; }

protected:
    virtual void InitializeInner() = 0;
    virtual void RecalculateAngle() = 0;
    virtual void RefreshItems() = 0;
    virtual void PostProcess() = 0;
    virtual void OnCountChanged(DuderoEntity& element) = 0;
    virtual std::string GetSelected(std::int32_t side) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Raises the wrap of an item to its new angle, unless it moved without wrapping.
    void CreateEvent(const CarouselItem& item, float newAngle);
    // The width (horizontal) or height (vertical) of a rectangle; 0 once it is gone.
    float AlongAxis(const Platform::Engine::Ref<Platform::Ui::RectTransform>& rect) const;
    float RectSize() const { return AlongAxis(_rect); }
    bool Horizontal() const { return _direction == EDirection::Horizontal; }
    // The offset written to the element's Float after each recalculation.
    void WriteOffset();
    static float Repeat(float value, float length);

    Dudero::ElementHandle _uiElement;
    EDirection _direction = EDirection::Vertical;
    std::vector<CarouselItem> _items;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rect;
    float _inertia = 0.0f;
    float _dragMultiplier = 0.2f;
    float _additiveDragSpeed = 1.0f;
    float _minimalDrag = 0.1f;
    bool _magnetTo = false;
    GameSettings::FloatRange _range;
    float _offset = 0.0f;
    float _lastOffset = 0.0f;
    float _delta = 0.0f;
    bool _pressed = false;
    float _inertialDrag = 0.0f;
    bool _isTargetAngle = false;
    float _targetAngle = 0.0f;
    bool _initialized = false;

private:
    float GetDelta(const Platform::Ui::PointerEventData& data) const;
    void ScrollToTarget();
    void ProcessInertialDrag();
    void TryScrollToCenter();
    void RaiseEvent();

    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

// The items ride a half circle seen edge-on: 0 to 180 degrees, 90 at the centre; they shrink
// towards the ends and the nearest to the centre draws on top.
class CircleCarouselWidget final : public ACarouselWidget {
public:
    using ACarouselWidget::ACarouselWidget;
    using ACarouselWidget::Size;
    float Size() const override;

protected:
    void InitializeInner() override;
    void RecalculateAngle() override;
    void RefreshItems() override;
    void PostProcess() override;
    void OnCountChanged(DuderoEntity& element) override;
    std::string GetSelected(std::int32_t side) const override;
};

// The items sit in a row or column at a fixed pitch and wrap around as an endless strip.
class LinearCarouselWidget final : public ACarouselWidget {
public:
    using ACarouselWidget::ACarouselWidget;
    using ACarouselWidget::Size;
    float Size() const override;

    void Space(float value) { _space = value; }
    float PossibleHeight() const { return _possibleHeight; }

protected:
    void InitializeInner() override;
    void RecalculateAngle() override;
    void RefreshItems() override;
    void PostProcess() override {}
    void OnCountChanged(DuderoEntity& element) override;
    std::string GetSelected(std::int32_t side) const override;

private:
    float _space = 0.0f;
    float _possibleHeight = 0.0f;
};

} // namespace Ui::Behaviours
