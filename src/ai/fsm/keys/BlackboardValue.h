#pragma once

#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

#include <string>
#include <variant>
#include <vector>

class GameEntity;
class StructureEntity;

namespace Ecs::Fsm {

// What a scenario blackboard stores under a name.
using BlackboardValue = std::variant<bool, float, double, ::InstanceId, std::string, Platform::Vector3>;

// What reading a variable gives: a stored kind, or an entity or set of entities that the computed
// kinds find on every read (null when none); monostate is no value.
using BlackboardObject = std::variant<std::monostate, bool, float, double, ::InstanceId, std::string, Platform::Vector3,
                                      GameEntity*, StructureEntity*, std::vector<GameEntity*>>;

} // namespace Ecs::Fsm
