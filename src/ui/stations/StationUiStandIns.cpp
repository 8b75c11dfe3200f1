#include "ui/stations/StationUiStandIns.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/StationUpgradeWindow.h"
#include "world/stations/craft/StationCraft.h"

namespace Stations::Ui {

using Ecs::Duderos::DuderoContextExtensions;

DuderoEntity* IngredientPool::Get(const std::string& parentName, const std::string& name,
                                  Platform::Ui::RectTransform* container) {
    DuderoEntity* parent = DuderoContextExtensions::Find(_context, parentName);
    if (parent == nullptr) return nullptr;
    // An entry given back this frame still holds its name until the destroy system runs.
    if (DuderoEntity* kept =
            DuderoContextExtensions::Find(_context, DuderoContextExtensions::ChildName(*parent, name))) {
        kept->isDestroyed(false);
        return kept;
    }
    return DuderoContextExtensions::Create(_context, *parent, name, Ecs::Duderos::EUiType::Button, {}, container);
}

void IngredientPool::Return(DuderoEntity& entry) { entry.isDestroyed(true); }

::Blueprints::ECanProduce StationUpgradeController::CanCraft(const InstanceId& id) {
    StructureEntity* station = GetEntityWithId(_structures, id);
    if (station == nullptr || !station->hasBlueprints()) return ::Blueprints::ECanProduce::FailedDueStationLevel;
    const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
    const auto upgrade = station->blueprints().FindFirstElement(::Blueprints::EBlueprintType::Upgrade, level, false);
    if (!upgrade) return ::Blueprints::ECanProduce::FailedDueStationLevel;
    return _craft.CanCraft(*station, upgrade->Id);
}

void StationUpgradeController::OnUpgrade(const InstanceId& id) {
    const ::Blueprints::ECanProduce check = CanCraft(id);
    StructureEntity* station = GetEntityWithId(_structures, id);
    if (station == nullptr ||
        (check != ::Blueprints::ECanProduce::Success && check != ::Blueprints::ECanProduce::FailedDueTheResources &&
         check != ::Blueprints::ECanProduce::CanBuyForCoins))
        throw Platform::Exception(RefusedMessage);
    _windowOpener.OpenWindow<StationUpgradeWindow, StructureEntity*>(station,
                                                                     Tarvesk::Windows::EOpenWindowType::RemoveCurrent);
}

} // namespace Stations::Ui
