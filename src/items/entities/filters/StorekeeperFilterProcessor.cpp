/*
 * Decides whether a swap between two cells is allowed by asking the put rules of their containers.
 * The rules are stored by filter type, and a container's Filter component selects its rule. A
 * container without a filter, or with a type that has no rule, restricts nothing.
 */
#include "items/entities/filters/StorekeeperFilterProcessor.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityModel.h"
#include "platform/core/Exception.h"

namespace Ecs::Storekeeper {

namespace {

const Zelk::Storekeeper::CellEntityModel& AsEntityCell(const Zelk::Storekeeper::ICell& cell) {
    const auto* entityCell = dynamic_cast<const Zelk::Storekeeper::CellEntityModel*>(&cell);
    // A cell of another class is a caller's mistake and throws, rather than passing unjudged.
    if (entityCell == nullptr) throw Platform::Exception("The put filters judge entity cells only!");
    return *entityCell;
}

} // namespace

StorekeeperFilterProcessor::StorekeeperFilterProcessor(const StorekeeperFilterProcessorNeeds& needs,
                                                       std::vector<IStorekeeperPutFilter*> filters)
    : Keeps(needs) {
    // When two filters report the same type, the later one in the list replaces the earlier.
    for (IStorekeeperPutFilter* filter : filters) _filters.insert_or_assign(filter->Type(), filter);
}

const IStorekeeperPutFilter* StorekeeperFilterProcessor::RuleOf(Zelk::Storekeeper::ContainerId container) const {
    const StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, container);
    if (entity == nullptr || !entity->hasFilter()) return nullptr;
    const auto found = _filters.find(entity->filter().Type);
    return found == _filters.end() ? nullptr : found->second;
}

bool StorekeeperFilterProcessor::IsBlocked(const Zelk::Storekeeper::ICell& departure,
                                           const Zelk::Storekeeper::ICell& destination) const {
    const auto& from = AsEntityCell(departure);
    const auto& to = AsEntityCell(destination);
    // The departure's rule can only refuse here; its consent still leaves the decision to the
    // destination's rule.
    if (const IStorekeeperPutFilter* rule = RuleOf(from.Container());
        rule != nullptr && rule->FilterDeparture(from, to))
        return IStorekeeperPutFilter::Blocked;
    if (const IStorekeeperPutFilter* rule = RuleOf(to.Container()); rule != nullptr)
        return rule->FilterDestination(from, to);
    return IStorekeeperPutFilter::Unblocked;
}

} // namespace Ecs::Storekeeper
