#pragma once

// The raided base's own pieces as a raid location's plan gives them. The plan is read with these
// kinds (PlanContent::Load).
//
//   child "RaidChest" (by name, no settings): on a Station object, after its "Station" child. The
//   chest links as its station, then starts locked (RaidChestBehaviour).

#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Ecs::Raids {

// The chest of a raided base: a station (its "Station" child links first) that the player has to
// break open, so it starts locked; the Locked bit follows from the flag.
class RaidChestBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

class RaidPlanKinds final : public ::Ecs::Structures::IPlanKinds {
public:
    static constexpr std::string_view RaidChestChild = "RaidChest";

    // They hold nothing, so one serves every plan.
    static const RaidPlanKinds& Instance();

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

} // namespace Ecs::Raids
