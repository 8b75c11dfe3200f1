#pragma once

// The gesture state machine of building mode's touch surface: every touch goes to the current
// state, which acts on it and names the state for the next one. A tap selects a placed piece or
// moves the cursor piece there; a drag that starts on the cursor piece moves it, any other drag
// pans and pinches the building camera.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Ecs::Building::Ui {

class BuildingCameraModel;
class BuildingTouchPanelModel;

enum class EBuildingTouchState : std::int32_t {
    None = 0,
    MoveConstruction = 1,
    MoveCamera = 2,
    // Named, never entered.
    RotateCamera = 3,
};

class IBuildingTouchState {
public:
    virtual ~IBuildingTouchState() = default;
    virtual EBuildingTouchState State() const = 0;
    // Acts on the touch; the state to be in after it. Exit, or any kind the surface does not
    // send, throws an out-of-range error.
    virtual EBuildingTouchState OnTouch(const ::Ui::Hud::TouchEvent& touch) = 0;
    // The machine has just switched here on this touch.
    virtual void Enter(const ::Ui::Hud::TouchEvent& touch) = 0;
};

// What the states over the touch model keep.
struct BuildingTouchStateNeeds {
    BuildingContext& _building;
    BuildingTouchPanelModel& _model;
};

// No gesture under way: a tap selects or moves, a drag chooses between the piece and the camera.
class NoneBuildingTouchState final : public IBuildingTouchState, private Platform::Di::Keeps<BuildingTouchStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingTouchState>;
    explicit NoneBuildingTouchState(const BuildingTouchStateNeeds& needs) : Keeps(needs) {}

    EBuildingTouchState State() const override { return EBuildingTouchState::None; }
    EBuildingTouchState OnTouch(const ::Ui::Hud::TouchEvent& touch) override;
    void Enter(const ::Ui::Hud::TouchEvent&) override {}
};

// A drag that began on the cursor piece: it follows the finger while the piece is new or moved.
class MoveConstructionBuildingTouchState final : public IBuildingTouchState,
                                                 private Platform::Di::Keeps<BuildingTouchStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingTouchState>;
    explicit MoveConstructionBuildingTouchState(const BuildingTouchStateNeeds& needs) : Keeps(needs) {}

    EBuildingTouchState State() const override { return EBuildingTouchState::MoveConstruction; }
    EBuildingTouchState OnTouch(const ::Ui::Hud::TouchEvent& touch) override;
    void Enter(const ::Ui::Hud::TouchEvent&) override {}
};

// What MoveCameraBuildingTouchState keeps.
struct MoveCameraBuildingTouchStateNeeds {
    BuildingCameraModel& _camera;
};

// A drag anywhere else: the camera pans, coasts and pinches.
class MoveCameraBuildingTouchState final : public IBuildingTouchState,
                                           private Platform::Di::Keeps<MoveCameraBuildingTouchStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingTouchState>;
    explicit MoveCameraBuildingTouchState(const MoveCameraBuildingTouchStateNeeds& needs) : Keeps(needs) {}

    EBuildingTouchState State() const override { return EBuildingTouchState::MoveCamera; }
    EBuildingTouchState OnTouch(const ::Ui::Hud::TouchEvent& touch) override;
    // The touch that switched here (a drag's begin) starts the camera's drag.
    void Enter(const ::Ui::Hud::TouchEvent& touch) override { OnTouch(touch); }
};

// What BuildingTouchFsm keeps.
struct BuildingTouchFsmNeeds {
    std::vector<IBuildingTouchState*> _states;
};

// Starts in None; switches only when a state names another key, and enters it with that touch.
class BuildingTouchFsm final : private Platform::Di::Keeps<BuildingTouchFsmNeeds> {
public:
    // A later state of one key replaces the earlier one. Throws without a None state.
    explicit BuildingTouchFsm(const BuildingTouchFsmNeeds& needs);

    void OnTouch(const ::Ui::Hud::TouchEvent& touch);
    EBuildingTouchState Current() const { return _current->State(); }

private:
    IBuildingTouchState* _current = nullptr;
    std::unordered_map<EBuildingTouchState, IBuildingTouchState*> _byKey;
};

} // namespace Ecs::Building::Ui
