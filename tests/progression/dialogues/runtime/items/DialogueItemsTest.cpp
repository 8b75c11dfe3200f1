/*
 * Runs the dialogue window with its two item lists, rewards and required items, and reads back
 * what the panel shows. A test builds an ItemsScene, which fills the doubles, binds them with the
 * drawers and opens a dialogue; it then fires an ItemsSignal through Show or ShowItems and
 * inspects icons, cells and heading through the scene's accessors. Each Show asks for a redraw and
 * runs a frame, so the panel can be read as soon as it returns. Two tests go below the window: one
 * asks the experience provider directly, the other drives a single counter cell.
 */
#include "progression/dialogues/runtime/window/DialogueWindowScene.h"

#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/items/DialogueItemsDrawers.h"
#include "progression/dialogues/runtime/items/UmpireExperienceProvider.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/economy/FixedSubscriptions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/PanelObjectBuilders.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using DialogueWindowTests::DialogueWindowScene;
using Ingredients = std::vector<Blueprints::Ingredient>;
using Ui::Styles::ETextType;

Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity) {
    return {Zelk::Storekeeper::ItemId(id), quantity};
}

// What the player carries, by item.
class Carried final : public Ecs::Storekeeper::IPlayerInventory {
public:
    // Reports the whole quantity as added but leaves the counts alone; Remove changes nothing
    // either. What the player holds is therefore just what a test writes into counts.
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return {item, quantity};
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override {
        // An item that is not in the map counts as zero, and looking it up with find keeps the map
        // from gaining an entry for it.
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }

    std::map<std::string, std::int32_t> counts;
};

// Localized labels write the text of their key, or the key itself.
class HeadingWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    // Keeps a reference to the factory's text table, not a copy, so the factory must outlive its
    // writers and a text added later is picked up by the next SetKey.
    class Writer final : public Zelk::Localization::ILocalizedBehaviour {
    public:
        Writer(Platform::Ui::Label* label, const std::map<std::string, std::string>& texts)
            : _label(label), _texts(texts) {}
        void Refresh() override {}
        // The first argument is dropped and the second is taken as the full key, unlike the
        // two-part SetKey below, which joins domain and key with a dot.
        void Set(std::string, std::string key) override { SetKey(key); }
        void SetKey(std::string_view domain, std::string_view key) override {
            SetKey(std::string(domain) + "." + std::string(key));
        }
        void SetKey(std::string_view key) override {
            const auto found = _texts.find(std::string(key));
            // A component whose object has no label is let through without writing. A key missing
            // from the table is written as it stands, so a wrong key is visible in the label.
            if (_label != nullptr) _label->Text(found != _texts.end() ? found->second : std::string(key));
        }

    private:
        Platform::Ui::Label* _label;
        const std::map<std::string, std::string>& _texts;
    };

    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        // The writer targets the label on the same object as the localization component. Both
        // strings are ignored, so nothing is written until a key is set.
        return std::make_shared<Writer>(component.Owner().GetBehaviour<Platform::Ui::Label>(), texts);
    }

    std::map<std::string, std::string> texts;
};

struct IndexedUmpire : UmpireContext {
    // The indices are set up in the constructor, so they exist before any test creates an entity
    // in this context.
    IndexedUmpire() { InitializeEntityIndices(); }
};

// The player's character, with its experience multiplier on the effective sheet.
void MakePlayer(UmpireContext& umpire, float multiplier) {
    UmpireEntity& player = *umpire.CreateEntity();
    player.isPlayer(true);
    // The multiplier is set before the sheet is attached to the entity, so the character is
    // complete from the moment it is added.
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    sheet->ExperienceMultiplier = multiplier;
    player.AddCharacter(sheet);
}

// The dialogue window with both item lists first in the parts' order, as the gameplay scene binds
// them, over a quest table, the player's inventory and the player's character.
class ItemsScene {
public:
    ItemsScene() {
        Ecs::Quests::Quest quest;
        quest.Id = Ecs::Quests::QuestId("Quest.Wood");
        // With the multiplier of 1.5 set below, the 40 experience should show as 60, while the
        // rope keeps its plain quantity of 2.
        quest.Rewards = {Item("Rope", 2), Item("Experience", 40)};
        quests.Quests.push_back(quest);
        MakePlayer(umpire, 1.5f);
        // A subscribed player: the experience mark's level is the subscription's.
        subscriptions.active = {"Subscription.Default"};
        // Wood and nails are chosen to fall on either side of the quantities the tests ask for: 5
        // held against 3 wanted is enough, 1 against 4 is not.
        inventory.counts = {{"Wood", 5}, {"Nails", 1}};
        writers.texts = {{"Ui.Rewards", "Your reward"}};

        // The scene is built in place only now, after the quest, the player, the subscription, the
        // inventory and the texts are ready, because its bindings refer to those members through
        // the captured this.
        scene.emplace(std::vector<std::string>{DialogueWindowTests::Dider}, [this](Platform::Di::Container& container) {
            // The panel's localized labels are made as the scene's panel loader makes them.
            container.BindInstance<Zelk::Localization::ILocalizedBehaviourFactory>(writers);
            container.Bind<Tarvesk::Windows::LocalizationPanelBuilder>();
            container.BindInstance(quests);
            container.BindInstance<Ecs::Storekeeper::IPlayerInventory>(inventory);
            container.BindInstance<UmpireContext>(umpire);
            container.BindInstance<Ui::Subscriptions::ISubscriptionProvider>(subscriptions);
            container.Bind<Dialogs::UmpireExperienceProvider>();
            container.Bind<Dialogs::DialogueItemsCounterDrawer>();
            container.Bind<Dialogs::DialogueItemsDrawer>();
        });
        // The heading's colour is looked up by text type, so every type a test puts in a signal
        // needs an entry here: orange for ShowItems, white for the quest signals.
        scene->style->WindowStyle.LabelStyles = {{ETextType::White, Platform::Color{1, 1, 1, 1}},
                                                 {ETextType::Orange, Platform::Color{1, 0.5f, 0, 1}}};
        scene->Open("Dider", "Start");
    }

    // As a script's verb does while the node runs: the signal, then the panel's redraw.
    void Show(const Dialogs::ItemsSignal& signal) {
        scene->Bus().Fire(signal);
        // The redraw is asked for after the signal has been fired, and the frame comes last, so
        // the frame draws the new items and not the previous ones.
        scene->State().NeedRedraw = true;
        scene->Frame();
    }
    // The counted flag picks the list: false fills the reward icons, true fills the cells that
    // compare what is held with what is asked for.
    void ShowItems(Ingredients items, bool counted, std::string key = "Ui.Rewards") {
        Show(Dialogs::ItemsSignal(std::move(items), std::move(key), counted, ETextType::Orange));
    }

    // Gathers what one icon displays so that a test can compare it in a single expectation. The
    // sprite is reduced to whether it equals the icon found for the expected item.
    struct Shown {
        std::string count;
        bool marked;
        std::int32_t level;
        bool sameSprite;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown Of(const Dialogs::IconCountableMarkedViewBehaviour& icon, const std::string& item) const {
        return {icon.CountText(), icon.IsMarked(), icon.MarkLevel(), icon.Sprite() == scene->icons.Find(item)};
    }
    // The reward icons that show, in order.
    std::vector<Dialogs::IconCountableMarkedViewBehaviour*> Rewards() const {
        // Hidden icons are skipped, so an index into the result counts the icons that show and the
        // size tells how many entries were drawn.
        std::vector<Dialogs::IconCountableMarkedViewBehaviour*> shown;
        for (const auto& reward : View().Rewards)
            if (reward.Get()->IsShown()) shown.push_back(reward.Get());
        return shown;
    }
    Dialogs::IconCountableMarkedViewBehaviour& Experience() const { return *View().ExperienceReward.Get(); }
    Dialogs::BuildStationCellDrawerView& Cell(std::size_t i) const { return *View().Counters.at(i).Get(); }
    // Looks at every cell, so a false answer means the whole required list is hidden and not just
    // its first cell.
    bool AnyCellShown() const {
        for (const auto& cell : View().Counters)
            if (cell.Get()->IsShown()) return true;
        return false;
    }
    Platform::Engine::SceneObject& Heading() const { return View().ItemsBlockLabel.Get()->Owner(); }
    Dialogs::DialoguePanelView& View() const { return *scene->view; }

    // Members are destroyed in reverse order, so the scene, declared last, goes first, while the
    // doubles bound into its container still exist. Keep it last when adding a member.
    HeadingWriters writers;
    Ecs::Quests::QuestsDatabase quests;
    Carried inventory;
    IndexedUmpire umpire;
    Support::Economy::FixedSubscriptions subscriptions;
    std::optional<DialogueWindowScene> scene;
};

TEST(DialogueItemsTest, TheWindowBuildsWithBothListsAndShowsNothingUntilAScriptAsks) {
    ItemsScene items;
    EXPECT_EQ(items.scene->Top(), "Dialogue");
    EXPECT_TRUE(items.Rewards().empty());
    EXPECT_FALSE(items.AnyCellShown());
    EXPECT_FALSE(items.Experience().IsShown());
    // The container is a separate object from the icons inside it, so its own active state is
    // checked besides theirs.
    EXPECT_FALSE(items.View().RewardContainer->ActiveSelf());
}

TEST(DialogueItemsTest, RewardsTakeTheIconsInOrderAndExperienceItsOwnWithWhatThePlayerGets) {
    ItemsScene items;
    // Experience stands in the middle on purpose: it takes its own icon and uses up no reward
    // icon, so the nails after it land on the second reward icon and leave no gap.
    items.ShowItems({Item("Wood", 3), Item("Experience", 7), Item("Nails", 5)}, false);

    const auto rewards = items.Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(items.Of(*rewards[0], "Wood"), (ItemsScene::Shown{"+3", false, 0, true}));
    EXPECT_EQ(items.Of(*rewards[1], "Nails"), (ItemsScene::Shown{"+5", false, 0, true}));
    // 7 x 1.5 = 10.5, rounded up; the mark is hidden and its level is the subscription's.
    ASSERT_TRUE(items.Experience().IsShown());
    EXPECT_EQ(items.Of(items.Experience(), "Experience"), (ItemsScene::Shown{"+11", false, 2, true}));
    EXPECT_TRUE(items.View().RewardContainer.Get()->ActiveSelf());
    EXPECT_FALSE(items.AnyCellShown());
}

TEST(DialogueItemsTest, EntriesBeyondTheRewardIconsAreLeftOutExperienceAfterThemToo) {
    ItemsScene items;
    Ingredients many;
    // Two entries more than there are icons, then experience at the very end. With N icons, Item0
    // to ItemN-1 are drawn, the next two find no icon, and the experience behind them is not
    // reached either.
    for (std::size_t i = 0; i < items.View().Rewards.size() + 2; ++i)
        many.push_back(Item("Item" + std::to_string(i), 1));
    many.push_back(Item("Experience", 10));
    items.ShowItems(many, false);
    const auto rewards = items.Rewards();
    ASSERT_EQ(rewards.size(), items.View().Rewards.size());
    // The last icon must hold the entry of its own index, which shows that the list is cut at its
    // end and that later entries do not overwrite earlier ones.
    EXPECT_EQ(items.Of(*rewards.back(), "Item" + std::to_string(rewards.size() - 1)).sameSprite, true);
    EXPECT_FALSE(items.Experience().IsShown());
}

TEST(DialogueItemsTest, AQuestShowsItsRewardsFromTheQuestTableAndAnUnknownOneNothing) {
    ItemsScene items;
    // This signal carries only the quest's id and no items, so the rope and the experience on show
    // can only come from the quest table.
    items.Show(Dialogs::ItemsSignal(Ecs::Quests::QuestId("Quest.Wood"), "Ui.Rewards", false, ETextType::White));
    auto rewards = items.Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(items.Of(*rewards[0], "Rope"), (ItemsScene::Shown{"+2", false, 0, true}));
    EXPECT_EQ(items.Experience().CountText(), "+60");

    // Sent after a quest that did fill the icons, so empty rewards here mean the old ones were
    // taken away, not merely that nothing was drawn.
    items.Show(Dialogs::ItemsSignal(Ecs::Quests::QuestId("Quest.Missing"), "Ui.Rewards", false, ETextType::White));
    EXPECT_TRUE(items.Rewards().empty());
    EXPECT_FALSE(items.Experience().IsShown());
    // The capture belongs to the scene as a whole, so a count of one also says that the known
    // quest before it logged no error.
    EXPECT_EQ(items.scene->scene.capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST(DialogueItemsTest, RequiredItemsShowWhatThePlayerHoldsAgainstTheQuantityAskedFor) {
    ItemsScene items;
    // The cell of the experience entry is left as it was; the cells without an entry are cleared.
    items.ShowItems({Item("Wood", 3), Item("Nails", 4), Item("Experience", 2)}, true);

    struct Row {
        std::size_t cell;
        std::string item;
        std::string amount;
        std::string demand;
        bool complete;
    };
    // The amount is what the player holds and the demand is what the signal asked for. Wood has 5
    // of 3 and is complete, nails have 1 of 4 and are not.
    for (const Row& row : std::vector<Row>{{0, "Wood", "5", "3", true}, {1, "Nails", "1", "4", false}}) {
        SCOPED_TRACE(row.item);
        const auto& cell = items.Cell(row.cell);
        ASSERT_TRUE(cell.IsShown());
        EXPECT_EQ(cell.Sprite(), items.scene->icons.Find(row.item));
        EXPECT_EQ(cell.AmountText(), row.amount);
        EXPECT_EQ(cell.DemandText(), row.demand);
        EXPECT_EQ(cell.IsComplete(), row.complete);
    }
    // Starts at the experience entry's index. That cell is hidden because nothing has filled it
    // since the window opened, the ones after it because they have no entry.
    for (std::size_t i = 2; i < items.View().Counters.size(); ++i) EXPECT_FALSE(items.Cell(i).IsShown()) << i;
    EXPECT_EQ(items.Experience().CountText(), "+3");
    EXPECT_TRUE(items.Rewards().empty());
    // The container is active although not one reward icon shows, so its state must not be read as
    // a sign that there are item rewards.
    EXPECT_TRUE(items.View().RewardContainer.Get()->ActiveSelf());
}

TEST(DialogueItemsTest, EachListGivesWayToTheOther) {
    ItemsScene items;
    // The lists are shown as rewards, then required items, then rewards again, so that the change
    // is seen in both directions on the same window.
    items.ShowItems({Item("Wood", 3)}, false);
    ASSERT_EQ(items.Rewards().size(), 1u);
    items.ShowItems({Item("Wood", 3)}, true);
    EXPECT_TRUE(items.Rewards().empty());
    EXPECT_TRUE(items.Cell(0).IsShown());
    // A different item from the first round, though only the counts are compared: the cells must
    // all be gone and exactly one reward icon back.
    items.ShowItems({Item("Nails", 1)}, false);
    EXPECT_FALSE(items.AnyCellShown());
    EXPECT_EQ(items.Rewards().size(), 1u);
}

TEST(DialogueItemsTest, TheHeadingShowsTheLocalizedKeyInTheSignalsColourAndHidesWithoutOne) {
    ItemsScene items;
    items.ShowItems({Item("Wood", 1)}, false);
    ASSERT_TRUE(items.Heading().ActiveSelf());
    // The text comes from the writers' table, where "Ui.Rewards" stands for "Your reward". Seeing
    // the bare key here would mean the table was not consulted.
    EXPECT_EQ(items.Heading().GetBehaviourRef<Platform::Ui::Label>()->Text(), "Your reward");
    EXPECT_EQ(items.Heading().GetBehaviour<Platform::Ui::Label>()->GetColor(), (Platform::Color{1, 0.5f, 0, 1}));
    // An empty key hides the heading's object even though the signal still carries an item. The
    // heading was visible just before, so this is a real change of state.
    items.ShowItems({Item("Wood", 1)}, true, "");
    EXPECT_FALSE(items.Heading().ActiveSelf());
}

TEST(DialogueItemsTest, HidingTheWindowHidesTheRewardIcons) {
    ItemsScene items;
    items.ShowItems({Item("Wood", 3), Item("Nails", 5)}, false);
    ASSERT_EQ(items.Rewards().size(), 2u);
    // Opening the root window takes the dialogue off the top. The scene has to settle before the
    // check, so that the change of windows has run its course.
    items.scene->Opener().RootWindow();
    items.scene->Settle();
    EXPECT_NE(items.scene->Top(), "Dialogue");
    EXPECT_TRUE(items.Rewards().empty());
}

// The experience a reward gives: the player's multiplier times the amount, and the mark's level,
// which doubles only for a subscribed player.
TEST(UmpireExperienceProviderTest, ReadsThePlayersMultiplierAndAnswersMinusOneWithoutAPlayer) {
    struct Row {
        const char* name;
        // Without a value no player entity is made at all, which is not the same as a player whose
        // multiplier is zero.
        std::optional<float> multiplier;
        bool subscribed;
        float amount;
        float gained;
        std::int32_t level;
    };
    // With a multiplier of 1.25 an amount of 8 gives 10, yet the level stays 2, as it does for
    // 1.0: it does not follow the experience multiplier. A subscription without a player still
    // gives -1 everywhere.
    for (const Row& row : std::vector<Row>{{"a plain player", 1.0f, false, 10, 10, -1},
                                           {"a subscribed player", 1.0f, true, 10, 10, 2},
                                           {"a subscribed player with a bonus", 1.25f, true, 8, 10, 2},
                                           {"no player, though subscribed", std::nullopt, true, 10, -1, -1}}) {
        SCOPED_TRACE(row.name);
        // Each row gets a context of its own, so the last row cannot find a player left over from
        // the ones before it.
        IndexedUmpire umpire;
        Support::Economy::FixedSubscriptions subscriptions;
        if (row.subscribed) subscriptions.active = {"Subscription.Default"};
        if (row.multiplier) MakePlayer(umpire, *row.multiplier);
        const Dialogs::UmpireExperienceProvider provider(umpire, subscriptions);
        EXPECT_FLOAT_EQ(provider.GetByValue(row.amount), row.gained);
        // The multiplier answers -1 when there is no player, the same value GetByValue and the
        // level give, so callers must not use it as a factor without looking.
        EXPECT_FLOAT_EQ(provider.GetMultiplier(), row.multiplier.value_or(-1.0f));
        EXPECT_EQ(provider.GetSubscriptionMultiplier(), row.level);
    }
}

} // namespace

// A counter writes a number only when it differs from the one last shown, the amount yellow once it
// reaches the demand and gray below it; a clear forgets both numbers.
TEST(DialogueItemsTest, ACounterWritesOnlyChangedNumbersAndForgetsThemWhenCleared) {
    ItemsScene items;
    items.ShowItems({Item("Wood", 3)}, true);
    Dialogs::BuildStationCellDrawerView& cell = items.Cell(0);
    Platform::Ui::Label& amount = *cell.Amount.Get();
    Platform::Ui::Label& demand = *cell.Demand.Get();
    // The demand comes first and the amount held second. The signal above left 3 and 5 in the
    // cell, so both numbers differ here and both labels are written.
    cell.SetAmount(4, 2);
    EXPECT_EQ(cell.AmountText(), "2");
    EXPECT_EQ(cell.DemandText(), "4");
    EXPECT_FALSE(cell.IsComplete());
    EXPECT_EQ(amount.GetColor(), cell.IncompleteColor);
    // Writing to the labels behind the cell's back makes its next write visible: if the text is
    // still "untouched" after SetAmount, the cell did not write.
    amount.Text("untouched");
    demand.Text("untouched");
    cell.SetAmount(4, 2);
    EXPECT_EQ(cell.AmountText(), "untouched");
    EXPECT_EQ(cell.DemandText(), "untouched");
    // Only the amount changes, from 2 to 4, so its label is rewritten and turns to the complete
    // colour while the demand's label keeps the planted text.
    cell.SetAmount(4, 4);
    EXPECT_EQ(cell.AmountText(), "4");
    EXPECT_EQ(amount.GetColor(), cell.CompleteColor);
    EXPECT_EQ(cell.DemandText(), "untouched");

    cell.Clear();
    EXPECT_FALSE(cell.IsShown());
    EXPECT_EQ(amount.GetColor(), cell.IncompleteColor);
    // These are the same numbers as before the clear. Had the cell still remembered them, the
    // demand's label would not show 4, since its last text was "untouched".
    cell.SetAmount(4, 4);
    EXPECT_EQ(cell.AmountText(), "4");
    EXPECT_EQ(cell.DemandText(), "4");
    EXPECT_TRUE(cell.IsComplete());
}
