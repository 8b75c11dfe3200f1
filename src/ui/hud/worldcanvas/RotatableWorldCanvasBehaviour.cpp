/*
 * Marks its element as rotatable and, on a rotation change, gives the listed parts the opposite of
 * the root's turn.
 */
#include "ui/hud/worldcanvas/RotatableWorldCanvasBehaviour.h"

#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/math/Quaternion.h"

#include <cmath>

namespace Ecs::WorldCanvas {

namespace {

// The turn about the screen's normal, in degrees.
float ZAngle(const Platform::Quaternion& q) {
    constexpr float Degrees = 57.29578f;
    // For a quarter turn w and z are both about 0.7071, which gives atan2(1, 0), or 90 degrees;
    // the parts then get -90.
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Degrees;
}

} // namespace

void RotatableWorldCanvasBehaviour::Link(WorldCanvasEntity& entity) { entity.isRotatable(true); }

void RotatableWorldCanvasBehaviour::OnRotationChanged(WorldCanvasEntity&) {
    const Platform::Engine::SceneObject* root = _root.Get();
    if (root == nullptr) return;
    const Platform::Quaternion upright =
        Platform::Quaternion::AngleAxis(-ZAngle(root->LocalRotation()), {0.0f, 0.0f, 1.0f});
    for (const auto& part : _nonRotatable) {
        if (Platform::Engine::SceneObject* object = part.Get()) object->LocalRotation(upright);
    }
}

} // namespace Ecs::WorldCanvas
