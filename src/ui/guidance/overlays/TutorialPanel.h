#pragma once

// The tutorial overlay above the interface: the finger, the arrow and the joystick finger that the
// pointing systems aim through the presenter, the drag demonstration and the named picture panels.
// The gameplay windows hold TutorialPanel, the world map MapTutorialPanel (no joystick there); both
// listen to the scene's one presenter, so the pointers outlast a change of window.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/overlays/TutorialPointers.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
}

namespace Ui::Hints {

class TutorialPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<DndAnimationBehaviour> DragAndDrop;
    Platform::Engine::Ref<TapAtBehaviour> TapAt;
    Platform::Engine::Ref<PointAtBehaviour> PointAt;
    Platform::Engine::Ref<MoveJoystickBehaviour> MoveJoystickAt;
    // The named picture panels.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _tutorialPanel;

    // Last among its siblings, active, fully opaque.
    void ShowOverlay();

protected:
    // The overlay never catches touches, and lies over everything beside it.
    void OnEnable() override;

private:
    bool _placed = false;
};

// What both overlay panels share: the element pointed at, the drag and the picture panels. Showing
// one pointer clears the presenter's other pointers and stops them; the map has no joystick finger.
class ATutorialOverlayPanel : public Tarvesk::Windows::APanelBuilder,
                              public Ecs::Duderos::ITutorialPanel,
                              public Platform::Di::IDisposable {
public:
    ATutorialOverlayPanel(Ecs::Duderos::TutorialPanelPresenter& presenter, bool withJoystick)
        : _pointers(presenter), _withJoystick(withJoystick) {}
    ~ATutorialOverlayPanel() override;

    void DragAndDrop(DuderoEntity& from, DuderoEntity& to) override;
    void StopDragAndDrop() override;
    void ActivatePanel(std::string_view name) override;
    void DeactivatePanel() override;
    void Dispose() override;

    // The name of the element pointed at; empty while nothing is.
    const std::string& CurrentPoint() const { return _currentPoint; }

protected:
    enum class EPointer { Tap, Point, MoveJoystick };

    void BindModels() override;
    void Activate() override;

    // After a pointer was put on an element, and after every pointer stopped.
    virtual void Aimed(EPointer) {}
    virtual void Stopped() {}

private:
    // A living element not pointed at already becomes the one pointed at, with that pointer.
    void Aim(const Ecs::Duderos::HeldElement& element, EPointer pointer);
    void Stop();
    void StopAll();
    std::span<const EPointer> Pointers() const;
    Dudero::MutableProperty<Ecs::Duderos::HeldElement>& Property(EPointer pointer);
    APointerBehaviour* Behaviour(EPointer pointer) const;

    Ecs::Duderos::TutorialPanelPresenter& _pointers;
    bool _withJoystick;
    std::string _currentPoint;
    bool _subscribed = false;
    bool _disposed = false;
    Platform::Event<>::Token _stop = 0;
};

// What TutorialPanel keeps.
struct TutorialPanelNeeds {
    Ecs::Duderos::TutorialPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

class TutorialPanel final : public ATutorialOverlayPanel, private Platform::Di::Keeps<TutorialPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ecs::Duderos::ITutorialPanel>;

    // The movement joystick, told while the joystick finger shows.
    static constexpr std::string_view JoystickName = "Root.Hud.MoveJoystickPanel.Joystick";

    explicit TutorialPanel(const TutorialPanelNeeds& needs)
        : ATutorialOverlayPanel(needs._presenter, true), Keeps(needs) {}

protected:
    void Aimed(EPointer pointer) override {
        if (pointer == EPointer::MoveJoystick) SetJoystick(false);
    }
    void Stopped() override { SetJoystick(true); }

private:
    void SetJoystick(bool value);
};

// What MapTutorialPanel keeps.
struct MapTutorialPanelNeeds {
    Ecs::Duderos::TutorialPanelPresenter& _presenter;
};

class MapTutorialPanel final : public ATutorialOverlayPanel, private Platform::Di::Keeps<MapTutorialPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ecs::Duderos::ITutorialPanel>;

    explicit MapTutorialPanel(const MapTutorialPanelNeeds& needs)
        : ATutorialOverlayPanel(needs._presenter, false), Keeps(needs) {}
};

inline constexpr std::string_view TutorialPanelAddress = "Ui/TutorialPanel";
inline constexpr std::string_view MapTutorialPanelAddress = "Ui/MapTutorialPanel";

// The overlay's layout: the four pointers, each under its own faded group, and the picture panels
// by name. With the joystick finger or without it (the map's).
void BuildTutorialPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                            bool withJoystick);

// The overlays' and the tutor label's templates.
void RegisterOverlayTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Hints
