/*
 * Reads a station child's JSON settings into positions and grades, and builds the scene objects
 * for its crate spots. Check and AddChild both go through ReadChild: Check hands a fault back as a
 * failed result and builds nothing, while AddChild parses the same text again and throws if it
 * fails. The spots are made in the order of the list, because that order is the slot index later
 * used to find them.
 */
#include "world/structures/lootbox/BurglarPlanKinds.h"

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "platform/nav/NavCutBehaviour.h"
#include "world/structures/lootbox/BurglarPositions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace Ecs::Lootbox {

namespace {

using Json = nlohmann::json;
using ::Ecs::Structures::EStructureType;
using ::Ecs::Structures::PlanObjectContent;
using ::Zelk::Storekeeper::EGrade;

constexpr std::size_t MaxPositions = 16;

// After a successful ReadChild there are 1 to 16 finite positions and at least one grade, none of
// them EGrade::None and none twice.
struct PositionsSettings {
    std::vector<Platform::Vector3> Positions;
    std::vector<EGrade> Grades;
};

// The match is exact and case-sensitive; a name that is no member gives nullopt.
std::optional<EGrade> GradeNamed(const std::string& name) {
    for (const auto& member : ::Zelk::Storekeeper::EGradeMembers)
        if (member.name == name) return static_cast<EGrade>(member.value);
    return std::nullopt;
}

Platform::Result<Platform::Vector3> ReadPosition(const Json& value) {
    using Platform::Fail;
    if (!value.is_array() || value.size() != 3) return Fail("a \"BurglarPositions\" position is not [x, y, z]");
    float axes[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return Fail("a \"BurglarPositions\" position is not [x, y, z]");
        axes[i] = value[i].get<float>();
        // A number such as 1e39 fits the double the parser holds but not a float, so the check
        // comes after the conversion.
        if (!std::isfinite(axes[i])) return Fail("a \"BurglarPositions\" position is not finite");
    }
    return Platform::Vector3{axes[0], axes[1], axes[2]};
}

// The child's settings, or the fault that stops the plan.
Platform::Result<PositionsSettings> ReadChild(const std::string& text) {
    using Platform::Fail;
    if (text.empty()) return Fail("a \"BurglarPositions\" child names its \"Positions\" and \"Grades\"");
    // With exceptions turned off a malformed text gives a discarded value, which is no object and
    // so fails on the next line.
    const Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) return Fail("a \"BurglarPositions\" child is not an object");
    PositionsSettings settings;
    for (const auto& [key, item] : value.items()) {
        // Kind names the child and is no setting; without this skip it would end as an unknown
        // key.
        if (key == "Kind") continue;
        if (key == "Positions") {
            if (!item.is_array() || item.empty() || item.size() > MaxPositions)
                return Fail("a \"BurglarPositions\" child's \"Positions\" is not a list of 1 to " +
                            std::to_string(MaxPositions) + " positions");
            for (const Json& position : item) {
                Platform::Result<Platform::Vector3> read = ReadPosition(position);
                if (!read) return Fail(read.Error());
                settings.Positions.push_back(*read);
            }
        } else if (key == "Grades") {
            if (!item.is_array() || item.empty())
                return Fail("a \"BurglarPositions\" child's \"Grades\" is not a list of grades");
            for (const Json& name : item) {
                // A name that is no string becomes an empty optional, since get<std::string> would
                // throw on it.
                const std::optional<EGrade> grade =
                    name.is_string() ? GradeNamed(name.get<std::string>()) : std::optional<EGrade>();
                // None is a member of EGrade and would be found by its name, but ShowGrade would
                // then show a model of that grade just when the spot is empty.
                if (!grade || *grade == EGrade::None)
                    return Fail("a \"BurglarPositions\" child's \"Grades\" holds " + name.dump() +
                                ", which is no crate grade");
                // Two models of one grade would both be switched on by ShowGrade.
                if (std::find(settings.Grades.begin(), settings.Grades.end(), *grade) != settings.Grades.end())
                    return Fail("a \"BurglarPositions\" child's \"Grades\" names " + name.dump() + " twice");
                settings.Grades.push_back(*grade);
            }
        } else {
            return Fail("a \"BurglarPositions\" child has the unknown key \"" + key + "\"");
        }
    }
    // The loop checks the lists that are there; a key that is absent shows up here as a list still
    // empty.
    if (settings.Positions.empty()) return Fail("a \"BurglarPositions\" child names no \"Positions\"");
    if (settings.Grades.empty()) return Fail("a \"BurglarPositions\" child names no \"Grades\"");
    return settings;
}

// ChildSettings may be shorter than Children, and such a slot reads as empty text. The fallback is
// static because a reference to it is returned.
const std::string& SettingsOf(const PlanObjectContent& object, std::size_t slot) {
    static const std::string none;
    return slot < object.ChildSettings.size() ? object.ChildSettings[slot] : none;
}

} // namespace

const BurglarPlanKinds& BurglarPlanKinds::Instance() {
    static const BurglarPlanKinds kinds;
    return kinds;
}

bool BurglarPlanKinds::MakesStructure(EStructureType) const { return false; }

bool BurglarPlanKinds::MakesChild(std::string_view kind) const { return kind == PositionsChild; }

Platform::Result<> BurglarPlanKinds::Check(const PlanObjectContent& object) const {
    using Platform::Fail;
    bool seen = false;
    for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
        if (!object.Children[slot] || *object.Children[slot] != PositionsChild) continue;
        // The spots stand beside the station that draws the slots on them.
        if (object.Kind != EStructureType::Station)
            return Fail("a \"BurglarPositions\" child belongs on an object of the kind Station");
        if (seen) return Fail("a station names its crate spots once");
        seen = true;
        const Platform::Result<PositionsSettings> read = ReadChild(SettingsOf(object, slot));
        if (!read) return Fail(read.Error());
    }
    return {};
}

bool BurglarPlanKinds::AddStructure(Platform::Engine::SceneObject&, const PlanObjectContent&,
                                    std::vector<::Ecs::Structures::StructureChildRef>&,
                                    const ::Ecs::Structures::PlanObjectServices&) const {
    return false;
}

::Ecs::Structures::StructureChildRef
BurglarPlanKinds::AddChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content, std::size_t slot,
                           const ::Ecs::Structures::PlanObjectServices& services) const {
    const Platform::Result<PositionsSettings> read = ReadChild(SettingsOf(content, slot));
    // Only a plan that was not read with these kinds gets here.
    if (!read) throw Platform::DataException("[BurglarPlanKinds] " + content.Name + ": " + read.Error());
    auto& positions = object.AddBehaviour<BurglarPositionsBehaviour>();
    // Position 2 of the list becomes BurglarPosition2 and serves the slot whose index is 2. Three
    // positions and four grades make three spots with four hidden models each.
    for (std::size_t index = 0; index < read->Positions.size(); ++index) {
        Platform::Engine::SceneObject& spot = object.CreateChild("BurglarPosition" + std::to_string(index));
        spot.LocalPosition(read->Positions[index]);
        auto& position = spot.AddBehaviour<BurglarPositionBehaviour>();
        for (const EGrade grade : read->Grades) {
            Platform::Engine::SceneObject& model = spot.CreateChild("Crate." + ::Zelk::Storekeeper::ToString(grade));
            model.SetActive(false);
            // Reference and Animator start empty; Refresh skips an animator that is not there.
            position._chests.push_back({grade, model.GetRef(), {}, {}});
        }
        // No crate stands there yet, so the cut starts open.
        if (services.Cuts != nullptr) {
            // A spot made without navigation keeps an empty _cut, which ShowGrade and Refresh test
            // for.
            auto& cut = spot.AddBehaviour<Platform::Nav::NavCutBehaviour>(*services.Cuts, Platform::Nav::CutShape{});
            cut.enabled(false);
            position._cut = spot.GetBehaviourRefTo<Platform::Nav::NavCutBehaviour>(cut);
        }
        positions._positions.push_back(spot.GetBehaviourRefTo<BurglarPositionBehaviour>(position));
    }
    // The returned child's Link hands the spots to the station's Structure entity.
    return object.GetBehaviourRefTo<::Ecs::Structures::AStructureChildBehaviour>(positions);
}

} // namespace Ecs::Lootbox
