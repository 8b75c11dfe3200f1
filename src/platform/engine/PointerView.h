#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Platform::Engine {

// The objects a list of owning pointers holds, seen without copying them: empty slots are skipped.
// It walks by position and checks the list's size at each step, so a list that changes during the
// walk is never read past its end: entries added meanwhile are not visited, and one that closes its
// gaps may make the walk miss an entry. Copy it into a vector first to change the list through it.
template <typename T, typename THolder>
class PointerView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator() = default;
        Iterator(const std::vector<THolder>* list, std::size_t at) : _list(list), _at(at) { Skip(); }

        T* operator*() const { return (*_list)[_at].get(); }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Every position past the list's end is its end.
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }

    private:
        void Skip() {
            while (_list != nullptr && _at < _list->size() && !(*_list)[_at]) ++_at;
        }
        std::size_t Position() const {
            if (_list == nullptr) return 0;
            return _at < _list->size() ? _at : static_cast<std::size_t>(-1);
        }

        const std::vector<THolder>* _list = nullptr;
        std::size_t _at = 0;
    };

    PointerView(const std::vector<THolder>& list, std::size_t first, std::size_t count)
        : _list(&list), _first(first), _count(count) {}

    Iterator begin() const { return {_list, _first}; }
    Iterator end() const { return {_list, _list->size()}; }
    // The number of objects held, as the owner counts them.
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // The first object; nullptr when there is none.
    T* front() const {
        const Iterator first = begin();
        return first == end() ? nullptr : *first;
    }

private:
    const std::vector<THolder>* _list;
    std::size_t _first;
    std::size_t _count;
};

} // namespace Platform::Engine
