/*
 * Answers the steps' questions about statistics, structures and windows, turning a missing
 * component into false or None so that callers need not test for it first.
 */
#include "progression/tutorial/families/StationStepQueries.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ecs::Duderos::Tutorial::StationStepQueries {

bool IsKeyComplete(const Zelk::Statistics::IStatistics& statistics, const std::string& key) {
    return !key.empty() && statistics.GetEntry(key).Count > 0;
}

InstanceId IdOf(const StructureEntity* structure) {
    return structure != nullptr && structure->hasId() ? structure->id().Value : InstanceId::None();
}

bool IsWindowOpenFor(DuderoContext& dudero, const std::string& window, const StructureEntity* structure) {
    if (structure == nullptr || !structure->hasName()) return false;
    DuderoEntity* element = DuderoContextExtensions::Find(dudero, window);
    // The window is matched by the structure's name rather than its id, which is why a nameless
    // structure is turned away above.
    return element != nullptr && DuderoContextExtensions::IsWindowOpenByStructure(*element, structure->name().Value);
}

bool HasQueuedCraft(const StructureEntity& structure) {
    // No queue component, a null queue and an empty queue all mean that nothing is queued.
    return structure.hasBlueprintQueue() && structure.blueprintQueue().Queue &&
           !structure.blueprintQueue().Queue->empty();
}

} // namespace Ecs::Duderos::Tutorial::StationStepQueries
