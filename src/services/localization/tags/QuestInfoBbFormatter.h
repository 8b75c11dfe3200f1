#pragma once

#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"
#include "services/localization/tags/BbFormatSubProvider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SharedContext;
class MapContext;
class IncidentContext;
class IncidentEntity;

namespace Zelk::BbCode {

// The quest an incident runs, or none.
class IIncidentQuests {
public:
    virtual ~IIncidentQuests() = default;
    virtual std::optional<std::string> QuestOf(IncidentEntity& incident) const = 0;
};

struct QuestCondition {
    std::string Key;
    double Demand = 0.0;
};

// The conditions of a quest of the quests configuration, or null for an unknown quest.
class IQuestConditions {
public:
    virtual ~IQuestConditions() = default;
    virtual const std::vector<QuestCondition>* Find(std::string_view questId) const = 0;
};

// The game's answer: the quest chosen for the incident's run (its Quest component).
class IncidentQuests final : public IIncidentQuests {
public:
    using Injection = Platform::Di::Interfaces<IIncidentQuests>;
    std::optional<std::string> QuestOf(IncidentEntity& incident) const override;
};

class NoQuestConditions final : public IQuestConditions {
public:
    using Injection = Platform::Di::Interfaces<IQuestConditions>;
    const std::vector<QuestCondition>* Find(std::string_view) const override { return nullptr; }
};

// What QuestInfoBbFormatter keeps.
struct QuestInfoBbFormatterNeeds {
    ::SharedContext& _shared;
    const IQuestConditions& _questDatabase;
    const IIncidentQuests& _quests;
    ::IncidentContext& _incident;
    ::MapContext& _map;
    const Localization::ILocalization& _localization;
};

// [Incident:Location/] the current location's name, [Incident:Nests/] the nests the current incident
// asks the player to destroy.
class QuestInfoBbFormatter final : public AVoidBbFormatSubProvider,
                                   private Platform::Di::Keeps<QuestInfoBbFormatterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBbFormatSubProvider>;
    static constexpr std::string_view NoData = "No data!";

    using Keeps::Keeps;

    bool Accepts(const BbTag& tag) const override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;

    // A demand as a whole count: truncated toward zero, saturated at the 32-bit range, 0 for NaN.
    static std::int32_t Count(double demand);

private:
    void AppendNests(std::string& builder);
};

} // namespace Zelk::BbCode
