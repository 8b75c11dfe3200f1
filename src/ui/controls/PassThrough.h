#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/PointerEvents.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Controls {

// Anything that handles a finger's press, release and drag: the joystick, a pass-through button.
class ITouchObject {
public:
    virtual void OnPointerDown(Platform::Ui::PointerEventData& data) = 0;
    virtual void OnPointerUp(Platform::Ui::PointerEventData& data) = 0;
    virtual void OnDrag(Platform::Ui::PointerEventData& data) = 0;

protected:
    ~ITouchObject() = default;
};

// Relays one touch object's pointer events to the other registered ones, so a finger that lands
// on the joystick can also hold a button under it.
class IPassThroughMediator {
public:
    virtual ~IPassThroughMediator() = default;

    virtual void Register(ITouchObject& receiver) = 0;
    virtual void Unregister(ITouchObject& receiver) = 0;
    virtual void OnPointerDown(ITouchObject& sender, Platform::Ui::PointerEventData& data) = 0;
    virtual void OnPointerUp(ITouchObject& sender, Platform::Ui::PointerEventData& data) = 0;
    virtual void OnDrag(ITouchObject& sender, Platform::Ui::PointerEventData& data) = 0;
};

// Every receiver but the sender hears the event, in registration order. The walk goes over the
// receivers as they were when the event came: one that registers or unregisters meanwhile changes
// the next event only. A receiver on a scene object that was destroyed meanwhile is skipped.
class PassThroughMediator final : public IPassThroughMediator, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IPassThroughMediator, Platform::Di::IDisposable>;

    void Register(ITouchObject& receiver) override;
    void Unregister(ITouchObject& receiver) override;
    void OnPointerDown(ITouchObject& sender, Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(ITouchObject& sender, Platform::Ui::PointerEventData& data) override;
    void OnDrag(ITouchObject& sender, Platform::Ui::PointerEventData& data) override;
    void Dispose() override { _receivers.clear(); }

    std::size_t Count() const { return _receivers.size(); }

private:
    struct Receiver {
        ITouchObject* object = nullptr;
        // Set when the receiver is a behaviour: it reads as gone once its object is destroyed.
        Platform::Engine::Ref<Platform::Engine::ABehaviour> behaviour;
        bool isBehaviour = false;
    };
    template <typename TCall>
    void Relay(ITouchObject& sender, TCall&& call);

    std::vector<Receiver> _receivers;
    // One reused copy per level of nested relays, so a relay allocates nothing once warm.
    std::vector<std::vector<Receiver>> _walks;
    std::size_t _depth = 0;
};

// A button that reports every frame whether a finger holds it, while it is active, interactable
// and subscribed.
class PressButton : public Platform::Ui::Button {
public:
    explicit PressButton(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void Subscribe(std::function<void(bool)> onPressed) { _onPressed = std::move(onPressed); }
    // Drops the callback and forgets the press.
    virtual void Unsubscribe();

    bool IsHeld() const { return _isPressed; }
    // The frame's report; the frame loop calls it while the button is active.
    void Step();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    std::function<void(bool)> _onPressed;
    bool _isPressed = false;
};

// A press button that also relays its press, release and drags to the mediator it was given.
class PassThroughButton final : public PressButton, public ITouchObject, public Platform::Ui::IDragHandler {
public:
    using PressButton::PressButton;

    void Initialize(IPassThroughMediator& passThrough) { _passThrough = &passThrough; }
    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;
    // Also drops the mediator.
    void Unsubscribe() override;

private:
    IPassThroughMediator* _passThrough = nullptr;
};

} // namespace Ui::Controls
