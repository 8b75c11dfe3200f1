/*
 * Turns a StashSlots object of a location plan into a StashSlotsBehaviour on its scene object.
 * Check and AddStructure both read the settings through ReadStash, so settings that pass Check can
 * be read again when the object is made. Check hands a fault back as a result, while AddStructure
 * and AddChild throw. No state is kept between calls.
 */
#include "world/structures/containers/StashPlanKinds.h"

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "world/structures/containers/Stashes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace Ecs::Structures {

namespace {

using Json = nlohmann::json;

// The stash id of the object's settings, or the fault that stops the plan.
Platform::Result<std::string> ReadStash(const std::string& text) {
    using Platform::Fail;
    if (text.empty()) return Fail("a StashSlots object names its stash: \"Settings\": {\"Stash\": ...}");
    // With exceptions turned off, malformed text parses to a discarded value; that is not an
    // object either, so the next check catches both cases.
    const Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) return Fail("a StashSlots object's \"Settings\" is not an object");
    std::string stash;
    for (const auto& [key, item] : value.items()) {
        if (key != "Stash") return Fail("a StashSlots object's \"Settings\" has the unknown key \"" + key + "\"");
        if (!item.is_string() || item.get<std::string>().empty())
            return Fail("a StashSlots object's \"Stash\" is not a stash id");
        stash = item.get<std::string>();
    }
    // Reached with an empty id only for "{}", since a key other than Stash and a blank id have
    // already returned.
    if (stash.empty()) return Fail("a StashSlots object's \"Settings\" names no \"Stash\"");
    return stash;
}

} // namespace

const StashPlanKinds& StashPlanKinds::Instance() {
    static const StashPlanKinds kinds;
    return kinds;
}

bool StashPlanKinds::MakesStructure(EStructureType kind) const { return kind == EStructureType::StashSlots; }

bool StashPlanKinds::MakesChild(std::string_view) const { return false; }

Platform::Result<> StashPlanKinds::Check(const PlanObjectContent& object) const {
    if (object.Kind != EStructureType::StashSlots) return {};
    const Platform::Result<std::string> read = ReadStash(object.Settings);
    if (!read) return Platform::Fail(read.Error());
    return {};
}

bool StashPlanKinds::AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                                  std::vector<StructureChildRef>& children, const PlanObjectServices&) const {
    // This return comes before children is moved from, so the caller's list stays intact when the
    // kind is not a stash.
    if (content.Kind != EStructureType::StashSlots) return false;
    const Platform::Result<std::string> read = ReadStash(content.Settings);
    // Only a plan that was not read with these kinds gets here.
    if (!read) throw Platform::DataException("[StashPlanKinds] " + content.Name + ": " + read.Error());
    auto& stash = object.AddBehaviour<StashSlotsBehaviour>();
    stash._children = std::move(children);
    stash._stashId = ::Stash::StashId(*read);
    // Without an Action the fields keep their defaults: both radii are 0, so Link adds no action
    // radius, and the offset is (1, 0, 0).
    if (content.Action) {
        stash._actionId = ActionId(content.Action->Id);
        stash._radius = content.Action->Radius;
        stash._actionRadius = content.Action->ActionRadius;
        stash._position = content.Action->Offset;
        // The flag decides whether Link adds an icon offset; without an authored position
        // _iconPosition keeps its default and Link leaves it out.
        stash._hasIconPosition = content.Action->IconPosition.has_value();
        if (content.Action->IconPosition) stash._iconPosition = *content.Action->IconPosition;
    }
    // Awake has to come before Link, which hands the entity to the listener that Awake sets up.
    stash.Awake();
    return true;
}

StructureChildRef StashPlanKinds::AddChild(Platform::Engine::SceneObject&, const PlanObjectContent& content,
                                           std::size_t, const PlanObjectServices&) const {
    throw Platform::DataException("[StashPlanKinds] " + content.Name + ": a stash makes no child");
}

} // namespace Ecs::Structures
