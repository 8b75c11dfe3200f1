/*
 * Keeps an ordered list of values and announces its changes through two separate listener lists,
 * one for added or replaced items and one for removals. Each change is stored before the listeners
 * run, so they already see the new contents, and a listener that throws does not undo it. Emptying
 * the whole collection announces nothing.
 */
#pragma once

#include "ui/framework/properties/IMutableCollectionProperty.h"
#include "ui/framework/properties/ListenerList.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/TypeText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Dudero {

template <typename T>
class MutableCollectionProperty final : public IMutableCollectionProperty<T> {
public:
    using Listener = typename IMutableCollectionProperty<T>::Listener;

    MutableCollectionProperty() { _values.reserve(8); }
    MutableCollectionProperty(const MutableCollectionProperty&) = delete;
    MutableCollectionProperty& operator=(const MutableCollectionProperty&) = delete;

    void Add(T value) override {
        _values.push_back(std::move(value));
        FireAddedOrChanged(_values.back());
    }

    // The removed listeners hear the value also when no item was equal to it.
    void Remove(const T& value) override {
        // Only the first equal item goes: removing A from A, B, A leaves B, A.
        auto it = std::find(_values.begin(), _values.end(), value);
        T removed = value; // the argument may be the item itself
        if (it != _values.end()) _values.erase(it);
        _removedListeners.Fire([&removed] { return std::forward_as_tuple(std::as_const(removed)); }, Name());
    }

    // The removed listeners are not told, and both listener lists stay subscribed.
    void Clear() override { _values.clear(); }

    const T& Get(std::int32_t index) const override { return _values[Checked(index)]; }

    void Set(std::int32_t index, T value) override {
        // The index is checked before anything is stored, so a bad one changes nothing and calls
        // nobody. The replaced value is not reported to the removed listeners.
        T& slot = _values[Checked(index)];
        slot = std::move(value);
        FireAddedOrChanged(slot);
    }

    std::int32_t Count() const override { return static_cast<std::int32_t>(_values.size()); }

    void Subscribe(Listener onAddOrChange, Listener onRemoved) override {
        // An empty delegate is skipped, never stored, because firing it would call through a null
        // pointer.
        if (onAddOrChange)
            _onAddedOrChangedListeners.Add(std::move(onAddOrChange), "OnChange already subscribed! ", Name());
        if (onRemoved) _removedListeners.Add(std::move(onRemoved), "Removed already subscribed! ", Name());
    }

    void Unsubscribe(const Listener& onAddOrChange, const Listener& onRemoved) override {
        if (onAddOrChange) _onAddedOrChangedListeners.Remove(onAddOrChange, "OnChange not subscribed! ", Name());
        if (onRemoved) _removedListeners.Remove(onRemoved, "OnRemoved not subscribed! ", Name());
    }

    void Dispose() override {
        _values.clear();
        _onAddedOrChangedListeners.Clear();
        _removedListeners.Clear();
    }

    std::string ToString() const { return Platform::TypeText(typeid(*this)); }

private:
    std::size_t Checked(std::int32_t index) const {
        // With three items, 0 to 2 pass, while -1 and 3 throw.
        if (index < 0 || static_cast<std::size_t>(index) >= _values.size())
            throw Platform::ArgumentOutOfRangeException("index", "[MutableCollectionProperty] Index " +
                                                                     std::to_string(index) + " is out of range");
        return static_cast<std::size_t>(index);
    }

    // The item is copied first: a listener may change the collection under it.
    void FireAddedOrChanged(const T& item) {
        T value = item;
        // Every listener of this walk gets the same copy. If one sets the item to 6 while 5 is
        // being announced, the nested walk hands 6 to all, and then the later listeners still hear
        // 5.
        _onAddedOrChangedListeners.Fire([&value] { return std::forward_as_tuple(std::as_const(value)); }, Name());
    }

    auto Name() const {
        return [this] { return ToString(); };
    }

    std::vector<T> _values;
    ListenerList<const T&> _onAddedOrChangedListeners;
    ListenerList<const T&> _removedListeners;
};

} // namespace Dudero
