/*
 * Corrects where NPCs stand and which ids locations go by in an older save. Each Upgrade returns
 * unless the previous version is below its own _version, then tests the save's state before it
 * moves anyone. NPC changes are made on the live records, while map records are read from the data
 * service, changed, put back and saved. ConvertLocationId is shared by the two processors that
 * turn old location ids into current ones.
 */
#include "persistence/saves/upgrade/processors/WorldUpgrades.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/ContextProviders.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Npc/NpcMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "platform/core/Exception.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Ecs::Upgrade {

namespace WorldUpgrades {

// The NPC's record, or none with a warning naming the step that is skipped.
NpcEntity* FindNpc(Npc::NpcContextProvider& npc, const Npc::NpcId& id, const char* who) {
    NpcEntity* record = GetEntityWithNpcId(npc.Context(), id);
    if (record == nullptr) D::Warning(who, "There is no NPC", id.Value(), "to move: the step is skipped");
    return record;
}

} // namespace WorldUpgrades

// Only a whole match counts: "Cafe" becomes "Location.Cafe", and "Location.Cafe" comes back
// unchanged. Converting an id twice therefore does no harm, and callers need not know which form
// they hold.
std::string ConvertLocationId(const std::string& id) {
    static constexpr std::string_view BareIds[] = {"GasStation", "Apartment", "Hospital", "Cafe",     "Motel", "Forest",
                                                   "MapWorld",   "Base",      "House",    "Mountain", "Vault", "Arena"};
    if (std::find(std::begin(BareIds), std::end(BareIds), id) == std::end(BareIds)) return id;
    return "Location." + id;
}

void FixNpcWhereaboutsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    if (!(_statistics.GetGlobalEntry("Quest.Complete.Quest.19").Last > 0)) return;
    // A missing Ellie skips only the move; the quest below is still created. The id written here
    // is already in the current form, so the 1.1.0 conversion leaves it as it is whichever of the
    // two runs first.
    if (NpcEntity* ellie = WorldUpgrades::FindNpc(_npc, Npc::NpcIdConstant::Ellie(), "[FixNpcWhereaboutsUpdate]"))
        ellie->ReplaceWhereabouts(Plan::LocationId("Location.Arena"), "Ellie");
    const Quests::QuestId quest("Quest.27");
    if (GetEntityWithQuestId(_quests.Context(), quest) == nullptr)
        _factory.Create(Quests::CreateQuestEntry(quest, true));
}

void FixEllieToCafeWhereaboutsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    SharedContext& shared = _shared.Context();
    const Plan::LocationId city("Location.City");
    // The player and the location component must both exist before the location is asked for;
    // without them it cannot be told whether the player is in the City.
    if (shared.playerEntity() == nullptr || !shared.playerEntity()->hasCurrentLocation()) return;
    if (Shared::SharedContextExtensions::GetPlayerLocation(shared) == city) return;
    NpcEntity* ellie = WorldUpgrades::FindNpc(_npc, Npc::NpcIdConstant::Ellie(), "[FixEllieToCafeWhereaboutsUpdate]");
    // Only an Ellie still placed in the City is moved, so one who has gone elsewhere keeps her
    // place.
    if (ellie == nullptr || !ellie->hasWhereabouts() || ellie->whereabouts().Name != city) return;
    ellie->ReplaceWhereabouts(Plan::LocationId("Location.Cafe"), "Parking");
}

void FixDogWhereaboutsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    if (!(_statistics.GetEntry("DogHealing").Total > 0)) return;
    NpcEntity* dog = WorldUpgrades::FindNpc(_npc, Npc::NpcIdConstant::Dog(), "[FixDogWhereaboutsUpdate]");
    // Without a dog record there is nothing to place; the place and the state below are set
    // together or not at all.
    if (dog == nullptr) return;
    dog->ReplaceWhereabouts(Plan::LocationId("Location.Base"), "Follower");
    dog->ReplaceNpcState(Npc::ENpcState::Stay);
}

void FixNpcWhereaboutsLocationUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    for (NpcEntity* record : _npc.Context().GetGroup(NpcMatcher::Whereabouts()).GetEntities()) {
        // The point is copied first because ReplaceWhereabouts overwrites the component it is read
        // from.
        const std::string point = record->whereabouts().Point;
        const Plan::LocationId converted(ConvertLocationId(record->whereabouts().Name.Value()));
        record->ReplaceWhereabouts(converted, point);
    }
}

void FixLocationsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    for (const Plan::LocationData& location : _locations.Locations) {
        const std::string key = Saves::LocationMapSave::ConvertToMapLocation(location.Id.Value());
        // Locations without a map record are passed over, so no empty records are created for
        // them.
        if (!_dataService.Has(key)) continue;
        Saves::LocationMapSave record;
        // The try covers one record, so a DataException costs only that record and the loop goes
        // on to the next.
        try {
            record = _dataService.GetObject<Saves::LocationMapSave>(key, Saves::LocationMapSave{});
        } catch (const Platform::DataException& error) {
            D::Error("[FixLocationsUpdate] The map record", key, "does not read and is left as it is:", error.what());
            continue;
        }
        // Only the id inside the record changes; the record goes back under the key it was read
        // from.
        record.Id = ConvertLocationId(record.Id);
        _dataService.SetObject(key, record);
    }
    // One save after the loop covers all the records. A failed write is logged and not thrown, so
    // it does not stop the caller.
    const Platform::Result<> saved = _dataService.Save();
    if (!saved) D::Error("[FixLocationsUpdate] The save file was not written:", saved.Error());
}

} // namespace Ecs::Upgrade
