#pragma once

// The mutation rules of one gameplay frame in the scene's binding order (buff queue and sheet
// first, then requests, activation, the sheet's copies, the held list and the flag), over contexts
// and fakes of their own: a store whose answers the test gives, a shop opener, a trade inventory.
// Wired by hand rather than from the gameplay manifest: each test hands in its own mutation tables
// and store links at construction, where the manifest's rows would read the project's.

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/rules/mutations/MutationAnalytics.h"
#include "character/rules/mutations/MutationProcessor.h"
#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "character/rules/mutations/PendingMutationGrants.h"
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
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MutationTests {

// Keeps each purchase's callback for the test to answer, or answers at once with `instant`. Like
// the real-money purchaser, it gives a hold on the answering payment only while it answers, and
// counts the holds taken and released.
class AnsweringStore final : public Trade::IStore, public Trade::IPurchaseHolds {
public:
    bool IsAffordable(const Trade::ProductId&) override;
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override;
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override;
    // Answers the oldest waiting purchase.
    void Answer(Trade::EPurchaseResult result);
    Trade::PurchaseHold Hold() override;

    std::optional<Trade::EPurchaseResult> instant;
    std::vector<std::string> bought;
    std::vector<std::pair<Trade::ProductId, Trade::PurchaseCallback>> waiting;
    int held = 0;
    int released = 0;

private:
    void Answering(const Trade::ProductId& id, const Trade::PurchaseCallback& callback, Trade::EPurchaseResult result);
    bool answering = false;
};

class RecordingMutationAnalytics final : public Ecs::Umpire::MutationAnalytics {
public:
    using MutationAnalytics::MutationAnalytics;
    void Send(const Ecs::Umpire::MutationId& id, std::int32_t level) override;
    void SendPurchase(const Trade::IProduct& product) override;
    std::vector<std::string> calls;
};

class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override;
    std::string Localize(std::string_view domainKey) override;
    std::string Localize(std::string_view, std::string_view key) override;
};

class SilentOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override;
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override;
    void RootWindow() override;
    void BackWindow() override;
};

class NullCurrencyAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {};

class StillClock final : public Ecs::IClock {
public:
    float Time() const override;
    std::int64_t Timestamp() const override;
    double RealtimeTimestamp() const override;
    std::int64_t GetTimestampWithOffset(float) const override;
    std::int32_t GetTimeOffset(std::int64_t) const override;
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
std::unique_ptr<Ecs::Umpire::CharacterDatabase> CharactersWith(const char* mutations);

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
                           StoreLinks linked = {});

    void Frame();
    void Frames(int count);

    // A character with the sheet; the player unless told otherwise.
    UmpireEntity& Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool player = true);
    UmpireEntity& Player(std::int32_t id = 1);
    static Ecs::Umpire::Character PlainSheet();

    static std::vector<Ecs::Shared::MutationElement> Current(const UmpireEntity& entity);
    static void Request(UmpireEntity& entity, const char* id, std::int32_t level);

    void Own(std::unique_ptr<Platform::Ecs::ISystem> system);

    Indexed<UmpireContext> umpire;
    Indexed<StorekeeperContext> storekeeper;
    Indexed<OffersContext> offers;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    Indexed<DeferredMessageContext> deferred;
    Indexed<SharedContext> shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Trade::IInventory& Inventory();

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
