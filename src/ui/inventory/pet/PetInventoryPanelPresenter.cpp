/*
 * Turns changes of the dog's containers into events and releases the presenter's properties and
 * events in one place. A changed container comes in through OnContainerChanged, which picks one of
 * three events by container type and hands the container on as a pointer. Both the IDisposable
 * interface and the destructor lead to Dispose.
 */
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <string>

namespace Ui::Pet {

using Ecs::Storekeeper::EContainerType;

void PetInventoryPanelPresenter::OnContainerChanged(StorekeeperEntity& container) {
    // A container without a type component is read as the enum's zero value and goes through the
    // same switch as the others.
    const EContainerType type = container.hasContainerType() ? container.containerType().Value : EContainerType{};
    switch (type) {
    case EContainerType::Spine:
        OnSpineContainerChanged.Fire(&container);
        return;
    case EContainerType::PetCloth:
        OnWearablesContainerChanged.Fire(&container);
        return;
    case EContainerType::Backpack:
        OnBackpackContainerChanged.Fire(&container);
        return;
    default:
        throw Platform::ArgumentOutOfRangeException(
            "container", "[PetInventoryPanelPresenter] A change of a container the pet panel does not watch, of type " +
                             std::to_string(static_cast<int>(type)));
    }
}

// Runs twice when the presenter is disposed before it is destroyed, because the destructor calls
// it again, so each member here must accept a second Dispose. A new property or event needs its
// own line.
void PetInventoryPanelPresenter::Dispose() {
    IsActive.Dispose();
    IsOnDuty.Dispose();
    HasBackpack.Dispose();
    BackpackIsEmpty.Dispose();
    BackpackControlsState.Dispose();
    PetName.Dispose();
    FoodProgress.Dispose();
    FoodQuantity.Dispose();
    FoodTimer.Dispose();
    IsFoodTimerVisible.Dispose();
    IsFoodMaximum.Dispose();
    DutyPrice.Dispose();
    ParameterAttack.Dispose();
    ParameterHealth.Dispose();
    ParameterArmor.Dispose();
    ParameterBagSize.Dispose();
    PanelDuderoId.Dispose();
    Wearables.Dispose();
    BackpackCells.Dispose();
    BackpackCellsSettings.Dispose();
    OnTakePet.Dispose();
    OnPutAll.Dispose();
    OnTakeAll.Dispose();
    OnPutToChests.Dispose();
    OnRename.Dispose();
    OnCreateBag.Dispose();
    OnPutOnBag.Dispose();
    OnTick.Dispose();
    OnOpen.Dispose();
    OnHide.Dispose();
    OnRefresh.Dispose();
    OnBackpackContainerChanged.Dispose();
    OnWearablesContainerChanged.Dispose();
    OnSpineContainerChanged.Dispose();
}

} // namespace Ui::Pet
