/*
 * Turns each touch into one action and the next state. The machine hands the touch to its current
 * state, whose OnTouch calls the touch model or the camera and returns a key; a different key is
 * looked up and the new state is entered with the same touch. A gesture runs from BeginDrag to
 * EndDrag, which brings both drag states back to None. Exit throws in each of the three states.
 */
#include "world/building/ui/BuildingTouchStates.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/ui/BuildingTouchPanelModel.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <string>

namespace Ecs::Building::Ui {

using ::Ui::Hud::ETouchState;
using ::Ui::Hud::TouchEvent;

namespace {

// Being noreturn, this lets the OnTouch bodies end after their switch without a return value. The
// state goes into the message as a number, so a value outside the enum can be reported too.
[[noreturn]] void Unhandled(const char* state, const TouchEvent& touch) {
    throw Platform::Exception(std::string("[") + state + "] No handling for touch state " +
                              std::to_string(static_cast<int>(touch.State)));
}

// Without a mode entity the answer is None, so a tap then selects instead of moving.
EBuildingMode ModeOf(BuildingContext& building) {
    BuildingEntity* mode = building.buildingModeEntity();
    return mode != nullptr ? mode->buildingMode().Value : EBuildingMode::None;
}

// A new piece or a piece being moved follows the finger; an edited one stays.
bool CreatesOrMoves(BuildingContext& building) {
    const EBuildingMode mode = ModeOf(building);
    return mode == EBuildingMode::Create || mode == EBuildingMode::Move;
}

} // namespace

EBuildingTouchState NoneBuildingTouchState::OnTouch(const TouchEvent& touch) {
    switch (touch.State) {
    case ETouchState::Released:
    case ETouchState::Pressed:
    case ETouchState::Drag:
    case ETouchState::EndDrag:
        return EBuildingTouchState::None;
    case ETouchState::Click:
        _model.OnClick(touch);
        if (CreatesOrMoves(_building))
            _model.MoveBuilding(touch, false);
        else
            _model.SelectBuilding(touch);
        return EBuildingTouchState::None;
    case ETouchState::BeginDrag:
        // The choice holds for the whole gesture, since both drag states keep returning their own
        // key until EndDrag. Without a cursor piece the ray test is skipped and the camera takes
        // the drag.
        return _building.cursorEntity() != nullptr && _model.IsCursorUnderTouch(touch)
                   ? EBuildingTouchState::MoveConstruction
                   : EBuildingTouchState::MoveCamera;
    case ETouchState::Exit:
        break;
    }
    Unhandled("NoneBuildingTouchState", touch);
}

EBuildingTouchState MoveConstructionBuildingTouchState::OnTouch(const TouchEvent& touch) {
    switch (touch.State) {
    case ETouchState::Released:
    case ETouchState::Pressed:
    case ETouchState::Click:
    case ETouchState::BeginDrag:
        return EBuildingTouchState::MoveConstruction;
    case ETouchState::Drag:
        // In any other mode the drag is swallowed: the piece stays and the camera does not move
        // either.
        if (CreatesOrMoves(_building)) _model.DragBuilding(touch, false);
        return EBuildingTouchState::MoveConstruction;
    case ETouchState::EndDrag:
        // The last finger position gets its own step before the gesture closes.
        if (CreatesOrMoves(_building)) _model.DragBuilding(touch, false);
        return EBuildingTouchState::None;
    case ETouchState::Exit:
        break;
    }
    Unhandled("MoveConstructionBuildingTouchState", touch);
}

EBuildingTouchState MoveCameraBuildingTouchState::OnTouch(const TouchEvent& touch) {
    switch (touch.State) {
    // Reached through Enter on the touch that left None, so the camera's drag begins before the
    // first Drag arrives.
    case ETouchState::BeginDrag:
        _camera.BeginDrag(touch);
        return EBuildingTouchState::MoveCamera;
    case ETouchState::Released:
    case ETouchState::Pressed:
    case ETouchState::Click:
        return EBuildingTouchState::MoveCamera;
    case ETouchState::Drag:
        _camera.Drag(touch);
        return EBuildingTouchState::MoveCamera;
    case ETouchState::EndDrag:
        _camera.EndDrag(touch);
        return EBuildingTouchState::None;
    case ETouchState::Exit:
        break;
    }
    Unhandled("MoveCameraBuildingTouchState", touch);
}

BuildingTouchFsm::BuildingTouchFsm(const BuildingTouchFsmNeeds& needs) : Keeps(needs) {
    for (IBuildingTouchState* state : _states) {
        if (state != nullptr) _byKey[state->State()] = state;
    }
    const auto none = _byKey.find(EBuildingTouchState::None);
    if (none == _byKey.end()) {
        throw Platform::Exception("[BuildingTouchFsm] No state is bound under None",
                                  "Bind NoneBuildingTouchState with the other touch states.");
    }
    // No touch exists yet, so the None state is entered with an empty one and must not rely on its
    // contents.
    _current = none->second;
    _current->Enter(TouchEvent{});
}

void BuildingTouchFsm::OnTouch(const TouchEvent& touch) {
    const EBuildingTouchState next = _current->OnTouch(touch);
    if (next == _current->State()) return;
    // The lookup comes before the switch, so an unbound key throws with the old state still
    // current.
    const auto found = _byKey.find(next);
    if (found == _byKey.end()) {
        throw Platform::Exception("[BuildingTouchFsm] No state is bound under " +
                                  std::to_string(static_cast<int>(next)));
    }
    _current = found->second;
    _current->Enter(touch);
}

} // namespace Ecs::Building::Ui
