#pragma once

// The pet panel's state: what the model computes and the panel shows, and the events of its buttons
// and of the dog's containers. One instance per scene container.

#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/IContainerChangedListener.h"
#include "items/storekeeper/CellId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/inventory/pet/EPetBackpackControlsState.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Pet {

class PetInventoryPanelPresenter final : public Ecs::Storekeeper::IContainerChangedListener,
                                         public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~PetInventoryPanelPresenter() override { Dispose(); }

    Dudero::MutableProperty<bool> IsActive;
    Dudero::MutableProperty<bool> IsOnDuty;
    Dudero::MutableProperty<bool> HasBackpack;
    Dudero::MutableProperty<bool> BackpackIsEmpty;
    Dudero::MutableProperty<EPetBackpackControlsState> BackpackControlsState{EPetBackpackControlsState::NoBag};
    Dudero::MutableProperty<std::string> PetName;
    Dudero::MutableProperty<float> FoodProgress{0.0f};
    Dudero::MutableProperty<std::int32_t> FoodQuantity{0};
    Dudero::MutableProperty<std::int32_t> FoodTimer{0};
    Dudero::MutableProperty<bool> IsFoodTimerVisible;
    Dudero::MutableProperty<bool> IsFoodMaximum;
    Dudero::MutableProperty<std::int32_t> DutyPrice{0};
    Dudero::MutableProperty<std::int32_t> ParameterAttack{0};
    Dudero::MutableProperty<std::int32_t> ParameterHealth{0};
    Dudero::MutableProperty<std::int32_t> ParameterArmor{0};
    Dudero::MutableProperty<std::int32_t> ParameterBagSize{0};
    Dudero::MutableProperty<InstanceId> PanelDuderoId{InstanceId::None()};
    // The muzzle, armour and bag cells, in this order.
    Dudero::MutableProperty<std::vector<Zelk::Storekeeper::CellId>> Wearables;
    // The widgets drawn for the bag's cells, in order.
    Dudero::MutableProperty<std::vector<InstanceId>> BackpackCells;
    Dudero::MutableProperty<::Ui::Organizers::CellList> BackpackCellsSettings;

    Dudero::EventProperty<> OnTakePet;
    Dudero::EventProperty<> OnPutAll;
    Dudero::EventProperty<> OnTakeAll;
    Dudero::EventProperty<> OnPutToChests;
    Dudero::EventProperty<> OnRename;
    Dudero::EventProperty<> OnCreateBag;
    Dudero::EventProperty<> OnPutOnBag;
    Dudero::EventProperty<> OnTick;
    Dudero::EventProperty<> OnOpen;
    Dudero::EventProperty<> OnHide;
    Dudero::EventProperty<> OnRefresh;
    Dudero::EventProperty<StorekeeperEntity*> OnBackpackContainerChanged;
    Dudero::EventProperty<StorekeeperEntity*> OnWearablesContainerChanged;
    Dudero::EventProperty<StorekeeperEntity*> OnSpineContainerChanged;

    // Spine, PetCloth and Backpack containers only; any other kind is a programming error.
    void OnContainerChanged(StorekeeperEntity& container) override;
    void Dispose() override;
};

} // namespace Ui::Pet
