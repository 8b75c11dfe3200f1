#pragma once

// The guidance arrow beside the player: the "ArrowPointer" view's behaviour. The gliding arrow rests
// a little way from the player towards its destination and glides over once the player is near;
// the circling arrow sits on the player and only turns.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/keys/IUiElement.h"

#include <string_view>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Guidance {

using SceneNodeRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

class IArrowBehaviour {
public:
    virtual ~IArrowBehaviour() = default;

    virtual void AttachTo(const SceneNodeRef& node) = 0;
    virtual void PointAt(const Platform::Vector3& point) = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

// The turn about the vertical axis that points the model's -X axis from anchor to destination, in
// degrees; 0 when the destination is straight above or below.
float ArrowYaw(const Platform::Vector3& anchor, const Platform::Vector3& destination);

// What both arrows share: the element they build, the anchor, the node they move, and a per-frame
// step that runs only while the behaviour is enabled on an active object.
class AArrowBehaviour : public ::Ecs::AEcsBehaviour,
                        public ::Ecs::IGameBehaviour,
                        public Dudero::IUiElement,
                        public IArrowBehaviour {
public:
    static constexpr std::string_view ElementName = "ArrowPointer";

    using AEcsBehaviour::Link;
    const ChildList& Children() const override { return _children; }
    // "ArrowPointer" (Pointer) under the parent with an off request, an empty request list, and Active.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void AttachTo(const SceneNodeRef& node) override { _target = node; }
    void Disable() override;
    void Enable() override;

    const Platform::Vector3& Destination() const { return _destination; }
    // One frame's motion; nothing while the moved node or the anchor is missing.
    virtual void Step() = 0;

    // Set by the template.
    ChildList _children;
    SceneNodeRef _transform;

protected:
    AArrowBehaviour(Platform::Engine::FrameLoop& loop, bool addsTarget) : _loop(loop), _addsTarget(addsTarget) {}

    // The anchor while it stands in the scene: none once destroyed or back in its pool.
    Platform::Engine::SceneObject* Anchor() const;
    void OnEnable() override;
    void OnDisable() override;

    Platform::Engine::FrameLoop& _loop;
    SceneNodeRef _target;
    Platform::Vector3 _destination;

private:
    Platform::Ui::FrameStep _step;
    bool _addsTarget;
};

class ArrowBehaviour final : public AArrowBehaviour {
public:
    // Below this squared move a new destination is the same one.
    static constexpr float SameDestination = 1e-10f;

    explicit ArrowBehaviour(Platform::Engine::FrameLoop& loop) : AArrowBehaviour(loop, false) {}

    // Its object is not tied to its entity.
    void Link(GameEntity&) override {}
    void PointAt(const Platform::Vector3& point) override;
    void Step() override;

    float Lerp() const { return _lerp; }

    // Set by the template.
    float _fromRadius = 0.0f;
    float _targetRadius = 0.5f;
    float _distance = 0.0f;
    float _speed = 0.0f;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void Unlink() override {}

private:
    float _lerp = 0.0f;
};

class CircleArrowBehaviour final : public AArrowBehaviour {
public:
    explicit CircleArrowBehaviour(Platform::Engine::FrameLoop& loop) : AArrowBehaviour(loop, true) {}

    void Link(GameEntity& entity) override;
    void PointAt(const Platform::Vector3& point) override;
    // Turns by a fraction of what is left each frame, so it turns while the game is paused too.
    void Step() override;

    // Set by the template.
    float _speed = 0.5f;

protected:
    void Unlink() override;
};

} // namespace Ui::Guidance
