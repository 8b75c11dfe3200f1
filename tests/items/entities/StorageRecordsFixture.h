#pragma once

// Hand-wired: the two record systems alone, over a Storage context with recording listeners.

// A project-level Storage context with recording listeners of both kinds, and the two systems that
// announce its records.

#include "ecs/ContextProviders.h"
#include "ecs/Storage/StorageContext.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "items/entities/storage/StorageSystems.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace StorageRecords {

// Writes what it hears as "change Arrow 10", "removed Arrow", "trade Coins 5", "trade removed Coins".
class RecordingListener final : public Ecs::Storekeeper::IOnStorageChangedListener,
                                public Ecs::Storekeeper::IOnTradeInventoryChangedListener {
public:
    void OnStorageChange(StorageEntity& entry) override {
        Fail();
        heard.push_back("change " + entry.itemId().Id.Value() + " " + std::to_string(entry.quantity().Value));
    }
    void OnItemRemoved(const Zelk::Storekeeper::ItemId& item) override {
        Fail();
        heard.push_back("removed " + item.Value());
    }
    void OnInventoryChange(StorageEntity& record) override {
        Fail();
        heard.push_back("trade " + record.tradeItemId().Id.Value() + " " + std::to_string(record.quantity().Value));
    }
    void OnItemRemoved(const Trade::TradeItemId& tradeItem) override {
        Fail();
        heard.push_back("trade removed " + tradeItem.Value());
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    bool fails = false;

private:
    void Fail() const {
        if (fails) throw std::runtime_error("listener failed");
    }
};

struct Records {
    Records() { storage.InitializeEntityIndices(); }

    // Execute, then the clean-up, as a frame runs them.
    void Frame() {
        changed.Execute();
        cleaner.Cleanup();
    }

    StorageContext storage;
    ::Shared::StorageContextProvider provider{Platform::Di::byHand, storage};
    RecordingListener first;
    RecordingListener second;
    Ecs::Storekeeper::OnStorageChangedSystem changed{{{&first, &second}, {&first}}, provider};
    Ecs::Storekeeper::StorageCleanerSystem cleaner{{{&first, &second}, {&first}, provider}};
};

} // namespace StorageRecords
