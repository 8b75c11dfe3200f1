#pragma once

// What building mode's touches do to the base: a tap selects the placed piece under the finger or
// puts the cursor piece there, a drag moves the cursor piece toward the finger one grid step at a
// time. Moves are clamped inside the camera's area, snapped to the piece's grid and judged again.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/TouchEvent.h"
#include "world/building/placement/BuildingPooledList.h"

#include <vector>

namespace Shared {
class SoundContextProvider;
}
namespace Ui::Controls {
class ITouchController;
}

namespace Ecs::Building {

class BuildingModeModel;
class BuildingOctree;

namespace Ui {

class BuildingCameraModel;
class BuildingFilterPresenter;

// What BuildingTouchPanelModel keeps.
struct BuildingTouchPanelModelNeeds {
    BuildingContext& _building;
    ::Shared::SoundContextProvider& _sound;
    BuildingCameraModel& _camera;
    BuildingModeModel& _mode;
    BuildingFilterPresenter& _filter;
    ::Ui::Controls::ITouchController& _touches;
};

class BuildingTouchPanelModel final : private Platform::Di::Keeps<BuildingTouchPanelModelNeeds> {
public:
    static constexpr float SelectDistance = 100.0f;
    static constexpr float NoHitDistance = 20000.0f;
    static constexpr int ChildDepth = 10;
    static constexpr const char* GuardTag = "[BuildingTouchPanel.Guard.FindForChildren]";
    // A finger point closer than this (squared) to the last one is the same point.
    static constexpr float SamePointSqrDistance = 0.01f;
    // A snapped place closer than this to where the piece stands leaves it there.
    static constexpr float SamePlaceDistance = 0.1f;
    // How far inside the camera's area the cursor piece stays.
    static constexpr float LimitIndent = 4.0f;
    static constexpr float MaxDragStep = 1.0f;

    static constexpr const char* SelectSound = "Building.Select";
    static constexpr const char* MoveSound = "Building.Move";
    static constexpr const char* ErrorSound = "Building.Error";

    explicit BuildingTouchPanelModel(const BuildingTouchPanelModelNeeds& needs);

    // Whether the camera ray through the touch meets the cursor piece's box; false without one.
    bool IsCursorUnderTouch(const ::Ui::Hud::TouchEvent& touch);
    // Anchors the tap in the touch controller.
    void OnClick(const ::Ui::Hud::TouchEvent& touch);
    // Selects the nearest piece of the catalogue tab's type under the tap (or what stands on it).
    void SelectBuilding(const ::Ui::Hud::TouchEvent& touch);
    // Puts the cursor piece at the tap, snapped.
    void MoveBuilding(const ::Ui::Hud::TouchEvent& touch, bool silence);
    // Moves the cursor piece at most one grid step (at most one unit) toward the finger.
    void DragBuilding(const ::Ui::Hud::TouchEvent& touch, bool silence);

    // The piece itself, or the first non-structure child among the hits, descended at most guard
    // levels; an exhausted guard logs and keeps the piece reached.
    BuildingEntity& FindForChildren(const std::vector<BuildingEntity*>& hits, BuildingEntity& piece, int guard);
    // x and z kept four units inside the camera limit; y as it is.
    Platform::Vector3 Clamp(const Platform::Vector3& position);
    // Moves the cursor piece there when the place is valid and not where it stands.
    void CheckCollisionAfterChanged(const Platform::Vector3& position);
    // Only wall-grid pieces are judged: on a wall cell, and free of every placed box.
    bool IsValidPosition(BuildingEntity& piece, const Platform::Vector3& position);
    static bool CheckCollision(BuildingOctree& octree, BuildingEntity& piece, const Platform::Vector3& position,
                               float angle);

    const Platform::Vector3& LastPosition() const { return _lastPosition; }
    const Platform::Vector3& CursorPosition() const { return _cursorPosition; }

private:
    void Play(const char* sound);

    std::vector<float> _distances;
    Platform::Vector3 _lastPosition{};
    Platform::Vector3 _cursorPosition{};
};

} // namespace Ui
} // namespace Ecs::Building
