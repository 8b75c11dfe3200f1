/*
 * Carries the completed one-time scenario ids between SharedContext and the data service. At start
 * the load processor reads the record and sets the shared list; at each save the save processor
 * builds a new record from that list. Serialize and Deserialize must agree on field order.
 */
#include "progression/dialogues/scenario/ScenarioSave.h"

#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ecs::Scenario {

void ScenarioSave::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    // Without this cap the cast below would wrap: 65536 ids would be written as count 0.
    const std::size_t count = std::min(Scenarios.size(), MaxCount);
    if (count < Scenarios.size())
        D::Error("[ScenarioSave]", std::string(Key), "holds", std::to_string(Scenarios.size()), "ids; only the first",
                 std::to_string(MaxCount), "are written");
    writer.Put(Version);
    writer.Put(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) writer.Put(std::string_view(Scenarios[i]));
}

// Appends to Scenarios instead of replacing it. Ids collect in a local list first, so a throw
// midway leaves Scenarios unchanged.
void ScenarioSave::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    reader.GetByte();
    const std::uint16_t count = reader.GetUShort();
    std::vector<std::string> read;
    for (std::uint16_t i = 0; i < count; ++i) read.push_back(reader.GetString());
    Scenarios.insert(Scenarios.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

void ScenarioSaveProcessor::Save() {
    ScenarioSave save;
    // With no list set, an empty record is stored.
    if (_shared.hasCompletedOneTimeScenarios())
        for (const ScenarioId& id : _shared.completedOneTimeScenarios().List) save.Scenarios.push_back(id.Value());
    _dataService.SetBinaryObject(ScenarioSave::Key, save);
}

void ScenarioLoadProcessor::Initialize() {
    ScenarioSave save;
    try {
        save = _dataService.GetBinaryObject<ScenarioSave>(ScenarioSave::Key, ScenarioSave{});
    } catch (const Platform::DataException& error) {
        // The backup is taken here, before a later Save writes over the key.
        D::Error("[ScenarioLoadProcessor]",
                 std::string(ScenarioSave::Key) + " cannot be read, no scenario counts as done: " + error.what());
        ::Saves::KeepBackup(_dataService, ScenarioSave::Key);
        save = ScenarioSave{};
    }
    std::vector<ScenarioId> completed;
    completed.reserve(save.Scenarios.size());
    for (const std::string& id : save.Scenarios) completed.emplace_back(id);
    _shared.SetCompletedOneTimeScenarios(completed);
}

} // namespace Ecs::Scenario
