#pragma once

#include "core/debug/Grizmo.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"

#include <memory>
#include <optional>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}

namespace Zelk::Extensions::Grizmo {

// A graph of moving noise for trying the layers out; its fields are set by hand in the editor.
class TestGrizmoBehaviour final : public Platform::Engine::ABehaviour {
public:
    TestGrizmoBehaviour(const Platform::Engine::ITime& time, Platform::IRandom& random)
        : _time(time), _random(random) {}

    int _points = 4;
    int _length = 32;
    Platform::Vector2 _size{16.0f, 9.0f};
    EValue _type = EValue::Exact;
    float _speed = 0.0f;
    float _zLength = 0.1f;
    Platform::Tween::AnimationCurve _curve;
    std::shared_ptr<IGraphValueProvider> _a = std::make_shared<SerializedGraphValueProvider>(EValue::Exact, 0.0f);
    std::shared_ptr<IGraphValueProvider> _b = std::make_shared<SerializedGraphValueProvider>(EValue::Exact, 0.0f);
    bool _restart = false;
    bool _addLineLayer = false;
    bool _addPointLayer = false;
    bool _addWireMeshLayer = false;
    bool _addSurfaceLayer = false;

    // The gizmo pass: rebuilds when asked to, then draws (the first pass only builds).
    void OnDrawGizmos(Platform::Engine::Gizmos& gizmos);
    bool HasGraph() const { return _graph.has_value(); }

private:
    void Build();

    const Platform::Engine::ITime& _time;
    Platform::IRandom& _random;
    std::optional<Grizmo::GrizmoGraphBuilder> _graph;
};

} // namespace Zelk::Extensions::Grizmo
