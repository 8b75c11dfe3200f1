/*
 * Turns a map plan from JSON text into plain values, and those values into scene objects. Load
 * reads the file and passes its text to Parse, which pulls every field through one Reader and
 * throws at the first thing wrong, so a plan that comes back has passed all its checks. Unknown
 * and Build work on the finished values and leave them unchanged. Build does not consult the
 * locations table, so a caller that cares about missing locations calls Unknown itself.
 */
#include "world/map/scene/MapPlanContent.h"

#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"
#include "startup/scenes/LocationsDatabase.h"

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

namespace Ecs::Maps {

namespace {

using Json = nlohmann::json;

// Checks and converts the JSON of one plan, naming the file and the place in every error. It keeps
// only a reference to the file name, so it must not outlive that string.
class Reader {
public:
    explicit Reader(const std::string& fileName) : _fileName(fileName) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw Platform::DataException(_fileName + ": " + where + ": " + what);
    }

    // The result refers into the given object and is valid only while the document lives. The
    // object test comes first so that a wrong type is not reported as a missing key.
    const Json& Member(const Json& object, const char* key, const std::string& where) const {
        if (!object.is_object()) Fail(where, "not an object");
        const auto found = object.find(key);
        if (found == object.end()) Fail(where, std::string("no \"") + key + "\"");
        return *found;
    }

    // Takes exactly three numbers, whole or fractional: [1, 2.5, 0] gives (1, 2.5, 0), while two
    // or four entries fail.
    Platform::Vector3 Vector(const Json& value, const std::string& where) const {
        if (!value.is_array() || value.size() != 3) Fail(where, "not three numbers");
        float parts[3];
        for (std::size_t i = 0; i < 3; ++i) {
            // Tested before the conversion, because get on a string would throw the library's own
            // type error, without the file and the place.
            if (!value[i].is_number()) Fail(where, "not three numbers");
            parts[i] = value[i].get<float>();
        }
        return {parts[0], parts[1], parts[2]};
    }

    // Position is required; without a Scale the point keeps its default of (1, 1, 1). The key
    // doubles as the place in errors, as in "CameraPoint.Scale".
    MapPlanPoint Point(const Json& document, const char* key) const {
        const Json& point = Member(document, key, "the plan");
        MapPlanPoint result;
        result.Position = Vector(Member(point, "Position", key), std::string(key) + ".Position");
        // Member has already proved the point to be an object. The contains test must stay, since
        // reading an absent key through a const reference is undefined.
        if (point.contains("Scale")) result.Scale = Vector(point["Scale"], std::string(key) + ".Scale");
        return result;
    }

    std::string Id(const Json& entry, const std::string& where) const {
        const Json& id = Member(entry, "Id", where);
        if (!id.is_string() || id.get<std::string>().empty()) Fail(where + ".Id", "not a name");
        return id.get<std::string>();
    }

private:
    const std::string& _fileName;
};

Platform::Engine::SceneObject& Child(Platform::Engine::SceneObject& parent, const std::string& name,
                                     const Platform::Vector3& position, const Platform::Vector3& scale = {1, 1, 1}) {
    Platform::Engine::SceneObject& child = parent.CreateChild(name);
    child.LocalPosition(position);
    child.LocalScale(scale);
    return child;
}

} // namespace

// For the scene "World" this gives locations/World/World.map.json under the content folder.
std::filesystem::path MapPlanContent::Path(const std::filesystem::path& content, std::string_view scene) {
    return content / "locations" / std::string(scene) / (std::string(scene) + ".map.json");
}

MapPlanContent MapPlanContent::Load(const std::filesystem::path& file) {
    const std::string fileName = file.generic_string();
    const auto text = Platform::Engine::Files::ReadWhole(file, 4u * 1024u * 1024u);
    // A failed read throws the same exception type as a bad plan, so callers handle one kind of
    // error.
    if (!text) throw Platform::DataException(fileName + ": " + text.Error());
    return Parse(*text, fileName);
}

// Needs no file on disk: the name serves only the error messages.
MapPlanContent MapPlanContent::Parse(std::string_view text, const std::string& fileName) {
    Json document;
    // The plain reader would keep the last of a key given twice without a word.
    try {
        document = Platform::Json::Parse(text, fileName);
    } catch (const Platform::Json::ParseError& error) {
        if (error.Kind() == Platform::Json::ParseError::EKind::DuplicateKey)
            throw Platform::DataException(fileName + ": " + error.Position() + ": given twice");
        throw Platform::DataException(fileName + ": not JSON: " + error.Reason() + " (" + error.Position() + ")");
    }
    Reader reader(fileName);
    MapPlanContent plan;
    plan.CameraPoint = reader.Point(document, "CameraPoint");
    plan.CameraPositionLimitMin = reader.Point(document, "CameraPositionLimitMin");
    plan.CameraPositionLimitMax = reader.Point(document, "CameraPositionLimitMax");
    plan.PathRenderer = reader.Point(document, "PathRenderer");
    const Json& locations = reader.Member(document, "Locations", "the plan");
    // An empty list passes and gives a plan without markers; only a missing key or another type
    // fails.
    if (!locations.is_array()) reader.Fail("Locations", "not a list");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const std::string where = "Locations[" + std::to_string(i) + "]";
        std::string id = reader.Id(locations[i], where);
        // Two markers of one location would both claim its Name in the scene's Map context.
        if (!seen.insert(id).second) reader.Fail(where + ".Id", "\"" + id + "\" has a marker already");
        const Platform::Vector3 position = reader.Vector(reader.Member(locations[i], "Position", where), where);
        plan.Locations.push_back({Plan::LocationId(std::move(id)), position});
    }
    // Optional, unlike Locations. Ids here are not checked against each other, so two event points
    // may share one.
    if (document.contains("EventPoints")) {
        const Json& points = document["EventPoints"];
        if (!points.is_array()) reader.Fail("EventPoints", "not a list");
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string where = "EventPoints[" + std::to_string(i) + "]";
            std::string id = reader.Id(points[i], where);
            const Platform::Vector3 position = reader.Vector(reader.Member(points[i], "Position", where), where);
            plan.EventPoints.push_back({std::move(id), position});
        }
    }
    return plan;
}

std::vector<Plan::LocationId> MapPlanContent::Unknown(const Plan::LocationsDatabase& locations) const {
    std::vector<Plan::LocationId> unknown;
    for (const MapPlanLocation& location : Locations) {
        if (locations.GetLocation(location.Id) == nullptr) unknown.push_back(location.Id);
    }
    return unknown;
}

// Every call adds another "Plan" child to root; it does not look for an earlier one.
MapPlanBehaviour& MapPlanContent::Build(Platform::Engine::SceneObject& root,
                                        Platform::Tasks::MainThreadScheduler& scheduler,
                                        MapPlanBehaviour::BusSource projectBus, const MapPlanParts& parts) const {
    // Checked before anything is created, so this failure leaves root as it was. A plan without
    // locations needs no marker function.
    if (!parts.Marker && !Locations.empty()) {
        throw Platform::Exception("[MapPlanContent] No marker behaviour for the map's locations");
    }
    Platform::Engine::SceneObject& object = root.CreateChild("Plan");
    // Switched off before the behaviour is added, because the references it holds are filled in
    // only below.
    object.SetActive(false);
    MapPlanBehaviour& plan = object.AddBehaviour<MapPlanBehaviour>(scheduler, std::move(projectBus));
    plan._cameraPoint = Child(object, "CameraPoint", CameraPoint.Position, CameraPoint.Scale).GetRef();
    plan.CameraPositionLimitMin =
        Child(object, "CameraPositionLimitMin", CameraPositionLimitMin.Position, CameraPositionLimitMin.Scale).GetRef();
    plan.CameraPositionLimitMax =
        Child(object, "CameraPositionLimitMax", CameraPositionLimitMax.Position, CameraPositionLimitMax.Scale).GetRef();
    // Without the function no child object is made either, and the behaviour's reference keeps its
    // initial value.
    if (parts.PathRenderer) {
        plan.PathRenderer =
            parts.PathRenderer(Child(object, "PathRenderer", PathRenderer.Position, PathRenderer.Scale));
    }
    Platform::Engine::SceneObject& markers = object.CreateChild("Locations");
    for (const MapPlanLocation& location : Locations) {
        Platform::Engine::SceneObject& marker = Child(markers, location.Id.ToString(), location.Position);
        // The behaviour's list follows the plan's order, one entry for each location.
        plan._locations.push_back(parts.Marker(marker, location.Id));
    }
    if (parts.EventPoint) {
        Platform::Engine::SceneObject& events = object.CreateChild("EventPoints");
        for (const MapPlanEventPoint& point : EventPoints) {
            plan._eventPoints.push_back(parts.EventPoint(Child(events, point.Id, point.Position), point.Id));
        }
    }
    // Reached only when every part has been made: an exception from a part's function skips it and
    // the object stays switched off.
    object.SetActive(true);
    return plan;
}

} // namespace Ecs::Maps
