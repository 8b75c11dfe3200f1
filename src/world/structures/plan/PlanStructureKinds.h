#pragma once

// The structure kinds whose behaviour keeps its own fields, made from a plan object: shelves,
// items, corpses and doors.

#include "platform/engine/SceneObject.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The kind a corpse of that type links as; none for an unknown type.
std::optional<EStructureType> PlanCorpseKind(std::string_view type);

// The kinds that take the action placement into their own fields rather than as a child.
bool HasOwnPlacement(const PlanObjectContent& content);

// Adds the object's structure behaviour when its kind is one of these, taking the children; false,
// with nothing done, for any other kind.
bool AddPlanStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                      std::vector<StructureChildRef>& children, const PlanObjectServices& services);

} // namespace Ecs::Structures
