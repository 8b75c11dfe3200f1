/*
 * Holds the JSON converters for the feature records: the advert container, backpack offer, daily
 * reward, help messages, offers and tutorials. Writers build arrays first and then move them into
 * a new object, so whatever the target held before is discarded. Readers check that the record is
 * an object, fill a local copy field by field and assign it at the end, which leaves the target
 * unchanged if a value is refused. A member name must be the same in a record's writer and reader,
 * since a missing member is skipped without an error.
 */
#include "persistence/saves/records/FeatureJsonSaves.h"

#include "persistence/saves/JsonFields.h"

#include <string_view>
#include <utility>

namespace Saves {

using namespace JsonFields;

namespace {

// Wraps an id as an object, so "abc" becomes {"_value": "abc"}. Offer ids and queue entries share
// this form, and the readers unwrap it with IdValue.
Json IdObject(const std::string& value) {
    Json id = Json::object();
    id["_value"] = value;
    return id;
}

// Enums are stored as their numbers, so renumbering the enumerators changes the meaning of records
// already written. The number is cast as it is, without a check that an enumerator has that value.
template <typename TEnum>
TEnum Enum(const Json& value, std::string_view record, std::string_view field) {
    return static_cast<TEnum>(Int(value, record, field));
}

// Returns its argument so that the check can sit inside the first ReadField call. It runs before
// that field is looked up, and later reads of the same record can use json directly.
const Json& Record(const Json& json, std::string_view record) {
    if (!json.is_object()) Refuse(record, "record", "is not an object");
    return json;
}

} // namespace

void to_json(Json& json, const AdContainerSave& save) {
    json = Json::object();
    json["Timestamp"] = save.Timestamp;
}

void from_json(const Json& json, AdContainerSave& save) {
    constexpr std::string_view R = "AdContainerSave";
    AdContainerSave read;
    // Read as a double, so a fraction of a second survives, unlike the daily reward's timestamp,
    // which is a whole number.
    ReadField(Record(json, R), "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    save = read;
}

void to_json(Json& json, const BackpackOfferSave& save) {
    json = Json::object();
    json["Show"] = save.Show;
    json["Delay"] = save.Delay;
}

// A record that exists but lacks "Show" gets the default of BackpackOfferSave, not the rotation's
// initial show count: that fallback is given to GetObject as a whole and does not reach this
// function.
void from_json(const Json& json, BackpackOfferSave& save) {
    constexpr std::string_view R = "BackpackOfferSave";
    BackpackOfferSave read;
    ReadField(Record(json, R), "Show", [&](const Json& v) { read.Show = Int(v, R, "Show"); });
    ReadField(json, "Delay", [&](const Json& v) { read.Delay = Int(v, R, "Delay"); });
    save = read;
}

void to_json(Json& json, const DailyRewardSaveData& save) {
    json = Json::object();
    json["Timestamp"] = save.Timestamp;
    json["Day"] = save.Day;
    json["Coins"] = save.Coins;
}

void from_json(const Json& json, DailyRewardSaveData& save) {
    constexpr std::string_view R = "DailyRewardSaveData";
    DailyRewardSaveData read;
    // Long keeps the 64-bit range that WholeSeconds produces when the reward is saved; Day and
    // Coins are read with the narrower Int.
    ReadField(Record(json, R), "Timestamp", [&](const Json& v) { read.Timestamp = Long(v, R, "Timestamp"); });
    ReadField(json, "Day", [&](const Json& v) { read.Day = Int(v, R, "Day"); });
    ReadField(json, "Coins", [&](const Json& v) { read.Coins = Int(v, R, "Coins"); });
    save = read;
}

// Message types become plain numbers in list order: types numbered 2 and 5 give {"ShownMessages":
// [2, 5]}.
void to_json(Json& json, const HelpMessagesSave& save) {
    Json list = Json::array();
    for (const auto type : save.ShownMessages) list.push_back(static_cast<std::int32_t>(type));
    json = Json::object();
    json["ShownMessages"] = std::move(list);
}

void from_json(const Json& json, HelpMessagesSave& save) {
    constexpr std::string_view R = "HelpMessagesSave";
    HelpMessagesSave read;
    ReadField(Record(json, R), "ShownMessages", [&](const Json& list) {
        ReadArray(list, R, "ShownMessages", [&](const Json& v) {
            read.ShownMessages.push_back(Enum<Ecs::Shared::EHelpMessageType>(v, R, "ShownMessages"));
        });
    });
    save = std::move(read);
}

// Writes two independent arrays: the offers with their state, and the queues, each a group number
// with a list of wrapped ids. An id in a queue is not checked against the offers.
void to_json(Json& json, const OfferSave& save) {
    Json offers = Json::array();
    for (const OfferEntry& entry : save.Offers) {
        Json element = Json::object();
        element["OfferId"] = IdObject(entry.OfferId);
        element["EndTime"] = entry.EndTime;
        element["Count"] = entry.Count;
        element["ShowRemainCount"] = entry.ShowRemainCount;
        element["IsCurrentOffer"] = entry.IsCurrentOffer;
        element["IsFirstRun"] = entry.IsFirstRun;
        // A constant in the written text: the entry is not consulted, and the reader below does
        // not look at this member.
        element["IsNeedChange"] = false;
        element["IsBlocked"] = entry.IsBlocked;
        element["IsReadyToStart"] = entry.IsReadyToStart;
        element["State"] = static_cast<std::int32_t>(entry.State);
        offers.push_back(std::move(element));
    }
    Json queues = Json::array();
    for (const OfferQueueEntry& entry : save.Queues) {
        Json queue = Json::array();
        // Ids are appended in queue order, so the sequence is carried by the array positions
        // alone.
        for (const std::string& id : entry.Queue) queue.push_back(IdObject(id));
        Json element = Json::object();
        element["Group"] = static_cast<std::int32_t>(entry.Group);
        element["Queue"] = std::move(queue);
        queues.push_back(std::move(element));
    }
    json = Json::object();
    json["Offers"] = std::move(offers);
    json["Queues"] = std::move(queues);
}

void from_json(const Json& json, OfferSave& save) {
    constexpr std::string_view R = "OfferSave";
    OfferSave read;
    ReadField(Record(json, R), "Offers", [&](const Json& list) {
        ReadArray(list, R, "Offers", [&](const Json& element) {
            // Confirms that the element is an object before the member reads below; the returned
            // reference is not needed, as element is the same value.
            Object(element, R, "Offers");
            OfferEntry entry;
            ReadField(element, "OfferId", [&](const Json& v) { entry.OfferId = IdValue(v, R, "OfferId"); });
            ReadField(element, "EndTime", [&](const Json& v) { entry.EndTime = Long(v, R, "EndTime"); });
            ReadField(element, "Count", [&](const Json& v) { entry.Count = Int(v, R, "Count"); });
            ReadField(element, "ShowRemainCount",
                      [&](const Json& v) { entry.ShowRemainCount = Int(v, R, "ShowRemainCount"); });
            ReadField(element, "IsCurrentOffer",
                      [&](const Json& v) { entry.IsCurrentOffer = Bool(v, R, "IsCurrentOffer"); });
            ReadField(element, "IsFirstRun", [&](const Json& v) { entry.IsFirstRun = Bool(v, R, "IsFirstRun"); });
            ReadField(element, "IsBlocked", [&](const Json& v) { entry.IsBlocked = Bool(v, R, "IsBlocked"); });
            ReadField(element, "IsReadyToStart",
                      [&](const Json& v) { entry.IsReadyToStart = Bool(v, R, "IsReadyToStart"); });
            ReadField(element, "State",
                      [&](const Json& v) { entry.State = Enum<Ecs::Offers::EOfferState>(v, R, "State"); });
            read.Offers.push_back(std::move(entry));
        });
    });
    // Read separately from the offers, so a record without "Queues" still yields its offers, with
    // the queue list left at its default.
    ReadField(json, "Queues", [&](const Json& list) {
        ReadArray(list, R, "Queues", [&](const Json& element) {
            Object(element, R, "Queues");
            OfferQueueEntry entry;
            ReadField(element, "Group",
                      [&](const Json& v) { entry.Group = Enum<Ecs::Offers::EOfferGroup>(v, R, "Group"); });
            ReadField(element, "Queue", [&](const Json& queue) {
                // The queue's own list is filled while its entry is still local; the entry joins
                // the record after both members are read.
                ReadArray(queue, R, "Queue", [&](const Json& id) { entry.Queue.push_back(IdValue(id, R, "Queue")); });
            });
            read.Queues.push_back(std::move(entry));
        });
    });
    save = std::move(read);
}

// Index and HighestIndex are written as separate members, so the furthest point reached is kept
// even when the current index is lower.
void to_json(Json& json, const TutorialSave& save) {
    Json list = Json::array();
    for (const TutorialSave::Data& entry : save.List) {
        Json element = Json::object();
        element["Name"] = entry.Name;
        element["HighestIndex"] = entry.HighestIndex;
        element["Index"] = entry.Index;
        element["Step"] = entry.Step;
        list.push_back(std::move(element));
    }
    json = Json::object();
    json["List"] = std::move(list);
}

// Members are matched by name, so their order in the text does not matter. An entry without "Name"
// is still added, with the default name of TutorialSave::Data.
void from_json(const Json& json, TutorialSave& save) {
    constexpr std::string_view R = "TutorialSave";
    TutorialSave read;
    ReadField(Record(json, R), "List", [&](const Json& list) {
        ReadArray(list, R, "List", [&](const Json& element) {
            Object(element, R, "List");
            TutorialSave::Data entry;
            ReadField(element, "Name", [&](const Json& v) { entry.Name = String(v, R, "Name"); });
            ReadField(element, "HighestIndex", [&](const Json& v) { entry.HighestIndex = Int(v, R, "HighestIndex"); });
            ReadField(element, "Index", [&](const Json& v) { entry.Index = Int(v, R, "Index"); });
            ReadField(element, "Step", [&](const Json& v) { entry.Step = String(v, R, "Step"); });
            read.List.push_back(std::move(entry));
        });
    });
    save = std::move(read);
}

} // namespace Saves
