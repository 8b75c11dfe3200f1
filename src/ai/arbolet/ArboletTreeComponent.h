#pragma once

#include "ai/arbolet/BehaviourTree.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>

namespace Platform::Engine {
class FrameLoop;
}

namespace Arbolet::Core {

// Hosts one tree on a scene object: a copy of its blueprint, started before the object's first
// frame and stepped once a frame. A traversal that ends is not begun again; the copy goes with the
// component.
class ArboletTreeComponent final : public Platform::Engine::ABehaviour {
public:
    // The blueprint is the tree set on the object, none when the object has none; the loop steps it.
    ArboletTreeComponent(const BehaviourTree* blueprint, Platform::Engine::FrameLoop* loop)
        : TreeBlueprint(blueprint), _loop(loop) {}
    ~ArboletTreeComponent() override { Unsubscribe(); }
    ArboletTreeComponent(const ArboletTreeComponent&) = delete;
    ArboletTreeComponent& operator=(const ArboletTreeComponent&) = delete;

    BehaviourTree* Tree() const { return _treeInstance.get(); }
    // One frame: the start before the first, then a step.
    void Update();

    const BehaviourTree* TreeBlueprint;

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

private:
    void Create();
    void Unsubscribe();

    Platform::Engine::FrameLoop* _loop;
    BehaviourTreeHandle _treeInstance;
    bool _created = false;
    bool _started = false;
    std::uint64_t _update = 0;
};

} // namespace Arbolet::Core
