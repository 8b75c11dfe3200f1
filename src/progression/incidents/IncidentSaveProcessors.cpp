/*
 * Copies incident entities into one stored record and back. On save, each entity with an id gives
 * its common fields, the kind processors then fill or clear their own parts, and the finished
 * record is written in one call. On load, each entity looks up its row by id in a record that is
 * read on first use and then kept; the common fields go back first and the kind processors run
 * after them. An entity therefore needs its id before it is loaded, and each save processor has to
 * mirror the load processor of its kind.
 */
#include "progression/incidents/IncidentSaveProcessors.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ecs::Incidents {

const IncidentsSave* IncidentLoadProcessor::Record() {
    // Answers repeated calls without touching the data service. The separate flag tells "not tried
    // yet" from "tried and found nothing", so a damaged record is logged and backed up once, not
    // once per incident.
    if (_read) return _record ? &*_record : nullptr;
    // Set before the read, so the early returns below count as an attempt too.
    _read = true;
    // No record under the key is a normal start and is not logged.
    if (!_dataService.Has(IncidentsSave::Key)) return nullptr;
    try {
        _record = _dataService.GetObject<IncidentsSave>(IncidentsSave::Key, IncidentsSave{});
    } catch (const Platform::DataException& error) {
        // A damaged record must not stop the game: the text is kept for a look and the incidents
        // start from their rows; the next save writes a sound record.
        D::Error("[IncidentLoadProcessor]", std::string("Can't read the record [") + IncidentsSave::Key +
                                                "], the incidents start from their rows: " + error.what());
        ::Saves::KeepTextBackup(_dataService, IncidentsSave::Key);
        // Leaves the optional empty, so later calls, which skip the read, also answer null.
        _record.reset();
        return nullptr;
    }
    return &*_record;
}

// Leaves the entity untouched when there is no record, no id or no row for that id; otherwise the
// row overwrites what the entity was created with.
void IncidentLoadProcessor::Load(IncidentEntity& incident) {
    const IncidentsSave* record = Record();
    if (record == nullptr || !incident.hasIncidentId()) return;
    const IncidentSave* save = record->Get(incident.incidentId().Id.Value());
    if (save == nullptr) return;
    incident.ReplaceIncidentState(save->PreviousState, save->State);
    // Put back without a presence check: if the entity had no result when saved, MakeSave left the
    // field at its default, and that default is what is set here.
    incident.ReplaceIncidentResult(save->Result);
    incident.ReplaceIncidentResultType(save->ResultType);
    incident.ReplaceTimestamp(save->Timestamp);
    incident.isActive(save->IsActive);
    incident.isStartIncidentActivated(save->IsStartIncidentActivated);
    // The flag decides, not the value, so a stored cooldown of 0 still comes back as a cooldown.
    // The follow-up's id is restored only along with it.
    if (save->IsCooldown) {
        incident.ReplaceCooldown(save->Cooldown);
        incident.ReplaceNextIncident(IncidentId(save->NextIncident));
    }
    // MakeSave stores the point's name whenever the entity has one, but it is applied only if the
    // point flag was set as well.
    if (save->IsPoint) {
        incident.isPoint(true);
        incident.ReplacePointId(save->PointId);
    }
    // -1 reads as nothing selected, so index 0 is restored as a real choice.
    if (save->QuestSelectedIndex != -1) incident.ReplaceQuestSelectedIndex(save->QuestSelectedIndex);
    incident.ReplaceLocation(Plan::LocationId(save->LocationId));
    // Both an empty id and "-1" read as no quest; either one leaves the entity's quest as it is.
    if (!save->QuestId.empty() && save->QuestId != "-1") incident.ReplaceQuest(Quests::QuestId(save->QuestId));
    if (save->StartTime > 0) incident.ReplaceStartTime(save->StartTime);
    // Runs last, so a kind's processor finds the common fields already in place on the entity.
    for (IIncidentLoadProcessor* processor : _processors) processor->Load(*save, incident);
}

// The group matches entities that have an incident id, which is what lets MakeSave read the id
// without checking for it.
IncidentSaveProcessor::IncidentSaveProcessor(const IncidentSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                                             ::Shared::IncidentContextProvider& incidents)
    : ASaveProcess(facade), Keeps<IncidentSaveProcessorNeeds>(needs),
      _group(incidents.Context().GetGroup(IncidentMatcher::IncidentId())) {}

// Requires an incident id. Any other component may be absent, and its field then keeps the
// record's default.
IncidentSave IncidentSaveProcessor::MakeSave(const IncidentEntity& incident) {
    IncidentSave save;
    save.Id = incident.incidentId().Id.Value();
    if (incident.hasIncidentState()) {
        save.PreviousState = incident.incidentState().Previous;
        save.State = incident.incidentState().Current;
    }
    if (incident.hasIncidentResult()) save.Result = incident.incidentResult().Value;
    if (incident.hasIncidentResultType()) save.ResultType = incident.incidentResultType().Value;
    if (incident.hasTimestamp()) save.Timestamp = incident.timestamp().Value;
    save.IsActive = incident.isActive();
    save.IsStartIncidentActivated = incident.isStartIncidentActivated();
    // Stored as a flag of its own because the number alone could not tell a missing cooldown from
    // one of 0.
    save.IsCooldown = incident.hasCooldown();
    if (incident.hasCooldown()) {
        save.Cooldown = incident.cooldown().Value;
        if (incident.hasNextIncident()) save.NextIncident = incident.nextIncident().Value.Value();
    }
    save.IsPoint = incident.isPoint();
    if (incident.hasPointId()) save.PointId = incident.pointId().Value;
    if (incident.hasLocation()) save.LocationId = incident.location().Name.Value();
    if (incident.hasQuest()) save.QuestId = incident.quest().Id.Value();
    if (incident.hasStartTime()) save.StartTime = incident.startTime().Timestamp;
    if (incident.hasQuestSelectedIndex()) save.QuestSelectedIndex = incident.questSelectedIndex().Value;
    return save;
}

// Builds the complete record in memory before the single write, so an exception on the way leaves
// before SetObject is reached. With no incidents it writes an empty record.
void IncidentSaveProcessor::Save() {
    _group.GetEntities(_buffer);
    struct Clear {
        std::vector<IncidentEntity*>& buffer;
        // Runs on a normal exit and on an exception alike, so no entity pointers stay behind
        // between saves. Clearing keeps the vector's capacity for the next save.
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    IncidentsSave record;
    for (IncidentEntity* incident : _buffer) {
        IncidentSave save = MakeSave(*incident);
        // Every processor sees every incident, whatever its kind; one whose components are missing
        // marks its part absent.
        for (IIncidentSaveProcessor* processor : _processors) processor->Process(save, *incident);
        record.Saves.push_back(std::move(save));
    }
    _dataService.SetObject(IncidentsSave::Key, record);
}

void MutantAttackSaveProcessor::Process(IncidentSave& save, IncidentEntity& incident) {
    // Either component alone is enough for the part to be written.
    if (!incident.hasMutantAttackGroups() && !incident.hasMutantAttackEnemiesKilled()) {
        save.MutantAttackData = MutantAttackData{};
        return;
    }
    // The record keeps no absent list apart from an empty one: an absent part reads as empty.
    MutantAttackData data;
    data.Id = incident.incidentId().Id.Value();
    if (incident.hasMutantAttackGroups()) data.Groups = incident.mutantAttackGroups().Groups;
    if (incident.hasMutantAttackEnemiesKilled()) {
        // Splits the map into two parallel lists joined by index: kills of A 3 and B 1 become ids
        // [A, B] and counts [3, 1]. Both pushes must stay together, since the load pairs the lists
        // by position.
        for (const auto& [npc, count] : incident.mutantAttackEnemiesKilled().Value.Entries()) {
            data.EnemiesKilled.NpcIds.push_back(npc.Value());
            data.EnemiesKilled.Counts.push_back(count);
        }
    }
    save.MutantAttackData = std::move(data);
}

void MutantAttackLoadProcessor::Load(const IncidentSave& save, IncidentEntity& incident) {
    const MutantAttackData& data = save.MutantAttackData;
    if (!data.IsPresent()) return;
    // Both components are set even if only one existed when saving; the other comes back empty.
    incident.ReplaceMutantAttackGroups(data.Groups);
    const EnemiesKilledSave& killed = data.EnemiesKilled;
    if (killed.NpcIds.size() != killed.Counts.size())
        D::Error("[MutantAttackLoadProcessor]",
                 "The killed counts of [" + save.Id + "] hold " + std::to_string(killed.NpcIds.size()) +
                     " creatures and " + std::to_string(killed.Counts.size()) + " counts: only the pairs are restored");
    Platform::InsertionOrderedMap<Npc::NpcId, std::int32_t> counts;
    bool repeated = false;
    // With 3 ids and 2 counts, the first 2 pairs are restored and the third id is dropped.
    const std::size_t pairs = std::min(killed.NpcIds.size(), killed.Counts.size());
    // Insert refuses a key that is already there: ids [A, B, A] with counts [2, 1, 5] give A 2 and
    // B 1, and set the flag.
    for (std::size_t i = 0; i < pairs; ++i)
        if (!counts.Insert(Npc::NpcId(killed.NpcIds[i]), killed.Counts[i])) repeated = true;
    if (repeated)
        D::Error("[MutantAttackLoadProcessor]",
                 "The killed counts of [" + save.Id + "] repeat a creature: its first count is kept");
    incident.ReplaceMutantAttackEnemiesKilled(std::move(counts));
}

void ConvoySaveProcessor::Process(IncidentSave& save, IncidentEntity& incident) {
    // Tests for the component and not its value, so a convoy with 0 enemies left is still saved.
    if (!incident.hasConvoyAliveEnemies()) {
        save.ConvoyData = ConvoyData{};
        return;
    }
    save.ConvoyData.Id = incident.incidentId().Id.Value();
    save.ConvoyData.AliveEnemies = incident.convoyAliveEnemies().Count;
    save.ConvoyData.IsConvoyLocationVisited = incident.isConvoyLocationVisited();
}

void ConvoyLoadProcessor::Load(const IncidentSave& save, IncidentEntity& incident) {
    // Without a stored part the entity gets no alive-enemies component, and the next save marks
    // the part absent again.
    if (!save.ConvoyData.IsPresent()) return;
    incident.ReplaceConvoyAliveEnemies(save.ConvoyData.AliveEnemies);
    incident.isConvoyLocationVisited(save.ConvoyData.IsConvoyLocationVisited);
}

} // namespace Ecs::Incidents
