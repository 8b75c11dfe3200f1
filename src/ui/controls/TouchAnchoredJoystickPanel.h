#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/PointerEvents.h"
#include "ui/controls/PassThrough.h"
#include "ui/elements/keys/IUiElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Ui {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Platform::Ui

namespace Ui::Controls {

class IDoubleAxis;

// The on-screen joystick: a base (the touch rectangle) with a knob on it. The view receives the
// finger and draws; the panel decides. After a release the knob springs back to the base's centre
// and the base, faster, back to where it started, fading to its released opacity; the animation
// runs on real time, so it also plays during a pause.
class TouchAnchoredJoystickPanelView final : public Platform::Engine::ABehaviour,
                                             public Platform::Ui::IPointerDownHandler,
                                             public Platform::Ui::IPointerUpHandler,
                                             public Platform::Ui::IDragHandler,
                                             public ITouchObject {
public:
    // Seconds the release animation runs past its duration, so its last frame lands exactly.
    static constexpr float ReleaseTail = 0.06f;

    using PointerCallback = std::function<void(Platform::Ui::PointerEventData&)>;

    // What the asset sets.
    struct Fields {
        // The joystick's display group, whose opacity is animated.
        Platform::Engine::Ref<Platform::Ui::CanvasGroup> TouchObject;
        Platform::Engine::Ref<Platform::Ui::RectTransform> Stick;
        Platform::Engine::Ref<Platform::Ui::Image> StickImage;
        // In the base's local units.
        float Radius = 80.0f;
        // Seconds the knob takes to spring back; 0 or less puts knob and base home at once.
        float ReleaseDuration = 0.0f;
        Platform::Tween::AnimationCurve ReleaseCurve;
        // The base never moves.
        bool Fixed = false;
        float AlphaOnRelease = 0.5f;
        // The base's rectangle.
        Platform::Engine::Ref<Platform::Ui::RectTransform> TouchTransform;
    };

    explicit TouchAnchoredJoystickPanelView(Fields fields) : _fields(std::move(fields)) {}

    // Takes the base's place as its home and puts the knob at the centre, with no animation to play.
    // Once; later calls do nothing.
    void Start();
    bool IsStarted() const { return _started; }

    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;
    void OnDrag(Platform::Ui::PointerEventData& data) override;

    void SetCallbacks(PointerCallback up, PointerCallback down, PointerCallback drag);
    // Drops the callbacks and puts the knob back at the centre.
    void Clear();

    // Moves the base under the screen point (x, y, 0).
    void MoveBaseTo(const Platform::Vector2& screen);
    // The finger's offset from the base's centre, in the base's units.
    Platform::Vector2 LocalOffset(const Platform::Ui::PointerEventData& data) const;
    // Puts the knob there (z 0) and cancels a running release animation.
    void PlaceStick(const Platform::Vector2& local);
    // Starts the release animation at the real time given.
    void RecordRelease(double now);
    // One frame of the release animation.
    void StepRelease(double now);
    // The display group's opacity; 1 without a group.
    float Opacity() const;
    void Opacity(float value);
    void ShowStick(bool visible);

    float Radius() const { return _fields.Radius; }
    Platform::Ui::RectTransform* Stick() const;
    Platform::Ui::Image* StickImage() const;
    bool Fixed() const { return _fields.Fixed; }
    const Platform::Vector2& DefaultTouchPosition() const { return _defaultTouchPosition; }

private:
    Platform::Vector2 BasePosition() const;
    void SetBasePosition(const Platform::Vector2& world);
    Platform::Vector2 StickPosition() const;

    Fields _fields;
    bool _started = false;
    double _releasedAt = 0.0;
    Platform::Vector2 _releasedPosition;
    Platform::Vector2 _releasedAnchorPosition;
    Platform::Vector2 _defaultTouchPosition;
    PointerCallback _onUpEvent;
    PointerCallback _onDownEvent;
    PointerCallback _onDragEvent;
};

// What TouchAnchoredJoystickPanel keeps.
struct TouchAnchoredJoystickPanelNeeds {
    TouchAnchoredJoystickPanelView& _view;
    IDoubleAxis& _axis;
    const Platform::Engine::ITime& _time;
};

// The joystick's logic: a press (unless blocked) starts a drag, the finger's deflection from the
// base's centre, at most 1, steers the axis every frame, and the release zeroes it at once.
class TouchAnchoredJoystickPanel final : public Platform::Di::ITickable,
                                         public Platform::Di::IInitializable,
                                         public Platform::Di::IDisposable,
                                         public Dudero::IUiElement,
                                         public Ecs::Duderos::IOnBooleanChangedListener,
                                         private Platform::Di::Keeps<TouchAnchoredJoystickPanelNeeds> {
public:
    class Factory;

    static constexpr const char* ElementName = "Joystick";
    static constexpr const char* Joint = "Root.Hud.MoveJoystickPanel.Joystick";
    static constexpr float QuadrantAngle = 45.0f;

    // The mediator is the first of the list, when there is one.
    TouchAnchoredJoystickPanel(const TouchAnchoredJoystickPanelNeeds& needs,
                               std::vector<IPassThroughMediator*> passThrough);
    ~TouchAnchoredJoystickPanel() override;
    TouchAnchoredJoystickPanel(const TouchAnchoredJoystickPanel&) = delete;
    TouchAnchoredJoystickPanel& operator=(const TouchAnchoredJoystickPanel&) = delete;

    void Tick() override;
    void Initialize() override;
    void Dispose() override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    // A pointer up without an event: nothing is relayed.
    void Release() { Up(nullptr); }

    bool IsBlocked() const { return _isBlocked; }
    void IsBlocked(bool value) { _isBlocked = value; }
    bool IsDragging() const { return _isDrag; }
    const Platform::Vector2& Position() const { return _position; }
    DuderoEntity* UiElement() const { return _uiElement.Get(); }

private:
    void Down(Platform::Ui::PointerEventData& data);
    void Drag(Platform::Ui::PointerEventData& data);
    void Up(Platform::Ui::PointerEventData* data);
    void Move(const Platform::Ui::PointerEventData& data);
    void Selected(bool value);

    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"Joystick panel", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Vector2 _position;
    bool _isDrag = false;
    bool _isBlocked = false;
    // Tells at the panel's end whether the view is still there to forget its callbacks.
    Platform::Engine::Ref<TouchAnchoredJoystickPanelView> _viewRef;
    IPassThroughMediator* _passThrough = nullptr;
    // Lets the element tell that the panel is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Made with the view and the axis; the rest comes from the container.
class TouchAnchoredJoystickPanel::Factory final
    : public Platform::Di::Factory<TouchAnchoredJoystickPanel, TouchAnchoredJoystickPanelView&, IDoubleAxis&> {
public:
    using FactoryBase::FactoryBase;
};

} // namespace Ui::Controls
