#pragma once

// The project-level listeners that carry a change of a statistic, a structure's signal or a room
// into every Quest entity whose Key names it.

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"

#include <functional>
#include <string>

namespace Ecs::Quests {

// A statistics value moves a condition only when it changes by more than this (1e-4 in single
// precision, as the rule was written).
inline constexpr double StatisticsValueTolerance = static_cast<double>(1e-4f);

// Writes a condition's new Value (always a replace, so the lifecycle sees it) and marks it Refreshed.
void WriteConditionValue(QuestEntity& entity, double value);

// What QuestStatisticsChangedListener keeps.
struct QuestStatisticsChangedListenerNeeds {
    QuestContextProvider& _quests;
    QuestStatisticsHooks& _hooks;
};

class QuestStatisticsChangedListener final : public Zelk::Statistics::IStatisticsChangedListener,
                                             private Platform::Di::Keeps<QuestStatisticsChangedListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Statistics::IStatisticsChangedListener>;
    explicit QuestStatisticsChangedListener(const QuestStatisticsChangedListenerNeeds& needs);

    bool Accepts(const std::string& parameter) const override;
    // Every entity with the key reads the entry by its ValueKey (Total when it has none).
    void OnStatisticsChanged(const std::string& parameter, const Zelk::Statistics::StatisticsEntry& entry) override;

    // Whether a value read now differs from the stored one enough to be written.
    static bool Moved(double stored, double next);

private:
    QuestContext& _context;
};

// What QuestRoomChangedListener keeps.
struct QuestRoomChangedListenerNeeds {
    QuestContextProvider& _quests;
    QuestRoomHooks& _hooks;
};

// Rooms, floors and outdoor areas: a condition becomes 1 once its room was active, for good.
class QuestRoomChangedListener final : private Platform::Di::Keeps<QuestRoomChangedListenerNeeds> {
public:
    explicit QuestRoomChangedListener(const QuestRoomChangedListenerNeeds& needs);

    QuestRoomHooks::ParametersView AllHooks() const { return _hooks.All(); }
    bool Has(const std::string& name) const { return _hooks.HasParameter(name); }
    void Subscribe(std::function<void(const std::string&)> callback) { _hooks.SubscribeAdded(std::move(callback)); }
    void Unsubscribe() { _hooks.UnsubscribeAdded(); }

    void OnRoomActivate(const StructureEntity& structure);

private:
    QuestContext& _context;
};

// What QuestStructureChangedListener keeps.
struct QuestStructureChangedListenerNeeds {
    QuestContextProvider& _quests;
    QuestStructureHooks& _hooks;
};

// Structures: a condition takes the signal's value once the signal is active and keeps it.
class QuestStructureChangedListener final : private Platform::Di::Keeps<QuestStructureChangedListenerNeeds> {
public:
    explicit QuestStructureChangedListener(const QuestStructureChangedListenerNeeds& needs);

    QuestStructureHooks::ParametersView AllHooks() const { return _hooks.All(); }
    bool Has(const std::string& name) const { return _hooks.HasParameter(name); }
    void Subscribe(std::function<void(const std::string&)> callback) { _hooks.SubscribeAdded(std::move(callback)); }
    void Unsubscribe() { _hooks.UnsubscribeAdded(); }

    // A structure without a Signal reads as an inactive one: conditions keep their value.
    void OnSignalChanged(const StructureEntity& structure);

private:
    QuestContext& _context;
};

} // namespace Ecs::Quests
