/*
 * Turns the slots that hold a crate into the stored record, and asks for a save when a crate
 * becomes ready to open. The two parts meet through the save bridge: the system makes the request,
 * and Save collects the slots when it is called.
 */
#include "economy/lootbox/LootboxSaveProcessor.h"

#include "economy/lootbox/LootboxSave.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveBridge.h"

namespace Ecs::Lootbox {

LootboxSaveProcessor::LootboxSaveProcessor(const LootboxSaveProcessorNeeds& needs, Saves::ISaveFacade& facade)
    : ASaveProcess(facade), Keeps<LootboxSaveProcessorNeeds>(needs) {}

LootboxSave LootboxSaveProcessor::Collect(LootboxContext& context) {
    LootboxSave save;
    for (LootboxEntity* slot : context) {
        // Empty slots aren't written; the load makes them again. The slot's index isn't stored
        // either, so the list order decides the places.
        if (!slot->hasLootCrateId()) continue;
        LootboxSaveEntry entry;
        entry.Id = slot->lootCrateId().Value;
        entry.State = slot->lootCrateState().Value;
        // The load adds a Timestamp just for values above 0, so -1 comes back as none.
        entry.Timestamp = slot->hasTimestamp() ? slot->timestamp().Value : -1.0;
        if (slot->hasIngredients()) entry.Items = slot->ingredients().List;
        save.List.push_back(std::move(entry));
    }
    return save;
}

void LootboxSaveProcessor::Save() { _dataService.SetObject(LootboxSave::Key, Collect(_lootbox.Context())); }

LootBoxSaveSystem::LootBoxSaveSystem(const LootBoxSaveSystemNeeds& needs, ::Shared::LootboxContextProvider& lootbox)
    : AReactiveSystem(lootbox.Context().CreateCollector(LootboxMatcher::LootCrateState())), Keeps(needs) {}

// The collector watches the state component, whatever its value, so the value is tested here.
bool LootBoxSaveSystem::Filter(LootboxEntity* entity) {
    return entity->hasLootCrateState() && entity->lootCrateState().Value == Ui::Styles::ELootCrateState::ReadyToOpen;
}

void LootBoxSaveSystem::React(std::vector<LootboxEntity*>& entities) {
    // Several crates ready together share one request.
    if (!entities.empty()) _saveBridge.Save(false);
}

} // namespace Ecs::Lootbox
