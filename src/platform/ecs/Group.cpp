#include "platform/ecs/Group.h"

#include "platform/core/Exception.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"

#include <algorithm>

namespace Platform::Ecs {

void GroupBase::AddGuard(IGroupGuard* guard) {
    _guards.push_back(guard);
    if (_context) _context->GuardsChanged(*this, 1);
}

void GroupBase::RemoveGuard(IGroupGuard* guard) {
    const auto removed = std::erase(_guards, guard);
    if (_context && removed > 0) _context->GuardsChanged(*this, -static_cast<int>(removed));
}

void GroupBase::AttachCollector(CollectorBase* collector, bool onAdded, bool onRemoved) {
    if (onAdded) _collectorsAdded.push_back(collector);
    if (onRemoved) _collectorsRemoved.push_back(collector);
}

void GroupBase::DetachCollector(CollectorBase* collector) {
    std::erase(_collectorsAdded, collector);
    std::erase(_collectorsRemoved, collector);
}

// Collecting calls nothing outside the framework, so the collector lists cannot change while
// they are walked; the events' subscribers may. An event nobody follows is not fired at all.
void GroupBase::NotifyAdded(Entity* entity, int index, IComponent* component) {
    for (CollectorBase* collector : _collectorsAdded) collector->Collect(entity);
    if (!OnEntityAdded.Empty()) OnEntityAdded.Fire(*this, entity, index, component);
}

void GroupBase::NotifyRemoved(Entity* entity, int index, IComponent* component) {
    for (CollectorBase* collector : _collectorsRemoved) collector->Collect(entity);
    if (!OnEntityRemoved.Empty()) OnEntityRemoved.Fire(*this, entity, index, component);
}

void GroupBase::HandleEntitySilently(Entity* entity) {
    const bool matches = _matcher.Matches(*entity);
    const bool member = _entities.Contains(entity);
    if (matches && !member) {
        _entities.Add(entity);
    } else if (!matches && member) {
        _entities.Remove(entity);
    }
}

void GroupBase::NotifyUpdated(Entity* entity, int index, IComponent* previous, IComponent* next) {
    // Removed with the old component first, so indices unfile under the old key before they
    // file under the new one.
    if (!_collectorsRemoved.empty() || !OnEntityRemoved.Empty()) NotifyRemoved(entity, index, previous);
    if (!_collectorsAdded.empty() || !OnEntityAdded.Empty()) NotifyAdded(entity, index, next);
    if (!OnEntityUpdated.Empty()) OnEntityUpdated.Fire(*this, entity, index, previous, next);
}

std::size_t GroupBase::ColumnFor(int index, const std::type_info& type) const {
    const int column = _entities.ColumnOf(index);
    if (column < 0) {
        throw Exception("Cannot walk " + ToString() + " reading component index " + std::to_string(index) + "!",
                        "A group's walk reads only the components its matcher requires with AllOf.");
    }
    if (_context) {
        const auto& types = _context->contextInfo().componentTypes;
        const auto at = static_cast<std::size_t>(index);
        if (at < types.size() && types[at] && *types[at] != type) {
            throw Exception("Cannot walk " + ToString() + " reading component index " + std::to_string(index) + " as " +
                                type.name() + "!",
                            "The walk names the class the context holds at that index.");
        }
    }
    return static_cast<std::size_t>(column);
}

Entity* GroupBase::SingleEntity() {
    const std::size_t count = _entities.Count();
    if (count == 0) return nullptr;
    if (count > 1) {
        throw Exception("Cannot get the single entity from " + ToString() + "! It holds " + std::to_string(count) +
                            " entities.",
                        "Use the group's entities instead when more than one may match.");
    }
    return _entities.First();
}

} // namespace Platform::Ecs
