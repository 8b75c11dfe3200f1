/*
 * Turns one plan object's content into the structure behaviour for its kind. AddPlanStructure
 * chooses an adder by corpse type first and then by Kind; the adder puts the behaviour on the
 * scene object, moves the children into it and copies the plan's values into its fields. After a
 * true result the caller's children vector has been moved from; after false, object and children
 * are as they were. HasOwnPlacement goes with the adders: a kind whose adder reads content.Action
 * belongs in its list too.
 */
#include "world/structures/plan/PlanStructureKinds.h"

#include "platform/nav/NavCutBehaviour.h"
#include "world/structures/containers/LootboxChests.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/lights/IlluminationBehaviours.h"
#include "world/structures/view/Darkness.h"

#include <utility>

namespace Ecs::Structures {

namespace {

// Offset and rotation are not copied here, since each behaviour keeps its own choice of them. The
// icon position is written only when the plan gives one, so _hasIconPosition has to be checked
// before it is read.
void Place(InteractionPlacement& placement, const PlanActionContent& action) {
    placement._actionId = ActionId(action.Id);
    placement._radius = action.Radius;
    placement._actionRadius = action.ActionRadius;
    placement._hasIconPosition = action.IconPosition.has_value();
    if (action.IconPosition) placement._iconPosition = *action.IconPosition;
}

// Any text other than "Player" or "None" becomes Enemy, unlike PlanCorpseKind, which returns
// nothing for a type it does not know.
CorpseBehaviour::ECorpseType CorpseTypeOf(std::string_view type) {
    if (type == "Player") return CorpseBehaviour::ECorpseType::Player;
    if (type == "None") return CorpseBehaviour::ECorpseType::None;
    return CorpseBehaviour::ECorpseType::Enemy;
}

// Each post position becomes one ShelfPost in plan order, so three positions give three posts.
// Without an action the placement, position and rotation keep their defaults, while the children
// and posts are still filled.
void AddShelf(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
              std::vector<StructureChildRef>& children, const PlanObjectServices& services) {
    auto& shelf = object.AddBehaviour<ShelfBehaviour>(services.Random);
    shelf._children = std::move(children);
    for (const Platform::Vector3& post : content.Posts) shelf._posts.push_back(ShelfPost{post});
    if (content.Action) {
        Place(shelf._placement, *content.Action);
        shelf._position = content.Action->Offset;
        shelf._rotation = content.Action->Rotation;
    }
}

void AddItem(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
             std::vector<StructureChildRef>& children, const PlanObjectServices& services) {
    auto& item = object.AddBehaviour<ItemBehaviour>(services.Random);
    item._children = std::move(children);
    if (content.Action) {
        Place(item._placement, *content.Action);
        // An item takes only the action's offset; the action's rotation is not used, as it is for
        // a shelf.
        item._offset = content.Action->Offset;
    }
}

// A loot-crate chest keeps its placement in its own fields; its grade comes from the location's presets.
void AddLootboxChest(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                     std::vector<StructureChildRef>& children) {
    auto& chest = object.AddBehaviour<LootboxChestBehaviour>();
    chest._children = std::move(children);
    if (!content.Action) return;
    const PlanActionContent& action = *content.Action;
    chest._actionId = ActionId(action.Id);
    chest._position = action.Offset;
    chest._rotation = action.Rotation;
    chest._ignoreRotation = action.IgnoreRotation;
    chest._radius = action.Radius;
    chest._actionRadius = action.ActionRadius;
    chest._hasIconPosition = action.IconPosition.has_value();
    if (action.IconPosition) chest._iconPosition = *action.IconPosition;
}

// A resource without clips: it goes at once when gathered.
void AddResource(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                 std::vector<StructureChildRef>& children, const PlanObjectServices& services) {
    auto& resource = object.AddBehaviour<ResourceBehaviour>(services.Random);
    resource._children = std::move(children);
    resource._resourceName = content.ResourceName;
    if (content.Action) {
        Place(resource._placement, *content.Action);
        resource._offset = content.Action->Offset;
    }
}

// Reads CorpseType without a check, so it may be called only when the content has one.
void AddCorpse(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
               std::vector<StructureChildRef>& children) {
    auto& corpse = object.AddBehaviour<CorpseBehaviour>();
    corpse._children = std::move(children);
    corpse._type = CorpseTypeOf(*content.CorpseType);
    if (content.Action) Place(corpse._placement, *content.Action);
}

// The leaf turns on a child object; the cut, when the scene has navigation, on another.
void AddDoor(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
             std::vector<StructureChildRef>& children, const PlanObjectServices& services) {
    auto& door = object.AddBehaviour<DoorBehaviour>(services.Tweens);
    door._children = std::move(children);
    door._closed = content.Closed;
    door._door = object.CreateChild("Leaf").GetRef();
    // Without a cut service no "Cut" child is made and door._cut keeps its default, so code that
    // uses the cut has to allow for its absence.
    if (services.Cuts != nullptr) {
        Platform::Engine::SceneObject& cutObject = object.CreateChild("Cut");
        auto& cut = cutObject.AddBehaviour<Platform::Nav::NavCutBehaviour>(*services.Cuts, Platform::Nav::CutShape{});
        door._cut = cutObject.GetBehaviourRefTo<Platform::Nav::NavCutBehaviour>(cut);
    }
    // Comes last, so that Awake finds the children, the closed state, the leaf and any cut already
    // set.
    door.Awake();
}

// A light source on the object itself, which the light turns and colours.
template <typename TBehaviour, typename TId>
void AddLight(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
              std::vector<StructureChildRef>& children) {
    auto& light = object.AddBehaviour<Platform::Render::Light>();
    auto& behaviour = object.AddBehaviour<TBehaviour>();
    behaviour._children = std::move(children);
    // The behaviour refers to the Light added just above on the same object. Global and local
    // lights both take their id from content.Illumination; only the id type differs.
    behaviour._light = object.GetBehaviourRefTo(light);
    behaviour._id = TId(content.Illumination);
}

// The cover's mesh is on its own object.
bool AddDarkness(Platform::Engine::SceneObject& object, std::vector<StructureChildRef>& children,
                 const PlanObjectServices& services) {
    // Both services are tested before anything is added or moved. That keeps the promise that
    // false means nothing was done, and the caller still has its children to use another way.
    if (!services.Darkness || services.Fades == nullptr) return false;
    auto& mesh = object.AddBehaviour<Platform::Render::MeshRenderer>();
    auto& darkness = object.AddBehaviour<DarknessBehaviour>(services.Darkness, *services.Fades);
    darkness._children = std::move(children);
    darkness._mesh = object.GetBehaviourRefTo(mesh);
    darkness.Awake();
    return true;
}

} // namespace

// The kind is not always Corpse: an "Enemy" body links as a Container, a "Player" body as a Corpse
// and a "None" body as a plain Trigger.
std::optional<EStructureType> PlanCorpseKind(std::string_view type) {
    if (type == "Enemy") return EStructureType::Container;
    if (type == "Player") return EStructureType::Corpse;
    if (type == "None") return EStructureType::Trigger;
    return std::nullopt;
}

// Any content with a corpse type counts, whatever its Kind. Doors, lights and darkness are left
// out because their adders never read content.Action, so an action on them has to be handled by
// the caller.
bool HasOwnPlacement(const PlanObjectContent& content) {
    return content.Kind == EStructureType::Item || content.Kind == EStructureType::Container ||
           content.Kind == EStructureType::StashSlots || content.Kind == EStructureType::Resource ||
           content.Kind == EStructureType::LootboxChest || content.CorpseType;
}

bool AddPlanStructure(Platform::Engine::SceneObject& object, const PlanObjectContent& content,
                      std::vector<StructureChildRef>& children, const PlanObjectServices& services) {
    // The corpse type outranks Kind. Content with Kind Container and corpse type "Enemy" gets a
    // CorpseBehaviour here; were the switch reached first, it would become a shelf.
    if (content.CorpseType) {
        AddCorpse(object, content, children);
        return true;
    }
    switch (content.Kind) {
    case EStructureType::Container:
        AddShelf(object, content, children, services);
        return true;
    case EStructureType::Item:
        AddItem(object, content, children, services);
        return true;
    case EStructureType::Door:
        AddDoor(object, content, children, services);
        return true;
    case EStructureType::Resource:
        AddResource(object, content, children, services);
        return true;
    case EStructureType::LootboxChest:
        AddLootboxChest(object, content, children);
        return true;
    case EStructureType::Darkness:
        return AddDarkness(object, children, services);
    case EStructureType::GlobalIllumination:
        AddLight<TimesOfDay::GlobalIlluminationBehaviour, TimesOfDay::GlobalIlluminationId>(object, content, children);
        return true;
    case EStructureType::LocalIllumination:
        AddLight<TimesOfDay::LocalIlluminationBehaviour, TimesOfDay::LocalIlluminationId>(object, content, children);
        return true;
    default:
        return false;
    }
}

} // namespace Ecs::Structures
