#pragma once

#include <algorithm>
#include <vector>

namespace Arbolet::Utility {

// A list whose additions and removals wait until AddAndRemoveQueued, so the elements may add or
// remove elements while the list is walked. Removal comes before addition; an element added twice
// is in the list twice.
template <typename T>
class UpdateList {
public:
    const std::vector<T>& Data() const { return _data; }

    void Add(const T& item) { _addQueue.push_back(item); }
    void Remove(const T& item) { _removeQueue.push_back(item); }
    bool IsInRemovalQueue(const T& item) const {
        return std::find(_removeQueue.begin(), _removeQueue.end(), item) != _removeQueue.end();
    }

    void AddAndRemoveQueued() {
        if (!_removeQueue.empty()) {
            std::erase_if(_data, [this](const T& item) { return IsInRemovalQueue(item); });
            _removeQueue.clear();
        }
        if (!_addQueue.empty()) {
            _data.insert(_data.end(), _addQueue.begin(), _addQueue.end());
            _addQueue.clear();
        }
    }

private:
    std::vector<T> _data;
    std::vector<T> _addQueue;
    std::vector<T> _removeQueue;
};

} // namespace Arbolet::Utility
