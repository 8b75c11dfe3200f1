// The radio window's models (task list, details), the chest window's claim and the chest's pulse.

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/radio/RadioChestDatabase.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/guidance/radio/RadioAnalytics.h"
#include "ui/guidance/radio/RadioFakes.h"
#include "ui/guidance/radio/RadioPanelModels.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/guidance/radio/RadioScreenTemplates.h"
#include "ui/guidance/radio/RadioWidgets.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RadioTests {
namespace {

using Ecs::Quests::EQuestCondition;
using Ecs::Quests::QuestId;
using Ecs::Quests::RadioQueueState;
using Ui::Radio::ERadioPanelState;
using Ui::Radio::ERadioQuestBanner;

// Checks what the radio window shows by calling its models directly and reading the values they
// leave in presenters. RadioScreens seeds a quest context with one radio entity and the quests
// taken from it; a test then selects a quest id, and the model combines the slot, the quest
// entity, its conditions and the database entry into banner, state, rewards and timer.
// RadioChestWindow puts the reward panel and the card bar over one shared model, with fakes that
// record gifts, window calls and card counts. The models keep references into their fixture, so
// seeding comes before the first selection. The last test steps a chest widget on a clock set by
// hand.
QuestId Id(const std::string& id) { return QuestId(id); }

// The numbers are picked to show in the results: 10 experience becomes 12.5 by value, which tests
// the rounding, and the subscription multiplier 2 differs from 1.25, so a mix-up of the two
// changes a reward row.
class Experience final : public Dialogs::IExperienceProvider {
public:
    float GetByValue(float value) const override { return value * 1.25f; }
    float GetMultiplier() const override { return 1.25f; }
    std::int32_t GetSubscriptionMultiplier() const override { return 2; }
};

// Each lookup gives a default sprite and each Has answers false, so the reward panel runs without
// icon assets.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string&) const override { return {}; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Four radio quests shown in four slots; the next switch at 100. Quest "Taken" and "Done" were
// taken ("Done" is complete), "Waiting" waits for the switch.
struct RadioScreens : ::testing::Test {
    // The entity indices are set up before the first entity is created, because the models find
    // the radio and the quests through the context and not through pointers handed to them.
    RadioScreens() {
        quests.InitializeEntityIndices();
        for (const char* id : {"Offered", "Waiting", "Taken", "Done"}) {
            Ecs::Quests::RadioQuest& quest = database.RadioQuests.emplace_back();
            quest.Id = Id(id);
            quest.Icon = std::string("Icon.") + id;
            quest.RadioType = Ecs::Quests::ERadioQuestType::Mining;
            // One reward of each kind the models treat differently: the cards are the count in the
            // task list and are left out of the details, coins are a trade item, experience goes
            // through the provider, and the bandage is a plain item.
            quest.Rewards = {{Zelk::Storekeeper::ItemId(std::string("Currency.RadioCard")), 3},
                             {Zelk::Storekeeper::ItemId(std::string("Currency.Coins")), 50},
                             {Zelk::Storekeeper::ItemId(std::string("Experience")), 10},
                             {Zelk::Storekeeper::ItemId(std::string("Bandage")), 2}};
            // This condition has no localization, so its label falls back to the key; the next one
            // has both, and there the localization wins.
            Ecs::Quests::QuestCondition& kill = quest.Conditions.emplace_back();
            kill.Key = "Kill.Walker";
            kill.Demand = 5;
            Ecs::Quests::QuestCondition& named = quest.Conditions.emplace_back();
            named.Key = "Mine.Stone";
            named.Localization = "Radio.Mine.Stone";
            named.Demand = 3;
        }
        // A single VIP quest, in the first slot, is what the list test compares with i == 0.
        database.RadioQuests[0].IsVip = true;
        std::vector<RadioQueueState> slots(4);
        const char* ids[] = {"Offered", "Waiting", "Taken", "Done"};
        for (int i = 0; i < 4; ++i) {
            slots[i].Index = i;
            slots[i].Quest = Id(ids[i]);
        }
        // Awaiting is a flag on the slot, not on a quest entity. It alone makes "Waiting" differ
        // from "Offered", since neither has an entity.
        slots[1].IsAwaiting = true;
        radio = quests.CreateEntity();
        // The one timestamp on the radio entity serves two texts: the timer of a waiting task and
        // the next switch shown when nothing is selected.
        radio->AddTimestamp(100);
        radio->AddRadioState(false, slots);
        // A quest counts as taken when an entity carries its id, so "Offered" and "Waiting"
        // deliberately get none here.
        Taken("Taken", false);
        Taken("Done", true);
        // Five buttons for four slots leave one spare, which shows that the model fills as many as
        // it needs and leaves the rest alone.
        for (auto& button : buttons) {
            button = std::make_unique<Ui::Radio::RadioQuestButtonPresenter>();
            elementsPresenter.All.push_back(button.get());
        }
    }

    // Returns the entity so that a test can change it further. A call from a test body, as for
    // "Offered", turns an offered quest into a taken one for that test.
    QuestEntity& Taken(const std::string& id, bool complete) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(Id(id));
        quest.isComplete(complete);
        return quest;
    }
    // Conditions are entities of their own, tied to the quest by id. They carry no key or label,
    // so the text has to come from the database entry, matched by order; the order of calls in a
    // test therefore matters.
    QuestEntity& Condition(const std::string& quest, EQuestCondition type, double value, double demand,
                           bool complete = false, bool hidden = false) {
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddConditionOwner(Id(quest));
        condition.AddCondition(type);
        condition.AddValue(value);
        condition.AddDemand(demand);
        condition.isComplete(complete);
        condition.isHidden(hidden);
        return condition;
    }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    Ecs::Quests::QuestsDatabase database;
    Experience experience;
    QuestEntity* radio = nullptr;
    // Owns the buttons, while elementsPresenter.All holds plain pointers to them. Being declared
    // first, the buttons are destroyed after the presenter.
    std::unique_ptr<Ui::Radio::RadioQuestButtonPresenter> buttons[5];
    Ui::Radio::RadioElementsPanelPresenter elementsPresenter;
    Ui::Radio::RadioDescriptionPanelPresenter descriptionPresenter;
    // The models are declared last because they are built over the presenters, the database, the
    // experience and the provider above; moving them up would hand them members not yet
    // constructed.
    Ui::Radio::RadioElementsPanelModel elements{{elementsPresenter, database}, provider};
    Ui::Radio::RadioDescriptionPanelModel description{{descriptionPresenter, database, experience}, provider};
};

TEST_F(RadioScreens, TheTaskListShowsEachSlotsBannerCardsAndTimer) {
    // One selection refreshes the whole list, so all four rows can be checked after a single call.
    elements.OnSelected(Id("Taken"));
    struct Row {
        const char* id;
        ERadioQuestBanner banner;
        std::int32_t cards;
        double timer;
        bool selected;
    };
    // Minus one means no timer. "Waiting" is the exception in both number columns: it shows the
    // radio's timestamp, 100, and 0 cards, although its database entry grants 3 like the others.
    const Row rows[] = {{"Offered", ERadioQuestBanner::None, 3, -1, false},
                        {"Waiting", ERadioQuestBanner::New, 0, 100, false},
                        {"Taken", ERadioQuestBanner::InProgress, 3, -1, true},
                        {"Done", ERadioQuestBanner::Complete, 3, -1, false}};
    // Stops the test on a wrong count, since the loop below indexes Current up to 3.
    ASSERT_EQ(elementsPresenter.Current.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].id);
        const Ui::Radio::RadioQuestButtonPresenter& button = *elementsPresenter.Current[i];
        EXPECT_EQ(button.Id.Value(), Id(rows[i].id));
        EXPECT_EQ(button.Icon.Value(), std::string("Icon.") + rows[i].id);
        EXPECT_EQ(button.Banner.Value(), rows[i].banner);
        EXPECT_EQ(button.CardsQuantity.Value(), rows[i].cards);
        EXPECT_EQ(button.Timestamp.Value(), rows[i].timer);
        EXPECT_EQ(button.IsSelected.Value(), rows[i].selected);
        EXPECT_EQ(button.IsVip.Value(), i == 0);
        EXPECT_EQ(button.Type.Value(), Ecs::Quests::ERadioQuestType::Mining);
    }
    // The fifth button keeps its empty id.
    EXPECT_TRUE(buttons[4]->Id.Value().Value().empty());
}

TEST_F(RadioScreens, MoreSlotsThanTaskButtonsIsAnErrorNamingThePanel) {
    // Three buttons remain for four slots. The model has to refuse instead of dropping the last
    // task or reading past the list.
    elementsPresenter.All.resize(3);
    try {
        // An empty id is enough: the shortage is found whatever is selected.
        elements.OnSelected(QuestId());
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        // The message is checked, not just the type, so that the error leads to the panel whose
        // layout lacks buttons.
        EXPECT_NE(std::string(error.what()).find("RadioElementsPanel"), std::string::npos) << error.what();
    }
}

TEST_F(RadioScreens, EachSlotShowsTheDetailsStateOfItsTask) {
    // An unfinished condition that is not a donation gives plain InProgress.
    Condition("Taken", EQuestCondition::Statistics, 1, 5);
    Taken("Offered", false);
    // The donation is hidden, so it has no row among the conditions, yet it still decides the
    // state: Donate instead of InProgress.
    Condition("Offered", EQuestCondition::DonateResources, 0, 1, false, true);
    struct Row {
        const char* id;
        ERadioPanelState state;
    };
    for (const Row& row : {Row{"Waiting", ERadioPanelState::New}, Row{"Taken", ERadioPanelState::InProgress},
                           Row{"Offered", ERadioPanelState::Donate}, Row{"Done", ERadioPanelState::Complete}}) {
        SCOPED_TRACE(row.id);
        description.OnSelected(Id(row.id));
        EXPECT_EQ(descriptionPresenter.State.Value(), row.state);
        EXPECT_EQ(descriptionPresenter.HeaderLocalization.Value(), row.id);
    }
    // A slot offered and not taken is viewed.
    Ecs::Quests::QuestsDatabase other;
    // A second context is needed because "Offered" has been taken in the fixture's own by now, and
    // the View state requires a slot whose quest has no entity.
    QuestContext none;
    none.InitializeEntityIndices();
    QuestEntity& slot = *none.CreateEntity();
    RadioQueueState offered;
    offered.Quest = Id("Offered");
    slot.AddRadioState(false, std::vector<RadioQueueState>{offered});
    slot.AddTimestamp(7);
    Ecs::Quests::QuestContextProvider noneProvider{Platform::Di::ByHand{}, none};
    Ui::Radio::RadioDescriptionPanelPresenter viewPresenter;
    Ui::Radio::RadioDescriptionPanelModel view{{viewPresenter, database, experience}, noneProvider};
    // Selecting has a side effect here: besides giving the View state, it sets IsViewed in the
    // list held by the radio entity, which is why the flag is read back through the context.
    view.OnSelected(Id("Offered"));
    EXPECT_EQ(viewPresenter.State.Value(), ERadioPanelState::View);
    EXPECT_TRUE(none.radioStateEntity()->radioState().List[0].IsViewed);
}

TEST_F(RadioScreens, NoSelectionShowsTheStationAndTheNextSwitch) {
    // Fills the details first, so that the rewards found empty after the next selection were
    // really cleared and not just never set.
    description.OnSelected(Id("Taken"));
    // Feeds changes of State back into OnState, so a selection that changes the state also runs
    // that step of the model.
    descriptionPresenter.State.Subscribe(
        Dudero::Delegate<void(const ERadioPanelState&)>::Of(
            description, [this](ERadioPanelState state) { description.OnState(state); }),
        false);
    // An empty id stands for no selection. The details then describe the station itself, and the
    // timestamp, 100, is the radio's next switch.
    description.OnSelected(QuestId());
    EXPECT_EQ(descriptionPresenter.State.Value(), ERadioPanelState::Empty);
    EXPECT_EQ(descriptionPresenter.HeaderLocalization.Value(), "Station.Radio");
    EXPECT_EQ(descriptionPresenter.TimestampLocalization.Value(), "Ui.Radio.Description.NextQueue");
    EXPECT_EQ(descriptionPresenter.Timestamp.Value(), 100);
    EXPECT_TRUE(descriptionPresenter.Conditions.Value()->empty());
    EXPECT_TRUE(descriptionPresenter.Rewards.Value()->empty());
    // A waiting slot: the task timer and no rewards.
    description.OnSelected(Id("Waiting"));
    // The same timestamp gets another caption for a waiting slot. Its rewards stay empty even
    // though the database entry lists four.
    EXPECT_EQ(descriptionPresenter.TimestampLocalization.Value(), "Ui.Radio.TaskTimer.Caption");
    EXPECT_TRUE(descriptionPresenter.Rewards.Value()->empty());
    // An unknown state has to fail loudly; falling through would leave the texts of the previous
    // state on screen.
    EXPECT_THROW(description.OnState(static_cast<ERadioPanelState>(5)), Platform::Exception);
}

TEST(RadioDescriptionPanel, EachStateShowsItsButtons) {
    using Ui::Radio::RadioDescriptionPanel;
    using Shown = std::vector<std::string_view>;
    // ShownButtons is static, so the table is tested without building a panel. The vectors are
    // compared in order. ".Update" goes with a task in progress, a donation and a viewed offer,
    // not with a waiting or completed one.
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::Empty), (Shown{".SelectTask"}));
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::New), (Shown{".Start"}));
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::InProgress), (Shown{".Update", ".InProgress"}));
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::Donate), (Shown{".Update", ".DonateResources"}));
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::Complete), (Shown{".GetReward"}));
    EXPECT_EQ(RadioDescriptionPanel::ShownButtons(ERadioPanelState::View), (Shown{".Update", ".Accept"}));
    // The six states above are accepted, so 5 is none of them although there are six: the enum's
    // values have a gap, and a range check against the count would let 5 through.
    EXPECT_THROW(RadioDescriptionPanel::ShownButtons(static_cast<ERadioPanelState>(5)), Platform::Exception);
}

TEST_F(RadioScreens, DonatingIsAvailableOnlyWhenTheDonationIsAllThatIsLeft) {
    Condition("Taken", EQuestCondition::DonateResources, 0, 1, false, true);
    // Stands at 2 of 5, so something besides the donation is still open. The state is Donate
    // already, but donating stays disabled.
    QuestEntity& kill = Condition("Taken", EQuestCondition::Statistics, 2, 5);
    description.OnSelected(Id("Taken"));
    EXPECT_EQ(descriptionPresenter.State.Value(), ERadioPanelState::Donate);
    EXPECT_FALSE(descriptionPresenter.IsDonateAvailable.Value());
    // Just the flag changes and the value stays 2: completeness is taken from isComplete, not
    // worked out from value and demand.
    kill.isComplete(true);
    // Selecting the same id again has to recompute the details, since the model is not told of the
    // change to the entity.
    description.OnSelected(Id("Taken"));
    EXPECT_TRUE(descriptionPresenter.IsDonateAvailable.Value());
}

TEST_F(RadioScreens, ConditionsShowTheProgressOfTheVisibleConditionsInOrder) {
    // Created first on purpose: if hidden conditions took a place in the order, the labels below
    // would shift by one.
    Condition("Taken", EQuestCondition::DonateResources, 0, 1, false, true);
    QuestEntity& kill = Condition("Taken", EQuestCondition::Statistics, 9, 5, true);
    // Progress counts from the start value: 9 - 1 = 8, then capped at the demand of 5. The next
    // condition has no start value, so its 2 is shown as it is.
    kill.AddStartValue(1);
    Condition("Taken", EQuestCondition::Statistics, 2, 3);
    description.OnSelected(Id("Taken"));
    const auto& conditions = *descriptionPresenter.Conditions.Value();
    // Two rows from three condition entities; the hidden donation is the one left out.
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].Label, "Kill.Walker");
    EXPECT_EQ(conditions[0].ProgressMinimum, 5); // 9 - 1, at most the demand
    EXPECT_EQ(conditions[0].ProgressMaximum, 5);
    EXPECT_TRUE(conditions[0].IsComplete);
    EXPECT_EQ(conditions[1].Label, "Radio.Mine.Stone");
    EXPECT_EQ(conditions[1].ProgressMinimum, 2);
    EXPECT_FALSE(conditions[1].IsComplete);
}

TEST_F(RadioScreens, RewardsSkipTheCardsAndGiveExperienceAfterBonuses) {
    description.OnSelected(Id("Taken"));
    const auto& rewards = *descriptionPresenter.Rewards.Value();
    // Four rewards in the database, three here: the cards are dropped and the others keep their
    // order.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Type, Dudero::ERewardType::TradeItem);
    EXPECT_EQ(rewards[0].Id, "Currency.Coins");
    EXPECT_EQ(rewards[0].Quantity, 50);
    EXPECT_EQ(rewards[0].Multiplier, 1.0f);
    EXPECT_EQ(rewards[1].Type, Dudero::ERewardType::Experience);
    // Rounding half to even would give 12 here, so this value pins the rounding rule.
    EXPECT_EQ(rewards[1].Quantity, 13); // 12.5 rounded away from zero
    // The subscription multiplier travels beside the quantity and is not applied to it: the row
    // holds 13 with a factor of 2, not 26.
    EXPECT_EQ(rewards[1].Multiplier, 2.0f);
    EXPECT_EQ(rewards[2].Type, Dudero::ERewardType::Item);
    EXPECT_EQ(rewards[2].Id, "Bandage");
    EXPECT_EQ(rewards[2].Quantity, 2);
}

// The chest window over today's entry with one chest of price 3 and 5 cards.
struct RadioChestWindow : ::testing::Test {
    // The chest member is already built when this body runs, so the queue entry and the products
    // asset both take their data from it and agree on its id.
    RadioChestWindow() {
        quests.InitializeEntityIndices();
        auto chain = std::make_shared<std::vector<Ecs::Quests::RadioQueueEntry>>(1);
        Ecs::Quests::RadioQueueEntry& entry = (*chain)[0];
        entry.Id = Ecs::Quests::RadioQuestQueueId(std::string("Q1"));
        // The entry names itself as the next one, which closes the chain with a single entry.
        entry.NextQueue = entry.Id;
        entry.IsStart = true;
        entry.Chests.push_back({chest.Id, Zelk::Storekeeper::EGrade::Rare, 3});
        QuestEntity& radio = *quests.CreateEntity();
        radio.AddRadioQueue(entry.Id, chain);
        // Await is the state a claim starts from; claiming moves it to Gathered.
        radio.AddRadioChests(std::vector<Ui::Radio::ERadioChestState>(1, Ui::Radio::ERadioChestState::Await));
        radio.AddTimestamp(100);
        radio.AddRadioState(false, {});
        // Five cards exceed the price of 3, so the chest can be opened, and the surplus lets the
        // claim test see that none are spent.
        trades.counts["Currency.RadioCard"] = 5;
        products.RadioChests.push_back(chest);
    }

    Ecs::Quests::RadioChest chest{Ecs::Quests::RadioChestId(std::string("Chest.0")),
                                  {{Trade::TradeItemId(std::string("Bandage")), 2}}};
    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Ecs::Quests::RadioChestDatabase chests{{products}};
    Trades trades;
    Gifts gifts;
    Support::Analytics::RecordingInventoryAnalytics inventoryAnalytics;
    EventLines events;
    Funnel funnel;
    Support::Analytics::NullPurchaseCurrencyAnalytics purchases;
    Support::Analytics::EntryStatistics statistics;
    // Records window calls as text, so tests compare the whole list and notice an extra call as
    // well as a missing one.
    PopupTests::NotingOpener windows;
    NoIcons icons;
    Ui::Radio::RadioAnalytics analytics{{events, funnel, purchases, statistics}, provider};
    // Takes references to the fakes and to analytics, and the panel below takes this model, so the
    // three have to stay in this order.
    Ui::Radio::RadioProgressBarModel model{{chests, trades, windows, analytics, gifts, inventoryAnalytics}, provider};
    Ui::Radio::RadioChestRewardPanel panel{{windows, icons, model}};
};

TEST_F(RadioChestWindow, ASecondClaimOfTheSameOpeningDoesNothing) {
    // The 3 is the price and the 0 the chest's index in the radio's list, which the claim uses to
    // mark that chest as gathered.
    panel.OpenReady(chest, "Rare", 3, 0);
    EXPECT_EQ(panel.Index(), 0);
    panel.OnClaim();
    EXPECT_EQ(quests.radioQueueEntity()->radioChests().List[0], Ui::Radio::ERadioChestState::Gathered);
    EXPECT_EQ(gifts.given, (std::vector<std::string>{"Bandage x2"}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Back"}));
    // After the claim the panel forgets its chest: index -1, price 0, no rewards. With nothing
    // left to hand out, a second tap adds no gift and does not go back from another window.
    EXPECT_EQ(panel.Index(), -1);
    EXPECT_EQ(panel.Price(), 0);
    EXPECT_FALSE(panel.HasRewards());
    panel.OnClaim();
    EXPECT_EQ(gifts.given.size(), 1u);
    EXPECT_EQ(windows.calls.size(), 1u);
    // The cards are a threshold, not spent.
    EXPECT_EQ(trades.counts["Currency.RadioCard"], 5);
}

TEST_F(RadioChestWindow, TheNotReadyFormHasNothingToClaim) {
    panel.OpenNotReady(chest, "Rare", 4, 6);
    // A claim here neither gives anything nor closes the window; leaving takes OnOk.
    panel.OnClaim();
    EXPECT_TRUE(gifts.given.empty());
    EXPECT_TRUE(windows.calls.empty());
    panel.OnOk();
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Back"}));
}

// The card bar built from its template over the chest fixture: before the prices arrive the three
// chests sit on delimiters 3, 7 and 11; a chest priced 6 moves to delimiter 5.
TEST_F(RadioChestWindow, TheCardBarPinsItsChestsWhereTheFillReachesTheirPrices) {
    Support::Windows::PanelScene scene;
    Platform::Di::Container& container = scene.container;
    container.BindInstance(scene.engine.host);
    // The widget is bound as transient below, so each resolve builds a new object from the
    // template. The bar needs three separate chests, and a shared instance would put them all on
    // one delimiter.
    auto row = container.Bind<Ui::Radio::RadioChestWidget>();
    Platform::Di::FromComponentInNewTemplate(row, [&scene](Platform::Engine::SceneObject& object) {
        Ui::Radio::BuildRadioChestWidget(object, scene.engine.loop);
    });
    row.AsTransient();
    // Registered before LoadPanel runs, because loading asks the assets for the template by this
    // address.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Radio::RadioProgressBarPanelAddress), [&scene](Platform::Engine::SceneObject& object) {
            Ui::Radio::BuildRadioProgressBarPanelView(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    Ui::Radio::RadioChestWidget::Factory factory{Zelk::AMonoFactoryNeeds{container}};
    Ui::Radio::RadioProgressBarPresenter presenter;
    container.BindInstance(presenter);
    container.BindInstance(model);
    container.BindInstance(factory);
    scene.BindPanel<Ui::Radio::RadioProgressBarPanel>(std::string(Ui::Radio::RadioProgressBarPanelAddress));
    auto& bar = container.Resolve<Ui::Radio::RadioProgressBarPanel>();
    // Runs the load to its end; the hierarchy below is built from the loaded view.
    scene.Run(bar.LoadPanel());
    // The window entity is the parent for the bar, and its name supplies the "Root.Radio" part of
    // the names looked up later.
    DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Radio",
                                                                         Ecs::Duderos::EUiType::Window);
    window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    bar.BuildHierarchy(scene.dudero, window);

    // Reads the delimiters anew on each call, so the same check works before and after a price
    // changes.
    const auto targets = [&bar] {
        std::vector<std::int32_t> list;
        for (const Ui::Radio::DelimiterObject& mark : bar.Delimiters()) list.push_back(mark.Target);
        return list;
    };
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{3, 7, 11}));
    ASSERT_EQ(presenter.Chests.Value().size(), 3u);
    for (const char* name :
         {"Root.Radio.Progress.Bar.001", "Root.Radio.Progress.Bar.002", "Root.Radio.Progress.Bar.003"})
        EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name), nullptr) << name;
    // Setting the price on the presenter is enough to move the chest. Only the middle target
    // changes, from 7 to 5; its neighbours keep their places.
    presenter.Chests.Value()[1]->Price.Value(6);
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{3, 5, 11}));
    // Four differs from the 5 cards held by trades, so the index checked below can come only from
    // the presenter.
    presenter.Cards.Value(4);
    DuderoEntity* cards = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Radio.Progress.Cards");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->index().Value, 4);
    // A tap on the first chest asks the rules to open it: with 5 cards and price 3, the ready form.
    presenter.Chests.Value()[0]->Id.Value(chest.Id);
    // The id is set before the click so that the chest is known to the model. Whether it is ready
    // is judged by the 5 cards in trades, not by the 4 just shown.
    presenter.Chests.Value()[0]->OnClick.Value(chest.Id);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Open Ui::Radio::RadioRewardWindow with argument"}));
    scene.EndScene();
}

// A ready chest pulses from 0.5 up to 1.2 once a second and snaps back each cycle; claimed, it
// shrinks back towards 1, halving the difference each frame.
TEST(RadioChestWidget, AReadyChestPulsesAndAClaimedOneSettlesBackToItsSize) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    Platform::Engine::SceneObject& object = engine.host.CreateObject("001");
    Ui::Radio::BuildRadioChestWidget(object, engine.loop);
    auto* chest = object.GetBehaviour<Ui::Radio::RadioChestWidget>();
    ASSERT_NE(chest, nullptr);
    // The clock is set before the state, so the pulse starts at a known time.
    engine.time.SetRealtimeSinceStartup(10.0);
    chest->SetState(static_cast<std::int32_t>(Ui::Radio::ERadioChestState::Await));
    EXPECT_TRUE(chest->IsPulsing());
    struct Moment {
        double at;
        float scale;
    };
    // The scale is 1.2 times the fraction of the second, but at least 0.5. At 10.25 that is 0.3,
    // raised to 0.5; at 10.5 it is 0.6, at 10.75 0.9 and at 11.9 1.08. At 11.0 the fraction is 0
    // again, hence the snap back. The floor holds for about the first 0.42 s of a cycle.
    for (const Moment& moment : {Moment{10.0, 0.5f}, Moment{10.25, 0.5f}, Moment{10.5, 0.6f}, Moment{10.75, 0.9f},
                                 Moment{11.0, 0.5f}, Moment{11.9, 1.08f}}) {
        SCOPED_TRACE(moment.at);
        engine.time.SetRealtimeSinceStartup(moment.at);
        chest->Step();
        EXPECT_NEAR(object.LocalScale().x, moment.scale, 1e-4);
    }
    // The pulse ends at its last scale, about 1.08, and does not jump to 1.
    chest->SetState(static_cast<std::int32_t>(Ui::Radio::ERadioChestState::Gathered));
    EXPECT_FALSE(chest->IsPulsing());
    // Settling counts steps, not time: the clock stands still from here on. From 1.08 the first
    // step gives 1.04 and the second 1.02, which is half and then three quarters of the way to 1.
    const float before = object.LocalScale().x;
    chest->Step();
    EXPECT_NEAR(object.LocalScale().x, before + (1.0f - before) * 0.5f, 1e-5);
    chest->Step();
    EXPECT_NEAR(object.LocalScale().x, before + (1.0f - before) * 0.75f, 1e-5);
}

} // namespace
} // namespace RadioTests
