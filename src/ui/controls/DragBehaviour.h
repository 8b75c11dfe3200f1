#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/PointerEvents.h"
#include "ui/hud/keys/TouchEvent.h"

#include <functional>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Controls {

// A touch surface: each pointer event on it is recorded as a TouchEvent (finger = pointer id, no
// target) and, once a frame, handed in order to its one subscriber, when the state changed since
// the last hand-over or a drag is under way. Leaving the surface is not recorded.
class DragBehaviour : public Platform::Engine::ABehaviour,
                      public Platform::Ui::IPointerUpHandler,
                      public Platform::Ui::IPointerDownHandler,
                      public Platform::Ui::IPointerClickHandler,
                      public Platform::Ui::IBeginDragHandler,
                      public Platform::Ui::IEndDragHandler,
                      public Platform::Ui::IDragHandler {
public:
    using Callback = std::function<void(const Ui::Hud::TouchEvent&)>;

    explicit DragBehaviour(Platform::Engine::FrameLoop& loop);

    // Sets the one subscriber, replacing an earlier one.
    void Subscribe(Callback action) { _action = std::move(action); }

    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;

    // The frame's hand-over; the frame loop calls it while the surface is active.
    void Step();
    std::size_t Pending() const { return _events.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _action = nullptr; }

private:
    void Record(const Platform::Ui::PointerEventData& data, Ui::Hud::ETouchState state, bool dragging);

    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    Ui::Hud::ETouchState _state = Ui::Hud::ETouchState::Released;
    Ui::Hud::ETouchState _previous = Ui::Hud::ETouchState::Released;
    bool _dragging = false;
    Callback _action;
    std::vector<Ui::Hud::TouchEvent> _events;
    // The events being handed over; kept so a hand-over allocates nothing once warm.
    std::vector<Ui::Hud::TouchEvent> _handing;
};

} // namespace Ui::Controls
