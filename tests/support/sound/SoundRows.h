#pragma once

// Rows a test gives a sound table after the table was built, kept alive beside it: the table holds
// pointers to its rows, as it does to the sound asset's.

#include <deque>
#include <utility>
#include <vector>

namespace Support::Sound {

template <class TTable>
class SoundRows {
public:
    using Entry = typename TTable::Entry;

    explicit SoundRows(TTable& table) : _table(table) {}

    const Entry& Add(decltype(Entry::Type) type, std::vector<typename Entry::Sound> sounds) {
        _rows.push_back(Entry{type, std::move(sounds)});
        _table.Add(type, &_rows.back());
        return _rows.back();
    }

private:
    TTable& _table;
    std::deque<Entry> _rows;
};

} // namespace Support::Sound
