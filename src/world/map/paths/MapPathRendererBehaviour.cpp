/*
 * Draws named paths with reusable line objects. A line comes from the idle stack or is copied from
 * the template, is coloured, activated and given its points, and goes back to the stack when its
 * path is hidden. The map of current lines ties each name to its line, so a name has to be hidden
 * before it can be shown again. Lines are held by references that can turn null when an object is
 * destroyed, which is why lookups test them.
 */
#include "world/map/paths/MapPathRendererBehaviour.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/core/Exception.h"
#include "platform/render/Renderers.h"
#include "ui/elements/scene/MovableLineRenderer.h"

#include <cstddef>

namespace Ecs::Maps {

using Ecs::Duderos::MovableLineRenderer;

void MapPathRendererColoredBehaviour::SetColor(Platform::Render::LineRenderer& line, EMapPointPathType type) const {
    Platform::Color color = White;
    for (const ColorByType& entry : _colorsByTypes) {
        if (entry.Type != type) continue;
        color = entry.Color;
        break;
    }
    line.StartColor = color;
    line.EndColor = color;
}

MapPathRendererBehaviour& MapPathRendererBehaviour::Find(MapContext& scene) {
    const MapEntity* entity = ::GetEntityWithName(scene, EntityName);
    if (entity == nullptr || !entity->hasBehaviour())
        throw Platform::Exception("[MapPathRendererBehaviour] The map has no \"PathRenderer\" to draw its paths with!");
    auto* renderer = dynamic_cast<MapPathRendererBehaviour*>(entity->behaviour().Component.Get());
    if (renderer == nullptr)
        throw Platform::Exception("[MapPathRendererBehaviour] The map's \"PathRenderer\" is no path renderer!");
    return *renderer;
}

void MapPathRendererBehaviour::AddPath(const PathRef& path, const std::string& name, EMapPointPathType type) {
    // Both refusals come before GetRenderer, so a refused path takes no line off the idle stack.
    if (path == nullptr || path->Points().empty())
        throw Platform::Exception("[MapPathRendererBehaviour] No points to draw the path '" + name + "' along!");
    if (Shown(name) != nullptr)
        throw Platform::Exception("[MapPathRendererBehaviour] The path '" + name + "' is shown already!");
    MovableLineRenderer& line = GetRenderer();
    // An entry whose line was destroyed counts as not shown and may still be in the map. Assigning
    // replaces that dead reference, where a plain insert would keep it.
    _currentRenderers.insert_or_assign(name, line.Owner().GetBehaviourRefTo(line));
    if (Platform::Render::LineRenderer* drawn = line.Line()) {
        if (const MapPathRendererColoredBehaviour* colors = _coloredBehaviour.Get()) {
            colors->SetColor(*drawn, type);
        } else {
            // A reused line still carries the colours of its former path, so white has to be set
            // explicitly.
            drawn->StartColor = MapPathRendererColoredBehaviour::White;
            drawn->EndColor = MapPathRendererColoredBehaviour::White;
        }
    }
    line.Owner().SetActive(true);
    line.Enabled(true);
    SetPathPoints(*path, line);
    SetSpeed(line, type);
}

MovableLineRenderer& MapPathRendererBehaviour::GetRenderer() {
    while (!_lineRenderers.empty()) {
        MovableLineRenderer* idle = _lineRenderers.back().Get();
        _lineRenderers.pop_back();
        if (idle != nullptr) return *idle; // one destroyed meanwhile is skipped
    }
    const MovableLineRenderer* original = _lineRenderer.Get();
    if (original == nullptr)
        throw Platform::Exception("[MapPathRendererBehaviour] No line template to draw the map's paths with!");
    return MovableLineRenderer::Instantiate(*original, Owner());
}

void MapPathRendererBehaviour::SetPathPoints(const Path& path, MovableLineRenderer& line) {
    Platform::Render::LineRenderer* drawn = line.Line();
    if (drawn == nullptr) return;
    const std::vector<Platform::Vector3>& points = path.Points();
    // The count is set first so that every index written below exists and a reused line drops the
    // surplus points of a longer path.
    drawn->PositionCount(points.size());
    // With three points, position 0 takes points[2], position 1 takes points[1] and position 2
    // takes points[0].
    for (std::size_t i = 0; i < points.size(); ++i) drawn->SetPosition(i, points[points.size() - 1 - i]);
}

void MapPathRendererBehaviour::HidePath(const std::string& name) {
    const auto found = _currentRenderers.find(name);
    if (found == _currentRenderers.end())
        throw Platform::Exception("[MapPathRendererBehaviour] No path '" + name + "' is shown to hide!");
    // The reference is copied because erasing the entry destroys the one stored in it.
    const Platform::Engine::Ref<MovableLineRenderer> line = found->second;
    _currentRenderers.erase(found);
    // If the line was destroyed while shown, its name is still forgotten, but nothing goes back to
    // the stack.
    if (MovableLineRenderer* idle = line.Get()) {
        idle->Owner().SetActive(false);
        _lineRenderers.push_back(line);
    }
}

void MapPathRendererBehaviour::UpdatePath(const std::string& name, const PathRef& path) {
    MovableLineRenderer* line = Shown(name);
    if (line == nullptr || path == nullptr) return;
    SetPathPoints(*path, *line);
}

void MapPathRendererBehaviour::SetSpeed(MovableLineRenderer& line, EMapPointPathType type) {
    line.IsMoving(type != EMapPointPathType::Player);
}

MovableLineRenderer* MapPathRendererBehaviour::Shown(const std::string& name) const {
    const auto found = _currentRenderers.find(name);
    // Null means either an unknown name or a destroyed line. HidePath searches the map itself
    // instead, so it can still remove an entry of the second kind.
    return found != _currentRenderers.end() ? found->second.Get() : nullptr;
}

} // namespace Ecs::Maps
