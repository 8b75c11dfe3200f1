/*
 * Reads the quest content from JSON into typed rows and refuses content that would break the radio
 * later on. Load takes the document from disk and passes it to Read, which fills one table after
 * another through the row readers and then checks the radio queue against itself and against the
 * radio quests. The row readers build on each other: a radio quest is read as a plain quest first,
 * and both kinds of condition list share one reader. Find then searches the finished tables by id.
 */
#include "progression/quests/QuestsDatabase.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace Ecs::Quests {

namespace {

using Json = nlohmann::json;
using ::Ecs::Keys::EnumMember;

// These tables pair an enum's number with the name used in content. They stand apart from the
// enums, so a new member can't be read by name until it has a row here.
constexpr EnumMember Difficulties[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
constexpr EnumMember AddressTypes[] = {{0, "Location"}, {1, "Structure"},     {2, "Action"},        {3, "Game"},
                                       {4, "Building"}, {5, "CharacterType"}, {6, "StructureType"}, {7, "Resource"},
                                       {8, "Enemy"},    {9, "None"},          {10, "Raid"}};
constexpr EnumMember RadioTypes[] = {{0, "Killing"}, {1, "Production"}, {2, "Mining"}, {3, "Building"}};

using Fields = ::Databases::Content::Fields;

// A dialogue address must be "Script.Node": the runner splits it at the dot.
void ReadAddress(Fields& fields, std::string_view name, std::string& out) {
    fields.Read(name, out);
    // An empty address is allowed and means no dialogue is named. Otherwise only the presence of a
    // dot is tested: "Intro.Start" passes and "Intro" is refused.
    if (!out.empty() && out.find('.') == std::string::npos)
        fields.Refuse(name, "expected a dialogue address \"Script.Node\", found \"" + out + "\"");
}

// Serves both Conditions and RequiredConditions, so a field added here becomes readable in both
// lists.
void ReadCondition(Fields& fields, QuestCondition& row) {
    fields.Read("Key", row.Key);
    fields.Read("AdditionalValue", row.AdditionalValue);
    fields.Read("Localization", row.Localization);
    fields.Read("Icon", row.Icon);
    fields.Enum("Type", row.Type, EQuestConditionMembers);
    fields.Enum("ValueKey", row.ValueKey, ::Zelk::Statistics::EValueKeyMembers);
    fields.Read("Demand", row.Demand);
    fields.Read("IsBaseStep", row.IsBaseStep);
    fields.Read("HasArrow", row.HasArrow);
    fields.Read("ArrowLocation", row.ArrowLocation);
    fields.Enum("ArrowType", row.ArrowType, AddressTypes);
    fields.Read("ArrowTarget", row.ArrowTarget);
    fields.Read("IsHidden", row.IsHidden);
    fields.Read("IsShowReady", row.IsShowReady);
    fields.Read("UiTargets", row.UiTargets);
    ReadAddress(fields, "OnUpdate", row.OnUpdate);
    ReadAddress(fields, "OnComplete", row.OnComplete);
}

void ReadConditions(Fields& fields, std::string_view name, std::vector<QuestCondition>& out) {
    // The row is appended before it is read, so the reader fills it in place and content order is
    // kept.
    fields.Objects(name, [&out](Fields& item) { ReadCondition(item, out.emplace_back()); });
}

// Reads the fields common to the Quests, RadioQuests and IncidentQuests tables; a change here
// affects all three.
void ReadQuest(Fields& fields, Quest& row) {
    fields.Read("IsActive", row.IsActive);
    fields.Read("IsAutoReward", row.IsAutoReward);
    fields.Read("IsDialogueReward", row.IsDialogueReward);
    fields.Read("IsAutoComplete", row.IsAutoComplete);
    fields.Enum("Type", row.Type, EQuestTypeMembers);
    fields.Enum("Difficulty", row.Difficulty, Difficulties);
    fields.Read("Claimer", row.Claimer);
    fields.Read("Icon", row.Icon);
    fields.Read("Message", row.Message);
    ReadAddress(fields, "OnStart", row.OnStart);
    // Declared outside the lambda so that it spans all rewards of this quest, and starts afresh
    // with the next one.
    bool hasExperience = false;
    fields.Objects("Rewards", [&](Fields& item) {
        ::Blueprints::Ingredient& reward = row.Rewards.emplace_back();
        // Read as plain text first, so that an absent or empty item can be refused before the
        // ItemId is made and the text can be compared below.
        std::string id;
        item.Read("Item", id);
        if (id.empty()) item.Refuse("Item", "missing");
        reward.Item = ::Zelk::Storekeeper::ItemId(id);
        item.Read("Quantity", reward.Quantity, ::Databases::Content::NotNegative{});
        // A second one would add the experience component twice, which the entity refuses.
        if (id == "Experience") {
            if (hasExperience) item.Refuse("Item", "a second \"Experience\" reward");
            hasExperience = true;
        }
    });
    ReadConditions(fields, "Conditions", row.Conditions);
    ReadConditions(fields, "RequiredConditions", row.RequiredConditions);
    fields.Read("Next", row.Next);
    fields.Read("BlockedLocations", row.BlockedLocations);
    fields.Read("Previous", row.Previous);
}

// The row is also a Quest, so the common fields go through ReadQuest and only the radio's own are
// added here.
void ReadRadioQuest(Fields& fields, RadioQuest& row) {
    ReadQuest(fields, row);
    fields.Enum("RadioType", row.RadioType, RadioTypes);
    fields.Read("IsVip", row.IsVip);
    fields.Read("IsRepeatable", row.IsRepeatable);
}

// Takes the entry as written; whether NextQueue and the quest ids lead anywhere can be judged only
// once the tables are complete, in the two checks below.
void ReadQueueEntry(Fields& fields, RadioQueueEntry& row) {
    fields.Read("NextQueue", row.NextQueue);
    fields.Read("IsStart", row.IsStart);
    fields.Objects("Quests", [&row](Fields& item) {
        QuestElement& element = row.Quests.emplace_back();
        item.Read("Id", element.Id);
        item.Read("ResetQuest", element.ResetQuest);
        item.Read("SwapProduct", element.SwapProduct);
        item.Read("UnlockProduct", element.UnlockProduct);
    });
    fields.Objects("Chests", [&row](Fields& item) {
        ChestElement& element = row.Chests.emplace_back();
        item.Read("Id", element.Id);
        item.Enum("Grade", element.Grade, ::Zelk::Storekeeper::EGradeMembers);
        item.Read("Price", element.Price, ::Databases::Content::NotNegative{});
    });
}

// The radio advances along the chain once a day and fills each slot from the next entry at the
// slot's index, so a chain that breaks anywhere would fail only later, after a purchase: it needs
// one start entry, a configured NextQueue for every entry and the same number of quests in each.
void CheckRadioChain(const std::vector<RadioQueueEntry>& chain, const std::string& fileName) {
    // An empty table is valid, and it has no start entry to look for.
    if (chain.empty()) return;
    const std::string table = fileName + ", RadioQuestQueues";
    const RadioQueueEntry* start = nullptr;
    for (const RadioQueueEntry& entry : chain) {
        if (!entry.IsStart) continue;
        // The earlier start is kept in the pointer so the message can name both rows.
        if (start != nullptr)
            throw Platform::DataException(table + ", row \"" + entry.Id.Value() + "\": a second start entry beside \"" +
                                          start->Id.Value() + "\"");
        start = &entry;
    }
    if (start == nullptr) throw Platform::DataException(table + ": no entry has IsStart");
    for (const RadioQueueEntry& entry : chain) {
        // Every entry needs a listed successor, so the chain has no last entry and must come round
        // to a row already visited. A single entry that names itself passes.
        const bool configured = std::any_of(
            chain.begin(), chain.end(), [&entry](const RadioQueueEntry& other) { return other.Id == entry.NextQueue; });
        if (!configured)
            throw Platform::DataException(table + ", row \"" + entry.Id.Value() + "\", field \"NextQueue\": \"" +
                                          entry.NextQueue.Value() + "\" is not an entry of the table");
        // Comparing with the start entry alone is enough to make all counts equal. If the start
        // has 3 quests, an entry with 2 is refused.
        if (entry.Quests.size() != start->Quests.size())
            throw Platform::DataException(
                table + ", row \"" + entry.Id.Value() + "\", field \"Quests\": " + std::to_string(entry.Quests.size()) +
                " quests, the start entry \"" + start->Id.Value() + "\" has " + std::to_string(start->Quests.size()));
    }
}

// A queue's slot offers a radio quest: one of another table, or none at all, leaves the slot with
// nothing to take once the queue reaches it.
void CheckQueuedQuests(const std::vector<RadioQueueEntry>& chain, const std::vector<RadioQuest>& radioQuests,
                       const std::string& fileName) {
    const std::string table = fileName + ", RadioQuestQueues";
    // Walks by index because the error text needs the row's position and the quest's place in its
    // list: a fault in the second quest is reported at "Quests[1].Id".
    for (std::size_t row = 0; row < chain.size(); ++row) {
        const RadioQueueEntry& entry = chain[row];
        for (std::size_t i = 0; i < entry.Quests.size(); ++i) {
            const QuestId& id = entry.Quests[i].Id;
            // Only the radio table is searched, so an id found in Quests or IncidentQuests alone
            // is refused.
            const bool listed = std::any_of(radioQuests.begin(), radioQuests.end(),
                                            [&id](const RadioQuest& quest) { return quest.Id == id; });
            if (listed) continue;
            throw Platform::DataException(::Databases::Content::Where(table, row, Json(entry.Id.Value()).dump(),
                                                                      "Quests[" + std::to_string(i) + "].Id") +
                                          "names the quest " + ::Databases::Content::Quoted(id.Value()) +
                                          ", which the \"RadioQuests\" do not list");
        }
    }
}

} // namespace

// A linear search through up to three tables, so a caller that needs the row often does better to
// keep the pointer. It points into the table's vector and holds while the database lives and that
// table is not changed.
const Quest* QuestsDatabase::Find(const QuestId& id) const {
    for (const Quest& row : Quests)
        if (row.Id == id) return &row;
    // Comes back as the Quest part of the radio row; the radio's own fields are not visible
    // through the result.
    for (const RadioQuest& row : RadioQuests)
        if (row.Id == id) return &row;
    for (const Quest& row : IncidentQuests)
        if (row.Id == id) return &row;
    return nullptr;
}

// The generic form writes the path with forward slashes on every platform, so error texts look the
// same everywhere.
std::unique_ptr<QuestsDatabase> QuestsDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

// Builds the whole database or throws: a fault midway destroys the partly filled object, and the
// caller never receives it.
std::unique_ptr<QuestsDatabase> QuestsDatabase::Read(const Json& document, const std::string& fileName) {
    ::Databases::Content::CheckTables(document, fileName, "quest",
                                      {"Quests", "RadioQuests", "RadioQuestQueues", "IncidentQuests"});
    auto database = std::make_unique<QuestsDatabase>();
    // The row readers above do not set a row's own Id, yet the radio checks and Find compare by
    // it, so it has to be in place when ReadTable returns.
    database->Quests = ::Databases::Content::ReadTable<Quest>(document, fileName, "Quests", ReadQuest);
    database->RadioQuests =
        ::Databases::Content::ReadTable<RadioQuest>(document, fileName, "RadioQuests", ReadRadioQuest);
    database->RadioQuestQueues =
        ::Databases::Content::ReadTable<RadioQueueEntry>(document, fileName, "RadioQuestQueues", ReadQueueEntry);
    CheckRadioChain(database->RadioQuestQueues, fileName);
    // Needs both radio tables, so it must stay after the reading of RadioQuests and
    // RadioQuestQueues.
    CheckQueuedQuests(database->RadioQuestQueues, database->RadioQuests, fileName);
    database->IncidentQuests = ::Databases::Content::ReadTable<Quest>(document, fileName, "IncidentQuests", ReadQuest);
    return database;
}

} // namespace Ecs::Quests
