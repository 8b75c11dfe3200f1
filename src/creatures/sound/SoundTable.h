#pragma once

#include <array>
#include <cstddef>

namespace Ecs::Sound {

// The rows of a sound table by kind, as code adds them until the sound content lands: a kind
// without a row has none.
template <typename TKind, typename TEntry, std::size_t Count>
class SoundTable {
public:
    bool Has(TKind kind) const {
        const auto index = static_cast<std::size_t>(kind);
        return index < Count && _has[index];
    }
    // Only for a kind the table has a row of (another one reads an empty row, or throws outside the table).
    const TEntry& Get(TKind kind) const { return _entries.at(static_cast<std::size_t>(kind)); }
    TEntry& Add(TKind kind) {
        const auto index = static_cast<std::size_t>(kind);
        _has.at(index) = true;
        return _entries[index];
    }

private:
    std::array<TEntry, Count> _entries;
    std::array<bool, Count> _has{};
};

} // namespace Ecs::Sound
