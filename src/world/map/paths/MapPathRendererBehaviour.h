#pragma once

// The lines of the trips under way between two markers: one line object per shown path, taken from
// a stack of idle ones and given back when its path ends.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "world/map/MapKeys.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/map/keys/Path.h"

#include <string>
#include <unordered_map>
#include <vector>

class MapContext;

namespace Platform::Render {
class LineRenderer;
}
namespace Ecs::Duderos {
class MovableLineRenderer;
}

namespace Ecs::Maps {

// The colour of the lines of one kind of path.
struct ColorByType {
    EMapPointPathType Type = EMapPointPathType::Player;
    Platform::Color Color;
};

class MapPathRendererColoredBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

    // The colour of the first entry of the type, white without one, at both ends of the line.
    void SetColor(Platform::Render::LineRenderer& line, EMapPointPathType type) const;

    std::vector<ColorByType> _colorsByTypes;
};

class MapPathRendererBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The scene Map entity whose Behaviour is the map's renderer.
    static constexpr const char* EntityName = MapKeys::PathRenderer;

    // The renderer of the scene's "PathRenderer" entity; throws when the scene has none.
    static MapPathRendererBehaviour& Find(MapContext& scene);

    // Shows the path under its name, coloured and moving by its type. Throws for a name already
    // shown, and for no path or one without points.
    void AddPath(const PathRef& path, const std::string& name, EMapPointPathType type);
    // An idle line, or a new copy of the template under this object when none waits.
    Ecs::Duderos::MovableLineRenderer& GetRenderer();
    // The line runs from the path's last point (position 0) back to its first.
    static void SetPathPoints(const Path& path, Ecs::Duderos::MovableLineRenderer& line);
    // Puts the named line away for the next path; throws when no line is shown under the name.
    void HidePath(const std::string& name);
    // Redraws the named line along the path; nothing when no line is shown under the name.
    void UpdatePath(const std::string& name, const PathRef& path);
    // Only the lines of paths other than the player's scroll.
    static void SetSpeed(Ecs::Duderos::MovableLineRenderer& line, EMapPointPathType type);

    // The line shown under the name, or nullptr.
    Ecs::Duderos::MovableLineRenderer* Shown(const std::string& name) const;
    std::size_t IdleCount() const { return _lineRenderers.size(); }

    Platform::Engine::Ref<Ecs::Duderos::MovableLineRenderer> _lineRenderer;
    Platform::Engine::Ref<MapPathRendererColoredBehaviour> _coloredBehaviour;

private:
    std::vector<Platform::Engine::Ref<Ecs::Duderos::MovableLineRenderer>> _lineRenderers;
    std::unordered_map<std::string, Platform::Engine::Ref<Ecs::Duderos::MovableLineRenderer>> _currentRenderers;
};

} // namespace Ecs::Maps
