/*
 * Gives a scene object its own clone of the blueprint and steps it from the frame loop while the
 * component is enabled. The first OnEnable makes the clone; a nonzero _update marks a live
 * subscription, so a repeated enable does not subscribe twice.
 */
#include "ai/arbolet/ArboletTreeComponent.h"

#include "platform/core/LogSink.h"
#include "platform/engine/FrameLoop.h"

namespace Arbolet::Core {

void ArboletTreeComponent::Create() {
    // Set before the blueprint check, so a missing blueprint is logged once, not at each enabling.
    _created = true;
    if (TreeBlueprint == nullptr) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "The behaviour tree is not set for " + Owner().Name() + " (SceneObject)");
        return;
    }
    _treeInstance = BehaviourTree::Clone(*TreeBlueprint);
    _treeInstance->actor = Owner().GetRef();
}

void ArboletTreeComponent::OnEnable() {
    if (!_created) Create();
    if (_treeInstance != nullptr && _loop != nullptr && _update == 0)
        _update = _loop->OnUpdate().Subscribe([this] { Update(); });
}

void ArboletTreeComponent::Update() {
    if (_treeInstance == nullptr) return;
    if (!_started) {
        // Never cleared, so disabling and enabling again resumes the traversal.
        _started = true;
        _treeInstance->Start();
        _treeInstance->BeginTraversal();
    }
    _treeInstance->Update();
}

void ArboletTreeComponent::OnDestroy() {
    Unsubscribe();
    _treeInstance.reset();
}

void ArboletTreeComponent::Unsubscribe() {
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
    _update = 0;
}

} // namespace Arbolet::Core
