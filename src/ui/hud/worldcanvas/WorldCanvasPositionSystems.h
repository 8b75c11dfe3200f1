#pragma once

// Where world-canvas elements stand on the screen: each frame their world point follows the owner;
// after the camera has moved, the point is projected onto the canvas, elements that must stay on
// screen become arrows at the border, and the results go to the linked objects.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"

#include <vector>

namespace Behaviours {
class CameraModel;
}

namespace Ecs::WorldCanvas {

// Each pass copies its group into a list it keeps, so components may be replaced meanwhile; the
// list starts with room for this many.
inline constexpr std::size_t PassCapacity = 10;

// What SynchronizePositionSystem keeps.
struct SynchronizePositionSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
    ActionsContext& _actions;
    MapContext& _map;
};

// Every frame an owned element's world point becomes its owner's position, looked up by id in the
// context the element names. An element whose owner is gone is hidden and stops following: a later
// entity of the same id is not its owner. An owner without a position leaves the point as it was,
// and so does an element without Context, which names no context to look in.
class SynchronizePositionSystem final : public ::Ecs::AExecuteSystem,
                                        private Platform::Di::Keeps<SynchronizePositionSystemNeeds> {
public:
    SynchronizePositionSystem(const SynchronizePositionSystemNeeds& needs, WorldCanvasContext& worldCanvas);

    void Execute() override;

    struct Found {
        bool exists = false;
        const Platform::Vector3* position = nullptr; // none when the owner has no position
    };

private:
    Found OwnerPosition(const WorldCanvasEntity& element) const;

    Platform::Ecs::Group<WorldCanvasEntity>& _owned;
    std::vector<WorldCanvasEntity*> _buffer;
};

// What ApplyPositionSystem keeps.
struct ApplyPositionSystemNeeds {
    Behaviours::CameraModel& _camera;
};

// Projects each visible element's world point (plus its offset) onto the canvas, marks whether it
// is on screen (a tenth of the screen's margin on every side) and writes its canvas position (plus
// its canvas offset). Only a point in front of the camera is on screen; behind it the projection
// comes out mirrored, so for an element that turns into a border arrow it is reflected through the
// screen's centre, and the arrow then points towards the point.
class ApplyPositionSystem final : public ICameraUpdatedListener, private Platform::Di::Keeps<ApplyPositionSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICameraUpdatedListener>;

    ApplyPositionSystem(const ApplyPositionSystemNeeds& needs, WorldCanvasContext& worldCanvas);

    void CameraUpdate(const Platform::Rect& canvas) override;

    // The on-screen rule on viewport coordinates, z the depth in front of the camera.
    static bool IsOnScreen(const Platform::Vector3& viewport);
    // The viewport point the element is placed at: as projected in front of the camera. Behind it
    // the point is kept finite, and for a rotatable element reflected through the centre and
    // pushed this far (in screens) from it, so the clamp always puts the arrow at the border.
    static constexpr float BehindReach = 10.0f;
    static Platform::Vector3 Placement(const Platform::Vector3& viewport, bool rotatable);

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _elements;
    std::vector<WorldCanvasEntity*> _buffer;
};

// Turns each visible rotatable element that is off screen into an arrow at the canvas border (below
// a band at the top) pointing from where it would be into the screen; one on screen stands upright.
class UpdateRotatableObjectSystem final : public ICameraUpdatedListener {
public:
    using Injection = Platform::Di::Interfaces<ICameraUpdatedListener>;

    // The band at the top of the canvas that arrows keep clear of, in canvas units.
    static constexpr float TopBand = 90.0f;
    // A clamp that moved the point less than this leaves the arrow upright.
    static constexpr float Tolerance = 0.01f;
    static constexpr float Degrees = 57.29578f;

    explicit UpdateRotatableObjectSystem(WorldCanvasContext& worldCanvas);

    void CameraUpdate(const Platform::Rect& canvas) override;

    // Degrees that turn the up direction towards (x2, y2) as seen from (x1, y1).
    static float Rotate(float x1, float y1, float x2, float y2);

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _elements;
    std::vector<WorldCanvasEntity*> _buffer;
};

// Puts each visible linked element's object at its canvas position.
class SynchronizeUiPositionSystem final : public ICameraUpdatedListener {
public:
    using Injection = Platform::Di::Interfaces<ICameraUpdatedListener>;

    explicit SynchronizeUiPositionSystem(WorldCanvasContext& worldCanvas);

    void CameraUpdate(const Platform::Rect& canvas) override;

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _elements;
};

// Turns each visible linked element's object about the screen's normal by its rotation.
class SynchronizeUiRotationSystem final : public ICameraUpdatedListener {
public:
    using Injection = Platform::Di::Interfaces<ICameraUpdatedListener>;

    explicit SynchronizeUiRotationSystem(WorldCanvasContext& worldCanvas);

    void CameraUpdate(const Platform::Rect& canvas) override;

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _elements;
    std::vector<WorldCanvasEntity*> _buffer;
};

} // namespace Ecs::WorldCanvas
