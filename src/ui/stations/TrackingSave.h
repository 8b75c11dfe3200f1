#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/saves/IQuestLoader.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::DataService {
class IDataService;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Stations::Ui {

// One ingredient condition of a tracked blueprint: its item, and its value and demand as whole numbers.
struct TrackConditionSave {
    std::string Id;
    std::int32_t Value = 0;
    std::int32_t Demand = 0;
};

// One tracked blueprint quest.
struct TrackingSave {
    std::string Id;
    std::string Image;
    std::string Localization;
    std::vector<TrackConditionSave> Conditions;
};

// The tracked blueprints, stored as one JSON text under "Track.SaveData".
struct TrackSave {
    static constexpr const char* Key = "Track.SaveData";
    static constexpr std::int32_t CurrentVersion = 1;

    // Written as CurrentVersion; read and not looked at.
    std::int32_t Version = CurrentVersion;
    std::vector<TrackingSave> Tracking;
};

// Field names as keys in field order. Reading ignores names it does not know, keeps the default of a
// missing one and refuses a value of the wrong kind with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const TrackConditionSave& save);
void from_json(const nlohmann::ordered_json& json, TrackConditionSave& save);
void to_json(nlohmann::ordered_json& json, const TrackingSave& save);
void from_json(const nlohmann::ordered_json& json, TrackingSave& save);
void to_json(nlohmann::ordered_json& json, const TrackSave& save);
void from_json(const nlohmann::ordered_json& json, TrackSave& save);

// A quest value as the record holds it: truncated toward zero, held to the int range, 0 for NaN.
std::int32_t TruncatedValue(double value);

// What TrackingSaveProcessor keeps.
struct TrackingSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes "Track.SaveData": every open blueprint quest with its ingredient conditions. The craft
// condition is left out; the load builds it anew.
class TrackingSaveProcessor final : public ::Saves::ASaveProcess,
                                    private Platform::Di::Keeps<TrackingSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 10000;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    TrackingSaveProcessor(const TrackingSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                          ::Ecs::Quests::QuestContextProvider& quests);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The stored form of one blueprint quest.
    static TrackingSave MakeSave(QuestContext& context, const QuestEntity& quest);

private:
    QuestContext& _quests;
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<QuestEntity*> _buffer;
};

// What TrackingLoadProcessor keeps.
struct TrackingLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    Zelk::Statistics::IStatistics& _statistics;
};

// Rebuilds the tracked blueprint quests from "Track.SaveData", each tracked, with its ingredient
// conditions and a fresh craft condition.
class TrackingLoadProcessor final : public ::Ecs::Quests::IQuestLoader,
                                    private Platform::Di::Keeps<TrackingLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Quests::IQuestLoader>;

    TrackingLoadProcessor(const TrackingLoadProcessorNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    // Nothing stored restores nothing. A record that cannot be read is logged, kept once under its key
    // with ".bak" and restores nothing. A saved quest whose id is already taken is skipped.
    void Load() override;

private:
    void Restore(const TrackingSave& save);

    QuestContext& _quests;
};

} // namespace Stations::Ui
