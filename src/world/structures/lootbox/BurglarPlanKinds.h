#pragma once

// The burglar station's crate spots as a location's plan gives them: a "BurglarPositions" child of
// the station's object, one spot per loot-crate slot in slot order, each standing at its position
// beside the station with a crate model of every grade it may show (hidden until a slot of that
// grade stands there) and, where the scene has navigation, the cut a standing crate carves.
//
//   child: {"Kind": "BurglarPositions", "Positions": [[x, y, z], ...] (1 to 16),
//           "Grades": [grade name, ...] (at least one, not "None", each once)}

#include "world/structures/plan/PlanContent.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Ecs::Lootbox {

class BurglarPlanKinds final : public ::Ecs::Structures::IPlanKinds {
public:
    static constexpr std::string_view PositionsChild = "BurglarPositions";

    // They hold nothing, so one serves every plan.
    static const BurglarPlanKinds& Instance();

    bool MakesStructure(::Ecs::Structures::EStructureType kind) const override;
    bool MakesChild(std::string_view kind) const override;
    Platform::Result<> Check(const ::Ecs::Structures::PlanObjectContent& object) const override;
    bool AddStructure(Platform::Engine::SceneObject& object, const ::Ecs::Structures::PlanObjectContent& content,
                      std::vector<::Ecs::Structures::StructureChildRef>& children,
                      const ::Ecs::Structures::PlanObjectServices& services) const override;
    ::Ecs::Structures::StructureChildRef AddChild(Platform::Engine::SceneObject& object,
                                                  const ::Ecs::Structures::PlanObjectContent& content, std::size_t slot,
                                                  const ::Ecs::Structures::PlanObjectServices& services) const override;
};

} // namespace Ecs::Lootbox
