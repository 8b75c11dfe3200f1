/*
 * Answers yes-or-no questions about structures, actions and statistics by reading alone, testing
 * for a null entity or an absent component before any value is read, so a lookup's result can be
 * passed straight in.
 */
#include "progression/tutorial/chapters/house/HouseStepQueries.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Tutorial::House {

namespace {

using Structures::EStructureOperate;

} // namespace

bool IsReached(const Zelk::Statistics::IStatistics& statistics, const std::string& key) {
    return statistics.GetEntry(key).Count > 0;
}

bool IsUsedExactly(const StructureEntity* structure) {
    return structure != nullptr && structure->hasOperate() && structure->operate().Type == EStructureOperate::Used;
}

bool IsUsed(const StructureEntity* structure) {
    // Used is tested as one bit of the flags: a Type holding Used together with another flag
    // passes here but fails IsUsedExactly, which compares the whole value.
    if (structure == nullptr || !structure->hasOperate()) return false;
    const auto flags = static_cast<std::int32_t>(structure->operate().Type);
    return (flags & static_cast<std::int32_t>(EStructureOperate::Used)) != 0;
}

bool IsSignalled(const StructureEntity* structure) {
    return structure != nullptr && structure->hasSignal() && structure->signal().IsActive();
}

bool IsUsed(StructureContext& structures, const std::string& name) {
    return IsUsed(GetEntityWithName(structures, name));
}

bool IsHighlighted(const ActionsEntity* action) { return action != nullptr && action->isHighlighted(); }

bool IsShownOnScreen(const ActionsEntity* action) {
    // An action without ActionVisibility counts as visible; only a visibility that is present and
    // off hides it. OnScreen is required either way.
    return action != nullptr && (!action->hasActionVisibility() || action->actionVisibility().IsVisible()) &&
           action->hasOnScreen();
}

} // namespace Ecs::Tutorial::House
