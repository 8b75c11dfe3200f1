#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFieldTypes.h"
#include "ui/elements/keys/EUiType.h"
#include "world/stations/keys/Ingredient.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class ActionsEntity;
class BuildingEntity;
class DuderoContext;
class DuderoEntity;
class GameEntity;
class StructureEntity;

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Ecs::Duderos {

// How features create, name, find and drive interface elements. Names are exact dotted paths from
// "Root"; a child is its parent's name, ".", its own name. Those returning their first argument chain.
struct DuderoContextExtensions final {
    DuderoContextExtensions() = delete;

    // A child element; the node is kept only when it carries a rectangle.
    static DuderoEntity* Create(DuderoContext& context, DuderoEntity& parent, std::string_view name, EUiType type,
                                const UiElementRef& element = {}, Platform::Engine::SceneObject* node = nullptr);
    static DuderoEntity* Create(DuderoContext& context, DuderoEntity& parent, std::string_view name, EUiType type,
                                const UiElementRef& element, Platform::Ui::RectTransform* rect);
    // A child element under exactly the full name given.
    static DuderoEntity* CreateExactly(DuderoContext& context, DuderoEntity& parent, const std::string& fullName,
                                       EUiType type, const UiElementRef& element = {},
                                       Platform::Ui::RectTransform* rect = nullptr);
    // An element without parent (no Parent, no Active); a node given must carry a rectangle.
    static DuderoEntity* Create(DuderoContext& context, const std::string& fullName, EUiType type,
                                const UiElementRef& element = {}, Platform::Engine::SceneObject* node = nullptr);

    static DuderoEntity* Find(DuderoContext& context, const std::string& fullName);
    // The rectangle of the element under the full name; none without the element or its rectangle.
    static RectTransformRef FindRect(DuderoContext& context, const std::string& fullName);
    // The nearest Window at or above the element; null when the Parent chain breaks first.
    static DuderoEntity* FindWindow(DuderoContext& context, const InstanceId& id);
    static bool IsWindowActive(DuderoContext& context, const std::string& fullName);
    static bool IsWindowOpenByStructure(DuderoEntity& element, const std::string& structureName);

    // Each appends to the element's subscriber list, which its widget made; a callback given twice
    // is called twice.
    static DuderoEntity& SubscribeOnClick(DuderoEntity& element, ElementCallback callback);
    static DuderoEntity& SubscribeOnChange(DuderoEntity& element, ElementCallback callback);
    static DuderoEntity& SubscribeOnBoolean(DuderoEntity& element, ElementCallback callback);
    static DuderoEntity& SubscribeOnTextEdit(DuderoEntity& element, ElementCallback callback);
    static DuderoEntity& SubscribeOnVectorChanged(DuderoEntity& element, ElementCallback callback);
    static DuderoEntity& SubscribeOnTouch(DuderoEntity& element, TouchCallback callback);
    static DuderoEntity& BindEvent(DuderoEntity& element, EventPropertyRef property);

    // The world guidance arrow toward a creature, building, structure or action.
    static DuderoContext& StartArrow(DuderoContext& context, GameEntity& creature);
    static DuderoContext& StartArrow(DuderoContext& context, BuildingEntity& building);
    static DuderoContext& StartArrow(DuderoContext& context, StructureEntity& structure);
    static DuderoContext& StartArrow(DuderoContext& context, ActionsEntity& action);
    static DuderoContext& ResetArrow(DuderoContext& context);

    static DuderoContext& StartPointAt(DuderoContext& context, const std::string& fullName);
    static DuderoContext& StopPointAt(DuderoContext& context, const std::string& fullName);
    // UiPath holds its own copy of the names.
    static DuderoContext& ReplaceUiPath(DuderoContext& context, std::span<const std::string> names);
    static DuderoContext& ResetUiPath(DuderoContext& context);
    static DuderoContext& SetDragAndDropSource(DuderoContext& context, DuderoEntity* element);
    static DuderoContext& SetDragAndDropDestination(DuderoContext& context, DuderoEntity* element);
    static DuderoContext& ResetDragAndDrop(DuderoContext& context);
    static DuderoContext& SetVisibilityOfMapExitButton(DuderoContext& context, bool value);

    // A countdown to endTime (Unix seconds); 0 or less hides the element.
    static void SetTimer(DuderoEntity& element, double endTime);
    static void SetLocalizationFormat(DuderoEntity& element, const std::string& key, std::vector<AnyObject> arguments);
    // Puts the element's scene node back where TransformData saved it; nothing when the node is gone.
    static void ResetToTransformData(DuderoEntity& element);
    // The scene node of the component that built the element; none when it has no UiElement, was
    // not built by a scene component or the node is gone.
    static Platform::Engine::SceneObject* ElementNode(DuderoEntity& element);

    // parent's name + "." + name.
    static std::string ChildName(const DuderoEntity& parent, std::string_view name);

    static const Blueprints::Ingredient* FindIngredient(std::span<const Blueprints::Ingredient> ingredients,
                                                        std::string_view text);
};

} // namespace Ecs::Duderos
