#pragma once

// The cages as a location's plan gives them. The plan is read with these kinds
// (PlanContent::Load).
//
//   object "Cage", "Settings"?: {"Radius"? (2): the capture radius around the cage, at least 0,
//                                "CaughtNpcPosition"? ([0, 0, 0]): where the caught creature is held,
//                                local to the cage, "RadarIcon"? (none): the cage's radar picture}
//
// The object's "Collider" is the cage's collider, which the convoy carves out of the navigation.

#include "world/structures/plan/PlanContent.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

class CagePlanKinds final : public IPlanKinds {
public:
    static constexpr float DefaultRadius = 2.0f;
    // The child object the caught creature is held at.
    static constexpr const char* CaughtNpcPosition = "CaughtNpcPosition";

    // They hold nothing, so one serves every plan.
    static const CagePlanKinds& Instance();

    bool MakesStructure(EStructureType kind) const override;
    bool MakesChild(std::string_view kind) const override;
    Platform::Result<> Check(const PlanObjectContent& object) const override;
    bool AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                      std::vector<StructureChildRef>& children, const PlanObjectServices& services) const override;
    StructureChildRef AddChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                               std::size_t slot, const PlanObjectServices& services) const override;
};

} // namespace Ecs::Structures
