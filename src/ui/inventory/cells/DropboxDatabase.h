#pragma once

// The drop boxes by id: the loot boxes each one always gives and those it may give. Least form: the
// rows are given to it (the drop box tables come later); the game starts with none.

#include "economy/store/keys/DropboxId.h"
#include "platform/di/Injection.h"
#include "services/logging/D.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Trade {

// A loot box a drop box may give, and its weight.
struct PossibleDropboxSpin {
    Ecs::Lootbox::LootBoxId LootboxId;
    float Chance = 0.0f;
};

struct DropboxEntry {
    Ecs::Shared::DropboxId Id;
    std::int32_t DropboxType = 0;
    std::vector<Ecs::Lootbox::LootBoxId> GuaranteedLootboxes;
    std::vector<PossibleDropboxSpin> PossibleLootboxes;

    std::int32_t GuaranteedCount() const { return static_cast<std::int32_t>(GuaranteedLootboxes.size()); }
    std::int32_t PossibleCount() const { return static_cast<std::int32_t>(PossibleLootboxes.size()); }
};

class IDropboxDatabase {
public:
    virtual ~IDropboxDatabase() = default;
    // None for an id without a row, which is logged.
    virtual const DropboxEntry* Get(const Ecs::Shared::DropboxId& id) const = 0;
};

class DropboxDatabase final : public IDropboxDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDropboxDatabase>;

    const DropboxEntry* Get(const Ecs::Shared::DropboxId& id) const override {
        for (const DropboxEntry& entry : _entries)
            if (entry.Id == id) return &entry;
        D::Error("The \"" + id.ToString() + "\" was not found in db Trade.DropboxDatabase!");
        return nullptr;
    }
    // A row of an id already held replaces it.
    void Add(DropboxEntry entry) {
        for (DropboxEntry& held : _entries) {
            if (held.Id == entry.Id) {
                held = std::move(entry);
                return;
            }
        }
        _entries.push_back(std::move(entry));
    }

private:
    std::vector<DropboxEntry> _entries;
};

} // namespace Trade
