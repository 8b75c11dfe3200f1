#pragma once

#include "progression/quests/Quest.h"
#include "progression/quests/keys/RadioQueueEntry.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Quests {

// The quest table: the quests, the radio's tasks and queue, and the incidents' quests. The quest
// systems only read it.
class QuestsDatabase {
public:
    static constexpr std::string_view FileName = "quests.json";

    std::vector<Quest> Quests;
    std::vector<RadioQuest> RadioQuests;
    std::vector<RadioQueueEntry> RadioQuestQueues;
    std::vector<Quest> IncidentQuests;

    // The first row with the id, in Quests, then RadioQuests, then IncidentQuests; null when none.
    const Quest* Find(const QuestId& id) const;

    // Content is outside input: the first fault throws a data error naming the file, the row and
    // the field.
    static std::unique_ptr<QuestsDatabase> Load(const std::filesystem::path& file);
    static std::unique_ptr<QuestsDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Quests
