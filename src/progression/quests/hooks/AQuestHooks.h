#pragma once

#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace Ecs::Quests {

// The keys that live quest conditions watch, counted by repetition: every condition that watches
// a key adds it once and takes its own count away when it goes, so a key stays watched while any
// condition still has it. A source of change asks HasParameter before doing any work, which keeps
// an unwatched key at one look-up. Nothing of it is saved: conditions register again when built.
template <typename T>
class AQuestHooks {
public:
    using Parameter = T;
    using AddedCallback = std::function<void(const T&)>;

    // The present parameters in the order they were first added; a removed one leaves the rest in
    // order. A view over the hook set itself, so reading it allocates nothing.
    class ParametersView {
    public:
        using Entries = typename Platform::InsertionOrderedMap<T, std::int32_t>::EntriesView;
        using EntryIterator = decltype(std::declval<const Entries&>().begin());

        class Iterator {
        public:
            using difference_type = std::ptrdiff_t;
            using value_type = T;
            using reference = const T&;
            using pointer = const T*;
            using iterator_category = std::forward_iterator_tag;

            Iterator() = default;
            explicit Iterator(EntryIterator at) : _at(at) {}
            reference operator*() const { return _at->first; }
            pointer operator->() const { return &_at->first; }
            Iterator& operator++() {
                ++_at;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++_at;
                return before;
            }
            bool operator==(std::default_sentinel_t end) const { return _at == end; }

        private:
            EntryIterator _at{};
        };

        explicit ParametersView(Entries entries) : _entries(entries) {}
        Iterator begin() const { return Iterator(_entries.begin()); }
        std::default_sentinel_t end() const { return {}; }
        std::size_t size() const { return _entries.size(); }
        bool empty() const { return _entries.empty(); }

    private:
        Entries _entries;
    };

    virtual ~AQuestHooks() = default;
    AQuestHooks(const AQuestHooks&) = delete;
    AQuestHooks& operator=(const AQuestHooks&) = delete;

    // One more watcher of the parameter; the callback hears of every add, not only the first.
    void AddParameter(const T& parameter) {
        if (std::int32_t* count = _parameters.Find(parameter)) {
            // Each count is one live condition entity, far below the 32-bit limit; saturate rather
            // than wrap should it ever be reached.
            if (*count < INT32_MAX) ++*count;
        } else {
            _parameters.Insert(parameter, 1);
        }
        if (_onAdded) {
            // The callback may replace itself while it runs: call a copy.
            AddedCallback callback = _onAdded;
            callback(parameter);
        }
    }

    // One watcher less; an absent parameter is left alone.
    void RemoveParameter(const T& parameter) {
        std::int32_t* count = _parameters.Find(parameter);
        if (count == nullptr) return;
        if (--*count <= 0) _parameters.Erase(parameter);
    }

    bool HasParameter(const T& parameter) const { return _parameters.Contains(parameter); }

    // The number of live conditions watching the parameter; 0 when none does.
    std::int32_t CountOf(const T& parameter) const {
        const std::int32_t* count = _parameters.Find(parameter);
        return count == nullptr ? 0 : *count;
    }

    ParametersView All() const { return ParametersView(_parameters.Entries()); }

    // At most one subscriber: a new one replaces the previous.
    void SubscribeAdded(AddedCallback callback) { _onAdded = std::move(callback); }
    void UnsubscribeAdded() { _onAdded = nullptr; }

protected:
    AQuestHooks() = default;

private:
    AddedCallback _onAdded;
    Platform::InsertionOrderedMap<T, std::int32_t> _parameters;
};

} // namespace Ecs::Quests
