#pragma once

// The stashes as a location's plan gives them. The plan is read with these kinds
// (PlanContent::Load).
//
//   object "StashSlots", "Settings": {"Stash": stash id}: the stash the stash screen fills, its
//   loot-box slots and icon from the stash table's row of that id. Its "Action" places its action
//   as for a shelf.

#include "world/structures/plan/PlanContent.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

class StashPlanKinds final : public IPlanKinds {
public:
    // They hold nothing, so one serves every plan.
    static const StashPlanKinds& Instance();

    bool MakesStructure(EStructureType kind) const override;
    bool MakesChild(std::string_view kind) const override;
    Platform::Result<> Check(const PlanObjectContent& object) const override;
    bool AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                      std::vector<StructureChildRef>& children, const PlanObjectServices& services) const override;
    StructureChildRef AddChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                               std::size_t slot, const PlanObjectServices& services) const override;
};

} // namespace Ecs::Structures
