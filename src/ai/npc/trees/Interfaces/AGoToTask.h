#pragma once

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/npc/trees/TreeTaskSupport.h"
#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

class GameEntity;

namespace Ecs::Npc::Ai::BehaviourTrees::Interfaces {

// Walks the creature under Owner to the point its kind names, through a Goto request of the Command
// context: running while the request's planned commands last, then Success when the creature got
// there. An interrupted walk leaves its request to finish by itself; the next entry waits for it.
class AGoToTask : public Arbolet::Core::Task, public SceneNode {
public:
    Status Run() override;
    virtual Platform::Vector3 GetPosition(GameEntity& agent) = 0;
    void Reset() {
        _isRunning = false;
        _commandId = ::InstanceId::None();
    }

    bool IsRunning() const { return _isRunning; }
    ::InstanceId CommandId() const { return _commandId; }

    Arbolet::Core::BlackboardId Owner{OwnerKey};

protected:
    AGoToTask() = default;
    AGoToTask(const AGoToTask& other) : Task(other), SceneNode(other), Owner(other.Owner) {}
    virtual const char* Kind() const = 0;

private:
    bool _isRunning = false;
    ::InstanceId _commandId = ::InstanceId::None();
};

} // namespace Ecs::Npc::Ai::BehaviourTrees::Interfaces
