/*
 * Turns the station child of a plan object into a StationStructureBehaviour on the scene object.
 * Check and AddChild both read the child through ReadChild, so one set of JSON rules holds when a
 * plan is checked and when it is built. Check hands a fault back as a result, while AddChild
 * throws it. A child and its settings share a slot index; a slot beyond the end of ChildSettings
 * reads as empty text, which ReadChild refuses.
 */
#include "world/stations/plan/StationPlanKinds.h"

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "world/stations/behaviours/StationBehaviours.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace Stations {

namespace {

using Json = nlohmann::json;
using ::Ecs::Structures::EStructureType;
using ::Ecs::Structures::PlanObjectContent;

constexpr std::int64_t MaxSlots = 100;

// The initial values apply when a key is left out. Id has no usable default: still empty after
// reading, it means the key was missing.
struct StationSettings {
    std::string Id;
    std::int32_t Slots = 4;
    bool IsReadyToUse = true;
};

// The child's settings, or the fault that stops the plan.
Platform::Result<StationSettings> ReadChild(const std::string& text) {
    using Platform::Fail;
    if (text.empty()) return Fail("a \"Station\" child names its station: {\"Kind\": \"Station\", \"Id\": ...}");
    // With exceptions off, malformed text gives a discarded value, which is no object, so the next
    // check refuses it too.
    const Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) return Fail("a \"Station\" child is not an object");
    StationSettings settings;
    for (const auto& [key, item] : value.items()) {
        if (key == "Kind") continue;
        if (key == "Id") {
            if (!item.is_string() || item.get<std::string>().empty())
                return Fail("a \"Station\" child's \"Id\" is not a station id");
            settings.Id = item.get<std::string>();
        } else if (key == "Slots") {
            // The type is tested before the value is read, so 4.0 is refused as a float. The range
            // is tested in 64 bits before narrowing: 4294967297 would otherwise become 1 and pass.
            if (!item.is_number_integer() || item.get<std::int64_t>() < 1 || item.get<std::int64_t>() > MaxSlots)
                return Fail("a \"Station\" child's \"Slots\" is not a whole number from 1 to " +
                            std::to_string(MaxSlots));
            settings.Slots = static_cast<std::int32_t>(item.get<std::int64_t>());
        } else if (key == "IsReadyToUse") {
            if (!item.is_boolean()) return Fail("a \"Station\" child's \"IsReadyToUse\" is not true or false");
            settings.IsReadyToUse = item.get<bool>();
        } else {
            // Refusing unknown keys catches a misspelt one: "slots" would otherwise leave the
            // station at 4 slots unnoticed.
            return Fail("a \"Station\" child has the unknown key \"" + key + "\"");
        }
    }
    if (settings.Id.empty()) return Fail("a \"Station\" child names no \"Id\"");
    return settings;
}

} // namespace

const StationPlanKinds& StationPlanKinds::Instance() {
    static const StationPlanKinds kinds;
    return kinds;
}

// Goes together with AddStructure, which also returns false: only the child is made here.
bool StationPlanKinds::MakesStructure(EStructureType) const { return false; }

bool StationPlanKinds::MakesChild(std::string_view kind) const { return kind == StationChild; }

Platform::Result<> StationPlanKinds::Check(const PlanObjectContent& object) const {
    using Platform::Fail;
    bool seen = false;
    for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
        // Unset slots and children of other kinds are passed over with their settings unread.
        if (!object.Children[slot] || *object.Children[slot] != StationChild) continue;
        // A station child elsewhere would give a door or a shelf a craft queue.
        if (object.Kind != EStructureType::Station)
            return Fail("a \"Station\" child belongs on an object of the kind Station");
        if (seen) return Fail("a station names its station once");
        seen = true;
        const Platform::Result<StationSettings> read =
            ReadChild(slot < object.ChildSettings.size() ? object.ChildSettings[slot] : std::string());
        if (!read) return Fail(read.Error());
    }
    // This can be judged only after the loop, once each slot has been looked at.
    if (object.Kind == EStructureType::Station && !seen)
        return Fail("a Station object has a \"Station\" child that names its station");
    return {};
}

bool StationPlanKinds::AddStructure(Platform::Engine::SceneObject&, const PlanObjectContent&,
                                    std::vector<::Ecs::Structures::StructureChildRef>&,
                                    const ::Ecs::Structures::PlanObjectServices&) const {
    return false;
}

::Ecs::Structures::StructureChildRef StationPlanKinds::AddChild(Platform::Engine::SceneObject& object,
                                                                const PlanObjectContent& content, std::size_t slot,
                                                                const ::Ecs::Structures::PlanObjectServices&) const {
    // Check keeps nothing of what it read, so the settings are parsed again here.
    const Platform::Result<StationSettings> read =
        ReadChild(slot < content.ChildSettings.size() ? content.ChildSettings[slot] : std::string());
    // Only a plan that was not read with these kinds gets here.
    if (!read) throw Platform::DataException("[StationPlanKinds] " + content.Name + ": " + read.Error());
    // The behaviour is added only after the settings have been read, so a fault leaves the object
    // without a half-filled station.
    auto& station = object.AddBehaviour<StationStructureBehaviour>();
    station._station = StationId(read->Id);
    station._slots = read->Slots;
    station._isReadyToUse = read->IsReadyToUse;
    return object.GetBehaviourRefTo<::Ecs::Structures::AStructureChildBehaviour>(station);
}

} // namespace Stations
