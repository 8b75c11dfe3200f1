/*
 * Hands out reusable point lists and takes them back. Each list sits behind its own pointer, so
 * references from Claim stay valid while _lists grows. _free holds indices into _lists, and it
 * must change together with each entry's out flag.
 */
#include "platform/nav/ListPool.h"

#include "platform/core/LogSink.h"

#include <algorithm>

namespace Platform::Nav {

std::vector<Vector3>& ListPool::Claim(std::size_t capacity) {
    // The smallest free list that fits, else the largest one grown: lists keep their memory.
    std::size_t chosen = _free.size();
    for (std::size_t i = 0; i < _free.size(); ++i) {
        const std::size_t have = _lists[_free[i]].list->capacity();
        if (chosen == _free.size()) {
            chosen = i;
            continue;
        }
        // With free capacities 64, 128 and 256, a claim for 100 takes 128, and one for 300 takes
        // 256 and grows it.
        const std::size_t best = _lists[_free[chosen]].list->capacity();
        const bool fits = have >= capacity;
        const bool bestFits = best >= capacity;
        if ((fits && (!bestFits || have < best)) || (!fits && !bestFits && have > best)) chosen = i;
    }
    std::size_t index = 0;
    if (chosen < _free.size()) {
        index = _free[chosen];
        // The order of _free does not matter, so the last index fills the gap.
        _free[chosen] = _free.back();
        _free.pop_back();
    } else {
        index = _lists.size();
        _lists.push_back({std::make_unique<std::vector<Vector3>>(), false});
        // Makes room for every index now, so the push_back in Release does not allocate.
        _free.reserve(_lists.size());
    }
    Entry& entry = _lists[index];
    entry.out = true;
    entry.list->clear();
    _longest = std::max(_longest, capacity);
    if (entry.list->capacity() < capacity) Fit(*entry.list, _longest);
    return *entry.list;
}

bool ListPool::Release(std::vector<Vector3>& list) {
    const std::size_t index = Find(list);
    if (index == _lists.size()) {
        LogSink::Instance().Write(ELogLevel::Error, "[ListPool] Released a list the pool never gave out");
        return false;
    }
    if (!_lists[index].out) {
        LogSink::Instance().Write(ELogLevel::Error, "[ListPool] Released a list that is already back in the pool");
        return false;
    }
    _lists[index].out = false;
    list.clear();
    _free.push_back(index);
    return true;
}

// Compares addresses, not contents; returns _lists.size() when nothing matches.
std::size_t ListPool::Find(const std::vector<Vector3>& list) const {
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        if (_lists[i].list.get() == &list) return i;
    }
    return _lists.size();
}

} // namespace Platform::Nav
