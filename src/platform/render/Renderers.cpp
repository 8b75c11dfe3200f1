/*
 * Works out world boxes for the renderers and guards the point list of a line. Meshes and lines
 * grow a low and a high corner over their points and turn the pair into Bounds, while sprites,
 * lines without points and objects without a mesh give a box of no extent at the object's
 * position. The line's single-point accessors pass CheckIndex before they touch the list.
 */
#include "platform/render/Renderers.h"

#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform::Render {

namespace {

// The world box around the eight corners of a local box.
Bounds ToWorld(const Engine::WorldPose& pose, const Bounds& local) {
    Vector3 low;
    Vector3 high;
    // Each bit of the counter picks a side on one axis: corner 5, binary 101, is +x, -y, +z. All
    // eight are needed because a rotation can make any of them the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{local.center.x + ((corner & 1) ? local.extents.x : -local.extents.x),
                            local.center.y + ((corner & 2) ? local.extents.y : -local.extents.y),
                            local.center.z + ((corner & 4) ? local.extents.z : -local.extents.z)};
        const Vector3 world = pose.TransformPoint(point);
        // The first corner replaces the default vectors; folding those in could stretch the box to
        // them.
        low =
            corner == 0 ? world : Vector3{std::min(low.x, world.x), std::min(low.y, world.y), std::min(low.z, world.z)};
        high = corner == 0 ? world
                           : Vector3{std::max(high.x, world.x), std::max(high.y, world.y), std::max(high.z, world.z)};
    }
    return Bounds::FromMinMax(low, high);
}

// An empty line refuses index 0 too, since 0 >= 0.
void CheckIndex(std::size_t index, std::size_t count) {
    if (index >= count) {
        throw Exception("[LineRenderer] Point " + std::to_string(index) + " is outside the line's " +
                        std::to_string(count) + " points");
    }
}

} // namespace

Bounds MeshRenderer::WorldBounds() const {
    const Engine::WorldPose pose = Engine::PoseOf(Owner());
    const Engine::MeshFilter* filter = Owner().GetBehaviour<Engine::MeshFilter>();
    if (filter == nullptr || filter->mesh == nullptr) return {pose.position, {}};
    return ToWorld(pose, filter->mesh->Bounds());
}

void LineRenderer::SetPosition(std::size_t index, const Vector3& position) {
    CheckIndex(index, _positions.size());
    _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(std::size_t index) const {
    CheckIndex(index, _positions.size());
    return _positions[index];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

Bounds SpriteRenderer::WorldBounds() const { return {Engine::PoseOf(Owner()).position, {}}; }

Bounds LineRenderer::WorldBounds() const {
    const Engine::WorldPose pose = Engine::PoseOf(Owner());
    if (_positions.empty()) return {pose.position, {}};
    Vector3 low;
    Vector3 high;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        // Points in world space are taken as they are; the pose would move them a second time.
        const Vector3 p = UseWorldSpace ? _positions[i] : pose.TransformPoint(_positions[i]);
        low = i == 0 ? p : Vector3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = i == 0 ? p : Vector3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return Bounds::FromMinMax(low, high);
}

} // namespace Platform::Render
