/*
 * Moves feature state between the shared context and the binary records. A load processor's
 * Initialize reads its record, or takes a starting state when there is none, and puts the result
 * on an entity; a save processor's Save copies the state into a new record and stores it under the
 * record's Key. The tutorial and motorcycle saves throw unless their entity exists, so their loads
 * must come first. The blueprint levels need the player entity before they can load.
 */
#include "persistence/saves/records/FeatureStateProcessors.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/Exception.h"
#include "progression/tutorial/keys/TutorialStepsData.h"

#include <vector>

namespace Saves {

// Returning early leaves a record stored before as it is; it is not cleared. The version is set to
// 1 whatever an earlier record held.
void PlayTimeRewardsSaveProcessor::Save() {
    if (!_shared.hasPlayTimeRewards()) return;
    PlayTimeRewardsSave save;
    save.Version = 1;
    save.ListId = _shared.playTimeRewards().ListId;
    save.Rewards = _shared.playTimeRewards().List;
    _dataService.SetBinaryObject(PlayTimeRewardsSave::Key, save);
}

// With a record, both the overall flag and the locations come from it and the steps table is not
// consulted. Without one, the table supplies the locations, each starting as false.
void TutorialProgressLoadProcessor::Initialize() {
    Ecs::Shared::LocationProgress progress;
    SharedEntity* status = nullptr;
    if (const auto save = Stored<TutorialProgressSave>(_dataService)) {
        status = _shared.SetTutorialCompleteStatus(save->Complete);
        // A location stored twice takes its later flag.
        for (const LocationTutorialProgressSave& location : save->List)
            progress.Set(location.Location, location.Complete);
    } else {
        // The overall flag starts as the opposite of whether a tutorial is active, so it can be
        // true while the locations below are still false.
        status = _shared.SetTutorialCompleteStatus(!Ecs::Shared::SharedContextExtensions::IsTutorialActive(_shared));
        for (const Plan::LocationId& location : _steps.LocationsToCompleteTutorial) progress.Set(location, false);
    }
    status->AddTutorialLocationsProgress(progress);
}

// Throwing when the status is absent keeps a default, empty record from replacing the stored
// progress.
void TutorialProgressSaveProcessor::Save() {
    SharedEntity* status = _shared.tutorialCompleteStatusEntity();
    if (status == nullptr)
        throw Platform::Exception("[TutorialProgressSaveProcessor] The tutorial progress was never loaded");
    TutorialProgressSave save;
    save.Complete = status->tutorialCompleteStatus().Complete;
    // Without location progress the list stays empty, but the overall flag is still saved.
    if (status->hasTutorialLocationsProgress()) {
        for (const auto& [location, complete] : status->tutorialLocationsProgress().Dictionary.Entries())
            save.List.push_back({location, complete});
    }
    _dataService.SetBinaryObject(TutorialProgressSave::Key, save);
}

void BlueprintLevelLoadProcessor::Initialize() {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr)
        throw Platform::Exception("[BlueprintLevelLoadProcessor] There is no player yet: the player loader runs first");
    // The second argument is the fallback: with nothing stored, the player gets an empty set of
    // levels.
    const BlueprintLevelSave save = _dataService.GetBinaryObject(BlueprintLevelSave::Key, BlueprintLevelSave{});
    player->ReplaceBlueprintsLevels(save.Opened);
}

void BlueprintLevelSaveProcessor::Save() {
    BlueprintLevelSave save;
    save.Version = 0;
    save.Opened = _shared.blueprintsLevels().Opened;
    _dataService.SetBinaryObject(BlueprintLevelSave::Key, save);
}

// The entity is created whether or not the motorcycle is owned, with ownership passed in as a
// flag, so Save finds it in both cases.
void MotorcycleLoadProcessor::Initialize() {
    SharedEntity* motorcycle = _shared.SetMotorcycle(_inventory.Has(Trade::TradeItemIdKeys::Motorcycle));
    const auto save = Stored<MotorcycleSave>(_dataService);
    // An absent record gives an empty item list, not a missing inventory, which Save relies on
    // when it reads the items.
    motorcycle->AddInventory(save ? save->Items : std::vector<ItemSaveEntry>{});
}

void MotorcycleSaveProcessor::Save() {
    SharedEntity* motorcycle = _shared.motorcycleEntity();
    if (motorcycle == nullptr) throw Platform::Exception("[MotorcycleSaveProcessor] The motorcycle was never loaded");
    MotorcycleSave save;
    save.Version = 1;
    save.Items = motorcycle->inventory().Items;
    _dataService.SetBinaryObject(MotorcycleSave::Key, save);
}

} // namespace Saves
