#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PointerEvents.h"

namespace Platform::Ui {

class RectTransform;
class ScrollRect;

enum class EScrollbarDirection : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A bar that shows and sets a scroll position, 0 to 1, with a handle of a fraction of its length.
class Scrollbar final : public ASelectable {
public:
    float Value() const { return _value; }
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return _size; }
    void Size(float value);
    std::int32_t NumberOfSteps() const { return _steps; }
    // 0 or 1: any value; more: that many evenly spaced values.
    void NumberOfSteps(std::int32_t value);
    EScrollbarDirection Direction() const { return _direction; }
    void Direction(EScrollbarDirection value) { _direction = value; }
    Event<float>& OnValueChanged() { return _onValueChanged; }

private:
    void Set(float value, bool notify);

    float _value = 0.0f;
    float _size = 0.2f;
    std::int32_t _steps = 0;
    EScrollbarDirection _direction = EScrollbarDirection::LeftToRight;
    Event<float> _onValueChanged;
};

// Shows a part of its content through its viewport and moves the content by a drag, kept so the
// content covers the viewport. Normalized positions run 0 to 1 over the room to scroll: 0 at the
// left and at the bottom, 1 at the right and at the top.
class ScrollRect final : public Engine::ABehaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    ~ScrollRect() override;

    RectTransform* Content() const;
    void Content(RectTransform* content);
    // The rectangle the content is seen through; its own when none is set.
    RectTransform* Viewport() const;
    void Viewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void Horizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void Vertical(bool value) { _vertical = value; }
    void HorizontalScrollbar(Scrollbar* bar);
    void VerticalScrollbar(Scrollbar* bar);

    Vector2 NormalizedPosition() const;
    void NormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void HorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void VerticalNormalizedPosition(float value) { SetAxis(1, value); }
    Event<const Vector2&>& OnValueChanged() { return _onValueChanged; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Span {
        float viewMin, viewSize, contentMin, contentSize;
    };
    bool SpanOf(int axis, Span& span) const;
    void SetAxis(int axis, float value);
    void MoveContent(const Vector2& anchored);
    void Changed();
    bool LocalPoint(const PointerEventData& data, Vector2& local) const;

    Engine::Ref<Engine::ABehaviour> _content;
    Engine::Ref<Engine::ABehaviour> _viewport;
    Engine::Ref<Engine::ABehaviour> _horizontalBar;
    Engine::Ref<Engine::ABehaviour> _verticalBar;
    Event<float>::Token _horizontalToken = 0;
    Event<float>::Token _verticalToken = 0;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Event<const Vector2&> _onValueChanged;
};

} // namespace Platform::Ui
