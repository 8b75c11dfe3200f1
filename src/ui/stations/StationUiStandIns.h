#pragma once

// Least stand-ins of the parts the station screens use whose own screens come later: the where-to-find list, the
// upgrade screen's controller and panel; and the pool of ingredient rows.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/stations/DuderoIngredient.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/model/Blueprint.h"

#include <string>
#include <vector>

namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Stations {
class StationCraft;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Stations::Ui {

// Makes a row from the row template of the scene's container.
class IngredientsFactory final : public Dudero::ABehaviourFactory<Ecs::Building::Ui::DuderoIngredientBehaviour> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

// The ingredient rows of the station screens. Idle rows wait under the main canvas, keeping their
// elements, listeners and objects.
class IngredientPool final : public Dudero::ADuderoPool<Ecs::Building::Ui::DuderoIngredientBehaviour> {
public:
    IngredientPool(IngredientsFactory& factory, DuderoContext& dudero, const Imra::SimpleUi::ICanvasProvider& canvases);

    // A row named parent name + "." + name, under the container (the canvas without one) where it
    // stands in the world, its element's Parent the parent element; none when the parent element
    // does not exist or there is nowhere to put the row.
    DuderoEntity* Get(const std::string& parentName, const std::string& name, Platform::Ui::RectTransform* container);
    // Back under the canvas where it stands, no longer closing the window when tapped.
    void Return(DuderoEntity& entry) override;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _poolParent;
};

// What StationUpgradeController keeps.
struct StationUpgradeControllerNeeds {
    StructureContext& _structures;
    ::Stations::StationCraft& _craft;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The station window's way to the upgrade screen.
class StationUpgradeController final : private Platform::Di::Keeps<StationUpgradeControllerNeeds> {
public:
    static constexpr const char* RefusedMessage = "Окно ResourcePurchasingWindow удалено!";

    using Keeps::Keeps;

    // The craft check of the upgrade blueprint of the station's current level; FailedDueStationLevel
    // when the station has none (its top level) or is unknown.
    ::Blueprints::ECanProduce CanCraft(const InstanceId& station);
    // Opens the upgrade screen on the station in place of the current window when the check is
    // Success, FailedDueTheResources or CanBuyForCoins; throws RefusedMessage otherwise.
    void OnUpgrade(const InstanceId& station);
};

} // namespace Stations::Ui
