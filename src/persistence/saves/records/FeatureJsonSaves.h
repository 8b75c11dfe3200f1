#pragma once

// The feature records kept as one JSON text each: the advert container, the backpack offer, the
// daily reward, the help messages shown, the offers and their queues, and the tutorials. Members
// are written in the order below; an id is written as {"_value": text}. A member the text lacks
// keeps its default; a value of the wrong kind is refused with Platform::DataException.

#include "economy/offers/keys/EOfferGroup.h"
#include "economy/offers/keys/EOfferState.h"
#include "ui/guidance/keys/EHelpMessageType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Saves {

// When the advert container can be opened again.
struct AdContainerSave {
    static constexpr const char* Key = "AdContainer";
    // The name of the Shared entity that holds the timestamp.
    static constexpr const char* Name = "AdContainer";
    double Timestamp = 0.0;
    bool operator==(const AdContainerSave&) const = default;
};

struct BackpackOfferSave {
    static constexpr const char* Key = "BackpackOffer";
    std::int32_t Show = 0;
    std::int32_t Delay = 0;
    bool operator==(const BackpackOfferSave&) const = default;
};

// The daily reward's claim time (Unix seconds), the day reached and the coins; -1 is never claimed.
struct DailyRewardSaveData {
    static constexpr const char* Key = "DailyReward";
    std::int64_t Timestamp = -1;
    std::int32_t Day = 0;
    std::int32_t Coins = 0;
    bool operator==(const DailyRewardSaveData&) const = default;
};

struct HelpMessagesSave {
    static constexpr const char* Key = "InfoMessages";
    std::vector<Ecs::Shared::EHelpMessageType> ShownMessages;
    bool operator==(const HelpMessagesSave&) const = default;
};

struct OfferEntry {
    std::string OfferId;
    std::int64_t EndTime = 0; // Unix seconds
    std::int32_t Count = 0;
    std::int32_t ShowRemainCount = 0;
    bool IsCurrentOffer = false;
    bool IsFirstRun = false;
    // Always written false and never read back.
    bool IsNeedChange = false;
    bool IsBlocked = false;
    bool IsReadyToStart = false;
    Ecs::Offers::EOfferState State = Ecs::Offers::EOfferState::Available;
    bool operator==(const OfferEntry&) const = default;
};

struct OfferQueueEntry {
    Ecs::Offers::EOfferGroup Group = Ecs::Offers::EOfferGroup::None;
    std::vector<std::string> Queue; // the queued offers' ids, in order
    bool operator==(const OfferQueueEntry&) const = default;
};

struct OfferSave {
    static constexpr const char* Key = "OfferSaveData";
    std::vector<OfferEntry> Offers;
    std::vector<OfferQueueEntry> Queues;
    bool operator==(const OfferSave&) const = default;
};

struct TutorialSave {
    static constexpr const char* Key = "Tutorial.Save";
    struct Data {
        std::string Name; // the tutorial's entity name
        std::int32_t HighestIndex = 0;
        std::int32_t Index = 0;
        std::string Step;
        bool operator==(const Data&) const = default;
    };
    std::vector<Data> List;
    bool operator==(const TutorialSave&) const = default;
};

// Records of the family that nothing reads or writes yet.
struct VipSave {
    std::int32_t Show = 0;
    std::int32_t Delay = 0;
};

struct EventEntry {
    EventEntry() = default;
    EventEntry(std::string offerId, std::int64_t endTime, std::int32_t count, bool isFirstRun, bool isCooldown)
        : OfferId(std::move(offerId)), EndTime(endTime), Count(count), IsFirstRun(isFirstRun), IsCooldown(isCooldown) {}
    std::string OfferId;
    std::int64_t EndTime = 0;
    std::int32_t Count = 0;
    bool IsFirstRun = false;
    bool IsCooldown = false;
};

struct EventSave {
    static constexpr const char* Key = "EventSaveData";
    std::vector<OfferEntry> Offers;
};

void to_json(nlohmann::ordered_json& json, const AdContainerSave& save);
void from_json(const nlohmann::ordered_json& json, AdContainerSave& save);
void to_json(nlohmann::ordered_json& json, const BackpackOfferSave& save);
void from_json(const nlohmann::ordered_json& json, BackpackOfferSave& save);
void to_json(nlohmann::ordered_json& json, const DailyRewardSaveData& save);
void from_json(const nlohmann::ordered_json& json, DailyRewardSaveData& save);
void to_json(nlohmann::ordered_json& json, const HelpMessagesSave& save);
void from_json(const nlohmann::ordered_json& json, HelpMessagesSave& save);
// "IsNeedChange" is written false whatever the entry holds and read as false whatever the text says.
void to_json(nlohmann::ordered_json& json, const OfferSave& save);
void from_json(const nlohmann::ordered_json& json, OfferSave& save);
void to_json(nlohmann::ordered_json& json, const TutorialSave& save);
void from_json(const nlohmann::ordered_json& json, TutorialSave& save);

} // namespace Saves
