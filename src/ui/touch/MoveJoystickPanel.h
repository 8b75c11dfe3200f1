#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>
#include <vector>

namespace Imra::SimpleUi {
class IInputModule;
}
namespace Ui::Controls {
class MoveDoubleAxis;
}

namespace Ui::Hud {

class MoveJoystickPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The joystick inside the panel's template.
    Platform::Engine::Ref<Ui::Controls::TouchAnchoredJoystickPanelView> Joystick;
};

// What MoveJoystickPanel keeps.
struct MoveJoystickPanelNeeds {
    Ui::Controls::TouchAnchoredJoystickPanel::Factory& _factory;
    Ui::Controls::MoveDoubleAxis& _axis;
    Imra::SimpleUi::IInputModule& _input;
};

// The HUD's movement joystick: it owns the anchored joystick, ticks it every frame and lets it go
// whenever the interface input is switched off, the panel hides or its element goes inactive, so
// the character never keeps walking on a stale deflection.
class MoveJoystickPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                public Platform::Di::ITickable,
                                private Platform::Di::Keeps<MoveJoystickPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Platform::Di::ITickable>;

    using Keeps::Keeps;
    ~MoveJoystickPanel() override;

    // Once: makes and initialises the joystick over the view's, then the panel's own element
    // ("MoveJoystickPanel", on the view's object) with the joystick's below it. None of the usual
    // view and model binding runs for this panel.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Tick() override;
    void Dispose() override;
    // Lets the joystick go; without one only marks it released.
    void Release();

    bool IsBlocked() const { return _isBlocked; }
    // A blocked joystick ignores new presses; a press in progress goes on until released.
    void IsBlocked(bool value);

    bool IsInitialized() const { return _initialized; }
    bool IsReleased() const { return _released; }
    Ui::Controls::TouchAnchoredJoystickPanel* Joystick() const { return _panel.get(); }

protected:
    void OnHideBegin() override;

private:
    bool _released = false;
    bool _initialized = false;
    std::unique_ptr<Ui::Controls::TouchAnchoredJoystickPanel> _panel;
    bool _isBlocked = false;
};

// What JoystickPanelClosedStopMovementSystem keeps.
struct JoystickPanelClosedStopMovementSystemNeeds {
    MoveJoystickPanel& _panel;
};

// The joystick stops with the HUD: when the move joystick panel's element goes inactive (another
// window opened over the HUD) the joystick is blocked and let go; when it is active again it is
// unblocked. Every other element is ignored.
class JoystickPanelClosedStopMovementSystem final
    : public Ecs::AReactiveSystem<DuderoEntity>,
      private Platform::Di::Keeps<JoystickPanelClosedStopMovementSystemNeeds> {
public:
    static constexpr const char* PanelName = "Root.Hud.MoveJoystickPanel";

    JoystickPanelClosedStopMovementSystem(const JoystickPanelClosedStopMovementSystemNeeds& needs,
                                          DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ui::Hud
