#pragma once

// The guidance line on the ground: the "PlayerPath" view's behaviour. It turns each frame's walkable
// path into the line's fixed number of points and scrolls the line's texture while it is shown.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/keys/IUiElement.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Guidance {

using SceneNodeRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

class IPathBehaviour {
public:
    virtual ~IPathBehaviour() = default;

    virtual bool Enabled() const = 0;
    virtual void AttachTo(const SceneNodeRef& node) = 0;
    virtual void PointAt(const Platform::Vector3& point) = 0;
    virtual void SetPath(std::span<const Platform::Vector3> points) = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

class PathBehaviour final : public ::Ecs::AEcsBehaviour,
                            public ::Ecs::IGameBehaviour,
                            public Dudero::IUiElement,
                            public IPathBehaviour {
public:
    static constexpr std::string_view ElementName = "PlayerPath";
    static constexpr std::int32_t MainTexture = Platform::Render::PropertyToId("_MainTex");
    static constexpr std::size_t PoolCapacity = 10;

    // The loop steps the scroll and gives the scaled time; it outlives the behaviour.
    explicit PathBehaviour(Platform::Engine::FrameLoop& loop);

    using AEcsBehaviour::Link;
    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;
    // "PlayerPath" (Pointer) under the parent, the line's holder of ScenePath, and Active.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    bool Enabled() const override { return ABehaviour::Enabled(); }
    void AttachTo(const SceneNodeRef& node) override { _target = node; }
    void PointAt(const Platform::Vector3& point) override { _destination = point; }
    // Always _maxCount points once shown: a short path spends the spare points on its first
    // segment (its first corner is left out), a long one shows its first _maxCount points.
    void SetPath(std::span<const Platform::Vector3> points) override;
    void Disable() override;
    void Enable() override;

    // One frame: the texture offset at the scaled time since start.
    void Step();

    const SceneNodeRef& Target() const { return _target; }
    const Platform::Vector3& Destination() const { return _destination; }
    std::size_t PooledLengths() const { return _pool.size(); }

    // Set by the template.
    ChildList _children;
    Platform::Engine::Ref<Platform::Render::LineRenderer> _line;
    std::int32_t _maxCount = 20;
    float _speed = -1.0f;

protected:
    void Unlink() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    SceneNodeRef _target;
    Platform::Vector3 _destination;
    // Points at _pathMaximum or at one of the pooled arrays; nullptr before the first path.
    std::vector<Platform::Vector3>* _path = nullptr;
    std::vector<Platform::Vector3> _pathMaximum;
    std::unordered_map<std::size_t, std::vector<Platform::Vector3>> _pool;
};

} // namespace Ui::Guidance
