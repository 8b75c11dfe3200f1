#pragma once

// What the game's own tree nodes share: the scene's contexts, the entities their keys name and the
// one error line of a tree authored with a key that holds nothing.

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/fsm/FsmDependencies.h"
#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

class GameEntity;

namespace Ecs::Npc::Ai::BehaviourTrees {

// The key a tree's host puts its creature under.
inline constexpr const char* OwnerKey = "Owner";

// Each node of the game keeps the scene's contexts it reaches: the run's one values object, which
// the newest scene fills. The loader hands it over; a node made by hand in a test is given it.
class SceneNode {
public:
    void UseScene(Ecs::Fsm::FsmDependencies& scene) { _scene = &scene; }
    Ecs::Fsm::FsmDependencies* Scene() const { return _scene; }

protected:
    Ecs::Fsm::FsmDependencies* _scene = nullptr;
};

// The node's kind and place for a log line: "Kind #index of Tree".
std::string NodeName(const Arbolet::Core::BehaviourNode& node, std::string_view kind);

// The Game entity under the key, none when the key is absent or holds nothing.
GameEntity* ReadEntity(const Arbolet::Core::BehaviourNode& node, const std::string& key);
// The entity under the key; when there is none, one error line naming the node and the key, and none.
GameEntity* RequireEntity(const Arbolet::Core::BehaviourNode& node, std::string_view kind, const std::string& key);
// A 3-vector under the key, (0, 0, 0) when absent.
Platform::Vector3 ReadVector(const Arbolet::Core::BehaviourNode& node, const std::string& key);
float ReadFloat(const Arbolet::Core::BehaviourNode& node, const std::string& key);
void Write(const Arbolet::Core::BehaviourNode& node, const std::string& key, Arbolet::Core::BlackboardValue value);

// A context of the running scene; one error line naming the node and none outside a scene.
template <typename TContext>
TContext* Need(TContext* context, const Arbolet::Core::BehaviourNode& node, std::string_view kind,
               std::string_view what);
void ReportMissing(const Arbolet::Core::BehaviourNode& node, std::string_view kind, std::string_view what);

template <typename TContext>
TContext* Need(TContext* context, const Arbolet::Core::BehaviourNode& node, std::string_view kind,
               std::string_view what) {
    if (context == nullptr) ReportMissing(node, kind, what);
    return context;
}

// A service of the scene's container, none when no scene is up or it has none.
template <typename T>
T* TryResolve(Ecs::Fsm::FsmDependencies* scene) {
    return scene != nullptr ? scene->TryResolve<T>() : nullptr;
}

// Real seconds since start-up: pauses and timestamps run on them.
float Now(const Arbolet::Core::BehaviourNode& node);
float DeltaTime(const Arbolet::Core::BehaviourNode& node);

// The yaw (degrees) that looks along the ground offset; 0 for a zero offset.
float YawOf(const Platform::Vector3& direction);
// v turned by yaw degrees about the vertical axis.
Platform::Vector3 Rotate(float yaw, const Platform::Vector3& v);
// (sin, 0, cos) of the yaw.
Platform::Vector3 Front(float yaw);

// "True" or "False".
inline const char* BoolText(bool value) { return value ? "True" : "False"; }
// The value with two decimals.
std::string Fixed2(float value);

} // namespace Ecs::Npc::Ai::BehaviourTrees
