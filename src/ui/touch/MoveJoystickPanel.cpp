/*
 * Runs the movement joystick's life inside its panel and stops it when the panel's element goes
 * inactive. BuildHierarchy creates the joystick, Tick drives it and watches the input module, and
 * Dispose destroys it. The reactive system below calls the panel's IsBlocked and Release as the
 * element's active state changes.
 */
#include "ui/touch/MoveJoystickPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/core/Exception.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/framework/simpleui/IInputModule.h"

namespace Ui::Hud {

MoveJoystickPanel::~MoveJoystickPanel() = default;

DuderoEntity* MoveJoystickPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the existing element and makes no second joystick.
    if (DuderoEntity* built = UiElement()) return built;
    if (parent == nullptr) throw Platform::Exception("[MoveJoystickPanel] The panel has no parent element");
    MoveJoystickPanelView* view = GetView<MoveJoystickPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[MoveJoystickPanel] The panel's view is not a loaded MoveJoystickPanelView",
                                  "Load the panel first, from an asset whose view is a MoveJoystickPanelView");
    }
    Ui::Controls::TouchAnchoredJoystickPanelView* joystick = view->Joystick.Get();
    if (joystick == nullptr) {
        throw Platform::Exception("[MoveJoystickPanel] The panel's view has no Joystick",
                                  "Set the view's Joystick to the joystick inside the panel's template");
    }
    _panel = _factory.Create(*joystick, _axis);
    _panel->Initialize();
    // Applies a block that was requested before the joystick existed.
    _panel->IsBlocked(_isBlocked);
    _initialized = true;
    DuderoEntity* element = CreateOwnElement(context, parent, &view->GetTransform());
    _panel->BuildHierarchy(context, element);
    element->ReplaceBoolean(true);
    return element;
}

void MoveJoystickPanel::Tick() {
    if (!_initialized) return;
    _panel->Tick();
    if (!_input.IsEnabled()) {
        // The flag limits this to one release per switched-off period. Once input is enabled again
        // it is cleared, and the next switch-off releases anew.
        if (!_released) {
            _released = true;
            _panel->Release();
        }
    } else {
        _released = false;
    }
}

void MoveJoystickPanel::Release() {
    if (_panel != nullptr) _panel->Release();
    _released = true;
}

void MoveJoystickPanel::IsBlocked(bool value) {
    // The value is remembered even without a joystick, for BuildHierarchy to apply.
    _isBlocked = value;
    if (_panel != nullptr) _panel->IsBlocked(value);
}

void MoveJoystickPanel::OnHideBegin() {
    if (_panel != nullptr) _panel->Release();
    APanelBuilder::OnHideBegin();
}

void MoveJoystickPanel::Dispose() {
    if (_panel != nullptr) _panel->Dispose();
    _panel.reset();
    // Stops Tick from using the joystick just destroyed; the other methods test the pointer
    // instead.
    _initialized = false;
}

JoystickPanelClosedStopMovementSystem::JoystickPanelClosedStopMovementSystem(
    const JoystickPanelClosedStopMovementSystemNeeds& needs, DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool JoystickPanelClosedStopMovementSystem::Filter(DuderoEntity* entity) {
    return entity->hasUiType() && entity->uiType().Value == Ecs::Duderos::EUiType::Panel && entity->hasName() &&
           entity->name().Value == PanelName;
}

void JoystickPanelClosedStopMovementSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // The state is read now, not at the time of the event: an element switched off and on
        // again before this runs counts as active.
        const bool active = element->isActive();
        _panel.IsBlocked(!active);
        // Blocking alone stops only new presses, so a press in progress has to be released as
        // well.
        if (!active) _panel.Release();
    }
}

} // namespace Ui::Hud
