/*
 * Four cheats add their controls to the panel and look up the state they act on at the moment of
 * the press. The player, the building settings and the pockets' container id may be missing, so
 * each is checked before use; a failed check ends in a warning, or in a popup for the building
 * command, and changes no game state. The motorcycle cheat is guarded by a flag in the shared
 * context instead, and the slot cheat hands out a reward table filled once in its constructor.
 */
#include "debug/cheats/items/CraftingCheats.h"

#include "core/ids/InstanceIdGenerator.h"
#include "debug/cheats/CheatDrawers.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"

#include <string>
#include <utility>

namespace Ui::Cheats {

void DrawingCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Erase Draft", [this] { EraseDraft(); });
}

void DrawingCheats::EraseDraft() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Warning("[DrawingCheats] No player to erase a draft of");
        return;
    }
    // The first owned item that has an item id gets the popup and ends the search. With three
    // items of which only the second and third have one, the second is shown and the third is
    // never looked at.
    for (ItemsEntity* item : GetEntitiesWithOwner(_items, player->id().Value)) {
        // The popup names the item by its kind, so an entity without one is passed over.
        if (!item->hasItemId()) continue;
        _drawings.ShowEraseDrawingPopup(*item, nullptr);
        return;
    }
    // Reached when the player owns nothing, and also when none of the owned items has an item id.
    D::Warning("[DrawingCheats] The player owns no item to erase");
}

void BuildingCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Building Cheats", "FilterIcon.Structure");
    // The toggle's own value is ignored: the flag on the building settings is the state that
    // counts, and each press inverts it.
    drawer.AddToggle({"Regular build", "FREE BUILDING"}, [this](bool) { ToggleFreeBuilding(); });
    drawer.EndFolder();
}

void BuildingCheats::ToggleFreeBuilding() {
    BuildingEntity* settings = _building.buildingSettingsEntity();
    if (settings == nullptr) {
        D::Warning("[BuildingCheats] This scene has no building settings to build freely with");
        return;
    }
    settings->isCheatsEnabled(!settings->isCheatsEnabled());
}

void BuildingCheats::EnableBuildings() {
    const BuildingEntity* settings = _building.buildingSettingsEntity();
    const GameEntity* player = _game.playerEntity();
    // The null tests come before the reads that depend on them. Any failed condition leads to the
    // popup below, so a missing player gives the same message as a scene with building switched
    // off.
    if (settings != nullptr && settings->buildingSettings().Enabled && player != nullptr && player->hasId()) {
        // The cheat builds nothing itself: it leaves a command entity with a fresh id, the player
        // as owner and the building action.
        CommandEntity* command = _command.CreateEntity();
        command->AddId(Gaming::InstanceIdGenerator::GetNext());
        command->AddOwner(player->id().Value);
        command->AddInteractAction(Plan::EActionType::Building);
        return;
    }
    using namespace Ui::Popup;
    _popup.Create();
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetString(std::string(NotAvailable));
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(true, false);
}

void BuildMotorcycleCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("Motorcycle");
    drawer.BuildButton([this] { BuildMotorcycle(); }).SetLabel("Build Motorcycle").SetFontSize(28).Apply();
    drawer.EndGroup();
}

void BuildMotorcycleCheats::BuildMotorcycle() {
    SharedContext& shared = _shared.Context();
    // Only a flag that is present and true counts as built; an absent flag, or one holding false,
    // lets the cheat go on.
    if (shared.hasMotorcycle() && shared.motorcycle().Value) return;
    // The flag is set before the item is added, so whatever runs during Add already sees the
    // motorcycle as built, and a second press stops at the check above.
    shared.ReplaceMotorcycle(true);
    _inventory.Add(Trade::TradeItemIdKeys::Motorcycle, 1);
}

SlotCheats::SlotCheats(const SlotCheatsNeeds& needs) : Keeps(needs) {
    // Two rounds of the same three entries give six in all. The last arguments add up to 35 + 30 +
    // 35 = 100 a round, 200 over the whole list, so changing one of them shifts that sum.
    for (int round = 0; round < 2; ++round) {
        _lootBoxItems.emplace_back(Trade::TradeItemId("Resource.Log"), 3, 35.0f);
        _lootBoxItems.emplace_back(Trade::TradeItemId("Resource.Rocks"), 3, 30.0f);
        _lootBoxItems.emplace_back(Trade::TradeItemId("Resource.ScrapMetal"), 3, 35.0f);
    }
}

void SlotCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Slots", [this] { OpenSlots(); });
}

void SlotCheats::OpenSlots() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Warning("[SlotCheats] No player to open the slot machine for");
        return;
    }
    const StorekeeperEntity& pockets = Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(
        _storekeeper, player->id().Value, Ecs::Storekeeper::EContainerType::Pockets);
    // GetContainer gives a reference, so there is no null to test, but the container id is a
    // separate component and must be present before it is read below.
    if (!pockets.hasContainer()) {
        D::Warning("[SlotCheats] The player's pockets have no container id for the prizes");
        return;
    }
    Ui::Offers::HolderSlotMachineArguments arguments;
    arguments.Container = pockets.container().Id;
    arguments.Rewards = {_lootBoxItems, _lootBoxItems, _lootBoxItems};
    // The arguments are moved into the window and must not be used after this call.
    _windowOpener.OpenWindow<Ui::Offers::HolderSlotMachineWindow, Ui::Offers::HolderSlotMachineArguments>(
        std::move(arguments), Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Cheats
