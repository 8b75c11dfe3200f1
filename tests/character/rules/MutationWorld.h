#pragma once

// The mutation rules of one gameplay frame in the scene's binding order (buff queue and sheet
// first, then requests, activation, the sheet's copies, the held list and the flag), over contexts
// and fakes of their own: a store whose answers the test gives, a shop opener, a trade inventory.

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/rules/mutations/MutationAnalytics.h"
#include "character/rules/mutations/MutationFlagSystems.h"
#include "character/rules/mutations/MutationProcessor.h"
#include "character/rules/mutations/MutationSystems.h"
#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "character/rules/mutations/PendingMutationGrants.h"
#include "character/rules/sheet/SheetValueSystems.h"
#include "core/time/Clock.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/PurchaseHolds.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/Systems.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MutationTests {

// Keeps each purchase's callback for the test to answer, or answers at once with `instant`. Like
// the real-money purchaser, it gives a hold on the answering payment only while it answers, and
// counts the holds taken and released.
class AnsweringStore final : public Trade::IStore, public Trade::IPurchaseHolds {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        if (instant) {
            Answering(id, callback, *instant);
            return;
        }
        waiting.emplace_back(id, std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    // Answers the oldest waiting purchase.
    void Answer(Trade::EPurchaseResult result) {
        auto [id, callback] = std::move(waiting.front());
        waiting.erase(waiting.begin());
        Answering(id, callback, result);
    }
    Trade::PurchaseHold Hold() override {
        if (!answering) return {};
        ++held;
        return Trade::PurchaseHold([this] { ++released; });
    }

    std::optional<Trade::EPurchaseResult> instant;
    std::vector<std::string> bought;
    std::vector<std::pair<Trade::ProductId, Trade::PurchaseCallback>> waiting;
    int held = 0;
    int released = 0;

private:
    void Answering(const Trade::ProductId& id, const Trade::PurchaseCallback& callback, Trade::EPurchaseResult result) {
        answering = true;
        callback(id, result);
        answering = false;
    }
    bool answering = false;
};

class RecordingMutationAnalytics final : public Ecs::Umpire::MutationAnalytics {
public:
    using MutationAnalytics::MutationAnalytics;
    void Send(const Ecs::Umpire::MutationId& id, std::int32_t level) override {
        calls.push_back("Send " + id.Value() + "." + std::to_string(level));
        MutationAnalytics::Send(id, level);
    }
    void SendPurchase(const Trade::IProduct& product) override { calls.push_back("Purchase " + product.Id().Value()); }
    std::vector<std::string> calls;
};

class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

class SilentOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

class NullCurrencyAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {};

class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

template <class TContext>
struct Indexed : TContext {
    Indexed() { this->InitializeEntityIndices(); }
};

// Tables of the tests, unless a test gives its own: Claws 1-3 (level 2 with two effects), Hide 1-2
// gated by Claws one by one, Skin 1 needing Claws at level 3, Heart 1 needing Claws fully upgraded.
inline const char* DefaultMutations = R"([
  {"Id": "Claws", "Levels": [
    {"Level": 1, "ProductId": "Product.Claws.1", "Effects": [{"Parameter": "Attack", "Add": 1}]},
    {"Level": 2, "ProductId": "Product.Claws.2", "Effects": [{"Parameter": "Attack", "Add": 2},
                                                            {"Parameter": "Defense", "Add": 5}]},
    {"Level": 3, "ProductId": "Product.Claws.3", "Effects": [{"Parameter": "Attack", "Add": 3}]}]},
  {"Id": "Hide", "Levels": [
    {"Level": 1, "ProductId": "Product.Hide.1", "Effects": [{"Parameter": "Defense", "Add": 1}]},
    {"Level": 2, "ProductId": "Product.Hide.2", "Effects": [{"Parameter": "Defense", "Add": 2}]},
    {"Level": 3, "ProductId": "Product.Hide.3", "Effects": [{"Parameter": "Defense", "Add": 3}]}]},
  {"Id": "Skin", "Levels": [{"Level": 1, "ProductId": "Product.Skin.1", "Effects": [{"Parameter": "Health"}]}]},
  {"Id": "Heart", "IsFinalTier": true,
   "Levels": [{"Level": 1, "ProductId": "Product.Heart.1", "Effects": [{"Parameter": "Health", "Add": 10}]}]}
])";

inline const char* DefaultBranches = R"([
  {"Id": "Beast", "Mutations": [
    {"Id": "Claws", "Tier": 0},
    {"Id": "Hide", "Tier": 1, "Parents": [{"Id": "Claws", "Requirement": "OneByOne"}]},
    {"Id": "Skin", "Tier": 1, "Parents": [{"Id": "Claws", "Requirement": "Level", "RequireLevel": 3}]},
    {"Id": "Heart", "Tier": 2, "Parents": [{"Id": "Claws", "Requirement": "FullUpgrade"},
                                           {"Id": "Hide", "Requirement": "OneByOne"}]}]}
])";

// A character table of one player and the mutations.
inline std::unique_ptr<Ecs::Umpire::CharacterDatabase> CharactersWith(const char* mutations) {
    return Ecs::Umpire::CharacterDatabase::Parse(
        std::string(R"({"Characters": [{"Id": "Player", "Character": [{"Level": 1, "HealthMaximum": 100}]}],)") +
            R"("Mutations": )" + mutations + "}",
        "characters.json");
}

// The store side a world may take from a test instead of its own fakes.
struct StoreLinks {
    Trade::IStore* store = nullptr;
    Trade::IPurchaseHolds* holds = nullptr;
    Trade::IInventory* inventory = nullptr;
    const TradeImplementation::IProductDatabase* products = nullptr;
};

class MutationWorld {
public:
    explicit MutationWorld(const char* mutations = DefaultMutations, const char* branches = DefaultBranches,
                           StoreLinks linked = {})
        : links(linked), table(Platform::Di::byHand, nlohmann::json::parse(mutations), "mutations.json"),
          tree(Platform::Di::byHand, nlohmann::json::parse(branches), "branches.json"),
          characters(CharactersWith(mutations)), grants({*characters, Inventory()}) {
        for (const char* id : {"Product.Claws.1", "Product.Claws.2", "Product.Claws.3", "Product.Hide.1",
                               "Product.Hide.2", "Product.Hide.3", "Product.Skin.1", "Product.Heart.1"})
            products.Add(Trade::ProductId(id), std::make_shared<PopupTests::PricedProduct>(id, 100.75));
        using namespace Ecs::Umpire;
        Own(std::make_unique<BuffModificationSystem>(BuffModificationSystemNeeds{umpire}));
        Own(std::make_unique<BuffsApplySystem>(umpire));
        Own(std::make_unique<ChangePlayerBackpackSizeSystem>(ChangePlayerBackpackSizeSystemNeeds{storekeeper}, umpire));
        Own(std::make_unique<ToolMaxDurabilityModificationSystem>(umpire));
        Own(std::make_unique<WeaponMaxMagazineModificationSystem>(umpire));
        Own(std::make_unique<WeaponMaxDurabilityModificationSystem>(umpire));
        Own(std::make_unique<StationCraftSpeedModificationSystem>(umpire));
        Own(std::make_unique<ClothMaxDurabilityModificationSystem>(umpire));
        Own(std::make_unique<AdditionalStackSizeModificationSystem>(umpire));
        Own(std::make_unique<MutationSystem>(MutationSystemNeeds{umpire, table, processor}));
        Own(std::make_unique<MutationModificationSystem>(MutationModificationSystemNeeds{umpire}));
        Own(std::make_unique<UpdateCurrentMutationsSystem>(umpire));
        Own(std::make_unique<CoinsChangedCheckMutationsSystem>(
            CoinsChangedCheckMutationsSystemNeeds{umpire, upgrades, inventory}));
        Own(std::make_unique<CalculatePlayerPowerSystem>(umpire));
        Own(std::make_unique<MutationUpdateListenersSystem>(MutationUpdateListenersSystemNeeds{presenter}, umpire));
        Own(std::make_unique<MutationsChangedCheckSystem>(MutationsFlagNeeds{upgrades, inventory}, umpire));
    }

    void Frame() {
        systems.Execute();
        systems.Cleanup();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A character with the sheet; the player unless told otherwise.
    UmpireEntity& Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool player = true) {
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        if (player) entity.isPlayer(true);
        return entity;
    }
    UmpireEntity& Player(std::int32_t id = 1) { return Create(PlainSheet(), id); }
    static Ecs::Umpire::Character PlainSheet() {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        return sheet;
    }

    static std::vector<Ecs::Shared::MutationElement> Current(const UmpireEntity& entity) {
        return *entity.currentMutations().List;
    }
    static void Request(UmpireEntity& entity, const char* id, std::int32_t level) {
        entity.imposedMutations().List->push_back({Ecs::Umpire::MutationId(id), level});
    }

    void Own(std::unique_ptr<Platform::Ecs::ISystem> system) {
        systems.Add(*system);
        owned.push_back(std::move(system));
    }

    Indexed<UmpireContext> umpire;
    Indexed<StorekeeperContext> storekeeper;
    Indexed<OffersContext> offers;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    Indexed<DeferredMessageContext> deferred;
    Indexed<SharedContext> shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Trade::IInventory& Inventory() { return links.inventory ? *links.inventory : inventory; }

    StoreLinks links;
    Ecs::Umpire::Mutations table;
    Ecs::Umpire::MutationsBranches tree;
    AnsweringStore store;
    Support::Economy::CountingInventory inventory;
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters;
    Ecs::Umpire::PendingMutationGrants grants;
    Ecs::Umpire::BuffFactory buffs;
    Ecs::Umpire::MutationProcessor processor{buffs};

    CommonPanels::RecordingShopOpener shop;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductAliasTable aliases;
    Ui::Windows::RefusingBlueprintWindowOpener blueprints;
    NullCurrencyAnalytics currencyAnalytics;
    Ui::Windows::PopupFillerProcessor popupProcessor{shop,           store,  products, blueprints, currencyAnalytics,
                                                     offersProvider, aliases};
    PlainBbCode bbCode;
    SilentOpener opener;
    StillClock clock;
    CommonPanels::FakeLocalization localization;
    Ui::Windows::PopupFiller popups{deferred,       bbCode, opener,       products,      paid,
                                    popupProcessor, clock,  localization, sharedProvider};
    CommonPanels::FakeTime time;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Zelk::Analytics::AnalyticsController analyticsController{analyticsProvider, time};
    Support::Analytics::NullStatistics statistics;
    RecordingMutationAnalytics analytics{analyticsController, statistics};
    Ecs::Umpire::MutationUpgradePanelPresenter presenter;
    Ecs::Umpire::MutationUpgradeProcessor upgrades{
        {table, links.store ? *links.store : store, shop, Inventory(), links.products ? *links.products : products,
         tree, offersProvider, popups, analytics, umpire, grants, links.holds ? *links.holds : store}};

    Platform::Ecs::Systems systems;
    std::vector<std::unique_ptr<Platform::Ecs::ISystem>> owned;
};

} // namespace MutationTests
