#include "world/structures/spawn/SpawnPlanKinds.h"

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
#include <type_traits>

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

constexpr std::array<std::string_view, 13> ChildKinds = {SpawnPoint, SpawnPoints,    SpawnGroup,  NpcChild,  TeamChild,
                                                         Sleeping,   StartAnimation, MoveToPoint, Waypoints, AreaPoints,
                                                         Stage,      Spawner,        Lock};

constexpr std::array<std::string_view, 4> SpawnPointKinds = {"SpawnPoint", "AlarmSpawnPoint", "RaidSpawnPoint",
                                                             "ObsoleteEnemyPosition"};

constexpr std::string_view GroupAndNpc = "[SpawnTeamStructureBehaviour] На объекте уже находится компонент "
                                         "NpcStructureBehaviour, одновременное использование запрещено";

// A fault of a spawn setting, told back to the plan reader.
struct Fault {
    std::string text;
};

[[noreturn]] void Throw(std::string text) { throw Fault{std::move(text)}; }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

Json Settings(const std::string& text) { return text.empty() ? Json::object() : Json::parse(text); }

void Keys(const Json& value, std::string_view what, std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) Throw(std::string(what) + " is not an object");
    for (const auto& [key, item] : value.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            Throw(std::string(what) + ": unknown key " + Quoted(key));
    }
}

bool Bool(const Json& value, std::string_view key, bool fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_boolean()) Throw(Quoted(key) + " is not true or false");
    return found->get<bool>();
}

float Float(const Json& value, std::string_view key, float fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_number() || !std::isfinite(found->get<double>())) Throw(Quoted(key) + " is not a finite number");
    return found->get<float>();
}

std::int32_t Int(const Json& value, std::string_view key, std::int32_t fallback) {
    const auto found = value.find(key);
    if (found == value.end()) return fallback;
    if (!found->is_number_integer()) Throw(Quoted(key) + " is not an integer");
    const auto number = found->get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) Throw(Quoted(key) + " is out of range");
    return static_cast<std::int32_t>(number);
}

std::string Text(const Json& value, std::string_view key) {
    const auto found = value.find(key);
    if (found == value.end()) return {};
    if (!found->is_string()) Throw(Quoted(key) + " is not text");
    return found->get<std::string>();
}

Platform::Vector3 Vector(const Json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 3) Throw(std::string(what) + " is not [x, y, z]");
    float parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>()))
            Throw(std::string(what) + " holds a non-number");
        parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2]};
}

const Json* List(const Json& value, std::string_view key) {
    const auto found = value.find(key);
    if (found == value.end()) return nullptr;
    if (!found->is_array()) Throw(Quoted(key) + " is not a list");
    return &*found;
}

template <std::size_t N>
std::int64_t Flags(const Json& value, std::string_view key, const Ecs::Keys::EnumMember (&members)[N],
                   std::string_view what) {
    std::int64_t flags = 0;
    for (const Json& name : *List(value, key)) {
        const auto found = std::find_if(std::begin(members), std::end(members), [&](const Ecs::Keys::EnumMember& m) {
            return name.is_string() && m.name == name.get<std::string>();
        });
        if (found == std::end(members)) Throw("unknown " + std::string(what) + " " + name.dump());
        flags |= found->value;
    }
    return flags;
}

Umpire::ETeam Teams(const Json& value, std::string_view key, Umpire::ETeam fallback) {
    if (!value.contains(key)) return fallback;
    return static_cast<Umpire::ETeam>(Flags(value, key, Umpire::TeamMembers, "team"));
}

ESpawnMode Mode(const Json& value) {
    static constexpr std::array<std::string_view, 4> names = {"Random", "Queue", "RandomQueue", "Exact"};
    if (!value.contains("SpawnMode")) return ESpawnMode::Random;
    const std::string name = Text(value, "SpawnMode");
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) Throw("unknown spawn mode " + Quoted(name));
    return static_cast<ESpawnMode>(found - names.begin());
}

std::vector<PointEntry> Points(const Json& value, std::string_view key) {
    std::vector<PointEntry> points;
    const Json* list = List(value, key);
    if (list == nullptr) return points;
    for (const Json& entry : *list) {
        Keys(entry, "a point", {"Position", "Angle"});
        if (!entry.contains("Position")) Throw("a point has no \"Position\"");
        points.push_back({Vector(entry["Position"], "\"Position\""), Float(entry, "Angle", 0.0f)});
    }
    return points;
}

std::vector<WaypointPointEntry> Path(const Json& value, std::string_view key) {
    std::vector<WaypointPointEntry> path;
    for (const Json& entry : *List(value, key)) {
        Keys(entry, "a waypoint", {"Position", "PauseTime"});
        if (!entry.contains("Position")) Throw("a waypoint has no \"Position\"");
        path.push_back({Vector(entry["Position"], "\"Position\""), Float(entry, "PauseTime", 0.0f)});
    }
    return path;
}

// Until areas are drawn with a shape, the plan gives their mesh as triangles.
std::shared_ptr<Platform::Engine::Mesh> Area(const Json& value, std::string_view key) {
    const Json* corners = List(value, key);
    if (corners == nullptr) return nullptr;
    if (corners->empty() || corners->size() % 3 != 0) Throw(Quoted(key) + " is not a list of triangles");
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    std::vector<std::int32_t> triangles;
    for (const Json& corner : *corners) {
        triangles.push_back(static_cast<std::int32_t>(mesh->vertices.size()));
        mesh->vertices.push_back(Vector(corner, "an area corner"));
    }
    mesh->SetTriangles(triangles, 0);
    mesh->RecalculateBounds();
    return mesh;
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
    std::shared_ptr<Platform::Engine::Mesh> Area;
    bool IsInitialized = false;
};

SpawnPointSettings ReadSpawnPoint(const Json& value) {
    Keys(value, "\"Settings\"",
         {"Behaviour", "Unique", "Group", "Npc", "IsWaypoint", "Team", "SpawnMode", "Points", "Waypoint", "Area",
          "IsInitialized"});
    SpawnPointSettings settings;
    if (value.contains("Behaviour")) settings.Behaviour = Text(value, "Behaviour");
    if (std::find(SpawnPointKinds.begin(), SpawnPointKinds.end(), settings.Behaviour) == SpawnPointKinds.end())
        Throw("unknown spawn point behaviour " + Quoted(settings.Behaviour));
    if (value.contains("IsInitialized") && settings.Behaviour != "RaidSpawnPoint")
        Throw("\"IsInitialized\" is only for a RaidSpawnPoint");
    settings.Unique = Bool(value, "Unique", false);
    settings.Group = Text(value, "Group");
    settings.Npc = Text(value, "Npc");
    if (settings.Unique && settings.Npc.empty()) Throw("a unique spawn point names its \"Npc\"");
    settings.IsWaypoint = Bool(value, "IsWaypoint", true);
    settings.Team = Teams(value, "Team", Umpire::ETeam::Alpha);
    settings.Mode = Mode(value);
    settings.Points = Points(value, "Points");
    if (value.contains("Waypoint")) settings.Waypoint = Path(value, "Waypoint");
    settings.Area = Area(value, "Area");
    settings.IsInitialized = Bool(value, "IsInitialized", false);
    return settings;
}

Platform::Vector3 ReadClosedSpawner(const Json& value) {
    Keys(value, "\"Settings\"", {"Size"});
    return value.contains("Size") ? Vector(value["Size"], "\"Size\"") : Platform::Vector3{};
}

Humans::Enums::EHumanAnimatorLongAction Animation(const Json& value) {
    const std::string name = Text(value, "Animation");
    for (std::int32_t i = -1; i <= static_cast<std::int32_t>(Humans::Enums::EHumanAnimatorLongAction::DogSit); ++i) {
        const auto action = static_cast<Humans::Enums::EHumanAnimatorLongAction>(i);
        if (Humans::Enums::ToString(action) == name) return action;
    }
    Throw("unknown long animation " + Quoted(name));
}

ELockSpawnNpcType LockType(const Json& value) {
    const std::string name = value.contains("Type") ? Text(value, "Type") : std::string("Operate");
    if (name == "Operate") return ELockSpawnNpcType::Operate;
    if (name == "Signal") return ELockSpawnNpcType::Signal;
    Throw("unknown lock type " + Quoted(name));
}

// Makes the child of that kind from its settings on the object; with object null it only reads them.
AStructureChildBehaviour* MakeChild(std::string_view kind, const Json& value, SceneObject* object,
                                    const PlanObjectServices& services) {
    const std::string what = Quoted(kind);
    if (kind == SpawnPoint || kind == Sleeping || kind == Stage) {
        Keys(value, what, {"Kind"});
        if (object == nullptr) return nullptr;
        if (kind == SpawnPoint) return &object->AddBehaviour<SpawnPointStructureBehaviour>();
        if (kind == Sleeping) return &object->AddBehaviour<SleepingNpcSpawnPointStructureBehaviour>();
        return &object->AddBehaviour<StageStructureBehaviour>();
    }
    if (kind == SpawnPoints) {
        Keys(value, what, {"Kind", "SpawnMode", "Points"});
        const ESpawnMode mode = Mode(value);
        std::vector<PointEntry> points = Points(value, "Points");
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<SpawnPointsBehaviour>(services.Random);
        child._spawnMode = mode;
        child._points = std::move(points);
        return &child;
    }
    if (kind == SpawnGroup) {
        Keys(value, what, {"Kind", "Group", "Team"});
        const std::string group = Text(value, "Group");
        const Umpire::ETeam team = Teams(value, "Team", Umpire::ETeam::Any);
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<SpawnGroupStructureBehaviour>();
        child.Group = group;
        child.Team = team;
        return &child;
    }
    if (kind == NpcChild) {
        Keys(value, what, {"Kind", "Id"});
        const std::string id = Text(value, "Id");
        if (id.empty()) Throw(what + " names no \"Id\"");
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<NpcStructureBehaviour>();
        child.Id = ::Ecs::Npc::NpcId(id);
        return &child;
    }
    if (kind == TeamChild) {
        Keys(value, what, {"Kind", "Team"});
        if (!value.contains("Team")) Throw(what + " names no \"Team\"");
        const Umpire::ETeam team = Teams(value, "Team", Umpire::ETeam::Any);
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<TeamStructureBehaviour>();
        child._team = team;
        return &child;
    }
    if (kind == StartAnimation) {
        Keys(value, what, {"Kind", "Animation", "IsLooped"});
        const auto animation = Animation(value);
        const bool looped = Bool(value, "IsLooped", false);
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<NpcStartLongAnimationStructureBehaviour>();
        child._sleepingAnimationType = animation;
        child._isLooped = looped;
        return &child;
    }
    if (kind == MoveToPoint) {
        Keys(value, what, {"Kind", "Points"});
        std::vector<PointEntry> points = Points(value, "Points");
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<SpawnNpcMoveToPointBehaviour>();
        child.Points = std::move(points);
        return &child;
    }
    if (kind == Waypoints) {
        Keys(value, what, {"Kind", "Path"});
        if (!value.contains("Path")) Throw(what + " has no \"Path\"");
        std::vector<WaypointPointEntry> path = Path(value, "Path");
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<WaypointsStructureBehaviour>();
        child.Path = std::move(path);
        return &child;
    }
    if (kind == AreaPoints) {
        Keys(value, what, {"Kind", "Area"});
        auto mesh = Area(value, "Area");
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<AreaPointsStructureBehaviour>();
        if (mesh) {
            SceneObject& shape = object->CreateChild("Area");
            shape.AddBehaviour<Platform::Engine::MeshFilter>().mesh = std::move(mesh);
            child.ShapeCreator = shape.GetRef();
        }
        return &child;
    }
    if (kind == Spawner) {
        Keys(value, what, {"Kind", "NpcList", "SpawnEveryTime", "NpcCount", "LoopCount", "IsAngry"});
        std::vector<::Ecs::Npc::NpcId> ids;
        if (const Json* list = List(value, "NpcList")) {
            for (const Json& id : *list) {
                if (!id.is_string() || id.get<std::string>().empty()) Throw("\"NpcList\" holds an empty id or no text");
                ids.emplace_back(id.get<std::string>());
            }
        }
        const float every = Float(value, "SpawnEveryTime", 1.0f);
        const std::int32_t count = Int(value, "NpcCount", 1);
        const std::int32_t loops = Int(value, "LoopCount", 1);
        if (count < 0) Throw("\"NpcCount\" is below 0");
        if (loops < -1) Throw("\"LoopCount\" is below -1");
        const bool angry = Bool(value, "IsAngry", false);
        if (object == nullptr) return nullptr;
        auto& child = object->AddBehaviour<SpawnNpcFromStructureBehaviour>();
        child._npcList = std::move(ids);
        child._spawnEveryTime = every;
        child._npcCount = count;
        child._loopCount = loops;
        child._isAngry = angry;
        return &child;
    }
    // The lock is all that is left.
    Keys(value, what, {"Kind", "Type", "Operate", "IsLock", "Signal"});
    const ELockSpawnNpcType type = LockType(value);
    const auto operate =
        value.contains("Operate")
            ? static_cast<EStructureOperate>(Flags(value, "Operate", EStructureOperateMembers, "operate bit"))
            : EStructureOperate::None;
    const bool isLock = Bool(value, "IsLock", true);
    const std::int32_t signal = Int(value, "Signal", 1);
    if (object == nullptr) return nullptr;
    auto& child = object->AddBehaviour<LockSpawnNpcBehaviour>();
    child._type = type;
    child._operate = operate;
    child._isLock = isLock;
    child._signal = signal;
    return &child;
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
        path.Points = std::move(*settings.Waypoint);
        point.Waypoint = pathObject.GetBehaviourRefTo(path);
    }
    if (settings.Area) {
        SceneObject& areaObject = object.CreateChild("Area");
        auto& area = areaObject.AddBehaviour<::Ecs::Npc::Behaviours::AreaBehaviour>();
        SceneObject& shape = areaObject.CreateChild("Shape");
        shape.AddBehaviour<Platform::Engine::MeshFilter>().mesh = std::move(settings.Area);
        area.ShapeCreator = shape.GetRef();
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

std::string SpawnPlanKinds::Check(const PlanObjectContent& object) const {
    try {
        bool group = false;
        bool npc = false;
        bool points = false;
        for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
            const auto& kind = object.Children[slot];
            if (!kind || !MakesChild(*kind)) continue;
            MakeChild(*kind, Settings(ChildSettings(object, slot)), nullptr, {});
            group = group || *kind == SpawnGroup;
            npc = npc || *kind == NpcChild;
            points = points || *kind == SpawnPoints;
        }
        if (group && npc) return std::string(GroupAndNpc);
        if (object.Settings.empty()) return {};
        switch (object.Kind) {
        case EStructureType::NpcPosition:
            ReadSpawnPoint(Settings(object.Settings));
            // Both would add the same components at link.
            if (points)
                return "a spawn point with settings takes its positions from them, not from a SpawnPoints child";
            if (group || npc) return "a spawn point with settings says itself whom it admits";
            return {};
        case EStructureType::ClosedSpawner:
            ReadClosedSpawner(Settings(object.Settings));
            return {};
        default:
            return "a " + Texts::StructureTypeText(object.Kind) + " takes no \"Settings\"";
        }
    } catch (const Fault& fault) {
        return fault.text;
    } catch (const Json::exception& error) {
        return error.what();
    }
}

bool SpawnPlanKinds::AddStructure(SceneObject& object, const PlanObjectContent& content,
                                  std::vector<StructureChildRef>& children, const PlanObjectServices&) const {
    try {
        return Add(object, content, children);
    } catch (const Fault& fault) {
        // Only a plan that was not read with these kinds gets here.
        throw Platform::DataException("[SpawnPlanKinds] " + content.Name + ": " + fault.text);
    }
}

bool SpawnPlanKinds::Add(SceneObject& object, const PlanObjectContent& content,
                         std::vector<StructureChildRef>& children) {
    switch (content.Kind) {
    case EStructureType::StartingPosition:
        object.AddBehaviour<StartingPositionBehaviour>(std::move(children));
        return true;
    case EStructureType::ClosedSpawner: {
        auto& spawner = object.AddBehaviour<ClosedSpawnerBehaviour>(std::move(children));
        if (!content.Settings.empty()) spawner._size = ReadClosedSpawner(Settings(content.Settings));
        return true;
    }
    case EStructureType::NpcPosition: {
        if (content.Settings.empty()) return false;
        SpawnPointSettings settings = ReadSpawnPoint(Settings(content.Settings));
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
    AStructureChildBehaviour* child = nullptr;
    try {
        child = MakeChild(*content.Children[slot], Settings(ChildSettings(content, slot)), &object, services);
    } catch (const Fault& fault) {
        throw Platform::DataException("[SpawnPlanKinds] " + content.Name + ": " + fault.text);
    }
    return object.GetBehaviourRefTo<AStructureChildBehaviour>(*child);
}

} // namespace Ecs::Structures
