#pragma once

// The spinner and slot-machine panels on a panel scene, over the spinner's own logic: the real
// controllers and processor with a scripted random source, a recording window opener, store and
// item giver, the trade inventory and the loot tables. Each panel is loaded from its own template
// and built under its window's element, as its window would build it.

#include "ReelWorld.h"
#include "economy/offers/analytics/ISpinnerSlotsAnalytics.h"
#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/offers/spinner/ISpinnerSlotsItemGiver.h"
#include "economy/offers/spinner/LootBoxController.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "economy/offers/spinner/SlotMachinePanels.h"
#include "economy/offers/spinner/SlotMachineProcessor.h"
#include "economy/offers/spinner/SlotMachineProcessorView.h"
#include "economy/offers/spinner/SpinnerPanels.h"
#include "economy/offers/spinner/SpinnerSlotsController.h"
#include "economy/offers/spinner/SpinnerWindows.h"
#include "economy/store/IStore.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundMatcher.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/InventoryAnalytics.h"
#include "support/core/ScriptedRandom.h"
#include "support/economy/CountingInventory.h"
#include "support/items/InstanceStacks.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace SpinnerTests {

// Keeps every purchase's answer until the test gives it.
class HeldStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        pending = std::move(callback);
    }
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    void Answer(Trade::EPurchaseResult result) {
        Trade::PurchaseCallback callback = std::move(pending);
        pending = {};
        if (callback) callback(Trade::ProductId(bought.back()), result);
    }

    std::vector<std::string> bought;
    Trade::PurchaseCallback pending;
};

class CountingSpinnerAnalytics final : public Ecs::Analytics::ISpinnerSlotsAnalytics {
public:
    void Next() override { ++spins; }
    void GetItem(const std::string& itemId) override { items.push_back(itemId); }

    int spins = 0;
    std::vector<std::string> items;
};

// Writes down what it gave, "id quantity".
class RecordingGiver final : public Ui::Offers::ISpinnerSlotsItemGiver {
public:
    bool GiveItem(const Trade::LootBoxItem& item, const TradeImplementation::Assets::TradeItemEntry&) override {
        given.push_back(item.Item.Value() + " " + std::to_string(item.Quantity));
        return false;
    }

    std::vector<std::string> given;
};

} // namespace SpinnerTests
