#pragma once

// The stash table: each stash's loot-box slots, in order, and its icon. The stash structures read
// their entry when they get their id; the stash window reads the slots and the icon back from the
// structure.

#include "economy/offers/keys/Stash/StashId.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <string>
#include <utility>
#include <vector>

namespace Stash {

struct StashSlot {
    Ecs::Lootbox::LootBoxId Id;
};

struct StashEntry {
    StashId Id;
    std::vector<StashSlot> Slots;
    std::string Icon;
};

class IStashDatabaseAsset {
public:
    virtual ~IStashDatabaseAsset() = default;
    // The first entry of the id; an unknown id throws.
    virtual const StashEntry& Find(const StashId& id) const = 0;
};

class StashDatabaseAsset final : public IStashDatabaseAsset {
public:
    using Injection = Platform::Di::Interfaces<IStashDatabaseAsset>;

    StashDatabaseAsset() = default;
    explicit StashDatabaseAsset(std::vector<StashEntry> stashes) : Stashes(std::move(stashes)) {}

    const StashEntry& Find(const StashId& id) const override {
        for (const StashEntry& entry : Stashes) {
            if (entry.Id == id) return entry;
        }
        throw Platform::Exception("Stash for name \"" + id.ToString() + "\" was not found!");
    }

    std::vector<StashEntry> Stashes;
};

} // namespace Stash
