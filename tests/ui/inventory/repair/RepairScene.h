/*
 * Sets up what a repair needs around the real repair processor. A test adds kit rows and held
 * counts and makes broken items; the processor then reads and changes those same objects, because
 * the scene owns them all. The outcome is read back from the item's durability, the held counts,
 * the flushed popups and the products asked for. Fixtures inherit from the scene, so it is
 * complete before their own members are initialised.
 */
#pragma once

// The repair processor over a container world, with kit rows and held kits the test sets, and the
// popups and analytics it reports to. Hand-wired: the repair processor alone, over stand-in kit rows
// and held kits, without the scene its manifest binds.

#include "economy/store/IProductPurchaser.h"
#include "economy/store/Outcome.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/use/repair/RepairProcessor.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/KitProducts.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/PopupPresets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RepairTests {

using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;
using KitRow = Zelk::Storekeeper::RecordPtr<::Storekeeper::ModificationKits::ModificationKitItem>;

class KitRows final : public ::Storekeeper::ModificationKits::IModificationKitItemsDatabase {
public:
    // The reference points into rows, so it holds until the next Add, which may move the vector's
    // elements.
    const KitRow& Get(const ItemId& id) const override;
    const std::vector<KitRow>& All() const override { return rows; }
    bool Has(const ItemId& id) const override;
    void Add(const std::string& id, float power);
    std::vector<KitRow> rows;
};

// Kits held by id and count; nothing else.
class HeldKits final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    // Answers with the full quantity but leaves held as it was; tests set the counts directly.
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    // Subtracts without a lower limit, and an absent kit starts from 0. Using the last one leaves
    // an entry of 0, which Has still reports as not held.
    void Remove(const ItemId& item, std::int32_t quantity) override { held[item.Value()] -= quantity; }
    std::int32_t Count(const ItemId& item) override;
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return false; }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
    std::map<std::string, std::int32_t> held;
};

struct RepairScene {
    RepairScene();
    ~RepairScene();

    // Order matters below: the analytics need the provider and the clock, the presets need the
    // popup doubles and the texts, and the processor at the end needs nearly all of them.
    Support::Items::EntityContainerWorld world;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Analytics::NullStatistics statistics;
    Ecs::Analytics::RepairAnalytics repairAnalytics{analytics, statistics};
    PopupTests::RecordingPopupBuilder popup;
    PopupTests::KitProducts products;
    PopupTests::NoPurchases purchaser;
    Testing::TextTable texts;
    Ui::Popup::PopupPresetBuilder presets{popup, products, purchaser, texts};
    KitRows kits;
    HeldKits inventory;
    Ecs::Storekeeper::RepairProcessor repair{world.items, inventory, world.storekeeper, presets, kits, repairAnalytics};

    StorekeeperEntity& Container(Ecs::Storekeeper::EContainerType type);
    // A broken repairable item with what the completion popup shows.
    ItemsEntity& Broken(StorekeeperEntity& container, std::int32_t cell, const std::string& kind = "Sword");
};

} // namespace RepairTests
