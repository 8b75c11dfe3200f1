/*
 * Turns plan content that has already been read into live scene objects. Build makes a
 * switched-off plan object, fills it area by area (outdoor, buildings, floors, rooms) and switches
 * it on at the end, while BuildObject dresses one object that the caller already has. Both go
 * through a Builder, which adds each object's child behaviours first, gathers references to them
 * in one list, hands that list to the structure behaviour and then descends into the object's own
 * objects. The order matters because a structure takes its children when it is made, so nothing
 * can join the list afterwards.
 */
#include "world/structures/plan/PlanContent.h"

#include "platform/core/Exception.h"
#include "platform/physics/Collider.h"
#include "world/structures/actions/ActionStructureBehaviour.h"
#include "world/structures/creatures/Traps.h"
#include "world/structures/operate/OperateBehaviours.h"
#include "world/structures/plan/PlanChildKindNames.h"
#include "world/structures/plan/PlanStructureKinds.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/SignalStructureBehaviours.h"
#include "world/structures/signals/TransformSync.h"
#include "world/structures/signals/Triggers.h"
#include "world/structures/view/Cameras.h"
#include "world/structures/view/PropsBehaviour.h"
#include "world/structures/view/SoundBehaviour.h"
#include "world/structures/view/StructureChildViews.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Structures {

// Makes the scene objects of a read plan: its areas, their objects, and each object's structure and
// child behaviours.
namespace PlanContentBuilder {

using namespace PlanChildKindNames;

// Makes a named child of parent at a local position. Callers that give no position get the
// parent's origin, as the floors, the rooms and the "Active" roots do.
Platform::Engine::SceneObject& Child(Platform::Engine::SceneObject& parent, const std::string& name,
                                     const Platform::Vector3& position = {}) {
    Platform::Engine::SceneObject& object = parent.CreateChild(name);
    object.LocalPosition(position);
    return object;
}

// Serves one Build or BuildObject call. It keeps no record of what it has made: the sibling lists
// travel as arguments, so Objects and Object can call each other to any depth of nesting.
class Builder {
public:
    Builder(Platform::Physics::PhysicsWorld* world, std::string_view fileName, const PlanObjectServices& services,
            const PlanKindsList& kinds)
        : _world(world), _fileName(fileName), _services(services), _kinds(kinds) {}

    // Makes one object with a collider per trigger, directly under the area, and returns the
    // references in the order of the content. It dereferences the world without a check, so it may
    // only be called on a builder that was given one, as Build does.
    SceneObjectRefs Triggers(Platform::Engine::SceneObject& area, const std::vector<PlanTriggerContent>& triggers) {
        SceneObjectRefs refs;
        for (const PlanTriggerContent& trigger : triggers) {
            Platform::Engine::SceneObject& object = Child(area, trigger.Name, trigger.Position);
            Platform::Physics::AddCollider(object, *_world, trigger.Collider, _fileName);
            refs.push_back(object.GetRef());
        }
        return refs;
    }

    // Works in two passes over the same list: the first makes and places each object, the second
    // gives each its behaviours and descendants. made[i] belongs to objects[i] throughout, and the
    // emitter lookup relies on that pairing.
    void Objects(Platform::Engine::SceneObject& parent, const std::vector<PlanObjectContent>& objects) {
        // Every sibling first: an emitter's targets are siblings that may come after it.
        std::vector<Platform::Engine::SceneObject*> made;
        made.reserve(objects.size());
        for (const PlanObjectContent& content : objects) {
            Platform::Engine::SceneObject& object = Child(parent, content.Name, content.Position);
            // The content's angle is in degrees about the up axis, so an Angle of 90 is a quarter
            // turn relative to the parent.
            object.LocalRotation(Platform::Quaternion::AngleAxis(content.Angle, {0.0f, 1.0f, 0.0f}));
            made.push_back(&object);
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object(*made[i], objects[i], objects, made);
            // The flag is set after the object's behaviours and everything beneath it have been
            // made, so an object that starts inactive is still built in full.
            made[i]->SetActive(objects[i].Active);
        }
    }

    // The object's behaviours, then its own objects under it; siblings and made are its list, which
    // an emitter's targets are found in.
    void Object(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                const std::vector<PlanObjectContent>& siblings,
                const std::vector<Platform::Engine::SceneObject*>& made) {
        // Refused before any behaviour is added, so the object is left as it was.
        if (content.Collider && _world == nullptr)
            throw Platform::Exception("[PlanContent] \"" + content.Name +
                                      "\" has a collider, and no physics world was given to put it in");
        // Gathers the structure's children in a fixed order: the listed ones, the collider's
        // trigger, then the action placement, the operate bits and the default lock. The structure
        // behaviour receives the list as it stands at that point.
        std::vector<StructureChildRef> children;
        // Each slot adds exactly one entry, and a null slot adds an empty reference, so the index
        // of a listed child is also its index in the result. For example, "Damagable", null,
        // "ParentChanged" gives three entries with the second one empty, and whatever is appended
        // later starts at index 3.
        for (std::size_t slot = 0; slot < content.Children.size(); ++slot) {
            const auto& child = content.Children[slot];
            if (!child) {
                children.emplace_back();
            } else if (*child == SynchronizeRotation) {
                auto& behaviour = object.AddBehaviour<SynchronizeRotationStructureBehaviour>();
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else if (*child == ParentChanged) {
                auto& behaviour = object.AddBehaviour<ParentChangedBehaviour>();
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else if (*child == Damagable) {
                auto& behaviour = object.AddBehaviour<DamagableStructureBehaviour>();
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else if (*child == AlwaysVisible) {
                auto& behaviour = object.AddBehaviour<AlwaysVisibleStructureChildBehaviour>();
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else if (*child == StructureEffect) {
                // The object's own effect, when it has one.
                Platform::Engine::Ref<Platform::Render::ParticleSystem> effect;
                // Only a particle system that is on the object by now is found. Without one the
                // behaviour is still added, with an empty effect reference, and the slot stays
                // filled.
                if (auto* particles = object.GetBehaviour<Platform::Render::ParticleSystem>())
                    effect = object.GetBehaviourRefTo(*particles);
                auto& behaviour = object.AddBehaviour<StructureEffectBehaviour>(effect);
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else if (*child == RadarIcon) {
                // The child's settings text is used directly as the icon id. ChildSettings is
                // indexed by the slot of Children without a bounds check, so content put together
                // in code must keep both lists the same length.
                auto& behaviour =
                    object.AddBehaviour<RadarIconStructureBehaviour>(Radar::RadarIconId(content.ChildSettings[slot]));
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(behaviour));
            } else {
                children.push_back(OtherChild(object, content, slot));
            }
        }
        // The world cannot be null here, since the check at the top of the method has already
        // turned away a collider without one.
        if (content.Collider) {
            auto& collider = Platform::Physics::AddCollider(object, *_world, *content.Collider, _fileName);
            // An exit takes its object's collider itself.
            if (content.Kind != EStructureType::Exit) {
                // The trigger is built on the collider just added and joins the children behind
                // the listed slots, so their indices do not shift.
                auto& trigger = object.AddBehaviour<TriggerStructureBehaviour>(collider.GetRef());
                children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(trigger));
            }
        }
        // The sound behaviour sits on the object only and is not entered among the structure's
        // children.
        if (content.SoundType) object.AddBehaviour<SoundBehaviour>(*content.SoundType);
        // Must come before any structure behaviour is added, because the placement, bits and lock
        // reach the structure only through this list.
        AddSettings(object, content, children);
        // The other areas are asked in list order and the first that adds a structure ends the
        // search. One that makes the kind but returns false passes the object on, and since it
        // must then have left the children alone, the next candidate gets the full list.
        const bool other = std::any_of(_kinds.begin(), _kinds.end(), [&](const IPlanKinds* kinds) {
            return kinds->MakesStructure(content.Kind) && kinds->AddStructure(object, content, children, _services);
        });
        // Falls back in two steps: first the plan's own special kinds, then the switch in
        // AddStructure, which accepts whatever kind is left. The list is moved only in the last
        // step, so AddPlanStructure must leave it intact when it returns false.
        if (!other && !AddPlanStructure(object, content, children, _services)) {
            AddStructure(object, content, std::move(children), siblings, made);
        }
        // The nested objects form a sibling list of their own. An emitter among them therefore
        // finds targets in that list only, not among the siblings of the enclosing object.
        Objects(object, content.Objects);
    }

    // Lets the first area that knows the child's kind add it. The slot must hold a name, since it
    // is dereferenced here; Object deals with null slots before calling. An unknown name throws,
    // so that a plan built with fewer kinds than it was read with does not silently lose a child.
    StructureChildRef OtherChild(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                                 std::size_t slot) const {
        for (const IPlanKinds* kinds : _kinds) {
            if (kinds->MakesChild(*content.Children[slot])) return kinds->AddChild(object, content, slot, _services);
        }
        throw Platform::Exception("the plan names the child kind \"" + *content.Children[slot] +
                                  "\", which it was not read with");
    }

    // Adds one structure behaviour chosen by kind and moves the children into it. Helpers a
    // structure refers to, such as the virtual camera or the receivers' links, are added first
    // because their references are constructor arguments.
    static void AddStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                             std::vector<StructureChildRef> children, const std::vector<PlanObjectContent>& siblings,
                             const std::vector<Platform::Engine::SceneObject*>& made) {
        switch (content.Kind) {
        case EStructureType::Placeholder:
            object.AddBehaviour<PlaceholderBehaviour>(content.PlaceholderId, std::move(children));
            return;
        case EStructureType::Exit:
            object.AddBehaviour<ExitBehaviour>(std::move(children), content.Destination);
            return;
        case EStructureType::Camera: {
            // A shot of the plan: its virtual camera waits, off, until a command or a step gives it the view.
            auto& camera = object.AddBehaviour<Platform::Cameras::VirtualCamera>();
            camera.IsEnabled(false);
            object.AddBehaviour<CameraBehaviour>(std::move(children), object.GetBehaviourRefTo(camera));
            return;
        }
        // Turns target names into references by searching the siblings: with siblings "Door",
        // "Lamp" and "Switch", the target "Lamp" matches index 1 and yields made[1]. The
        // references follow the order of Targets, and a name without a match adds nothing. Objects
        // made the whole list beforehand, so a target later in the list already exists.
        case EStructureType::SignalEmitter: {
            std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> targets;
            for (const std::string& target : content.Targets) {
                for (std::size_t i = 0; i < siblings.size(); ++i) {
                    if (siblings[i].Name == target) targets.push_back(made[i]->GetRef());
                }
            }
            object.AddBehaviour<TriggerSignalStructureBehaviour>(std::move(children), std::move(targets),
                                                                 content.Filter);
            return;
        }
        // Adds one rotation behaviour per link and keeps the references in the order of Receivers,
        // so the chain runs in the order the content gives.
        case EStructureType::SignalReceiver: {
            std::vector<SignalReceiverRef> receivers;
            for (const PlanReceiverContent& link : content.Receivers) {
                auto& rotate = object.AddBehaviour<RotateSignalBehaviour>(link.From, link.To);
                receivers.push_back(object.GetBehaviourRefTo<ASignalReceiverBehaviour>(rotate));
            }
            object.AddBehaviour<SignalReceiverStructureBehaviour>(std::move(children), content.StartSignal,
                                                                  std::move(receivers));
            return;
        }
        case EStructureType::Props:
            object.AddBehaviour<PropsBehaviour>(std::move(children), content.Persistent);
            return;
        // Covers each kind without a case of its own. The kind is passed on because the class
        // alone does not tell it, and within this switch only this behaviour and the props'
        // receive the persistent flag.
        default:
            object.AddBehaviour<StructureBehaviour>(content.Kind, std::move(children), content.Persistent);
            return;
        }
    }

    // Appends up to three children, each only when the content calls for it, so an object without
    // these settings leaves the list unchanged.
    static void AddSettings(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                            std::vector<StructureChildRef>& children) {
        // Kinds that hold the placement in their own fields are passed over here, otherwise the
        // same placement would exist twice on one object.
        if (content.Action && !HasOwnPlacement(content)) {
            auto& action = object.AddBehaviour<ActionStructureBehaviour>();
            action._actionId = ActionId(content.Action->Id);
            action._radius = content.Action->Radius;
            action._actionRadius = content.Action->ActionRadius;
            action._offset = content.Action->Offset;
            // The optional position is split into a flag and a value. Without one the flag is
            // false and _iconPosition keeps its default, so readers must look at the flag first: a
            // zero vector can also be a position that was given.
            action._hasIconPosition = content.Action->IconPosition.has_value();
            if (content.Action->IconPosition) action._iconPosition = *content.Action->IconPosition;
            action._rotation = content.Action->Rotation;
            action._isIgnoreRotation = content.Action->IgnoreRotation;
            action._isVisibleActionIcon = content.Action->VisibleActionIcon;
            children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(action));
        }
        // A shelf or a body has no bits of its own: it gets none to start from, so that the lock its
        // action choice gives reaches its actions.
        if (content.Operate != EStructureOperate::None || content.Kind == EStructureType::Container) {
            auto& operate = object.AddBehaviour<OperateBehaviour>(content.Operate);
            children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(operate));
        }
        if (content.LockedByDefault) {
            auto& locked = object.AddBehaviour<LockedByDefaultAdditionalBehaviour>();
            children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(locked));
        }
    }

    // Gives an area object its behaviour and an "Active" child that holds the area's structures.
    // Anything the caller adds to the area object itself, such as triggers or floors, stays
    // outside that root and is unaffected when the root is switched. The returned behaviour is for
    // the caller to fill in further.
    template <typename T>
    T& Area(Platform::Engine::SceneObject& object, const std::vector<PlanObjectContent>& objects) {
        T& area = object.AddBehaviour<T>();
        Platform::Engine::SceneObject& active = Child(object, "Active");
        area.Active(&active);
        Objects(active, objects);
        return area;
    }

private:
    // Null where the structures are made outside a plan: then nothing may need a collider.
    Platform::Physics::PhysicsWorld* _world;
    // Borrowed, like the services and kinds below: the caller's text and objects must outlive the
    // builder.
    std::string_view _fileName;
    const PlanObjectServices& _services;
    const PlanKindsList& _kinds;
};

} // namespace PlanContentBuilder

PlanBehaviour& PlanContent::Build(Platform::Engine::SceneObject& root, Platform::Physics::PhysicsWorld& world,
                                  Platform::Tasks::MainThreadScheduler& scheduler, PlanBehaviour::BusSource projectBus,
                                  std::string_view fileName, const PlanObjectServices& services,
                                  const std::function<void(PlanBehaviour&)>& completing) const {
    using PlanContentBuilder::Child;
    PlanContentBuilder::Builder builder(&world, fileName, services, Kinds);
    Platform::Engine::SceneObject& planObject = Child(root, "Plan");
    // The announcement starts once the plan is whole: the object is switched on last.
    planObject.SetActive(false);
    PlanBehaviour& plan = planObject.AddBehaviour<PlanBehaviour>(scheduler, std::move(projectBus));
    // The presets are shared with the plan object rather than copied, and are null when
    // LoadPresets has not been called.
    plan.Plan = Plan;
    plan.BuildingPreset = BuildingPreset;
    plan.Containers = Containers;
    plan.Settings.Enabled = BuildingSettings.Enabled;
    plan.Settings.Size = BuildingSettings.Size;
    plan.TimeOfDaySettings = TimesOfDay::TimeOfDaySettingsId(TimeOfDaySettings);
    // The box becomes an object whose local position and scale carry its values, and the settings
    // refer to that object. Without a limit no object is made and the reference is left as it was.
    if (BuildingSettings.CameraLimit) {
        Platform::Engine::SceneObject& limit =
            Child(planObject, "BuildingCameraLimit", BuildingSettings.CameraLimit->Position);
        limit.LocalScale(BuildingSettings.CameraLimit->Scale);
        plan.Settings.CameraLimit = limit.GetRef();
    }

    Platform::Engine::SceneObject& outdoorObject = Child(planObject, "Outdoor");
    auto& outdoor = builder.Area<OutdoorBehaviour>(outdoorObject, OutdoorObjects);
    // The triggers hang on the area object beside its "Active" root, so they go on existing while
    // the area's structures are switched off.
    outdoor.Triggers = builder.Triggers(outdoorObject, OutdoorTriggers);
    plan.Outdoor = outdoorObject.GetBehaviourRefTo(outdoor);

    for (const PlanBuildingContent& content : Buildings) {
        Platform::Engine::SceneObject& buildingObject = Child(planObject, content.Name, content.Position);
        auto& building = builder.Area<BuildingBehaviour>(buildingObject, content.Objects);
        for (const PlanFloorContent& floorContent : content.Floors) {
            // Floors and rooms are made at local zero, so they share the building's origin. With
            // an unturned, unscaled root at the world origin, a building at (10, 0, 5) and a room
            // trigger at (2, 0, 1) put the trigger at (12, 0, 6).
            Platform::Engine::SceneObject& floorObject = Child(buildingObject, floorContent.Name);
            auto& floor = builder.Area<FloorBehaviour>(floorObject, floorContent.Objects);
            // The index comes from the content and need not match the floor's place in
            // building.Floors.
            floor.Index = floorContent.Index;
            for (const PlanRoomContent& roomContent : floorContent.Rooms) {
                Platform::Engine::SceneObject& roomObject = Child(floorObject, roomContent.Name);
                auto& room = builder.Area<RoomBehaviour>(roomObject, roomContent.Objects);
                room.Triggers = builder.Triggers(roomObject, roomContent.Triggers);
                floor.Rooms.push_back(roomObject.GetBehaviourRefTo(room));
            }
            building.Floors.push_back(floorObject.GetBehaviourRefTo(floor));
        }
        plan.Buildings.push_back(buildingObject.GetBehaviourRefTo(building));
    }
    // Called while the plan object is still off, so changes made here are in place before the plan
    // starts.
    if (completing) completing(plan);
    planObject.SetActive(true);
    return plan;
}

// Calls Object directly instead of Objects, which is why the position, the angle and the active
// flag of the content are not applied to the caller's object. Its nested objects do go through
// Objects and get all three.
void PlanContent::BuildObject(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                              std::string_view fileName, const PlanObjectServices& services) const {
    // The null world is what makes a collider an error. The check is made for each object as it is
    // reached, nested ones included.
    PlanContentBuilder::Builder builder(nullptr, fileName, services, Kinds);
    // The object is passed as its own only sibling, so an emitter built this way cannot find any
    // other object as a target.
    builder.Object(object, content, {content}, {&object});
}

} // namespace Ecs::Structures
