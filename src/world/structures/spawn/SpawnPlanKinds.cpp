#include "world/structures/spawn/SpawnPlanKinds.h"

#include "core/scene/ShapeCreator.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/core/Exception.h"
#include "platform/engine/Mesh.h"
#include "platform/math/Quaternion.h"
#include "world/structures/spawn/SpawnChildBehaviours.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Ecs::Structures {

namespace {

using Json = nlohmann::json;
using ::Ecs::Npc::Behaviours::WaypointPointEntry;
using Platform::Engine::SceneObject;

constexpr std::string_view SpawnPoint = "SpawnPoint";
constexpr std::string_view SpawnPoints = "SpawnPoints";
constexpr std::string_view SpawnGroup = "SpawnGroup";
constexpr std::string_view NpcChild = "Npc";
constexpr std::string_view TeamChild = "Team";
constexpr std::string_view Sleeping = "SleepingNpcSpawnPoint";
constexpr std::string_view StartAnimation = "NpcStartLongAnimation";
constexpr std::string_view MoveToPoint = "SpawnNpcMoveToPoint";
constexpr std::string_view Waypoints = "Waypoints";
constexpr std::string_view AreaPoints = "AreaPoints";
constexpr std::string_view Stage = "Stage";
constexpr std::string_view Spawner = "SpawnNpcFromStructure";
constexpr std::string_view Lock = "LockSpawnNpc";
constexpr std::string_view IgnoreCamera = "IgnoreCameraFrustumVisibility";

constexpr std::array<std::string_view, 14> ChildKinds = {
    SpawnPoint,  SpawnPoints, SpawnGroup, NpcChild, TeamChild, Sleeping, StartAnimation,
    MoveToPoint, Waypoints,   AreaPoints, Stage,    Spawner,   Lock,     IgnoreCamera};

constexpr std::array<std::string_view, 4> SpawnPointKinds = {"SpawnPoint", "AlarmSpawnPoint", "RaidSpawnPoint",
                                                             "ObsoleteEnemyPosition"};

constexpr std::string_view GroupAndNpc = "[SpawnTeamStructureBehaviour] На объекте уже находится компонент "
                                         "NpcStructureBehaviour, одновременное использование запрещено";

// Each reader gives the value or the fault of a spawn setting, which the plan reader names with its row.
using Platform::Fail;
using Platform::Result;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// A number as the plan's author wrote it ("-2.0", "0.5").
std::string Number(float value) { return Json(value).dump(); }

// The plan reader hands over text it wrote from JSON itself; anything else is no settings object.
Result<Json> Settings(const std::string& text) {
    if (text.empty()) return Json::object();
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return Fail("the settings are not JSON");
    return parsed;
}

Result<> Keys(const Json& value, std::string_view what, std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) return Fail(std::string(what) + " is not an object");
    for (const auto& [key, item] : value.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return Fail(std::string(what) + ": unknown key " + Quoted(key));
    }
    return {};
}

Result<bool> Bool(const Json& value, std::string_view key, bool fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_boolean()) return Fail(Quoted(key) + " is not true or false");
    return found->get<bool>();
}

Result<float> Float(const Json& value, std::string_view key, float fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_number() || !std::isfinite(found->get<double>()))
        return Fail(Quoted(key) + " is not a finite number");
    return found->get<float>();
}

Result<std::int32_t> Int(const Json& value, std::string_view key, std::int32_t fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_number_integer()) return Fail(Quoted(key) + " is not an integer");
    const auto number = found->get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return Fail(Quoted(key) + " is out of range");
    return static_cast<std::int32_t>(number);
}

Result<std::string> Text(const Json& value, std::string_view key) {
    const auto found = value.find(key);
    if (found == value.end()) return std::string();
    if (!found->is_string()) return Fail(Quoted(key) + " is not text");
    return found->get<std::string>();
}

Result<Platform::Vector3> Vector(const Json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 3) return Fail(std::string(what) + " is not [x, y, z]");
    float parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>()))
            return Fail(std::string(what) + " holds a non-number");
        parts[i] = value[i].get<float>();
    }
    return Platform::Vector3{parts[0], parts[1], parts[2]};
}

// Null when the key is left out.
Result<const Json*> List(const Json& value, std::string_view key) {
    const auto found = value.find(key);
    if (found == value.end()) return static_cast<const Json*>(nullptr);
    if (!found->is_array()) return Fail(Quoted(key) + " is not a list");
    return &*found;
}

template <std::size_t N>
Result<std::int64_t> Flags(const Json& value, std::string_view key, const Ecs::Keys::EnumMember (&members)[N],
                           std::string_view what) {
    const Result<const Json*> list = List(value, key);
    if (!list) return Fail(list.Error());
    std::int64_t flags = 0;
    if (*list == nullptr) return flags;
    for (const Json& name : **list) {
        const auto found = std::find_if(std::begin(members), std::end(members), [&](const Ecs::Keys::EnumMember& m) {
            return name.is_string() && m.name == name.get<std::string>();
        });
        if (found == std::end(members)) return Fail("unknown " + std::string(what) + " " + name.dump());
        flags |= found->value;
    }
    return flags;
}

Result<Umpire::ETeam> Teams(const Json& value, std::string_view key, Umpire::ETeam fallback) {
    if (!value.contains(key)) return fallback;
    const Result<std::int64_t> flags = Flags(value, key, Umpire::TeamMembers, "team");
    if (!flags) return Fail(flags.Error());
    return static_cast<Umpire::ETeam>(*flags);
}

Result<ESpawnMode> Mode(const Json& value) {
    static constexpr std::array<std::string_view, 4> names = {"Random", "Queue", "RandomQueue", "Exact"};
    if (!value.contains("SpawnMode")) return ESpawnMode::Random;
    const Result<std::string> name = Text(value, "SpawnMode");
    if (!name) return Fail(name.Error());
    const auto found = std::find(names.begin(), names.end(), *name);
    if (found == names.end()) return Fail("unknown spawn mode " + Quoted(*name));
    return static_cast<ESpawnMode>(found - names.begin());
}

Result<std::vector<PointEntry>> Points(const Json& value, std::string_view key) {
    const Result<const Json*> list = List(value, key);
    if (!list) return Fail(list.Error());
    std::vector<PointEntry> points;
    if (*list == nullptr) return points;
    for (const Json& entry : **list) {
        if (Result<> keys = Keys(entry, "a point", {"Position", "Angle"}); !keys) return Fail(keys.Error());
        if (!entry.contains("Position")) return Fail("a point has no \"Position\"");
        const Result<Platform::Vector3> position = Vector(entry["Position"], "\"Position\"");
        if (!position) return Fail(position.Error());
        const Result<float> angle = Float(entry, "Angle", 0.0f);
        if (!angle) return Fail(angle.Error());
        points.push_back({*position, *angle});
    }
    return points;
}

Result<std::vector<WaypointPointEntry>> Path(const Json& value, std::string_view key) {
    const Result<const Json*> list = List(value, key);
    if (!list) return Fail(list.Error());
    std::vector<WaypointPointEntry> path;
    if (*list == nullptr) return path;
    for (std::size_t i = 0; i < (*list)->size(); ++i) {
        const Json& entry = (**list)[i];
        if (Result<> keys = Keys(entry, "a waypoint", {"Position", "PauseTime"}); !keys) return Fail(keys.Error());
        if (!entry.contains("Position")) return Fail("a waypoint has no \"Position\"");
        const Result<Platform::Vector3> position = Vector(entry["Position"], "\"Position\"");
        if (!position) return Fail(position.Error());
        const Result<float> pause = Float(entry, "PauseTime", 0.0f);
        if (!pause) return Fail(pause.Error());
        // 0 walks straight on; a negative pause is a typo the walker would read as none.
        if (*pause < 0.0f)
            return Fail(Quoted(std::string(key) + "[" + std::to_string(i) + "].PauseTime") +
                        ": expected a pause of at least 0 seconds, found " + Number(*pause));
        path.push_back({*position, *pause});
    }
    return path;
}

// An area as its triangles, three corners each, which fill the shape's mesh as they are.
Result<std::shared_ptr<Platform::Engine::Mesh>> Triangles(const Json& value, std::string_view key) {
    const Result<const Json*> list = List(value, key);
    if (!list) return Fail(list.Error());
    const Json* corners = *list;
    if (corners == nullptr) return std::shared_ptr<Platform::Engine::Mesh>();
    if (corners->empty() || corners->size() % 3 != 0) return Fail(Quoted(key) + " is not a list of triangles");
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    std::vector<std::int32_t> triangles;
    for (const Json& corner : *corners) {
        const Result<Platform::Vector3> vertex = Vector(corner, "an area corner");
        if (!vertex) return Fail(vertex.Error());
        triangles.push_back(static_cast<std::int32_t>(mesh->vertices.size()));
        mesh->vertices.push_back(*vertex);
    }
    mesh->SetTriangles(triangles, 0);
    mesh->RecalculateBounds();
    return mesh;
}

// An area as the plan gives it: an outline the shape triangulates, or its triangles.
struct AreaShape {
    std::optional<std::vector<Platform::Vector3>> Outline;
    std::shared_ptr<Platform::Engine::Mesh> Triangles;

    bool Given() const { return Outline.has_value() || Triangles != nullptr; }
};

Result<AreaShape> Area(const Json& value) {
    AreaShape area;
    const Result<std::shared_ptr<Platform::Engine::Mesh>> triangles = Triangles(value, "Area");
    if (!triangles) return Fail(triangles.Error());
    area.Triangles = *triangles;
    const Result<const Json*> list = List(value, "Outline");
    if (!list) return Fail(list.Error());
    if (const Json* outline = *list) {
        // Two sources would leave one of them unread without a word.
        if (area.Triangles) return Fail("an area takes \"Outline\" or \"Area\", not both");
        if (outline->size() < 3) return Fail("\"Outline\" has fewer than 3 points");
        std::vector<Platform::Vector3> points;
        points.reserve(outline->size());
        for (const Json& point : *outline) {
            const Result<Platform::Vector3> vertex = Vector(point, "an outline point");
            if (!vertex) return Fail(vertex.Error());
            points.push_back(*vertex);
        }
        area.Outline = std::move(points);
    }
    return area;
}

// The area's shape on a new child of the object: the outline for the shape to triangulate, or the
// triangles already in its mesh filter.
Zelk::Shapes::ShapeCreator& MakeShape(SceneObject& object, const std::string& name, AreaShape area) {
    SceneObject& shapeObject = object.CreateChild(name);
    auto& shape = shapeObject.AddBehaviour<Zelk::Shapes::ShapeCreator>();
    shape.InitializeShapeFilter();
    if (area.Outline) shape.Points = std::move(*area.Outline);
    if (area.Triangles) shape.MeshFilter->mesh = std::move(area.Triangles);
    return shape;
}

struct SpawnPointSettings {
    std::string Behaviour{SpawnPoint};
    bool Unique = false;
    std::string Group;
    std::string Npc;
    bool IsWaypoint = true;
    Umpire::ETeam Team = Umpire::ETeam::Alpha;
    ESpawnMode Mode = ESpawnMode::Random;
    std::vector<PointEntry> Points;
    std::optional<std::vector<WaypointPointEntry>> Waypoint;
    AreaShape Area;
    bool IsInitialized = false;
};

// Reads into a field what a reader gave; false when it refused, with the refusal kept.
template <typename T, typename U>
bool Take(Result<T> read, U& into, Result<>& refused) {
    if (!read) {
        refused = Fail(read.Error());
        return false;
    }
    into = std::move(read).Value();
    return true;
}

Result<SpawnPointSettings> ReadSpawnPoint(const Json& value) {
    if (Result<> keys = Keys(value, "\"Settings\"",
                             {"Behaviour", "Unique", "Group", "Npc", "IsWaypoint", "Team", "SpawnMode", "Points",
                              "Waypoint", "Area", "Outline", "IsInitialized"});
        !keys)
        return Fail(keys.Error());
    SpawnPointSettings settings;
    Result<> refused;
    if (value.contains("Behaviour") && !Take(Text(value, "Behaviour"), settings.Behaviour, refused))
        return Fail(refused.Error());
    if (std::find(SpawnPointKinds.begin(), SpawnPointKinds.end(), settings.Behaviour) == SpawnPointKinds.end())
        return Fail("unknown spawn point behaviour " + Quoted(settings.Behaviour));
    if (value.contains("IsInitialized") && settings.Behaviour != "RaidSpawnPoint")
        return Fail("\"IsInitialized\" is only for a RaidSpawnPoint");
    if (!Take(Bool(value, "Unique", false), settings.Unique, refused) ||
        !Take(Text(value, "Group"), settings.Group, refused) || !Take(Text(value, "Npc"), settings.Npc, refused))
        return Fail(refused.Error());
    if (settings.Unique && settings.Npc.empty()) return Fail("a unique spawn point names its \"Npc\"");
    if (!Take(Bool(value, "IsWaypoint", true), settings.IsWaypoint, refused) ||
        !Take(Teams(value, "Team", Umpire::ETeam::Alpha), settings.Team, refused) ||
        !Take(Mode(value), settings.Mode, refused) || !Take(Points(value, "Points"), settings.Points, refused) ||
        (value.contains("Waypoint") && !Take(Path(value, "Waypoint"), settings.Waypoint, refused)) ||
        !Take(Area(value), settings.Area, refused) ||
        !Take(Bool(value, "IsInitialized", false), settings.IsInitialized, refused))
        return Fail(refused.Error());
    return settings;
}

Result<Platform::Vector3> ReadClosedSpawner(const Json& value) {
    if (Result<> keys = Keys(value, "\"Settings\"", {"Size"}); !keys) return Fail(keys.Error());
    return value.contains("Size") ? Vector(value["Size"], "\"Size\"") : Platform::Vector3{};
}

Result<Humans::Enums::EHumanAnimatorLongAction> Animation(const Json& value) {
    const Result<std::string> name = Text(value, "Animation");
    if (!name) return Fail(name.Error());
    for (std::int32_t i = -1; i <= static_cast<std::int32_t>(Humans::Enums::EHumanAnimatorLongAction::DogSit); ++i) {
        const auto action = static_cast<Humans::Enums::EHumanAnimatorLongAction>(i);
        if (Humans::Enums::ToString(action) == *name) return action;
    }
    return Fail("unknown long animation " + Quoted(*name));
}

Result<ELockSpawnNpcType> LockType(const Json& value) {
    std::string name = "Operate";
    if (value.contains("Type")) {
        const Result<std::string> given = Text(value, "Type");
        if (!given) return Fail(given.Error());
        name = *given;
    }
    if (name == "Operate") return ELockSpawnNpcType::Operate;
    if (name == "Signal") return ELockSpawnNpcType::Signal;
    return Fail("unknown lock type " + Quoted(name));
}

// Makes the child of that kind from its settings on the object; with object null it only reads them
// and gives null.
Result<AStructureChildBehaviour*> MakeChild(std::string_view kind, const Json& value, SceneObject* object,
                                            const PlanObjectServices& services) {
    using Made = AStructureChildBehaviour*;
    const std::string what = Quoted(kind);
    Result<> refused;
    if (kind == SpawnPoint || kind == Sleeping || kind == Stage || kind == IgnoreCamera) {
        if (Result<> keys = Keys(value, what, {"Kind"}); !keys) return Fail(keys.Error());
        if (object == nullptr) return Made{};
        if (kind == SpawnPoint) return Made{&object->AddBehaviour<SpawnPointStructureBehaviour>()};
        if (kind == Sleeping) return Made{&object->AddBehaviour<SleepingNpcSpawnPointStructureBehaviour>()};
        if (kind == IgnoreCamera) return Made{&object->AddBehaviour<IgnoreCameraFrustumVisibilityStructureBehaviour>()};
        return Made{&object->AddBehaviour<StageStructureBehaviour>()};
    }
    if (kind == SpawnPoints) {
        ESpawnMode mode{};
        std::vector<PointEntry> points;
        if (Result<> keys = Keys(value, what, {"Kind", "SpawnMode", "Points"}); !keys) return Fail(keys.Error());
        if (!Take(Mode(value), mode, refused) || !Take(Points(value, "Points"), points, refused))
            return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<SpawnPointsBehaviour>(services.Random);
        child._spawnMode = mode;
        child._points = std::move(points);
        return Made{&child};
    }
    if (kind == SpawnGroup) {
        std::string group;
        Umpire::ETeam team{};
        if (Result<> keys = Keys(value, what, {"Kind", "Group", "Team"}); !keys) return Fail(keys.Error());
        if (!Take(Text(value, "Group"), group, refused) ||
            !Take(Teams(value, "Team", Umpire::ETeam::Any), team, refused))
            return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<SpawnGroupStructureBehaviour>();
        child.Group = group;
        child.Team = team;
        return Made{&child};
    }
    if (kind == NpcChild) {
        std::string id;
        if (Result<> keys = Keys(value, what, {"Kind", "Id"}); !keys) return Fail(keys.Error());
        if (!Take(Text(value, "Id"), id, refused)) return Fail(refused.Error());
        if (id.empty()) return Fail(what + " names no \"Id\"");
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<NpcStructureBehaviour>();
        child.Id = ::Ecs::Npc::NpcId(id);
        return Made{&child};
    }
    if (kind == TeamChild) {
        Umpire::ETeam team{};
        if (Result<> keys = Keys(value, what, {"Kind", "Team"}); !keys) return Fail(keys.Error());
        if (!value.contains("Team")) return Fail(what + " names no \"Team\"");
        if (!Take(Teams(value, "Team", Umpire::ETeam::Any), team, refused)) return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<TeamStructureBehaviour>();
        child._team = team;
        return Made{&child};
    }
    if (kind == StartAnimation) {
        Humans::Enums::EHumanAnimatorLongAction animation{};
        bool looped = false;
        if (Result<> keys = Keys(value, what, {"Kind", "Animation", "IsLooped"}); !keys) return Fail(keys.Error());
        if (!Take(Animation(value), animation, refused) || !Take(Bool(value, "IsLooped", false), looped, refused))
            return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<NpcStartLongAnimationStructureBehaviour>();
        child._sleepingAnimationType = animation;
        child._isLooped = looped;
        return Made{&child};
    }
    if (kind == MoveToPoint) {
        std::vector<PointEntry> points;
        if (Result<> keys = Keys(value, what, {"Kind", "Points"}); !keys) return Fail(keys.Error());
        if (!Take(Points(value, "Points"), points, refused)) return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<SpawnNpcMoveToPointBehaviour>();
        child.Points = std::move(points);
        return Made{&child};
    }
    if (kind == Waypoints) {
        std::vector<WaypointPointEntry> path;
        if (Result<> keys = Keys(value, what, {"Kind", "Path"}); !keys) return Fail(keys.Error());
        if (!value.contains("Path")) return Fail(what + " has no \"Path\"");
        if (!Take(Path(value, "Path"), path, refused)) return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<WaypointsStructureBehaviour>();
        child.Path = std::move(path);
        return Made{&child};
    }
    if (kind == AreaPoints) {
        AreaShape area;
        if (Result<> keys = Keys(value, what, {"Kind", "Area", "Outline"}); !keys) return Fail(keys.Error());
        if (!Take(Area(value), area, refused)) return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<AreaPointsStructureBehaviour>();
        if (area.Given()) {
            Zelk::Shapes::ShapeCreator& shape = MakeShape(*object, "Area", std::move(area));
            child.ShapeCreator = shape.Owner().GetBehaviourRefTo(shape);
        }
        return Made{&child};
    }
    if (kind == Spawner) {
        if (Result<> keys =
                Keys(value, what, {"Kind", "NpcList", "SpawnEveryTime", "NpcCount", "LoopCount", "IsAngry"});
            !keys)
            return Fail(keys.Error());
        const Json* list = nullptr;
        if (!Take(List(value, "NpcList"), list, refused)) return Fail(refused.Error());
        std::vector<::Ecs::Npc::NpcId> ids;
        if (list != nullptr) {
            for (const Json& id : *list) {
                if (!id.is_string() || id.get<std::string>().empty())
                    return Fail("\"NpcList\" holds an empty id or no text");
                ids.emplace_back(id.get<std::string>());
            }
        }
        float every = 0.0f;
        std::int32_t count = 0;
        std::int32_t loops = 0;
        bool angry = false;
        if (!Take(Float(value, "SpawnEveryTime", 1.0f), every, refused) ||
            !Take(Int(value, "NpcCount", 1), count, refused) || !Take(Int(value, "LoopCount", 1), loops, refused))
            return Fail(refused.Error());
        if (count < 0) return Fail("\"NpcCount\" is below 0");
        if (loops < -1) return Fail("\"LoopCount\" is below -1");
        // 0 spawns on frames in a row: only for a spawner that stops.
        if (every < 0.0f || (every == 0.0f && loops == -1))
            return Fail("\"SpawnEveryTime\": expected " +
                        std::string(loops == -1 ? "seconds above 0 for a spawner without end"
                                                : "a wait of at least 0 seconds") +
                        ", found " + Number(every));
        if (!Take(Bool(value, "IsAngry", false), angry, refused)) return Fail(refused.Error());
        if (object == nullptr) return Made{};
        auto& child = object->AddBehaviour<SpawnNpcFromStructureBehaviour>();
        child._npcList = std::move(ids);
        child._spawnEveryTime = every;
        child._npcCount = count;
        child._loopCount = loops;
        child._isAngry = angry;
        return Made{&child};
    }
    // The lock is all that is left.
    if (Result<> keys = Keys(value, what, {"Kind", "Type", "Operate", "IsLock", "Signal"}); !keys)
        return Fail(keys.Error());
    ELockSpawnNpcType type{};
    if (!Take(LockType(value), type, refused)) return Fail(refused.Error());
    std::int64_t operate = 0;
    if (value.contains("Operate") &&
        !Take(Flags(value, "Operate", EStructureOperateMembers, "operate bit"), operate, refused))
        return Fail(refused.Error());
    bool isLock = true;
    std::int32_t signal = 1;
    if (!Take(Bool(value, "IsLock", true), isLock, refused) || !Take(Int(value, "Signal", 1), signal, refused))
        return Fail(refused.Error());
    if (object == nullptr) return Made{};
    auto& child = object->AddBehaviour<LockSpawnNpcBehaviour>();
    child._type = type;
    child._operate = static_cast<EStructureOperate>(operate);
    child._isLock = isLock;
    child._signal = signal;
    return Made{&child};
}

const std::string& ChildSettings(const PlanObjectContent& content, std::size_t slot) {
    static const std::string none;
    return slot < content.ChildSettings.size() ? content.ChildSettings[slot] : none;
}

template <typename T>
void AddSpawnPoint(SceneObject& object, const PlanObjectContent& content, std::vector<StructureChildRef>& children,
                   SpawnPointSettings settings) {
    T& point = object.AddBehaviour<T>(std::move(children), content.Persistent);
    point.Unique = settings.Unique;
    point.Group = settings.Group;
    point.Npc = ::Ecs::Npc::NpcId(settings.Npc);
    point.IsWaypoint = settings.IsWaypoint;
    point.Team = settings.Team;
    point.SpawnMode = settings.Mode;
    for (std::size_t i = 0; i < settings.Points.size(); ++i) {
        SceneObject& mark = object.CreateChild("Point" + std::to_string(i));
        mark.LocalPosition(settings.Points[i].Position);
        mark.LocalRotation(Platform::Quaternion::AngleAxis(settings.Points[i].Angle, {0.0f, 1.0f, 0.0f}));
        point.Points.push_back(mark.GetRef());
    }
    if (settings.Waypoint) {
        SceneObject& pathObject = object.CreateChild("Waypoint");
        auto& path = pathObject.AddBehaviour<Zelk::Waypoints::WaypointBehaviour>();
        path.Path = std::move(*settings.Waypoint);
        point.Waypoint = pathObject.GetBehaviourRefTo(path);
    }
    if (settings.Area.Given()) {
        SceneObject& areaObject = object.CreateChild("Area");
        auto& area = areaObject.AddBehaviour<::Ecs::Npc::Behaviours::AreaBehaviour>();
        Zelk::Shapes::ShapeCreator& shape = MakeShape(areaObject, "Shape", std::move(settings.Area));
        area.ShapeCreator = shape.Owner().GetBehaviourRefTo(shape);
        point.Area = areaObject.GetBehaviourRefTo(area);
    }
    if constexpr (std::is_same_v<T, RaidSpawnPointBehaviour>) {
        point.IsInitialized = settings.IsInitialized;
        point.Mesh = object.CreateChild("Mesh").GetRef();
    }
}

} // namespace

const SpawnPlanKinds& SpawnPlanKinds::Instance() {
    static const SpawnPlanKinds kinds;
    return kinds;
}

bool SpawnPlanKinds::MakesStructure(EStructureType kind) const {
    return kind == EStructureType::NpcPosition || kind == EStructureType::StartingPosition ||
           kind == EStructureType::ClosedSpawner;
}

bool SpawnPlanKinds::MakesChild(std::string_view kind) const {
    return std::find(ChildKinds.begin(), ChildKinds.end(), kind) != ChildKinds.end();
}

Platform::Result<> SpawnPlanKinds::Check(const PlanObjectContent& object) const {
    bool group = false;
    bool npc = false;
    bool points = false;
    for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
        const auto& kind = object.Children[slot];
        if (!kind || !MakesChild(*kind)) continue;
        const Result<Json> settings = Settings(ChildSettings(object, slot));
        if (!settings) return Fail(settings.Error());
        if (const Result<AStructureChildBehaviour*> read = MakeChild(*kind, *settings, nullptr, {}); !read)
            return Fail(read.Error());
        group = group || *kind == SpawnGroup;
        npc = npc || *kind == NpcChild;
        points = points || *kind == SpawnPoints;
    }
    if (group && npc) return Fail(std::string(GroupAndNpc));
    if (object.Settings.empty()) return {};
    const Result<Json> settings = Settings(object.Settings);
    if (!settings) return Fail(settings.Error());
    switch (object.Kind) {
    case EStructureType::NpcPosition:
        if (const Result<SpawnPointSettings> read = ReadSpawnPoint(*settings); !read) return Fail(read.Error());
        // Both would add the same components at link.
        if (points)
            return Fail("a spawn point with settings takes its positions from them, not from a SpawnPoints child");
        if (group || npc) return Fail("a spawn point with settings says itself whom it admits");
        return {};
    case EStructureType::ClosedSpawner:
        if (const Result<Platform::Vector3> read = ReadClosedSpawner(*settings); !read) return Fail(read.Error());
        return {};
    default:
        // Another area's kind reads its own settings; the plan refuses them on a kind none makes.
        if (!MakesStructure(object.Kind)) return {};
        return Fail("a " + Texts::StructureTypeText(object.Kind) + " takes no \"Settings\"");
    }
}

bool SpawnPlanKinds::AddStructure(SceneObject& object, const PlanObjectContent& content,
                                  std::vector<StructureChildRef>& children, const PlanObjectServices&) const {
    return Add(object, content, children);
}

bool SpawnPlanKinds::Add(SceneObject& object, const PlanObjectContent& content,
                         std::vector<StructureChildRef>& children) {
    // Only a plan that was not read with these kinds has settings that fail here.
    const auto refuse = [&content](const std::string& fault) {
        return Platform::DataException("[SpawnPlanKinds] " + content.Name + ": " + fault);
    };
    switch (content.Kind) {
    case EStructureType::StartingPosition:
        object.AddBehaviour<StartingPositionBehaviour>(std::move(children));
        return true;
    case EStructureType::ClosedSpawner: {
        Platform::Vector3 size{};
        if (!content.Settings.empty()) {
            const Result<Json> settings = Settings(content.Settings);
            if (!settings) throw refuse(settings.Error());
            const Result<Platform::Vector3> read = ReadClosedSpawner(*settings);
            if (!read) throw refuse(read.Error());
            size = *read;
        }
        auto& spawner = object.AddBehaviour<ClosedSpawnerBehaviour>(std::move(children));
        if (!content.Settings.empty()) spawner._size = size;
        return true;
    }
    case EStructureType::NpcPosition: {
        if (content.Settings.empty()) return false;
        const Result<Json> json = Settings(content.Settings);
        if (!json) throw refuse(json.Error());
        Result<SpawnPointSettings> read = ReadSpawnPoint(*json);
        if (!read) throw refuse(read.Error());
        SpawnPointSettings settings = std::move(read).Value();
        if (settings.Behaviour == "AlarmSpawnPoint") {
            AddSpawnPoint<AlarmSpawnPointBehaviour>(object, content, children, std::move(settings));
        } else if (settings.Behaviour == "RaidSpawnPoint") {
            AddSpawnPoint<RaidSpawnPointBehaviour>(object, content, children, std::move(settings));
        } else if (settings.Behaviour == "ObsoleteEnemyPosition") {
            AddSpawnPoint<ObsoleteEnemyPositionBehaviour>(object, content, children, std::move(settings));
        } else {
            AddSpawnPoint<SpawnPointBehaviour>(object, content, children, std::move(settings));
        }
        return true;
    }
    default:
        return false;
    }
}

StructureChildRef SpawnPlanKinds::AddChild(SceneObject& object, const PlanObjectContent& content, std::size_t slot,
                                           const PlanObjectServices& services) const {
    const auto refuse = [&content](const std::string& fault) {
        return Platform::DataException("[SpawnPlanKinds] " + content.Name + ": " + fault);
    };
    const Result<Json> settings = Settings(ChildSettings(content, slot));
    if (!settings) throw refuse(settings.Error());
    const Result<AStructureChildBehaviour*> child = MakeChild(*content.Children[slot], *settings, &object, services);
    if (!child) throw refuse(child.Error());
    return object.GetBehaviourRefTo<AStructureChildBehaviour>(**child);
}

} // namespace Ecs::Structures
