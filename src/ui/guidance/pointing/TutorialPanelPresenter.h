#pragma once

// What the pointing systems tell the tutorial overlay: the element to tap at, to point at or to drag
// the joystick to, and the call to stop every pointer. The overlay panels listen; the systems set.

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/properties/MutableProperty.h"

#include <memory>
#include <string_view>

namespace Ecs::Duderos {

// An interface element held across frames. Copies share one hold on the entity, so the element can
// be destroyed or pooled while held but never come back as another one: a held element that is gone
// reads as none.
class HeldElement {
public:
    HeldElement() = default;
    explicit HeldElement(DuderoEntity* element)
        : _ref(element != nullptr ? std::make_shared<Platform::Ecs::EntityRef<DuderoEntity>>(
                                        "HeldElement", element, Platform::Ecs::EOnDestroyed::LetGo)
                                  : nullptr) {}

    // The element while it is alive, else null.
    DuderoEntity* Get() const {
        DuderoEntity* element = _ref ? _ref->Get() : nullptr;
        return element != nullptr && element->isEnabled() ? element : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<Platform::Ecs::EntityRef<DuderoEntity>> _ref;
};

class TutorialPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Each set notifies, even with the value it already holds.
    Dudero::MutableProperty<HeldElement> TapAt;
    Dudero::MutableProperty<HeldElement> PointAt;
    Dudero::MutableProperty<HeldElement> MoveJoystickAt;
    Platform::Event<> OnStop;

    void Dispose() override {
        TapAt.Dispose();
        PointAt.Dispose();
        MoveJoystickAt.Dispose();
        OnStop.Clear();
    }
};

// The overlay's drag finger and named picture panels, in slot order.
class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
    virtual void DragAndDrop(DuderoEntity& from, DuderoEntity& to) = 0;
    virtual void StopDragAndDrop() = 0;
    virtual void ActivatePanel(std::string_view name) = 0;
    virtual void DeactivatePanel() = 0;
};

} // namespace Ecs::Duderos
