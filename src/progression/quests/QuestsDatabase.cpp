#include "progression/quests/QuestsDatabase.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <set>
#include <unordered_map>
#include <utility>

namespace Ecs::Quests {

namespace {

using Json = nlohmann::json;
using ::Databases::Content::Found;
using ::Databases::Content::ReadValue;
using ::Ecs::Keys::EnumMember;

constexpr EnumMember Difficulties[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
constexpr EnumMember AddressTypes[] = {{0, "Location"}, {1, "Structure"},     {2, "Action"},        {3, "Game"},
                                       {4, "Building"}, {5, "CharacterType"}, {6, "StructureType"}, {7, "Resource"},
                                       {8, "Enemy"},    {9, "None"},          {10, "Raid"}};
constexpr EnumMember RadioTypes[] = {{0, "Killing"}, {1, "Production"}, {2, "Mining"}, {3, "Building"}};

// One object of the file; every field must be read, so a misspelt field is refused, not ignored.
class Fields {
public:
    // where: "file, Array: row [n] (id "x")"; prefix: the field path so far.
    Fields(const Json& object, std::string where, std::string prefix)
        : _object(object), _where(std::move(where)), _prefix(std::move(prefix)) {
        if (!_object.is_object())
            throw Platform::DataException(_where + (_prefix.empty() ? "" : ", field \"" + _prefix + "\"") +
                                          ": expected an object, found " + Found(_object));
    }

    std::string Path(std::string_view name) const {
        return _prefix.empty() ? std::string(name) : _prefix + "." + std::string(name);
    }
    [[noreturn]] void Refuse(std::string_view name, const std::string& why) const {
        throw Platform::DataException(_where + ", field \"" + Path(name) + "\": " + why);
    }
    const std::string& Where() const { return _where; }

    template <class T>
    void Read(std::string_view name, T& out) {
        const Json* value = Take(name);
        if (value == nullptr) return;
        auto read = ReadValue<T>(*value);
        if (!read) Refuse(name, read.Error());
        out = std::move(read).Value();
    }

    template <class E, std::size_t N>
    void Enum(std::string_view name, E& out, const EnumMember (&members)[N]) {
        const Json* value = Take(name);
        if (value == nullptr) return;
        if (value->is_string()) {
            for (const EnumMember& member : members) {
                if (member.name == value->get_ref<const std::string&>()) {
                    out = static_cast<E>(member.value);
                    return;
                }
            }
            Refuse(name, "unknown name " + value->dump());
        }
        Refuse(name, "expected name, found " + Found(*value));
    }

    // An array of objects, each read by the callback with its own field path.
    template <class F>
    void Objects(std::string_view name, F&& each) {
        const Json* value = Take(name);
        if (value == nullptr) return;
        if (!value->is_array()) Refuse(name, "expected array, found " + Found(*value));
        for (std::size_t i = 0; i < value->size(); ++i) {
            Fields item((*value)[i], _where, Path(name) + "[" + std::to_string(i) + "]");
            each(item);
            item.Done();
        }
    }

    // A dialogue address must be "Script.Node": the runner splits it at the dot.
    void Address(std::string_view name, std::string& out) {
        Read(name, out);
        if (!out.empty() && out.find('.') == std::string::npos)
            Refuse(name, "expected a dialogue address \"Script.Node\", found \"" + out + "\"");
    }

    void Done() const {
        for (const auto& item : _object.items()) {
            if (_read.count(item.key()) == 0) Refuse(item.key(), "unknown field");
        }
    }

private:
    const Json* Take(std::string_view name) {
        auto found = _object.find(std::string(name));
        if (found == _object.end()) return nullptr;
        _read.insert(std::string(name));
        return &*found;
    }

    const Json& _object;
    std::string _where;
    std::string _prefix;
    std::set<std::string, std::less<>> _read;
};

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
    fields.Address("OnUpdate", row.OnUpdate);
    fields.Address("OnComplete", row.OnComplete);
}

void ReadConditions(Fields& fields, std::string_view name, std::vector<QuestCondition>& out) {
    fields.Objects(name, [&out](Fields& item) { ReadCondition(item, out.emplace_back()); });
}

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
    fields.Address("OnStart", row.OnStart);
    bool hasExperience = false;
    fields.Objects("Rewards", [&](Fields& item) {
        ::Blueprints::Ingredient& reward = row.Rewards.emplace_back();
        std::string id;
        item.Read("Item", id);
        if (id.empty()) item.Refuse("Item", "missing");
        reward.Item = ::Zelk::Storekeeper::ItemId(id);
        item.Read("Quantity", reward.Quantity);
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

void ReadRadioQuest(Fields& fields, RadioQuest& row) {
    ReadQuest(fields, row);
    fields.Enum("RadioType", row.RadioType, RadioTypes);
    fields.Read("IsVip", row.IsVip);
    fields.Read("IsRepeatable", row.IsRepeatable);
}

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
        item.Read("Price", element.Price);
    });
}

// "file, Quests: row [2] (id "q")", the fields' messages follow it.
std::string RowWhere(const std::string& where, std::size_t index, const std::string& idText) {
    std::string text = ::Databases::Content::Where(where, index, idText, {});
    text.resize(text.size() - 2); // its closing ": "
    return text;
}

// Rows of one array; the id is required, not empty and unique within the array.
template <class TRow, class F>
std::vector<TRow> ReadRows(const Json& document, const std::string& fileName, std::string_view array, F&& readRow) {
    std::vector<TRow> rows;
    auto found = document.find(std::string(array));
    if (found == document.end()) return rows;
    const std::string where = fileName + ", " + std::string(array);
    if (!found->is_array())
        throw Platform::DataException(where + ": expected an array of rows, found " + Found(*found));
    std::unordered_map<std::string, std::size_t> firstRowOfId;
    rows.reserve(found->size());
    for (std::size_t index = 0; index < found->size(); ++index) {
        const Json& object = (*found)[index];
        Fields head(object, RowWhere(where, index, {}), {});
        std::string id;
        head.Read("Id", id);
        if (id.empty()) head.Refuse("Id", object.contains("Id") ? "empty id" : "missing id");
        auto [first, unique] = firstRowOfId.try_emplace(id, index);
        const std::string idText = Json(id).dump();
        Fields fields(object, RowWhere(where, index, idText), {});
        fields.Read("Id", id);
        if (!unique) fields.Refuse("Id", "duplicate id, first in row [" + std::to_string(first->second) + "]");
        TRow& row = rows.emplace_back();
        row.Id = decltype(row.Id)(id);
        readRow(fields, row);
        fields.Done();
    }
    return rows;
}

} // namespace

const Quest* QuestsDatabase::Find(const QuestId& id) const {
    for (const Quest& row : Quests)
        if (row.Id == id) return &row;
    for (const RadioQuest& row : RadioQuests)
        if (row.Id == id) return &row;
    for (const Quest& row : IncidentQuests)
        if (row.Id == id) return &row;
    return nullptr;
}

std::unique_ptr<QuestsDatabase> QuestsDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

std::unique_ptr<QuestsDatabase> QuestsDatabase::Read(const Json& document, const std::string& fileName) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object of quest tables, found " + Found(document));
    for (const auto& item : document.items()) {
        if (item.key() != "Quests" && item.key() != "RadioQuests" && item.key() != "RadioQuestQueues" &&
            item.key() != "IncidentQuests")
            throw Platform::DataException(fileName + ": unknown table \"" + item.key() + "\"");
    }
    auto database = std::make_unique<QuestsDatabase>();
    database->Quests = ReadRows<Quest>(document, fileName, "Quests", ReadQuest);
    database->RadioQuests = ReadRows<RadioQuest>(document, fileName, "RadioQuests", ReadRadioQuest);
    database->RadioQuestQueues = ReadRows<RadioQueueEntry>(document, fileName, "RadioQuestQueues", ReadQueueEntry);
    database->IncidentQuests = ReadRows<Quest>(document, fileName, "IncidentQuests", ReadQuest);
    return database;
}

} // namespace Ecs::Quests
