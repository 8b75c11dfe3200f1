/*
 * Reads the settings of a plan's cage objects and builds cages from them. Check and AddStructure
 * go through the same reader, so a text that passes the check parses the same way when the cage is
 * made. Faults travel as results up to AddStructure, which throws because it has no fault to
 * return. Objects of other kinds pass Check and are declined by AddStructure.
 */
#include "world/structures/creatures/CagePlanKinds.h"

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "platform/physics/Collider.h"
#include "world/structures/creatures/Cages.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <utility>

namespace Ecs::Structures {

namespace {

using Json = nlohmann::json;

struct CageSettings {
    float Radius = CagePlanKinds::DefaultRadius;
    Platform::Vector3 CaughtNpcPosition{};
    std::string RadarIcon;
};

// The array and its length are tested before any indexing, and one bad axis fails the whole
// vector, so no half-read position gets out.
Platform::Result<Platform::Vector3> ReadVector(const Json& value) {
    if (!value.is_array() || value.size() != 3)
        return Platform::Fail("a Cage's \"CaughtNpcPosition\" is not [x, y, z]");
    float axes[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return Platform::Fail("a Cage's \"CaughtNpcPosition\" is not [x, y, z]");
        axes[i] = value[i].get<float>();
        // Tested after the conversion because a valid JSON number can still be too large for a
        // float: 1e39 passes is_number but has no finite float value.
        if (!std::isfinite(axes[i])) return Platform::Fail("a Cage's \"CaughtNpcPosition\" is not finite");
    }
    return Platform::Vector3{axes[0], axes[1], axes[2]};
}

// The cage's settings, or the fault that stops the plan; without settings, the defaults.
Platform::Result<CageSettings> ReadCage(const std::string& text) {
    using Platform::Fail;
    CageSettings settings;
    if (text.empty()) return settings;
    // With exceptions off, malformed text gives a discarded value. That is not an object either,
    // so the next test reports both cases.
    const Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) return Fail("a Cage object's \"Settings\" is not an object");
    // A key that is absent keeps its default: {"Radius": 3} gives radius 3 and leaves the position
    // at [0, 0, 0].
    for (const auto& [key, item] : value.items()) {
        if (key == "Radius") {
            if (!item.is_number()) return Fail("a Cage's \"Radius\" is not a number");
            settings.Radius = item.get<float>();
            // Zero is allowed, so 0 passes and -0.5 fails.
            if (!std::isfinite(settings.Radius) || settings.Radius < 0.0f)
                return Fail("a Cage's \"Radius\" is not a finite number of at least 0");
        } else if (key == "CaughtNpcPosition") {
            Platform::Result<Platform::Vector3> position = ReadVector(item);
            if (!position) return Fail(position.Error());
            settings.CaughtNpcPosition = *position;
        } else if (key == "RadarIcon") {
            if (!item.is_string()) return Fail("a Cage's \"RadarIcon\" is not a text");
            settings.RadarIcon = item.get<std::string>();
        } else {
            // An unknown key stops the plan, so a misspelt "radius" is reported instead of
            // silently leaving the default of 2.
            return Fail("a Cage object's \"Settings\" has the unknown key \"" + key + "\"");
        }
    }
    return settings;
}

} // namespace

const CagePlanKinds& CagePlanKinds::Instance() {
    static const CagePlanKinds kinds;
    return kinds;
}

bool CagePlanKinds::MakesStructure(EStructureType kind) const { return kind == EStructureType::Cage; }

bool CagePlanKinds::MakesChild(std::string_view) const { return false; }

Platform::Result<> CagePlanKinds::Check(const PlanObjectContent& object) const {
    if (object.Kind != EStructureType::Cage) return {};
    const Platform::Result<CageSettings> read = ReadCage(object.Settings);
    if (!read) return Platform::Fail(read.Error());
    return {};
}

bool CagePlanKinds::AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                                 std::vector<StructureChildRef>& children, const PlanObjectServices&) const {
    // Returns before anything is touched, so on false the object and the children list are still
    // the caller's to use.
    if (content.Kind != EStructureType::Cage) return false;
    // Parsed before the first change to the object, so a throw leaves no half-built cage behind.
    const Platform::Result<CageSettings> read = ReadCage(content.Settings);
    // Only a plan that was not read with these kinds gets here.
    if (!read) throw Platform::DataException("[CagePlanKinds] " + content.Name + ": " + read.Error());
    // The held place is a child with a local position, so it moves and turns with the cage.
    Platform::Engine::SceneObject& held = object.CreateChild(CaughtNpcPosition);
    held.LocalPosition(read->CaughtNpcPosition);
    auto& cage = object.AddBehaviour<CageBehaviour>();
    // The children move into the cage; the caller must not expect to find them in its list
    // afterwards.
    cage._children = std::move(children);
    cage._radius = read->Radius;
    cage._caughtNpcPosition = held.GetRef();
    cage._radarIcon = Radar::RadarIconId(read->RadarIcon);
    // The plan put the object's collider on it before the cage.
    cage._collider = object.GetBehaviourRef<Platform::Physics::ACollider>();
    return true;
}

StructureChildRef CagePlanKinds::AddChild(Platform::Engine::SceneObject&, const PlanObjectContent& content, std::size_t,
                                          const PlanObjectServices&) const {
    // MakesChild answers false for every kind, so only a caller that skipped that question arrives
    // here.
    throw Platform::DataException("[CagePlanKinds] " + content.Name + ": a cage makes no child");
}

} // namespace Ecs::Structures
