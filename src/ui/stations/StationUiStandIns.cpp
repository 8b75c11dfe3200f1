/*
 * Lends out ingredient rows and leads from a station to its upgrade screen. IngredientPool takes a
 * row from its base pool, moves the view under the wanted container and sets the element's parent;
 * Return undoes the move and clears the tap flag before the row goes idle.
 * StationUpgradeController finds the upgrade blueprint for the station's level, asks StationCraft
 * about it, and OnUpgrade opens the window or throws on that answer.
 */
#include "ui/stations/StationUiStandIns.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/StationUpgradeWindow.h"
#include "world/stations/craft/StationCraft.h"

namespace Stations::Ui {

using Ecs::Duderos::DuderoContextExtensions;

namespace {

// Moves the object under parent where it stands in the world.
void MoveKeepingWorld(Platform::Engine::SceneObject& object, Platform::Engine::SceneObject& parent) {
    // Read before SetParent, since a new parent changes where the object ends up in the world; the
    // pose is put back afterwards.
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(object);
    object.SetParent(&parent);
    Platform::Engine::PlaceInWorld(object, pose);
}

// Null when the element has no rect transform, or when its reference no longer leads to one.
Platform::Engine::SceneObject* ViewOf(DuderoEntity& element) {
    if (!element.hasRectTransform()) return nullptr;
    Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get();
    return rect != nullptr ? &rect->Owner() : nullptr;
}

} // namespace

IngredientPool::IngredientPool(IngredientsFactory& factory, DuderoContext& dudero,
                               const Imra::SimpleUi::ICanvasProvider& canvases)
    : ADuderoPool(factory, dudero) {
    // Without a canvas _poolParent stays empty; Get and Return both check for that each time they
    // resolve it.
    if (Platform::Ui::Canvas* canvas = canvases.Canvas()) _poolParent = canvas->Owner().GetRef();
}

DuderoEntity* IngredientPool::Get(const std::string& parentName, const std::string& name,
                                  Platform::Ui::RectTransform* container) {
    DuderoEntity* parent = DuderoContextExtensions::Find(_dudero, parentName);
    if (parent == nullptr) return nullptr;
    Platform::Engine::SceneObject* canvas = _poolParent.Get();
    // A container wins over the canvas. With a container but no canvas, the row is taken straight
    // under the container; with neither, Get gives null before it takes a row from the pool.
    Platform::Engine::SceneObject* target = container != nullptr ? &container->Owner() : canvas;
    if (target == nullptr) return nullptr;
    // Taken where idle rows wait, then moved to the container keeping its place in the world.
    DuderoEntity* entry = ADuderoPool::Get(canvas != nullptr ? *canvas : *target, *parent, name);
    if (Platform::Engine::SceneObject* view = ViewOf(*entry); view != nullptr && view->Parent() != target)
        MoveKeepingWorld(*view, *target);
    // The element's parent is recorded by id, apart from the scene parent set above: the view can
    // be under the container while the element belongs to parentName's element.
    entry->ReplaceParent(parent->id().Value);
    return entry;
}

void IngredientPool::Return(DuderoEntity& entry) {
    Platform::Engine::SceneObject* view = ViewOf(entry);
    // With no view or no canvas the row is not moved, but it still goes back to the pool.
    if (Platform::Engine::SceneObject* canvas = _poolParent.Get(); view != nullptr && canvas != nullptr)
        MoveKeepingWorld(*view, *canvas);
    // Idle rows keep their elements, so a flag left set would pass to the row's next user.
    entry.isCloseCurrentWindow(false);
    ADuderoPool::Return(entry);
}

::Blueprints::ECanProduce StationUpgradeController::CanCraft(const InstanceId& id) {
    StructureEntity* station = GetEntityWithId(_structures, id);
    if (station == nullptr || !station->hasBlueprints()) return ::Blueprints::ECanProduce::FailedDueStationLevel;
    // A station without a level counts as level 0, so the search is for an Upgrade blueprint of
    // level 0; a station at level 2 is searched with 2.
    const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
    const auto upgrade = station->blueprints().FindFirstElement(::Blueprints::EBlueprintType::Upgrade, level, false);
    if (!upgrade) return ::Blueprints::ECanProduce::FailedDueStationLevel;
    return _craft.CanCraft(*station, upgrade->Id);
}

void StationUpgradeController::OnUpgrade(const InstanceId& id) {
    // CanCraft returns only its verdict, so the station is looked up again below for the window.
    const ::Blueprints::ECanProduce check = CanCraft(id);
    StructureEntity* station = GetEntityWithId(_structures, id);
    // An unknown station already fails the check with FailedDueStationLevel; the null test also
    // keeps a null pointer from reaching OpenWindow.
    if (station == nullptr ||
        (check != ::Blueprints::ECanProduce::Success && check != ::Blueprints::ECanProduce::FailedDueTheResources &&
         check != ::Blueprints::ECanProduce::CanBuyForCoins))
        throw Platform::Exception(RefusedMessage);
    _windowOpener.OpenWindow<StationUpgradeWindow, StructureEntity*>(station,
                                                                     Tarvesk::Windows::EOpenWindowType::RemoveCurrent);
}

} // namespace Stations::Ui
