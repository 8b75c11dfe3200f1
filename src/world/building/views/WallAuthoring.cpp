/*
 * Bakes an authored source mesh through MeshExtensions and hands the results to mesh filters. Both
 * Execute methods check their inputs first, and log an error and return when these do not suffice.
 * One writes a single combined mesh with its tile rows flipped; the other writes single sub-meshes
 * and then their combination.
 */
#include "world/building/views/WallAuthoring.h"

#include "services/logging/D.h"
#include "world/building/views/WallMeshes.h"

namespace Ecs::Building {

void AtlasUvBehaviour::Execute() {
    Platform::Engine::MeshFilter* result = _result.Get();
    if (!_source || result == nullptr) {
        D::Error("[AtlasUvBehaviour]", "A source mesh and a result holder are needed");
        return;
    }
    std::vector<Platform::Vector2> offsets;
    offsets.reserve(_offsets.size());
    // Rows flip within the eight of the atlas: 0 becomes 7, 5 becomes 2.
    for (const Platform::Vector2& offset : _offsets) offsets.push_back({offset.x, 7.0f - offset.y});
    // A refused bake gives null and leaves the holder's present mesh in place.
    if (auto baked = MeshExtensions::BakeUvToAtlas(*_source, offsets, _multiplier)) result->mesh = std::move(baked);
}

void WallHelperBehaviour::Execute() {
    if (!_source) {
        D::Error("[WallHelperBehaviour]", "A source mesh is needed");
        return;
    }
    const std::size_t count = _source->SubMeshCount();
    if (_offsets.size() < count) {
        D::Error("[WallHelperBehaviour]", "The mesh \"" + _source->name + "\" has", count, "sub-meshes but only",
                 _offsets.size(), "offsets");
        return;
    }
    std::vector<Platform::Vector2> offsets;
    offsets.reserve(count);
    for (std::size_t s = 0; s < count; ++s) {
        const Platform::Vector2 offset{static_cast<float>(_offsets[s].x), static_cast<float>(_offsets[s].y)};
        offsets.push_back(offset);
        if (s < _filters.size())
            if (Platform::Engine::MeshFilter* holder = _filters[s].Get()) {
                // The single-mesh bake reads sub-mesh 0 alone, so sub-mesh s is copied out first.
                const Platform::Engine::Mesh part = _source->CopySubMesh(s);
                holder->mesh = MeshExtensions::BakeUvToAtlas(part, offset.x, offset.y, _multiplier, false);
            }
    }
    // Runs after the loop, so with four or more sub-meshes this holder ends with the combination,
    // not sub-mesh 3.
    if (CombinedHolder < _filters.size())
        if (Platform::Engine::MeshFilter* holder = _filters[CombinedHolder].Get())
            holder->mesh = MeshExtensions::BakeUvToAtlas(*_source, offsets, _multiplier);
}

} // namespace Ecs::Building
