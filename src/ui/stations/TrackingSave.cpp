/*
 * Stores open blueprint quests as a JSON record and rebuilds them from it. On saving, the quest
 * group is filtered, MakeSave turns each remaining quest and its conditions into plain structs,
 * and the to_json functions write them under TrackSave::Key. On loading, the from_json functions
 * check and read the same key, and Restore creates a quest with its conditions from each entry.
 * Field names must match between each to_json and from_json pair, or the value silently falls back
 * to its default.
 */
#include "ui/stations/TrackingSave.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/logging/D.h"
#include "ui/stations/BlueprintTracking.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace Stations::Ui {

using namespace ::Saves::JsonFields;
using ::Ecs::Quests::EQuestCondition;
using ::Ecs::Quests::EQuestType;
using ::Ecs::Quests::QuestContextExtensions;
using ::Ecs::Quests::QuestId;

// For example, 2.9 gives 2, -2.9 gives -2 and 3000000000.0 gives 2147483647.
std::int32_t TruncatedValue(double value) {
    // NaN compares false with both limits below, so without this line it would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // Converting a double outside the int range is undefined, so both ends are clamped before the
    // cast. Infinities end here too.
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

void to_json(Json& json, const TrackConditionSave& save) {
    json = Json::object();
    json["Id"] = save.Id;
    json["Value"] = save.Value;
    json["Demand"] = save.Demand;
}

void from_json(const Json& json, TrackConditionSave& save) {
    constexpr std::string_view R = "TrackConditionSave";
    Object(json, R, "record");
    // The fields go into a local record that is moved out at the end, so a field that throws
    // leaves the caller's record unchanged.
    TrackConditionSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "Value", [&](const Json& v) { read.Value = Int(v, R, "Value"); });
    ReadField(json, "Demand", [&](const Json& v) { read.Demand = Int(v, R, "Demand"); });
    save = std::move(read);
}

void to_json(Json& json, const TrackingSave& save) {
    Json conditions = Json::array();
    // Building a Json from the struct calls the to_json overload above.
    for (const TrackConditionSave& condition : save.Conditions) conditions.push_back(Json(condition));
    json = Json::object();
    json["Id"] = save.Id;
    json["Image"] = save.Image;
    json["Localization"] = save.Localization;
    json["Conditions"] = std::move(conditions);
}

void from_json(const Json& json, TrackingSave& save) {
    constexpr std::string_view R = "TrackingSave";
    Object(json, R, "record");
    TrackingSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "Image", [&](const Json& v) { read.Image = String(v, R, "Image"); });
    ReadField(json, "Localization", [&](const Json& v) { read.Localization = String(v, R, "Localization"); });
    // Each element goes through the condition's own from_json, so one malformed condition throws
    // and fails the whole record, not just that entry.
    ReadField(json, "Conditions", [&](const Json& v) {
        ReadArray(v, R, "Conditions",
                  [&](const Json& element) { read.Conditions.push_back(element.get<TrackConditionSave>()); });
    });
    save = std::move(read);
}

void to_json(Json& json, const TrackSave& save) {
    Json tracking = Json::array();
    for (const TrackingSave& quest : save.Tracking) tracking.push_back(Json(quest));
    json = Json::object();
    json["Version"] = save.Version;
    json["Tracking"] = std::move(tracking);
}

void from_json(const Json& json, TrackSave& save) {
    constexpr std::string_view R = "TrackSave";
    Object(json, R, "record");
    TrackSave read;
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, R, "Version"); });
    ReadField(json, "Tracking", [&](const Json& v) {
        ReadArray(v, R, "Tracking", [&](const Json& element) { read.Tracking.push_back(element.get<TrackingSave>()); });
    });
    save = std::move(read);
}

// The group holds every quest entity with a QuestId, whatever its type; Save does the filtering.
TrackingSaveProcessor::TrackingSaveProcessor(const TrackingSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                                             ::Ecs::Quests::QuestContextProvider& quests)
    : ASaveProcess(facade), Keeps<TrackingSaveProcessorNeeds>(needs), _quests(quests.Context()),
      _group(quests.Context().GetGroup(QuestMatcher::QuestId())) {}

// Components the quest or a condition lacks leave the defaults of the save structs: an empty
// string or 0.
TrackingSave TrackingSaveProcessor::MakeSave(QuestContext& context, const QuestEntity& quest) {
    TrackingSave save;
    save.Id = quest.questId().Value.Value();
    if (quest.hasImage()) save.Image = quest.image().Value;
    if (quest.hasLocalization()) save.Localization = quest.localization().Key;
    for (const QuestEntity* condition : GetEntitiesWithConditionOwner(context, quest.questId().Value)) {
        // Both flags are needed to leave a condition out; one that is only hidden or only decisive
        // is still stored.
        if (condition->isHidden() && condition->isDecisiveCondition()) continue;
        TrackConditionSave entry;
        if (condition->hasKey()) entry.Id = condition->key().Value;
        // Fractions are lost here: a value of 3.7 is stored as 3 and comes back as 3.
        if (condition->hasValue()) entry.Value = TruncatedValue(condition->value().Value);
        if (condition->hasDemand()) entry.Demand = TruncatedValue(condition->demand().Value);
        save.Conditions.push_back(std::move(entry));
    }
    return save;
}

void TrackingSaveProcessor::Save() {
    _group.GetEntities(_buffer);
    // Empties the member buffer on every way out, also when making or writing the record throws,
    // so no entity pointers linger until the next save.
    struct Clear {
        std::vector<QuestEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    TrackSave save;
    for (const QuestEntity* quest : _buffer) {
        // A quest that is rewarded or marked destroyed is finished with; storing it would bring it
        // back at the next load.
        if (quest->isRewarded() || quest->isDestroyed()) continue;
        if (!quest->hasQuestType() || quest->questType().Type != EQuestType::Blueprint) continue;
        save.Tracking.push_back(MakeSave(_quests, *quest));
    }
    // Written even when no quest qualified, so an empty list replaces the earlier record and
    // quests no longer tracked do not return.
    _dataService.SetObject(TrackSave::Key, save);
}

TrackingLoadProcessor::TrackingLoadProcessor(const TrackingLoadProcessorNeeds& needs,
                                             ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void TrackingLoadProcessor::Load() {
    if (!_dataService.Has(TrackSave::Key)) return;
    TrackSave save;
    try {
        // The whole record is parsed before any quest is created, so unreadable data cannot leave
        // half of the quests restored.
        save = _dataService.GetObject<TrackSave>(TrackSave::Key, TrackSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[TrackingLoadProcessor]", std::string("Can't read the record [") + TrackSave::Key +
                                                "], no tracked blueprints are restored: " + error.what());
        ::Saves::KeepTextBackup(_dataService, TrackSave::Key);
        return;
    }
    for (const TrackingSave& quest : save.Tracking) Restore(quest);
}

void TrackingLoadProcessor::Restore(const TrackingSave& save) {
    const QuestId id(save.Id);
    // Checked before the entity is created, so a skipped entry leaves no empty quest behind. The
    // remaining entries are still restored.
    if (GetEntityWithQuestId(_quests, id) != nullptr) {
        D::Error("[TrackingLoadProcessor]",
                 "The quest [" + save.Id + "] exists already; its saved tracking is skipped");
        return;
    }
    QuestEntity& quest = *_quests.CreateEntity();
    QuestContextExtensions::CreateQuest(quest, id, save.Id, EQuestType::Blueprint, {});
    quest.ReplaceImage(save.Image);
    quest.isTracked(true);
    // The saved image name serves as the quest's key as well; the record has no separate key
    // field.
    quest.AddKey(save.Image);
    quest.ReplaceLocalization(save.Localization);
    quest.isAutoReward(true);
    for (const TrackConditionSave& saved : save.Conditions) {
        // The demand goes in at creation, while the saved progress is set further down. An entry
        // with Id "Wood", Value 3 and Demand 5 gives a condition for 5 with value 3 and the
        // localization key "Wood.Name".
        QuestEntity& condition =
            QuestContextExtensions::CreateCondition(_quests, quest, saved.Id, saved.Demand, EQuestCondition::Inventory);
        condition.isRefreshed(true);
        condition.AddLocalization(saved.Id + ".Name");
        condition.isBaseStep(true);
        condition.ReplaceValue(saved.Value);
    }
    // MakeSave skips the craft condition, so it has to be added here, after the ingredients from
    // the record.
    BlueprintTrackingProcessor::CreateCraftCondition(_quests, quest, _statistics);
}

} // namespace Stations::Ui
