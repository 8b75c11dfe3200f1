#pragma once

#include "combat/keys/Umpire/ETeam.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "platform/core/Result.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderDescription.h"
#include "world/structures/keys/EResourceName.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/presets/BuildingsPreset.h"
#include "world/structures/presets/PlanDatabaseAsset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plan {
class LocationsDatabase;
}

namespace Platform {
class IRandom;
}
namespace Platform::Nav {
class INavCutListener;
}
namespace Platform::Physics {
class LayerTable;
class PhysicsWorld;
} // namespace Platform::Physics
namespace Platform::Tween {
class TweenManager;
}

namespace Ecs::Structures {

// A location's plan as its content file gives it ("locations/<scene>/<scene>.plan.json"):
//
//   {"Outdoor": {"Triggers": [trigger], "Objects": [object]},
//    "TimeOfDaySettings"?: the id of the location's day-cycle settings,
//    "BuildingSettings"?: {"Enabled"? (false), "Size"?: [x, z] (whole cells, 0 or more),
//                          "CameraLimit"?: {"Position"?: [x, y, z], "Scale"?: [x, y, z]}},
//    "Buildings": [{"Name", "Position"?, "Objects"?: [object],
//                   "Floors"?: [{"Name", "Index", "Objects"?: [object],
//                                "Rooms"?: [{"Name", "Triggers"?: [trigger], "Objects"?: [object]}]}]}]}
//   trigger: {"Name", "Position"?, "Collider": collider entry (a box, say)}
//   object:  {"Kind": a structure kind the plan does not make itself, "Name", "Position"?, "Angle"?,
//             "Active"? (true), "Persistent"? (true), "PlaceholderId" (a placeholder's only),
//             "Children"?: [child kind, or null for a slot left empty], "Objects"?: [object],
//             "Action"?: {"Id": action set, "Radius"?, "ActionRadius"?, "Offset"?, "IconPosition"?,
//                         "Rotation"?, "IgnoreRotation"?, "VisibleActionIcon"? (true)},
//             "Operate"?: [operate bits set at link], "LockedByDefault"? (false),
//             "Sound"? (the sound kind of the structure's actions),
//             "Collider"?: collider entry on the object (the structure's trigger volume),
//             "Destination"? (an exit's location id),
//             "Targets"?: [names of sibling objects] and "Filter"?: [team names] (an emitter's),
//             "StartSignal"? (0) and "Receivers"?: [receiver] (a signal receiver's),
//             "Posts"?: [[x, y, z]] (a shelf's: where the props of its cells stand),
//             "Illumination" (a light's row: GlobalIllumination and LocalIllumination only),
//             "Closed"? (true, a door's), "CorpseType"? ("Enemy", "Player" or "None", a corpse's),
//             "Settings"?: {...} (read by the kinds of another area, below)}
//   receiver: {"Kind": "Rotate", "From"?: [x, y, z], "To"?: [x, y, z]} (Euler angles, degrees)
//
// The action placement, the operate bits and the default lock become child behaviours after the
// listed children, in that order; a shelf (a container), an item and a corpse keep the placement
// in their own fields, and a door takes none. A corpse is the kind it links as: an enemy's body a
// container, the player's a corpse, one without a type a trigger.
//
// A child is a kind's name, or an object {"Kind": name, ...} whose other keys the kinds of another
// area read (IPlanKinds); those kinds also read an object's "Settings". The plan's own children:
// "SynchronizeRotation", "ParentChanged" and "Damagable" (the structure is also a creature, of the
// NPC row its "Npc" child names, with a body and a character sheet of its own id).
//
// Positions are local to the enclosing object; angles turn about the up axis, in degrees.
// Where and how a structure offers its actions.
struct PlanActionContent {
    std::string Id;
    float Radius = 0.0f;
    float ActionRadius = 0.0f;
    Platform::Vector3 Offset;
    std::optional<Platform::Vector3> IconPosition;
    float Rotation = 0.0f;
    bool IgnoreRotation = false;
    bool VisibleActionIcon = true;
};

// A link of a signal receiver's chain, on the receiver's own object.
struct PlanReceiverContent {
    std::string Kind;
    Platform::Vector3 From;
    Platform::Vector3 To;
};

struct PlanObjectContent {
    EStructureType Kind = EStructureType::Trigger;
    std::string Name;
    Platform::Vector3 Position;
    float Angle = 0.0f;
    bool Active = true;
    bool Persistent = true;
    std::string PlaceholderId;
    std::vector<std::optional<std::string>> Children;
    std::vector<PlanObjectContent> Objects;
    std::optional<PlanActionContent> Action;
    EStructureOperate Operate = EStructureOperate::None;
    bool LockedByDefault = false;
    // How the structure sounds, when it does.
    std::optional<Sound::EActionSoundType> SoundType;
    std::optional<Platform::Physics::ColliderDescription> Collider;
    std::string Destination;
    std::vector<std::string> Targets;
    // A shelf's posts, in the shelf's space: where the props of its cells stand, cell by cell.
    std::vector<Platform::Vector3> Posts;
    Ecs::Umpire::ETeam Filter = Ecs::Umpire::ETeam::Any;
    double StartSignal = 0.0;
    std::vector<PlanReceiverContent> Receivers;
    bool Closed = true;
    std::optional<std::string> CorpseType;
    // A light's row in the time-of-day table.
    std::string Illumination;
    // What a gatherable resource gives, counted in the statistics under its name.
    EResourceName ResourceName = EResourceName::None;
    // The JSON text of "Settings", empty without it; one text per child, empty for a child given by
    // its name only.
    std::string Settings;
    std::vector<std::string> ChildSettings;
};

class DarknessSettings;

// What the plan's structures take from the scene: the random source props turn by, the tweening
// library doors swing with, the navigation their cuts carve and the darkness covers' fade. Each may be missing: props
// then stand as placed, leaves turn at once and doors have no cut.
struct PlanObjectServices {
    Platform::IRandom* Random = nullptr;
    Platform::Tween::TweenManager* Tweens = nullptr;
    Platform::Nav::INavCutListener* Cuts = nullptr;
    // The darkness covers' shared settings and the tweens their fades run on: without both a
    // darkness is a plain structure, with no cover.
    std::shared_ptr<DarknessSettings> Darkness;
    Platform::Tween::TweenManager* Fades = nullptr;
};

// Structure and child kinds that an area above the plan makes: it checks their settings when the
// plan is read and adds their behaviours when the plan is built.
class IPlanKinds {
public:
    virtual bool MakesStructure(EStructureType kind) const = 0;
    virtual bool MakesChild(std::string_view kind) const = 0;
    // Fails with the fault of an object; asked for every object of the plan.
    virtual Platform::Result<> Check(const PlanObjectContent& object) const = 0;
    // Adds the object's structure behaviour, taking the children; false, with nothing done, when the
    // object is left to the plain structure.
    virtual bool AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                              std::vector<StructureChildRef>& children, const PlanObjectServices& services) const = 0;
    // Adds the child of that slot of the object's Children.
    virtual StructureChildRef AddChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                                       std::size_t slot, const PlanObjectServices& services) const = 0;

protected:
    ~IPlanKinds() = default;
};

using PlanKindsList = std::vector<const IPlanKinds*>;

struct PlanTriggerContent {
    std::string Name;
    Platform::Vector3 Position;
    Platform::Physics::ColliderDescription Collider;
};

struct PlanRoomContent {
    std::string Name;
    std::vector<PlanTriggerContent> Triggers;
    // What stands in the room: live while the player is inside.
    std::vector<PlanObjectContent> Objects;
};

struct PlanFloorContent {
    std::string Name;
    std::int32_t Index = 0;
    std::vector<PlanObjectContent> Objects;
    std::vector<PlanRoomContent> Rooms;
};

struct PlanBuildingContent {
    std::string Name;
    Platform::Vector3 Position;
    std::vector<PlanObjectContent> Objects;
    std::vector<PlanFloorContent> Floors;
};

// Whether the location is a building ground: the size of its building area about the origin, and
// the box whose ground rectangle the building camera keeps to (none: the camera has no room).
struct PlanBuildingSettingsContent {
    bool Enabled = false;
    std::array<std::int32_t, 2> Size{};
    struct Box {
        Platform::Vector3 Position;
        Platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
    };
    std::optional<Box> CameraLimit;
};

struct PlanContent {
    PlanBuildingSettingsContent BuildingSettings;
    // The location's day-cycle settings; empty when it names none.
    std::string TimeOfDaySettings;
    std::vector<PlanTriggerContent> OutdoorTriggers;
    std::vector<PlanObjectContent> OutdoorObjects;
    std::vector<PlanBuildingContent> Buildings;
    // The location's presets, which the plan object holds: none until LoadPresets.
    std::shared_ptr<const PlanDatabaseAsset> Plan;
    std::shared_ptr<const PlanBuildingPresetAsset> BuildingPreset;
    std::shared_ptr<const ::Plan::LocationContainersDatabase> Containers;
    // The kinds of other areas the plan was read with; they outlive the plan.
    PlanKindsList Kinds;

    // The child behaviours a plan may name besides those of Kinds.
    static const std::vector<std::string_view>& ChildKinds();

    // Throws Platform::DataException naming the file and the row ("Buildings[0].Floors[1]") on the
    // first fault: an unknown key or kind, a trigger without a collider, a missing or empty name, a
    // name given twice among its siblings, a wrong type, a key of another kind's (an exit's
    // destination on a door, say), an emitter target that is empty or names no sibling.
    static PlanContent Load(const std::filesystem::path& file, const Platform::Physics::LayerTable& layers,
                            PlanKindsList kinds = {});
    static PlanContent Parse(std::string_view text, const std::string& fileName,
                             const Platform::Physics::LayerTable& layers, PlanKindsList kinds = {});

    // The presets of the location whose scene this is: the room templates and bases of
    // "<scene>.presets.json" (when there is one) and the locations table's container content of
    // the location of that scene (when it has one).
    void LoadPresets(const std::filesystem::path& content, std::string_view scene,
                     const ::Plan::LocationsDatabase& locations);

    // The plan's scene objects under root: a "Plan" object holding the PlanBehaviour, the outdoor,
    // the buildings with their floors and rooms, each area's "Active" root with its structures, and
    // the triggers with their colliders in world.
    // completing, when given, sees the whole plan before it starts and announces itself.
    PlanBehaviour& Build(Platform::Engine::SceneObject& root, Platform::Physics::PhysicsWorld& world,
                         Platform::Tasks::MainThreadScheduler& scheduler, PlanBehaviour::BusSource projectBus,
                         std::string_view fileName, const PlanObjectServices& services = {},
                         const std::function<void(PlanBehaviour&)>& completing = {}) const;

    // One of the plan's objects made on an object that stands elsewhere (a building's view, say)
    // rather than as a child the plan places: its children, action placement, operate bits and
    // structure behaviour as Build gives them, its own objects under it. Its place, angle and
    // active flag are the caller's. Throws Platform::Exception for an object with a collider, which
    // has no physics world to go in here.
    void BuildObject(Platform::Engine::SceneObject& object, const PlanObjectContent& content, std::string_view fileName,
                     const PlanObjectServices& services = {}) const;
};

// Where a location scene's plan is kept in the content folder.
std::filesystem::path PlanPath(const std::filesystem::path& content, std::string_view scene);

} // namespace Ecs::Structures
