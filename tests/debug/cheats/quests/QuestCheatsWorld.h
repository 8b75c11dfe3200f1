#pragma once

// The quest cheats' world in miniature: the project's Quest context with its indices, a player,
// the popup filler over a deferred queue, the radio's claim with a reward processor that gives
// currency, and recording stand-ins for the factory, the reset and the windows.

#include "debug/cheats/quests/QuestsCheats.h"
#include "debug/cheats/quests/RadioCheats.h"

#include "core/time/Clock.h"
#include "economy/store/IStore.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"
#include "progression/quests/saves/IQuestResetProcessor.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/core/ManualTime.h"
#include "support/core/StillClock.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioQuestManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuestCheatsWorld {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Strings = std::vector<std::string>;

// Texts by key; a key without one comes back as the key.
class Texts final : public Zelk::Localization::ILocalization {
public:
    // An entry may hold an empty optional, so a key can be listed without having a text; that case
    // goes through Stored, not Missing.
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = texts.find(std::string(domainKey));
        if (found == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    // Joins both parts with a dot and reuses the lookup above: domain "Npc.Bread" with key "Name"
    // reads the entry "Npc.Bread.Name".
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    // Open to the tests, which fill it directly. Each lookup reads the map anew, so a text added
    // after the cheats were built still counts.
    std::map<std::string, std::optional<std::string>> texts;
};

// Leaves markup as it is, so an expected text in a test has to contain the tags. Localize hands
// back the key and does not consult Texts.
class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// Drops each request together with its callback, so code that waits for the shop to answer gets no
// answer.
class NoShop final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory) override {}
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
};

// Nothing is affordable, and a purchase reports neither success nor failure, since the callback is
// dropped.
class NoStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return false; }
    void Buy(const Trade::ProductId&, Trade::PurchaseCallback) override {}
    void Buy(const Trade::ProductId&, std::int32_t, Trade::PurchaseCallback) override {}
};

// Notes each request in call order as id and tracking flag, such as "Npc.Bread tracked". No entity
// is made, so a test that needs the quest to exist has to add it through World::Quest.
struct RecordingFactory final : Ecs::Quests::IQuestFactory {
    void Create(const Ecs::Quests::CreateQuestEntry& entry) override {
        made.push_back(entry.QuestId.Value() + (entry.IsTracked ? " tracked" : " untracked"));
    }
    // Leaves the same text as a plain creation, so the list does not show which of the two was
    // called.
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override { Create(entry); }
    Strings made;
};

// Takes down the ids in call order and leaves the quest entities untouched.
struct RecordingReset final : Ecs::Quests::IQuestResetProcessor {
    void Reset(const QuestId& questId) override { reset.push_back(questId.Value()); }
    Strings reset;
};

// Reports all cells as empty yet no item as equippable, so nothing is put on and no cell state has
// to be kept.
struct NoEquip final : Ecs::Storekeeper::IItemEquipProvider {
    bool IsEquippable(const ItemsEntity&) override { return false; }
    bool IsEquippableAndEmpty(const ItemsEntity&) override { return false; }
    void Equip(ItemsEntity&) override {}
    void Unequip(ItemsEntity&) override {}
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {false, false}; }
    bool CanUnequip() override { return true; }
    bool IsWeaponCellEmpty(Ecs::Shared::EWeaponType) override { return true; }
    bool IsClothCellEmpty(Ecs::Shared::ECloth) override { return true; }
};

// Refuses each item with false. Rewards in these tests are currency, which is counted in trade
// instead.
struct NoGive final : Storekeeper::PickingUp::ISafeGiveStrategy {
    bool Give(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
};

struct NoItems final : Zelk::Storekeeper::IItemsDatabase {
    // The return type is a reference and there is no item to refer to, so an unexpected lookup
    // ends in an exception that names the id. Has and All agree with it: no id is known and the
    // list is empty.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        throw Platform::Exception("Can't find item with id \"" + id.Value() + "\"");
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return none; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    std::vector<Zelk::Storekeeper::Item> none;
};

// Silences AddFree alone; the rest of the base class is inherited unchanged.
struct QuietInventoryAnalytics final : Zelk::Analytics::InventoryAnalytics {
    void AddFree(Zelk::Analytics::ECoinsAnalyticsKeys, const std::string&, std::int32_t) override {}
};

struct NoSaves final : Saves::ISaveBridge {
    void Save(bool) override {}
};

// Sets up the entity indices as the last step of construction, so a member declared this way is
// ready for the members below it. The call needs this-> because the base depends on the template
// parameter and an unqualified name would not be looked up there.
template <class TContext>
struct Indexed : TContext {
    Indexed() { this->InitializeEntityIndices(); }
};

// Members are constructed from top to bottom and destroyed in reverse, so whatever a member takes
// must stand above it. Moving opener below filler, for example, would pass filler an opener whose
// constructor has not run yet. The two cheats take the most and therefore come last.
struct World {
    World() {
        // Runs after all members exist: rewards was built over an umpire context still without a
        // player, and the player is added here, before a test can claim anything.
        UmpireEntity* player = umpire.CreateEntity();
        player->isPlayer(true);
    }

    // Leaves the ready and complete flags unset, as on a fresh quest, and does not check for a
    // second quest with the same id. The reference is good until the entity is destroyed.
    QuestEntity& Quest(const std::string& id, EQuestType type, bool onScreen = true) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(QuestId(id));
        quest.AddQuestType(type);
        quest.isOnScreen(onScreen);
        return quest;
    }
    // A condition of the quest at value 0 that needs demand more than its start.
    QuestEntity& Condition(const std::string& owner, double start, double demand) {
        // The owner need not exist as a quest, which lets a test add a condition nobody should
        // touch. With start 2 and demand 3 the condition counts as met at 5, not at 3.
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddConditionOwner(QuestId(owner));
        condition.AddStartValue(start);
        condition.AddDemand(demand);
        condition.AddValue(0.0);
        return condition;
    }
    // The records the popup filler queued, oldest first.
    std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> Popups() {
        std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> found;
        // Messages without popup data are skipped. The pointers are shared, so a record a test
        // holds stays alive even if its message leaves the queue.
        for (DeferredMessageEntity* message : deferred.GetEntities())
            if (message->hasPopupFillData()) found.push_back(message->popupFillData().Value);
        return found;
    }

    // Supplies the popup drawer that cheats takes below; what the quest list draws is then found
    // under panel.popupRoot.
    CheatFixture::Panel panel;
    Indexed<QuestContext> quests;
    // Rewards, radio and cheats all go through this one provider, so a quest added by a test is
    // seen by the three of them.
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
    Ecs::Quests::QuestsDatabase database;
    Texts localization;
    RecordingFactory factory;
    RecordingReset reset;
    // Shared by the filler and both cheats, so a count of its requests covers the windows opened
    // by any of them.
    Support::Windows::RecordingWindowOpener opener;

    Indexed<DeferredMessageContext> deferred;
    Indexed<SharedContext> shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Indexed<OffersContext> offers;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductAliasTable aliases;
    NoShop shop;
    NoStore store;
    Ui::Windows::RefusingBlueprintWindowOpener blueprints;
    Support::Analytics::NullPurchaseCurrencyAnalytics currency;
    Ui::Windows::PopupFillerProcessor fillerProcessor{shop,     store,          products, blueprints,
                                                      currency, offersProvider, aliases};
    PlainBbCode bbCode;
    CoreTests::StillClock clock;
    // Both cheats get this same filler, which makes Popups() the one place to look for the
    // questions and for the sample popup.
    Ui::Windows::PopupFiller filler{deferred,        bbCode, opener,       products,      paid,
                                    fillerProcessor, clock,  localization, sharedProvider};

    UmpireContext umpire;
    GameContext game;
    NoItems items;
    NoGive safe;
    NoEquip equip;
    Storekeeper::Weapons::WeaponDatabase weapons{Storekeeper::WeaponData{}};
    Storekeeper::Clothes::ClothDatabase cloth{Storekeeper::ClothData{}};
    Storekeeper::PickingUp::NotifyGiveProcessorProxy give{{items, safe, game, equip, weapons, cloth}, sharedProvider};
    Support::Analytics::RecordingAnalyticsProvider sent;
    CoreTests::ManualTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    QuietInventoryAnalytics inventoryAnalytics;
    NoSaves saves;
    // Counts currency by id. The reward processor and the radio cheats both pay into it, so a
    // claimed reward and cards added by button add up in one counter.
    Support::Economy::TradeCounts trade;
    Ecs::Quests::QuestRewardProcessor rewards{{inventoryAnalytics, umpire, analytics, items, saves, trade, give, {}},
                                              questProvider};
    Support::Analytics::EntryStatistics statistics;
    // Takes the same factory as cheats, so whatever either of them asks to create is noted in one
    // list.
    Ui::Radio::RadioQuestManager radio{{factory, rewards, statistics}, questProvider};
    Ui::Radio::RadioHeaderPresenter header;

    Ui::Cheats::QuestsCheats cheats{{opener, panel.popupDrawer, factory, database, localization, filler, radio, reset},
                                    questProvider};
    Ui::Cheats::RadioCheats radioCheats{{opener, filler, trade, header}};
};

} // namespace QuestCheatsWorld
