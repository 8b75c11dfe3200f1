/*
 * Tells a group's listeners about joins, leaves and replaces, and keeps the context informed of
 * who is listening. The group's inline handlers in the header update the entity list first and
 * call the notify methods here only when somebody hears them. Collectors are served before event
 * subscribers. Every change to who hears replaces ends in ReplaceHeardChanged, whose flag lets
 * UpdateEntity skip components changed in place. Guards and replace listeners are both reported to
 * the context as differences, so each report has to match a real change.
 */
#include "platform/ecs/Group.h"

#include "platform/core/Exception.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"

#include <algorithm>

namespace Platform::Ecs {

GroupUpdateEvent::Token GroupUpdateEvent::Subscribe(Handler handler) {
    const Token token = Base::Subscribe(std::move(handler));
    // Has to follow the base call: the group reads Empty() on this event, which must already count
    // the new handler.
    _group.ReplaceHeardChanged();
    return token;
}

bool GroupUpdateEvent::Unsubscribe(Token token) {
    const bool found = Base::Unsubscribe(token);
    _group.ReplaceHeardChanged();
    return found;
}

void GroupUpdateEvent::Clear() {
    Base::Clear();
    _group.ReplaceHeardChanged();
}

// A subscription dropped while the event fires stays counted until the next change: the group
// then hears one replace too many, never one too few.
void GroupBase::ReplaceHeardChanged() {
    const bool heard = !_collectorsAdded.empty() || !_collectorsRemoved.empty() || !OnEntityUpdated.Empty();
    // Only a flip is reported, so the context's 1 and -1 cancel out. With a collector attached, a
    // first subscriber changes nothing here, nor does its leaving while the collector stays.
    if (heard == _replaceHeard) return;
    _replaceHeard = heard;
    if (_context) _context->ReplaceHeardChanged(*this, heard ? 1 : -1);
}

void GroupBase::AddGuard(IGroupGuard* guard) {
    _guards.push_back(guard);
    if (_context) _context->GuardsChanged(*this, 1);
}

void GroupBase::RemoveGuard(IGroupGuard* guard) {
    // Erases every entry of the guard: one added twice reported 1 and 1, and reports -2 here. A
    // guard that is not in the list reports nothing.
    const auto removed = std::erase(_guards, guard);
    if (_context && removed > 0) _context->GuardsChanged(*this, -static_cast<int>(removed));
}

void GroupBase::AttachCollector(CollectorBase* collector, bool onAdded, bool onRemoved) {
    if (onAdded) _collectorsAdded.push_back(collector);
    if (onRemoved) _collectorsRemoved.push_back(collector);
    ReplaceHeardChanged();
}

void GroupBase::DetachCollector(CollectorBase* collector) {
    std::erase(_collectorsAdded, collector);
    std::erase(_collectorsRemoved, collector);
    ReplaceHeardChanged();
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

// Brings the membership in line with the matcher, telling no collector or subscriber and asking no
// guard. An entity already on the right side is left alone, so a repeated call changes nothing.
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
    // To a collector a replace is the component leaving and arriving again; the subscribers hear
    // it as the one event, the membership being as it was.
    for (CollectorBase* collector : _collectorsRemoved) collector->Collect(entity);
    // A collector attached for both joins and leaves is in both lists and gets two Collect calls
    // for one replace.
    for (CollectorBase* collector : _collectorsAdded) collector->Collect(entity);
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
        // GroupWalk casts each cell to the requested class unchecked, so a wrong type must be
        // stopped here. The comparison is exact, so even a base class of the registered type is
        // refused. Without a context, or with no type known at the index, this check is skipped.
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
