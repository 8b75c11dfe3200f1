/*
 * Supplies the raid chest to the reading and building of a location's plan. Check vets the order
 * and number of an object's children, AddChild attaches the behaviour, and Link then sets the lock
 * flag on the structure's entity. No whole structures are made here, so MakesStructure and
 * AddStructure both answer false.
 */
#include "progression/raids/RaidPlanKinds.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Result.h"
#include "world/stations/plan/StationPlanKinds.h"

#include <nlohmann/json.hpp>

namespace Ecs::Raids {

namespace {

using ::Ecs::Structures::EStructureType;
using ::Ecs::Structures::PlanObjectContent;

// A slot may hold no name, so it is tested before it is dereferenced.
bool Names(const PlanObjectContent& object, std::size_t slot, std::string_view kind) {
    return object.Children[slot] && *object.Children[slot] == kind;
}

} // namespace

void RaidChestBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.isLocked(true); }

const RaidPlanKinds& RaidPlanKinds::Instance() {
    static const RaidPlanKinds kinds;
    return kinds;
}

bool RaidPlanKinds::MakesStructure(EStructureType) const { return false; }

bool RaidPlanKinds::MakesChild(std::string_view kind) const { return kind == RaidChestChild; }

Platform::Result<> RaidPlanKinds::Check(const PlanObjectContent& object) const {
    using Platform::Fail;
    bool station = false;
    bool chest = false;
    // One pass is enough because the station flag knows only the slots already visited: "Station"
    // then "RaidChest" passes, while the reverse fails at slot 0.
    for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
        if (Names(object, slot, ::Stations::StationPlanKinds::StationChild)) station = true;
        if (!Names(object, slot, RaidChestChild)) continue;
        if (object.Kind != EStructureType::Station)
            return Fail("a \"RaidChest\" child belongs on an object of the kind Station");
        if (chest) return Fail("a raid chest names its \"RaidChest\" child once");
        // The lock comes after the station's own link, which would otherwise find it unlocked.
        if (!station) return Fail("a \"RaidChest\" child comes after the object's \"Station\" child");
        // The settings list may be shorter than the list of children; a missing or empty entry
        // counts as no settings.
        if (slot < object.ChildSettings.size() && !object.ChildSettings[slot].empty()) {
            // With exceptions turned off, malformed text gives a discarded value, which is not an
            // object and so fails below instead of throwing.
            const nlohmann::json value = nlohmann::json::parse(object.ChildSettings[slot], nullptr, false);
            // Exactly one member is accepted, whatever its key: an empty object or one with two
            // members is refused.
            if (!value.is_object() || value.size() != 1) return Fail("a \"RaidChest\" child takes no settings");
        }
        chest = true;
    }
    return {};
}

bool RaidPlanKinds::AddStructure(Platform::Engine::SceneObject&, const PlanObjectContent&,
                                 std::vector<::Ecs::Structures::StructureChildRef>&,
                                 const ::Ecs::Structures::PlanObjectServices&) const {
    return false;
}

::Ecs::Structures::StructureChildRef RaidPlanKinds::AddChild(Platform::Engine::SceneObject& object,
                                                             const PlanObjectContent&, std::size_t,
                                                             const ::Ecs::Structures::PlanObjectServices&) const {
    auto& chest = object.AddBehaviour<RaidChestBehaviour>();
    return object.GetBehaviourRefTo<::Ecs::Structures::AStructureChildBehaviour>(chest);
}

} // namespace Ecs::Raids
