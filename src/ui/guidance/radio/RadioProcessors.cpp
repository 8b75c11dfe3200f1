/*
 * Keeps the radio queue's state across runs and moves it on to the next entry of the chain. Load()
 * makes the single radio entity, either from the saved record once RecordFault accepts it or from
 * the chain's start entry. Execute() then watches the entity's timestamp and calls ProcessRadio,
 * which rewrites queue, chests, slots and timestamp and saves through RadioSaveProcessor. The
 * entity is the state they share: without it, saving and the timed check do nothing. A slot's
 * index ties it to one position in the quest list of whichever entry is current.
 */
#include "ui/guidance/radio/RadioProcessors.h"

#include "core/time/Clock.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalTime.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/logging/D.h"
#include "ui/guidance/radio/RadioNoon.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Radio {

using ::Ecs::Quests::RadioQuestQueueId;
using ::Ecs::Quests::RadioQueueEntry;
using ::Ecs::Quests::RadioQueueState;

namespace {

using Entries = std::vector<RadioQueueEntry>;

// Returns a pointer into the given vector, valid only while that vector is unchanged. If an id
// occurs twice, the first entry wins.
const RadioQueueEntry* FindEntry(const Entries& entries, const RadioQuestQueueId& id) {
    for (const RadioQueueEntry& entry : entries)
        if (entry.Id == id) return &entry;
    return nullptr;
}

// For an entry with three quests, indexes 0 to 2 fit, while -1 and 3 don't. An unknown queue gives
// false instead of an exception.
bool FitsEntry(const Entries& entries, const RadioQuestQueueId& id, std::int32_t index) {
    const RadioQueueEntry* entry = FindEntry(entries, id);
    return entry != nullptr && index >= 0 && static_cast<std::size_t>(index) < entry->Quests.size();
}

// Why a record can't be taken over by the current chain, or none: a queue it names that the chain
// no longer has would make the switch (or a paid swap) throw.
std::optional<std::string> RecordFault(const RadioSave& save, const Entries& entries) {
    const RadioQueueEntry* current = FindEntry(entries, save.QueueId);
    if (current == nullptr) return "its queue '" + save.QueueId.Value() + "' is not configured";
    // Chest states carry no chest id and are matched to chests by position, so a different count
    // can't be mapped.
    if (save.Chests.size() != current->Chests.size())
        return "it holds " + std::to_string(save.Chests.size()) + " chest states for " +
               std::to_string(current->Chests.size()) + " chests of '" + save.QueueId.Value() + "'";
    for (const RadioQueueState& state : save.State) {
        // A slot's queue may differ from the current one, because the switch leaves a slot alone
        // while its quest has an entity. Its own queue is therefore looked up separately.
        if (!FitsEntry(entries, state.Queue, state.Index))
            return "its slot " + std::to_string(state.Index) + " names the queue '" + state.Queue.Value() +
                   "', which is not configured or has no such slot";
        // The next switch calls QuestAt with this index on the next entry, so that entry has to be
        // long enough as well.
        if (!FitsEntry(entries, current->NextQueue, state.Index))
            return "its slot " + std::to_string(state.Index) + " has no quest in the next queue '" +
                   current->NextQueue.Value() + "'";
    }
    return std::nullopt;
}

} // namespace

RadioSaveProcessor::RadioSaveProcessor(const RadioSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                                       ::Ecs::Quests::QuestContextProvider& quests)
    : ASaveProcess(facade), Keeps<RadioSaveProcessorNeeds>(needs), _quests(quests.Context()) {}

// Stores the slot list but not the flag kept beside it in the radio state; Restore sets that flag
// to false.
RadioSave RadioSaveProcessor::MakeSave(const QuestEntity& radio) {
    RadioSave save;
    save.Version = Version;
    save.QueueId = radio.radioQueue().Current;
    save.TimestampNextQueue = radio.timestamp().Value;
    save.Chests = radio.radioChests().List;
    save.State = radio.radioState().List;
    return save;
}

void RadioSaveProcessor::Save() {
    const QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    _dataService.SetObject(Key, MakeSave(*radio));
}

RadioLoadProcessor::RadioLoadProcessor(const RadioLoadProcessorNeeds& needs,
                                       ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioLoadProcessor::Load() {
    // A quest table without a radio chain has no radio: nothing to create or restore.
    if (_database.RadioQuestQueues.empty()) return;
    if (_dataService.Has(RadioSave::Key)) {
        std::optional<RadioSave> save;
        // If the read throws a DataException, the optional stays empty and control falls through
        // to CreateNew. Other exceptions leave Load().
        try {
            save = _dataService.GetObject<RadioSave>(RadioSave::Key, RadioSave{});
        } catch (const Platform::DataException& error) {
            D::Error("[RadioLoadProcessor]", std::string("Can't read the record [") + RadioSave::Key +
                                                 "], the radio starts anew: " + error.what());
            ::Saves::KeepTextBackup(_dataService, RadioSave::Key);
        }
        // An empty text reads as the default record, which counts as none.
        if (save && !save->QueueId.Value().empty() && Restore(*save)) return;
    }
    CreateNew();
}

bool RadioLoadProcessor::Restore(const RadioSave& save) {
    // The check comes before CreateEntity, so a rejected record leaves no half-filled entity
    // beside the one CreateNew makes.
    if (const std::optional<std::string> fault = RecordFault(save, _database.RadioQuestQueues)) {
        D::Error("[RadioLoadProcessor]", std::string("The record [") + RadioSave::Key +
                                             "] doesn't fit the radio queue, " + *fault + "; the radio starts anew");
        ::Saves::KeepTextBackup(_dataService, RadioSave::Key);
        // Unreadable text is told by the store itself; a record that reads but does not fit is reset
        // here, and without a sum that may be damage that parsed.
        _report.Dropped(std::string("the record ") + RadioSave::Key + " (" + *fault + ")");
        return false;
    }
    QuestEntity& radio = *_quests.CreateEntity();
    // The entity gets its own shared copy of the chain, which later switches pass on instead of
    // reading the database again.
    radio.AddRadioQueue(save.QueueId, std::make_shared<Entries>(_database.RadioQuestQueues));
    radio.AddRadioChests(save.Chests);
    // The saved time is kept even if it has already passed; the first check in Execute() then
    // finds no time left and runs the switch.
    radio.AddTimestamp(save.TimestampNextQueue);
    radio.AddRadioState(false, save.State);
    return true;
}

void RadioLoadProcessor::CreateNew() {
    const RadioQueueEntry* start = nullptr;
    // The loop runs on after finding a start entry so that a second one is noticed. Both faults
    // throw before an entity is created.
    for (const RadioQueueEntry& entry : _database.RadioQuestQueues) {
        if (!entry.IsStart) continue;
        if (start != nullptr)
            throw Platform::Exception("The radio queue has two start entries, '" + start->Id.Value() + "' and '" +
                                      entry.Id.Value() + "'");
        start = &entry;
    }
    if (start == nullptr) throw Platform::Exception("The radio queue has no start entry");

    std::vector<RadioQueueState> states;
    states.reserve(start->Quests.size());
    for (std::size_t i = 0; i < start->Quests.size(); ++i) {
        RadioQueueState state;
        // The index stays with the slot for good, while the switch may replace its quest and
        // queue.
        state.Index = static_cast<std::int32_t>(i);
        state.Quest = start->Quests[i].Id;
        state.Queue = start->Id;
        states.push_back(std::move(state));
    }
    QuestEntity& radio = *_quests.CreateEntity();
    radio.AddRadioQueue(start->Id, std::make_shared<Entries>(_database.RadioQuestQueues));
    radio.AddRadioChests(std::vector<ERadioChestState>(start->Chests.size(), ERadioChestState::Default));
    radio.AddTimestamp(static_cast<double>(FirstSwitchTime(_localClock.Zone(), _clock.Timestamp())));
    radio.AddRadioState(false, states);
}

RadioTimestampSystem::RadioTimestampSystem(const RadioTimestampSystemNeeds& needs,
                                           ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioTimestampSystem::Execute() {
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    _pause -= _time.DeltaTime();
    if (_pause > 0) return;
    // With 1000 seconds left the next check comes after 500, then after 250, so checks grow denser
    // towards the switch without running each frame all day.
    const double remaining = radio->timestamp().Value - static_cast<double>(_clock.Timestamp());
    // When the time has passed this is zero or negative, for example -2 for 4 seconds late, so the
    // next frame checks again, by then against the new timestamp.
    _pause = static_cast<float>(remaining * 0.5);
    if (remaining > 0) return;
    ProcessRadio(*radio);
}

void RadioTimestampSystem::ProcessRadio(QuestEntity& radio) {
    // The chain pointer and the next id are copied out first, because ReplaceRadioQueue replaces
    // the component they are read from.
    const auto array = radio.radioQueue().Array;
    const RadioQuestQueueId next = radio.radioQueue().GetCurrent().NextQueue;
    radio.ReplaceRadioQueue(next, array);
    // Has to be read after the replacement, as GetCurrent() now gives the new entry.
    const RadioQueueEntry& entry = radio.radioQueue().GetCurrent();

    // One state per chest of the new entry, so the chest rules never index past the list.
    std::vector<ERadioChestState>& chests = radio.radioChests().List;
    chests.assign(entry.Chests.size(), ERadioChestState::Default);

    std::vector<RadioQueueState>& states = radio.radioState().List;
    for (RadioQueueState& state : states) {
        // A quest that still has an entity keeps its slot, queue and flags over the switch. If
        // only slot 1 of three is taken, slots 0 and 2 get the new entry's quests 0 and 2.
        if (GetEntityWithQuestId(_quests, state.Quest) != nullptr) continue;
        state.Queue = entry.Id;
        state.Quest = entry.QuestAt(state.Index).Id;
        state.HasInstance = false;
        state.IsViewed = false;
        state.IsAwaiting = false;
    }
    // Passes a copy, since the local reference points into the very component being replaced.
    radio.ReplaceRadioState(true, std::vector<RadioQueueState>(states));
    // The new time is counted from the present clock, not from the old switch time, so a long
    // absence leads to one step along the chain, not one per missed day.
    radio.ReplaceTimestamp(static_cast<double>(LocalNoon(_localClock.Zone(), _clock.Timestamp(), 1)));
    // Save() reads the entity, so it has to follow every change above. Saved earlier, the record
    // would hold the old timestamp and the switch would run again after a restart.
    _save.Save();
    _inventory.Set(Trade::TradeItemIdKeys::RadioCard, 0);
}

} // namespace Ui::Radio
