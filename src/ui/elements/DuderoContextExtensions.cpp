/*
 * Creates interface elements as entities, finds them by name or id, and changes the components and
 * flags that describe them. The Create variants turn a node or rectangle into a reference and meet
 * in CreateElement, which attaches the components in a fixed order. Later lookups by name go
 * through Find, and the setters that take a full name do nothing when it is unknown. Arrow and
 * drag-and-drop state is reached through the context. ElementNode leads from an element back to
 * its scene node, and ResetToTransformData and the button animations rely on it.
 */
#include "ui/elements/DuderoContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <utility>

namespace Ecs::Duderos {

namespace {

RectTransformRef RectOf(Platform::Engine::SceneObject* node) {
    if (node == nullptr) return {};
    return node->GetBehaviourRef<Platform::Ui::RectTransform>();
}

// The reference is obtained from the owning node, so a rectangle passed in must be attached to
// one.
RectTransformRef RectOf(Platform::Ui::RectTransform* rect) {
    if (rect == nullptr) return {};
    return rect->Owner().GetBehaviourRefTo(*rect);
}

// Flags depend on the type alone: a Root becomes container and root, a Cell is selectable and
// takes the Finger pointer, a Button takes the pointer but is not made selectable here. Types
// without a case get no flags.
void AddTypeFlags(DuderoEntity& entity, EUiType type) {
    switch (type) {
    case EUiType::Window:
    case EUiType::Panel:
    case EUiType::Container:
    case EUiType::Selector:
    case EUiType::TaskPanel:
    case EUiType::Conditions:
        entity.isUiContainer(true);
        break;
    case EUiType::Root:
        entity.isUiContainer(true);
        entity.isUiRoot(true);
        break;
    case EUiType::Cell:
    case EUiType::InventoryCell:
        entity.isSelectable(true);
        entity.AddPointerType(EPointerType::Finger);
        break;
    case EUiType::Button:
    case EUiType::Label:
    case EUiType::Icon:
    case EUiType::ActionIcon:
        entity.AddPointerType(EPointerType::Finger);
        break;
    default:
        break;
    }
}

// Steps shared by both creations: Id, Name, UiType, the type's flags, UiElement, RectTransform. A
// step that fails (a taken name) takes the half-built entity with it, so no orphan keeps an Id.
DuderoEntity* CreateElement(DuderoContext& context, const std::string& fullName, EUiType type,
                            const UiElementRef& element, const RectTransformRef& rect, DuderoEntity* parent) {
    DuderoEntity* entity = context.CreateEntity();
    try {
        entity->AddId(Gaming::InstanceIdGenerator::GetNext());
        entity->AddName(fullName);
        entity->AddUiType(type);
        AddTypeFlags(*entity, type);
        // Absent references add no component, so hasUiElement and hasRectTransform tell later code
        // whether there is one to use.
        if (element) entity->AddUiElement(element);
        if (rect) entity->AddRectTransform(rect);
        if (parent != nullptr) {
            // The parent is stored by id, not by pointer, so a destroyed parent is found missing
            // on lookup instead of dangling. Active is copied from the parent at creation; nothing
            // here keeps the two in step afterwards.
            entity->AddParent(parent->id().Value);
            entity->isActive(parent->isActive());
        }
    } catch (...) {
        entity->Destroy();
        throw;
    }
    return entity;
}

// Moves a unique flag from its holder to the element; none only clears it.
void MoveUniqueFlag(DuderoEntity* holder, DuderoEntity* element, void (DuderoEntity::*flag)(bool)) {
    // The old holder loses the flag before the new one gets it, so the two do not carry it at
    // once.
    if (holder != nullptr) {
        if (holder == element) return;
        (holder->*flag)(false);
    }
    if (element != nullptr) (element->*flag)(true);
}

DuderoContext& StartArrowAt(DuderoContext& context, const Platform::Vector3& position, const std::string& target,
                            Shared::EAddressType type) {
    // Only components that already exist are updated; with neither of them in the context the call
    // changes nothing.
    if (context.hasSceneArrow()) context.ReplaceSceneArrow(true, position);
    if (context.hasSceneArrowTarget()) context.ReplaceSceneArrowTarget(true, target, type);
    return context;
}

} // namespace

DuderoEntity* DuderoContextExtensions::Create(DuderoContext& context, DuderoEntity& parent, std::string_view name,
                                              EUiType type, const UiElementRef& element,
                                              Platform::Engine::SceneObject* node) {
    return CreateElement(context, DuderoContextExtensions::ChildName(parent, name), type, element, RectOf(node),
                         &parent);
}

DuderoEntity* DuderoContextExtensions::Create(DuderoContext& context, DuderoEntity& parent, std::string_view name,
                                              EUiType type, const UiElementRef& element,
                                              Platform::Ui::RectTransform* rect) {
    return CreateElement(context, DuderoContextExtensions::ChildName(parent, name), type, element, RectOf(rect),
                         &parent);
}

DuderoEntity* DuderoContextExtensions::CreateExactly(DuderoContext& context, DuderoEntity& parent,
                                                     const std::string& fullName, EUiType type,
                                                     const UiElementRef& element, Platform::Ui::RectTransform* rect) {
    return CreateElement(context, fullName, type, element, RectOf(rect), &parent);
}

DuderoEntity* DuderoContextExtensions::Create(DuderoContext& context, const std::string& fullName, EUiType type,
                                              const UiElementRef& element, Platform::Engine::SceneObject* node) {
    RectTransformRef rect = RectOf(node);
    // Checked before the entity is created, so the exception leaves nothing behind. No node at all
    // is fine and gives an element without RectTransform.
    if (node != nullptr && !rect) {
        throw Platform::Exception("[DuderoContextExtensions] Invalid cast: the node '" + node->Name() +
                                      "' of element '" + fullName + "' is not a rectangle node",
                                  "Give an interface object (one with a RectTransform), or no node");
    }
    return CreateElement(context, fullName, type, element, rect, nullptr);
}

// For the parent "Root.Hud" and the name "GotoMap" the result is "Root.Hud.GotoMap". The parent
// must have a Name.
std::string DuderoContextExtensions::ChildName(const DuderoEntity& parent, std::string_view name) {
    std::string fullName = parent.name().Value;
    fullName += '.';
    fullName += name;
    return fullName;
}

DuderoEntity* DuderoContextExtensions::Find(DuderoContext& context, const std::string& fullName) {
    return GetEntityWithName(context, fullName);
}

RectTransformRef DuderoContextExtensions::FindRect(DuderoContext& context, const std::string& fullName) {
    DuderoEntity* element = Find(context, fullName);
    if (element == nullptr || !element->hasRectTransform()) return {};
    return element->rectTransform().Reference;
}

DuderoEntity* DuderoContextExtensions::FindWindow(DuderoContext& context, const InstanceId& id) {
    DuderoEntity* element = GetEntityWithId(context, id);
    // Each step goes to a live parent by id, so a cycle of Parent values would be an authoring
    // fault; the walk is bounded by the number of elements to stay safe against one.
    auto steps = static_cast<std::size_t>(context.count());
    // The starting element counts too, so a Window finds itself. With 3 elements at most 3 moves
    // to a parent are made before the walk gives up, while a chain without a cycle needs no more
    // than 2. A parent id that no longer resolves ends the loop with null.
    while (element != nullptr && !(element->hasUiType() && element->uiType().Value == EUiType::Window)) {
        if (!element->hasParent() || steps-- == 0) return nullptr;
        element = GetEntityWithId(context, element->parent().Id);
    }
    return element;
}

// Tests just the Active flag and not the UiType; an unknown name counts as inactive.
bool DuderoContextExtensions::IsWindowActive(DuderoContext& context, const std::string& fullName) {
    DuderoEntity* element = Find(context, fullName);
    return element != nullptr && element->isActive();
}

// An active element without LinkStructure is not open for any structure; that check must come
// before the name is read.
bool DuderoContextExtensions::IsWindowOpenByStructure(DuderoEntity& element, const std::string& structureName) {
    return element.isActive() && element.hasLinkStructure() && element.linkStructure().Name == structureName;
}

// The subscriber list must already be on the element, as this only appends to it. No token is
// returned, so the caller has nothing to unsubscribe with later.
DuderoEntity& DuderoContextExtensions::SubscribeOnClick(DuderoEntity& element, ElementCallback callback) {
    element.onClickedSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::SubscribeOnChange(DuderoEntity& element, ElementCallback callback) {
    element.onChangeSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::SubscribeOnBoolean(DuderoEntity& element, ElementCallback callback) {
    element.onBooleanSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::SubscribeOnTextEdit(DuderoEntity& element, ElementCallback callback) {
    element.onTextInputSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::SubscribeOnVectorChanged(DuderoEntity& element, ElementCallback callback) {
    element.onVectorSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::SubscribeOnTouch(DuderoEntity& element, TouchCallback callback) {
    element.onTouchSubscribers().List.push_back(std::move(callback));
    return element;
}

DuderoEntity& DuderoContextExtensions::BindEvent(DuderoEntity& element, EventPropertyRef property) {
    element.AddEventProperty(property);
    return element;
}

// A creature is addressed by its npc id, whereas the other overloads use the entity's name; the
// address type says which kind of entity the target is. The position is read once, at the call.
DuderoContext& DuderoContextExtensions::StartArrow(DuderoContext& context, GameEntity& creature) {
    return StartArrowAt(context, creature.position().Vector, creature.npc().Id.Value(), Shared::EAddressType::Game);
}

DuderoContext& DuderoContextExtensions::StartArrow(DuderoContext& context, BuildingEntity& building) {
    return StartArrowAt(context, building.position().Vector, building.name().Value, Shared::EAddressType::Building);
}

DuderoContext& DuderoContextExtensions::StartArrow(DuderoContext& context, StructureEntity& structure) {
    return StartArrowAt(context, structure.position().Vector, structure.name().Value, Shared::EAddressType::Structure);
}

DuderoContext& DuderoContextExtensions::StartArrow(DuderoContext& context, ActionsEntity& action) {
    return StartArrowAt(context, action.position().Vector, action.name().Value, Shared::EAddressType::Action);
}

DuderoContext& DuderoContextExtensions::ResetArrow(DuderoContext& context) {
    if (DuderoEntity* arrow = context.sceneArrowEntity()) {
        // The components stay and are merely switched off, because StartArrowAt updates only an
        // arrow that exists; removing them would make the next start do nothing.
        arrow->ReplaceSceneArrow(false, Platform::Vector3(0.0f, -1.0f, 0.0f));
        arrow->ReplaceSceneArrowTarget(false, std::string(), Shared::EAddressType::Location);
    }
    return context;
}

DuderoContext& DuderoContextExtensions::StartPointAt(DuderoContext& context, const std::string& fullName) {
    if (DuderoEntity* element = Find(context, fullName)) element->isPointAt(true);
    return context;
}

DuderoContext& DuderoContextExtensions::StopPointAt(DuderoContext& context, const std::string& fullName) {
    if (DuderoEntity* element = Find(context, fullName)) element->isPointAt(false);
    return context;
}

DuderoContext& DuderoContextExtensions::ReplaceUiPath(DuderoContext& context, std::span<const std::string> names) {
    context.ReplaceUiPath(std::vector<std::string>(names.begin(), names.end()));
    return context;
}

DuderoContext& DuderoContextExtensions::ResetUiPath(DuderoContext& context) {
    // Allows a repeated reset: with no UiPath there is nothing to remove.
    if (context.hasUiPath()) context.RemoveUiPath();
    return context;
}

DuderoContext& DuderoContextExtensions::SetDragAndDropSource(DuderoContext& context, DuderoEntity* element) {
    MoveUniqueFlag(context.dragAndDropSourceEntity(), element, &DuderoEntity::isDragAndDropSource);
    return context;
}

DuderoContext& DuderoContextExtensions::SetDragAndDropDestination(DuderoContext& context, DuderoEntity* element) {
    MoveUniqueFlag(context.dragAndDropDestinationEntity(), element, &DuderoEntity::isDragAndDropDestination);
    return context;
}

DuderoContext& DuderoContextExtensions::ResetDragAndDrop(DuderoContext& context) {
    // Source and destination are cleared independently, since either can be set without the other.
    if (DuderoEntity* source = context.dragAndDropSourceEntity()) source->isDragAndDropSource(false);
    if (DuderoEntity* destination = context.dragAndDropDestinationEntity()) {
        destination->isDragAndDropDestination(false);
    }
    return context;
}

DuderoContext& DuderoContextExtensions::SetVisibilityOfMapExitButton(DuderoContext& context, bool value) {
    // Changes whether the button is Selectable; its Visible flag is not touched. Without that
    // element in the context the call has no effect.
    if (DuderoEntity* button = Find(context, "Root.Hud.GotoMap.Button")) button->isSelectable(value);
    return context;
}

void DuderoContextExtensions::SetTimer(DuderoEntity& element, double endTime) {
    if (endTime > 0.0) {
        element.ReplaceTimer(endTime, 0.0, false);
        element.isVisible(true);
    } else {
        // The check lets an element that has no timer be hidden as well.
        if (element.hasTimer()) element.RemoveTimer();
        element.isVisible(false);
    }
}

void DuderoContextExtensions::SetLocalizationFormat(DuderoEntity& element, const std::string& key,
                                                    std::vector<AnyObject> arguments) {
    element.ReplaceLocalizationFormat(key, std::make_shared<std::vector<AnyObject>>(std::move(arguments)));
}

void DuderoContextExtensions::ResetToTransformData(DuderoEntity& element) {
    if (!element.hasTransformData()) return;
    Platform::Engine::SceneObject* found = ElementNode(element);
    if (found == nullptr) return;
    Platform::Engine::SceneObject& node = *found;
    const TransformData& data = element.transformData().Transform;
    Platform::Engine::SetWorldPosition(node, data.Position);
    // Only the Z angle was saved, so the rotation is rebuilt as a turn about Z alone. Position and
    // rotation are world values while the scale is local, matching how DuderoButtonAnimator::Start
    // read them.
    Platform::Engine::SetWorldRotation(
        node, Platform::Quaternion::AngleAxis(data.Angle, Platform::Vector3(0.0f, 0.0f, 1.0f)));
    node.LocalScale(data.Scale);
}

Platform::Engine::SceneObject* DuderoContextExtensions::ElementNode(DuderoEntity& element) {
    if (!element.hasUiElement()) return nullptr;
    // The reference may lead to something that is not a scene component; the cast then gives null.
    // IsDestroyed is asked as well, because the owner object can still be reachable after it was
    // destroyed.
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(element.uiElement().Reference.Get());
    if (behaviour == nullptr || behaviour->Owner().IsDestroyed()) return nullptr;
    return &behaviour->Owner();
}

const Blueprints::Ingredient*
DuderoContextExtensions::FindIngredient(std::span<const Blueprints::Ingredient> ingredients, std::string_view text) {
    for (const Blueprints::Ingredient& ingredient : ingredients) {
        // Matches any part of the item's text: "wood" finds "hardwood". The first match in span
        // order wins, and the pointer leads into the caller's data, so it is valid only as long as
        // that is.
        if (ingredient.Item.Value().find(text) != std::string::npos) return &ingredient;
    }
    return nullptr;
}

} // namespace Ecs::Duderos
