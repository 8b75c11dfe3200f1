/*
 * Carries out every change to an entity's component slots, its owners and its lifetime. A change
 * is checked first, then shown to the context's guards if there are any, then written to the slot,
 * and only then told to the groups and after them to the entity's own subscribers. Destroying an
 * entity ends the context's hold, but the object goes back to the context only when its last owner
 * releases it. The slots and the per-index state belong to the context, so Setup must run before
 * anything else here.
 */
#include "platform/ecs/Entity.h"

#include "platform/core/Exception.h"
#include "platform/ecs/Context.h"

#include <algorithm>

namespace Platform::Ecs {

namespace {

// Releases a component when the scope ends, also when a listener throws.
struct ReleaseOnExit {
    // Null means there is nothing to release.
    IComponent* component;
    ~ReleaseOnExit() {
        if (component) ReleaseComponent(component);
    }
};

} // namespace

Entity::~Entity() = default;

const ContextInfo& Entity::contextInfo() const { return _context->contextInfo(); }

void Entity::Setup(ContextBase* context, std::uint32_t slot, int totalComponents, IComponent** components,
                   const ComponentIndexState* indices) {
    _context = context;
    _slot = slot;
    _totalComponents = totalComponents;
    _indices = indices;
    _components = components;
}

// Sets only the index and the flag. The slots need no clearing here because Destroy removes the
// components first.
void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    _isEnabled = true;
}

// The lists are made on the first subscription, so an entity nobody listens to carries only a null
// pointer. This is why each Fire in this file depends on _events being set.
struct Entity::EventLists& Entity::Events() {
    if (!_events) _events = std::make_unique<EventLists>();
    return *_events;
}

// Falls back to the number when the context has no name for the index, so error texts can be built
// for any index.
std::string Entity::ComponentName(int index) const {
    const auto& names = _context->contextInfo().componentNames;
    if (index >= 0 && static_cast<std::size_t>(index) < names.size()) return names[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

void Entity::ThrowBadIndex(int index) const {
    throw Exception("Component index " + std::to_string(index) + " is out of range for " + ToString() +
                    " of context '" + _context->contextInfo().name + "'!");
}

void Entity::ThrowDisabled(const char* verb, int index) const {
    throw Exception(std::string("Cannot ") + verb + " component '" + ComponentName(index) + "' of " + ToString() + "!",
                    "The entity has been destroyed; nothing may change it any more.");
}

void Entity::CheckChange(int index, IComponent* shown, IComponent* component, bool replacing) {
    // The guards see the entity as the change would leave it; whatever they decide, the slot is
    // as it was afterwards and nobody else has seen the change.
    struct Restore {
        IComponent*& slot;
        IComponent* held;
        ~Restore() { slot = held; }
    } restore{_components[index], _components[index]};
    // `restore` must have copied the old pointer before this write, or the slot could not be put
    // back.
    _components[index] = shown;
    _context->CheckChange(this, index, component, replacing);
}

// Takes charge of the component even on failure: a refused one goes to DiscardUnheld before the
// exception travels on.
void Entity::AddComponent(int index, IComponent* component) {
    if (!component) throw Exception("Cannot add a null component to " + ToString() + "!");
    try {
        CheckIndex(index);
        CheckEnabled("add", index);
        if (_components[index]) {
            throw Exception("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                            "You should check if an entity already has the component before adding it or use "
                            "entity.ReplaceComponent().");
        }
        if (_context->HasGuards()) CheckChange(index, component, component, false); // else nothing could refuse it
    } catch (...) {
        DiscardUnheld(component);
        throw;
    }
    // Slot, reference and count are all settled before anyone is notified, so listeners find the
    // component in place.
    _components[index] = component;
    RetainComponent(component);
    ++_componentCount;
    _context->ComponentAdded(this, index, component);
    if (_events) _events->componentAdded.Fire(this, index, component);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled("remove", index);
    IComponent* component = _components[index];
    if (!component) {
        throw Exception("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                        "You should check if an entity has the component before removing it.");
    }
    if (_context->HasGuards()) CheckChange(index, nullptr, component, false);
    // The slot is emptied before the notifications, yet listeners can still read the component, as
    // its reference is dropped only at scope end.
    _components[index] = nullptr;
    --_componentCount;
    ReleaseOnExit release{component};
    _context->ComponentRemoved(this, index, component);
    if (_events) _events->componentRemoved.Fire(this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    if (!component)
        throw Exception("Cannot replace component " + std::to_string(index) + " of " + ToString() + " with null!");
    try {
        CheckIndex(index);
        CheckEnabled("replace", index);
        // An empty slot is left to AddComponent, which asks the guards about a join instead of a
        // replace.
        if (_components[index] && _context->HasGuards()) CheckChange(index, component, component, true);
    } catch (...) {
        DiscardUnheld(component);
        throw;
    }
    IComponent* previous = _components[index];
    if (!previous) {
        // Outside the try block on purpose: AddComponent discards the component itself when it
        // fails, and a second discard must not follow.
        AddComponent(index, component);
        return;
    }
    // Stays null when the held object is passed back, so its reference count does not move. For a
    // different object, the new one is retained now and the old one released after all listeners
    // have seen both.
    ReleaseOnExit release{nullptr};
    if (previous != component) {
        _components[index] = component;
        RetainComponent(component);
        release.component = previous;
    }
    _context->ComponentReplaced(this, index, previous, component);
    if (_events) _events->componentReplaced.Fire(this, index, previous, component);
}

void Entity::AnnounceToGroups(int index, IComponent* component) {
    _context->ComponentReplaced(this, index, component, component);
}

// The caller must have checked that _events exists.
void Entity::FireReplaced(int index, IComponent* previous, IComponent* component) {
    _events->componentReplaced.Fire(this, index, previous, component);
}

// GetComponent comes here for a bad index as well as an empty slot; the index check gives the
// former its own message.
void Entity::ThrowNoComponent(int index) const {
    CheckIndex(index);
    throw Exception("Cannot get component '" + ComponentName(index) + "' from " + ToString() + "!",
                    "You should check if an entity has the component before getting it.");
}

// True for an empty list, whereas HasAnyComponent is false for one.
bool Entity::HasComponents(std::span<const int> indices) const {
    for (int index : indices) {
        AssertSlot(index);
        if (!_components[index]) return false;
    }
    return true;
}

bool Entity::HasAnyComponent(std::span<const int> indices) const {
    for (int index : indices) {
        AssertSlot(index);
        if (_components[index]) return true;
    }
    return false;
}

std::vector<IComponent*> Entity::GetComponents() const {
    std::vector<IComponent*> components;
    components.reserve(static_cast<std::size_t>(_componentCount));
    for (int i = 0; i < _totalComponents; ++i)
        if (_components[i]) components.push_back(_components[i]);
    return components;
}

// Ascending, in the same order as GetComponents, so the two results match position by position.
std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(_componentCount));
    for (int i = 0; i < _totalComponents; ++i)
        if (_components[i]) indices.push_back(i);
    return indices;
}

ComponentPool& Entity::GetComponentPool(int index) const {
    CheckIndex(index);
    return *_indices[index].pool;
}

// Stops once the count reaches zero: with only slots 2 and 5 filled, slot 6 is never looked at.
void Entity::RemoveAllComponents() {
    for (int i = 0; i < _totalComponents && _componentCount > 0; ++i)
        if (_components[i]) RemoveComponent(i);
}

void Entity::Destroy() {
    if (!_isEnabled) {
        throw Exception("Cannot destroy " + ToString() + ": it has been destroyed already!",
                        "Check entity.isEnabled() before destroying an entity you may have destroyed before.");
    }
    // Must come while the entity is still enabled, since RemoveComponent refuses a disabled one.
    RemoveAllComponents();
    _context->EntityDestroyed(this);
    if (_events) _events->destroyed.Fire(this);
    _isEnabled = false;
    // Among the context's retained entities only while another owner still holds it; most go
    // straight back to the context with the release below.
    if (_owners.Count() > 1) _context->_retained.Add(this);
    // Last, because it may hand the entity back to the context. With three owners, two remain and
    // the entity waits for them.
    Release(_context);
}

void Entity::Retain(EntityOwner* owner) {
    if (IsRetainedBy(owner)) {
        throw Exception("Cannot retain " + ToString() + ": it is retained by this owner already!",
                        "An owner retains an entity once and releases it once.");
    }
    _owners.Add(owner);
    ++owner->_retainedEntities;
}

void Entity::Release(EntityOwner* owner) {
    // A stranger's release fails here, before either count is touched.
    if (!_owners.Remove(owner)) {
        throw Exception("Cannot release " + ToString() + ": this owner does not retain it!",
                        "An owner releases only an entity it has retained.");
    }
    --owner->_retainedEntities;
    if (_owners.Count() == 0) {
        // Subscribers hear of the release before the context gets the object back and may reuse
        // it.
        if (_events) _events->released.Fire(this);
        _context->EntityReleased(this);
    }
}

std::string Entity::OwnerNames() const {
    std::string names;
    for (const EntityOwner* owner : _owners) {
        if (!names.empty()) names += ", ";
        names += owner->ownerName();
    }
    return names;
}

// With creation index 7 and no components this gives "Entity_7()".
std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int i = 0; i < _totalComponents; ++i) {
        if (!_components[i]) continue;
        if (!first) text += ", ";
        first = false;
        text += _components[i]->ToString(ComponentName(i));
    }
    text += ")";
    return text;
}

} // namespace Platform::Ecs
