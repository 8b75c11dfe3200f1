#pragma once

// The moving points of the trips under way: each kind of path moves its own world-space point and
// counts its time down, and shows the point while the trip runs.

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/map/keys/Path.h"

#include <cstdint>

class MapContext;
class MapEntity;
class WorldCanvasContext;
class WorldCanvasEntity;

namespace Ecs::Maps {

class SimpleMapPathCalculator;

class IMapPointPositionUpdateHandler {
public:
    virtual ~IMapPointPositionUpdateHandler() = default;
    virtual bool Accept(EMapPointPathType type) const = 0;
    // The point at its place on the path with the seconds left: (1 - progress) x duration.
    virtual void UpdatePointPosition(MapEntity& path, const Platform::Vector3& position, std::int32_t duration,
                                     float progress) = 0;
    // The path's line, redrawn at most once a second for all paths together.
    virtual void UpdatePathRenderer(MapEntity& path, const Platform::Vector3& position, const Path& route) = 0;
};

// What PlayerPointPositionUpdateHandler keeps.
struct PlayerPointPositionUpdateHandlerNeeds {
    WorldCanvasContext& _worldCanvas;
};

// The player's point follows the trip and shows the time left; the player's line stays as drawn.
class PlayerPointPositionUpdateHandler final : public IMapPointPositionUpdateHandler,
                                               private Platform::Di::Keeps<PlayerPointPositionUpdateHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMapPointPositionUpdateHandler>;

    using Keeps::Keeps;

    bool Accept(EMapPointPathType type) const override { return type == EMapPointPathType::Player; }
    void UpdatePointPosition(MapEntity& path, const Platform::Vector3& position, std::int32_t duration,
                             float progress) override;
    void UpdatePathRenderer(MapEntity&, const Platform::Vector3&, const Path&) override {}
};

// What MutantAttackPositionUpdateHandler keeps.
struct MutantAttackPositionUpdateHandlerNeeds {
    MapContext& _scene;
    SimpleMapPathCalculator& _calculator;
    WorldCanvasContext& _worldCanvas;
};

// A mutant attack's point shows its time left while the attack's own map point moves along the
// path; its line shrinks to the part still ahead.
class MutantAttackPositionUpdateHandler final : public IMapPointPositionUpdateHandler,
                                                private Platform::Di::Keeps<MutantAttackPositionUpdateHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMapPointPositionUpdateHandler>;

    using Keeps::Keeps;

    bool Accept(EMapPointPathType type) const override { return type == EMapPointPathType::MutantAttack; }
    // An attack without its map point logs an error and moves only the time left.
    void UpdatePointPosition(MapEntity& path, const Platform::Vector3& position, std::int32_t duration,
                             float progress) override;
    void UpdatePathRenderer(MapEntity& path, const Platform::Vector3& position, const Path& route) override;
};

// What MapPathSystemVisibilitySetter keeps.
struct MapPathSystemVisibilitySetterNeeds {
    WorldCanvasContext& _worldCanvas;
};

// Shows a path's moving point while the path is not complete and hides it once it is.
class MapPathSystemVisibilitySetter : private Platform::Di::Keeps<MapPathSystemVisibilitySetterNeeds> {
public:
    using Keeps::Keeps;

    // The player's point shows its timer, an attack's point itself; throws "Type '{0}' not found!"
    // for any other kind of path.
    void ChangeVisible(MapEntity& path);
    // The first element of the type, or nullptr.
    WorldCanvasEntity* GetEntityByType(WorldCanvas::EWorldCanvasUiType type);
};

} // namespace Ecs::Maps
