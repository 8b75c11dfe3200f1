#pragma once

// The interface components a hint can be asked for: each reports the finger going down on it and
// coming up again as its element's PointerDown and PointerUp, which the hint input turns into a
// hint request. Leaving the element, or the element's object going off, ends a press as a release.

#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "platform/math/Rect.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/PointerEvents.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include "ecs/Dudero/DuderoListeners.h"

#include <functional>
#include <memory>
#include <string>

class DuderoContext;
class DuderoEntity;

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
class Label;
} // namespace Platform::Ui

namespace Ui::Hints {

using Ui::Inventory::AUiDrawerBehaviour;
using Ui::Inventory::IHinted;

// A press on one element: the element it reports to, whether the finger is down, and the event of
// the press under way. A destroyed element reads as none, so a late release writes nowhere.
class PressReporter {
public:
    DuderoEntity* Element() const { return _uiElement.Get(); }
    bool IsPressed() const { return _pressed; }
    void Follow(DuderoEntity& element) { _uiElement.Follow(element); }
    // No element to report to any more; a press under way stays under way.
    void Forget() { _uiElement.Reset(); }

    void Down(Platform::Ui::PointerEventData& data);
    // Only while a press is under way; false otherwise.
    bool Up(const Platform::Ui::PointerEventData* data);
    // A release with the event the press began with.
    bool UpWithStored();

private:
    Dudero::ElementHandle _uiElement;
    bool _pressed = false;
    std::weak_ptr<const Platform::Ui::PointerEventData> _pointerEventData;
};

// A button's element, named after its object, as the hints and the guidance find it.
class UiButtonElement final : public AUiDrawerBehaviour,
                              public Platform::Ui::IPointerDownHandler,
                              public Platform::Ui::IPointerUpHandler,
                              public Platform::Ui::IPointerExitHandler {
public:
    // Once; later calls hand back the element built. Its Active is whether the object is active.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Named "{object}[{additive}]" when the additive name is not empty; Active follows the parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent, const std::string& additive);
    // Shows or hides the button's object, and marks its element so.
    void SetActive(bool active);
    DuderoEntity* Element() const { return _press.Element(); }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override { _press.Down(data); }
    void OnPointerUp(Platform::Ui::PointerEventData& data) override { _press.Up(&data); }
    void OnPointerExit(Platform::Ui::PointerEventData& data) override { _press.Up(&data); }

protected:
    void OnDisable() override { _press.UpWithStored(); }

private:
    PressReporter _press;
};

// What UiHoldButtonElement keeps.
struct UiHoldButtonElementNeeds {
    const Platform::Engine::ITime& _time;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A button that also tells a long hold: the hold callback once per press, a third of a second of
// real time after it began, and the up callback only for a press that lasted over a second.
class UiHoldButtonElement final : public AUiDrawerBehaviour,
                                  public Platform::Ui::IPointerDownHandler,
                                  public Platform::Ui::IPointerUpHandler,
                                  public Platform::Ui::IPointerExitHandler,
                                  private Platform::Di::Keeps<UiHoldButtonElementNeeds> {
public:
    static constexpr double HoldSeconds = 0.33;
    static constexpr double LongPressSeconds = 1.0;

    explicit UiHoldButtonElement(const UiHoldButtonElementNeeds& needs) : Keeps(needs) {}
    ~UiHoldButtonElement() override;

    // Once; Active follows the parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnPointerUp(std::function<void()> callback) { _onPointerUpAction = std::move(callback); }
    void OnHold(std::function<void()> callback) { _onHoldAction = std::move(callback); }
    DuderoEntity* Element() const { return _press.Element(); }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override { Release(&data, false); }
    void OnPointerExit(Platform::Ui::PointerEventData& data) override { Release(&data, false); }
    // The frame's look at the clock: runs the hold callback once the press is old enough.
    void Tick();

protected:
    void OnDisable() override { Release(nullptr, true); }
    void OnDestroy() override { StopWatch(); }

private:
    void Release(const Platform::Ui::PointerEventData* data, bool stored);
    void StopWatch() {
        if (_watch) _watch->Cancel();
    }

    PressReporter _press;
    bool _canHoldAction = false;
    std::function<void()> _onPointerUpAction;
    std::function<void()> _onHoldAction;
    double _pressedTime = 0.0;
    // The watch of the press under way; cancelled when it ends.
    std::unique_ptr<Platform::Tasks::CancellationSource> _watch;
};

// A label a hint explains: the hint's texts are under its localization domain, and the hint points
// at the text itself rather than the label's whole rectangle.
class UiLabelElement final : public AUiDrawerBehaviour,
                             public Platform::Ui::IPointerDownHandler,
                             public Platform::Ui::IPointerUpHandler,
                             public Platform::Ui::IPointerExitHandler {
public:
    // Once; Active follows the parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The text's bounds: lower-left corner in world space, size in the label's units; the object's
    // rectangle when it has no text component.
    Platform::Rect ContentRect() const override;

    void SetTarget(Platform::Engine::Ref<Platform::Ui::Label> target) { _target = std::move(target); }
    DuderoEntity* Element() const { return _press.Element(); }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override { _press.Down(data); }
    void OnPointerUp(Platform::Ui::PointerEventData& data) override { _press.Up(&data); }
    void OnPointerExit(Platform::Ui::PointerEventData& data) override { _press.Up(&data); }

    // Set with the label's asset.
    std::string LocalizationKeyDomain;

protected:
    void OnDisable() override { _press.UpWithStored(); }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _target;
    PressReporter _press;
};

// What UiVisibleLayoutElement keeps.
struct UiVisibleLayoutElementNeeds {
    Platform::Tween::TweenManager& _tweens;
};

// A layout that fades in while its element is visible and out when it is not, taking touches only
// while visible.
class UiVisibleLayoutElement final : public Dudero::AUiElementBehaviour,
                                     public Ecs::Duderos::IOnVisibleChangedListener,
                                     private Platform::Di::Keeps<UiVisibleLayoutElementNeeds> {
public:
    explicit UiVisibleLayoutElement(const UiVisibleLayoutElementNeeds& needs) : Keeps(needs) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Layout; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnVisibleChanged(DuderoEntity& entity) override;

    void SetGroup(Platform::Engine::Ref<Platform::Ui::CanvasGroup> group) { _group = std::move(group); }
    float _showingTime = 0.5f;
    float _hidingTime = 0.0f;

protected:
    // The fade goes with the object; it only ever writes through a handle that reads as gone.
    void OnDestroy() override { _fade.Kill(); }

private:
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Tween::TweenHandle _fade;
};

} // namespace Ui::Hints
