#pragma once

// Stations as a location's plan gives them: a "Station" object with a "Station" child that names
// its station row. The plan is read with these kinds (PlanContent::Load).
//
//   child: {"Kind": "Station", "Id": station id, "Slots"? (4, 1 to 100), "IsReadyToUse"? (true)}
//
// The child belongs on an object of the kind "Station", once; that object's action (the plan's
// "Action") is how the player opens it.

#include "world/structures/plan/PlanContent.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Stations {

class StationPlanKinds final : public ::Ecs::Structures::IPlanKinds {
public:
    static constexpr std::string_view StationChild = "Station";

    // They hold nothing, so one serves every plan.
    static const StationPlanKinds& Instance();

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

} // namespace Stations
