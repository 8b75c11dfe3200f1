// The play-time reward window's panel built from its template over the project's reward list: what
// each state shows, claiming with the window's button, the time captions and the systems that
// push the state and the progress.

#include "economy/offers/analytics/IPlayTimeRewardAnalytics.h"
#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "economy/offers/rewards/PlayTimeRewardPanelModels.h"
#include "economy/offers/rewards/PlayTimeRewardSystems.h"
#include "economy/offers/rewards/PlayTimeRewardUiSystems.h"
#include "economy/store/assets/AssetDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/economy/CountingInventory.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RewardsTests {
namespace {

using Ui::PlayTimeReward::EPlayTimeRewardsState;
using Ui::PlayTimeReward::EPlayTimeRewardStatus;
using Ui::Styles::EUiButtonType;
using Zelk::Storekeeper::ItemId;

// One reward of a test's list: the play time in seconds that unlocks it, the item id and how many
// are given. Rewards() turns each row into a locked entry.
struct Row {
    float playTime;
    const char* item;
    std::int32_t count;
};

// Stands in for both give strategies at once. GiveToPlayer is the one call that leaves a trace;
// the others just agree, so a reward handed out through them would not show up in given.
class Carrier final : public Storekeeper::PickingUp::IGiveStrategy, public Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    bool CanGive(InstanceId, const ItemId&, std::int32_t) override { return true; }
    bool TryGive(InstanceId, const ItemId&, std::int32_t) override { return true; }
    bool TryGive(InstanceId, const ItemId&, std::int32_t, InstanceId&) override { return true; }
    bool Give(InstanceId, const ItemId&, std::int32_t) override { return true; }
    bool GiveToPlayer(const ItemId& item, std::int32_t quantity) override {
        // Item id and quantity are joined by a space, so two bandages read "Bandage 2".
        given.push_back(item.Value() + " " + std::to_string(quantity));
        return true;
    }
    std::vector<std::string> given;
};

class Reports final : public Ecs::Analytics::IPlayTimeRewardAnalytics {
public:
    void OnOpen() override {}
    void OnTakeGift(const std::string&) override {}
};

// Leaves text as it came and joins domain and key with a dot, so nothing here depends on real
// markup or translations.
class Formatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// One picture per item id, made on first ask.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const Trade::TradeItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const std::string& name) const override {
        // The index operator inserts a null picture for a new name, and the next line fills it.
        // Later look-ups of that name return the same shared picture, so pointers can be compared.
        auto& sprite = sprites[name];
        if (!sprite) sprite = std::make_shared<Platform::Ui::Sprite>(name, 1.0f, 1.0f);
        return sprite;
    }
    bool Has(const ItemId&) const override { return true; }
    bool Has(const Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string&) const override { return true; }
    // Mutable because the const Find fills it on first ask.
    mutable std::map<std::string, Ui::IconSprite> sprites;
};

// Keeps the force flag of each save in call order, so the length is the number of saves and
// {false} means exactly one, not forced.
struct Saves final : ::Saves::ISaveBridge {
    void Save(bool force) override { saves.push_back(force); }
    std::vector<bool> saves;
};

// Holds just the two button types and two label colours the tests look for. The colours differ so
// that a claimed reward's time (green) can be told from that of one still to claim (white).
Ui::Styles::StyleConfig MakeStyles() {
    Ui::Styles::StyleConfig styles;
    for (EUiButtonType type : {EUiButtonType::Orange, EUiButtonType::BlackOrange})
        styles.ButtonStyles.push_back({type, {}, {}, {}});
    styles.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::White, Platform::Color{1, 1, 1, 1}});
    styles.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::LightGreen, Platform::Color{0, 1, 0, 1}});
    return styles;
}

// Wires the real systems, presenters and panel models to recording doubles. Data runs from the
// shared context through the systems into the presenters, and from there to the panel's elements;
// a tap goes back through the panel model to the give model and the save bridge. A test calls
// Rewards() first, then Open(), because Open() reads the state that Rewards() puts on the holder.
class PlayTimeWindowTest : public ::testing::Test {
protected:
    PlayTimeWindowTest() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
        coins.Id = Trade::TradeItemId(std::string("Currency.Coins"));
        coins.Type = Trade::ETradeItemType::Currency;
        // Coins are the single trade item on record. The tests expect claimed coins in the
        // inventory, and "Bandage", which has no entry here, in the carrier's list.
        tradeItems.Add(coins.Id, &coins);
        texts.texts = {{"Ui.PlayTimeReward.Time.Hours.Text", "h"},
                       {"Ui.PlayTimeReward.Time.Minutes.Text", "min"},
                       {"Ui.PlayTimeReward.Time.Seconds.Text", "s"}};

        Platform::Di::Container& container = scene.container;
        container.BindInstance(scene.engine.host);
        auto cell = container.Bind<Dudero::RewardItemWidget>();
        // Builds the cell in code in place of a designed template: the widget gets its four named
        // parts here, before a pool hands it out.
        Platform::Di::FromComponentInNewTemplate(cell, [this](Platform::Engine::SceneObject& object) {
            using Platform::Ui::TemplateParts::Part;
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& widget = object.AddBehaviour<Dudero::RewardItemWidget>(scene.engine.loop);
            widget.SetParts(Part<Platform::Ui::Image>(object, "Item"), Part<Platform::Ui::Label>(object, "Count"),
                            Part<Platform::Ui::Image>(object, "Check"), Part<Platform::Ui::Image>(object, "Outline"));
        });
        // Each cell must be a widget of its own. With a shared instance, all rewards in the list
        // would draw into the same one.
        cell.AsTransient();
        auto text = container.Bind<Ecs::Duderos::ColorizableTextWidget>();
        Platform::Di::FromComponentInNewTemplate(text, [](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ecs::Duderos::ColorizableTextWidget>().SetLabel(
                object.AddBehaviour<Platform::Ui::Label>());
        });
        text.AsTransient();
        container.Bind<Ui::Popup::RewardItemWidgetPool::RewardItemWidgetFactory>();
        container.Bind<Ui::Popup::ColorizableTextWidgetPool::ColorizableTextWidgetFactory>();
        // The pools come after the factory bindings they resolve and before the entries model,
        // which takes them dereferenced.
        cells = std::make_unique<Ui::Popup::RewardItemWidgetPool>(
            container.Resolve<Ui::Popup::RewardItemWidgetPool::RewardItemWidgetFactory>(), scene.dudero,
            *scene.canvases);
        labels = std::make_unique<Ui::Popup::ColorizableTextWidgetPool>(
            container.Resolve<Ui::Popup::ColorizableTextWidgetPool::ColorizableTextWidgetFactory>(), scene.dudero,
            *scene.canvases);
        entries = std::make_unique<Ui::PlayTimeReward::PlayTimeRewardEntriesModel>(
            Ui::PlayTimeReward::PlayTimeRewardEntriesModelNeeds{presenter, icons, *cells, *labels, styles, texts});
        model = std::make_unique<Ui::PlayTimeReward::PlayTimeRewardPanelModel>(
            Ui::PlayTimeReward::PlayTimeRewardPanelModelNeeds{presenter, windows, provider, icons, *entries, give,
                                                              saves});

        // The address must be the one passed to BindPanel below, or the panel would not find this
        // template when it loads. The builder gets a pointer to the fixture's styles, not a copy.
        scene.engine.assets.RegisterTemplate(std::string(Ui::PlayTimeReward::PlayTimeRewardPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Ui::PlayTimeReward::BuildPlayTimeRewardPanelView(
                                                     object, scene.tweens, scene.scheduler, scene.engine.loop, &styles);
                                             });
        // The same presenter goes to the systems, the models and the container, so what a system
        // writes is what the panel shows.
        container.BindInstance(presenter);
        // Bound under its interface, so the container hands out this very model, the one Frame()
        // ticks.
        container.BindInstance<Ui::PlayTimeReward::IPlayTimeRewardPanelModel>(*model);
        scene.BindPanel<Ui::PlayTimeReward::PlayTimeRewardPanel>(
            std::string(Ui::PlayTimeReward::PlayTimeRewardPanelAddress));
        // The name given here is the middle part of the path that Element() searches,
        // "Root.PlayTimeReward.Panel.".
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "PlayTimeReward",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        // Resolved last, since everything it may ask of the container has to be bound by then. The
        // pointer does not own the panel.
        panel = &container.Resolve<Ui::PlayTimeReward::PlayTimeRewardPanel>();
        scene.Run(panel->LoadPanel());
    }
    // The scene ends while all members are still alive. After that they go in reverse order of
    // declaration: the models first, then the pools they use, then the scene, then the presenters
    // and the context.
    ~PlayTimeWindowTest() override { scene.EndScene(); }

    // The player's list as the save's load leaves it, at that play time, then one project frame.
    void Rewards(float playTime, const std::vector<Row>& rows) {
        std::vector<Ui::PlayTimeReward::PlayTimeReward> list;
        for (const Row& row : rows)
            list.emplace_back(Ui::PlayTimeReward::PlayTimeRewardEntry{row.playTime, ItemId(row.item), row.count},
                              EPlayTimeRewardStatus::CantBeReceived);
        shared.SetPlayTime(playTime);
        SharedEntity* holder = shared.SetPlayTimeRewards("PlayTime.First", list);
        // The state and the bar start at their lowest, whatever the play time; the Frame() below
        // brings them up to date. At 100 seconds with a threshold of 30 the state leaves here as
        // HasRewards.
        holder->AddPlayTimeRewardState(EPlayTimeRewardsState::NoRewards);
        holder->AddPlayTimeRewardsProgress(0.0f);
        stateUi.Initialize();
        Frame();
    }

    // A project frame, then the scene's: the systems in their orders, then the panel model's tick.
    void Frame() {
        // The order matters: the state and the progress are worked out from the statuses, and the
        // two UI systems pass on what was just worked out. Run earlier, they would show the
        // previous frame's values.
        statusSystem.Execute();
        stateSystem.Execute();
        progressSystem.Execute();
        progressUi.Execute();
        stateUi.Execute();
        model->Tick();
    }

    // As the HUD button opens the window with the current state.
    void Open() {
        // The state is read once, at the moment of opening. Later changes reach the open window
        // through the presenter, when Frame() runs the UI systems.
        panel->Open(shared.playTimeRewardsEntity()->playTimeRewardState().Value);
        panel->BuildHierarchy(scene.dudero, window);
        scene.Run(panel->Show());
    }

    // Finds an element by its path below the panel. A missing one throws with its suffix, so the
    // failed test names the element instead of crashing on a null pointer.
    DuderoEntity& Element(const std::string& suffix) const {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.PlayTimeReward.Panel." + suffix);
        if (element == nullptr) throw std::out_of_range(suffix);
        return *element;
    }

    void Tap() {
        DuderoEntity& button = Element("EventButton");
        // A copy of the list, because a callback may redraw the window and change the subscribers
        // while the loop is still running.
        const auto subscribers = button.onClickedSubscribers().List;
        for (const auto& callback : subscribers) callback(button);
    }

    // Reads the list in the shared context, not the presenter's, so it shows what a claim really
    // changed.
    std::vector<EPlayTimeRewardStatus> Statuses() {
        std::vector<EPlayTimeRewardStatus> statuses;
        for (const auto& reward : shared.playTimeRewards().List) statuses.push_back(reward.Status);
        return statuses;
    }

    // Declared first because the provider, and through it every system below, is built on it.
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Ui::PlayTimeReward::UpdatePlayTimeRewardsStatusSystem statusSystem{provider};
    Ui::PlayTimeReward::UpdatePlayTimeStateSystem stateSystem{provider};
    Ui::PlayTimeReward::UpdatePlayTimeRewardsProgressSystem progressSystem{provider};
    Ui::PlayTimeReward::PlayTimeRewardPanelPresenter presenter;
    Ui::Hud::HudPlayTimeRewardButtonPresenter hud;
    Ui::PlayTimeReward::PlayTimeRewardsProgressSetUpdateUiSystem progressUi{{presenter}, provider};
    Ui::PlayTimeReward::PlayTimeRewardStateChangedSystem stateUi{{provider, presenter, hud}};

    GameContext game;
    Carrier carrier;
    Reports reports;
    Support::Economy::CountingInventory inventory;
    TradeImplementation::Assets::TradeItemEntry coins;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    Testing::TextTable texts;
    Formatter formatter;
    PopupTests::RecordingPopupBuilder popups;
    Ui::PlayTimeReward::PlayTimeRewardMailPopup mail{{popups, texts, formatter}};
    // The carrier is passed twice, once for each strategy interface. The doubles it refers to are
    // declared above, so they exist before it and outlive it.
    Ui::PlayTimeReward::PlayTimeRewardGiveModel give{{carrier, carrier, game, mail, reports, inventory, tradeItems}};
    Icons icons;
    Saves saves;
    Ui::Styles::StyleConfig styles = MakeStyles();
    Support::Windows::RecordingWindowOpener windows;

    Support::Windows::PanelScene scene;
    // These four are made in the constructor's body, since they need bindings that exist only once
    // the container is set up. Their order also lets each be destroyed before what it uses.
    std::unique_ptr<Ui::Popup::RewardItemWidgetPool> cells;
    std::unique_ptr<Ui::Popup::ColorizableTextWidgetPool> labels;
    std::unique_ptr<Ui::PlayTimeReward::PlayTimeRewardEntriesModel> entries;
    std::unique_ptr<Ui::PlayTimeReward::PlayTimeRewardPanelModel> model;
    DuderoEntity* window = nullptr;
    Ui::PlayTimeReward::PlayTimeRewardPanel* panel = nullptr;
};

// Asks the button in the view itself, so a match shows that the presenter's type got as far as the
// widget.
EUiButtonType ShownButtonType(const Ui::PlayTimeReward::PlayTimeRewardPanel& panel) {
    return panel.GetView<Ui::PlayTimeReward::PlayTimeRewardPanelView>()->EventButtonBehaviour.Get()->Type();
}

// At 10 seconds the first threshold, 30, is not reached, so the state stays NoRewards: the window
// previews the 10 coins, and a tap opens the root window without giving or saving.
TEST_F(PlayTimeWindowTest, NothingToClaimShowsTheNextRewardAndTheButtonGoesToTheRoot) {
    Rewards(10.0f, {{30.0f, "Currency.Coins", 10}, {600.0f, "Bandage", 2}});
    Open();

    EXPECT_EQ(Element("RewardLabel").localizationKey().Value, "Ui.PlayTimeReward.NextReward.Label");
    EXPECT_EQ(Element("ButtonLabel").localizationKey().Value, "Ui.PlayTimeReward.EventButton.Later.Label");
    EXPECT_EQ(Element("VisibleGroupWidget").index().Value, 0);
    EXPECT_EQ(presenter.ButtonType.Value(), EUiButtonType::BlackOrange);
    EXPECT_EQ(ShownButtonType(*panel), EUiButtonType::BlackOrange);
    EXPECT_EQ(presenter.CurrentRewardItem.Value().Item.Value(), "Currency.Coins");
    EXPECT_EQ(Element("RewardItem").level().Value, 10);
    EXPECT_FALSE(Element("RewardItem").boolean().Value);
    // The model's tick, every frame, shows the whole seconds played.
    shared.ReplacePlayTime(12.75f);
    // Only the model ticks here, with no system run, so the time shown comes from the tick alone.
    // 12.75 is cut to 12, not rounded to 13.
    model->Tick();
    EXPECT_EQ(Element("PlayTimeWidget").time().Value, 12);

    Tap();
    EXPECT_EQ(windows.roots, 1);
    EXPECT_EQ(inventory.Count(coins.Id), 0);
    EXPECT_TRUE(saves.saves.empty());
}

// 100 seconds pass the thresholds 30 and 60 but not 600, so two claims are open and one reward
// stays locked.
TEST_F(PlayTimeWindowTest, AClaimGivesTheShownRewardShowsTheNextAndSavesOnce) {
    Rewards(100.0f, {{30.0f, "Currency.Coins", 10}, {60.0f, "Bandage", 2}, {600.0f, "Currency.Coins", 50}});
    Open();
    ASSERT_EQ(presenter.UiState.Value(), EPlayTimeRewardsState::HasRewards);
    EXPECT_EQ(Element("RewardLabel").localizationKey().Value, "Ui.PlayTimeReward.YourReward.Label");
    EXPECT_EQ(Element("ButtonLabel").localizationKey().Value, "Ui.Buttons.Claim");
    EXPECT_EQ(ShownButtonType(*panel), EUiButtonType::Orange);
    EXPECT_TRUE(Element("PlayTimeReward_0").isSelected());

    Tap();
    // No Frame() has run since the tap: the claim itself marks the list, moves the window on to
    // the bandages and saves.
    EXPECT_EQ(inventory.Count(coins.Id), 10);
    EXPECT_EQ(Statuses(), (std::vector{EPlayTimeRewardStatus::Received, EPlayTimeRewardStatus::CanBeReceived,
                                       EPlayTimeRewardStatus::CantBeReceived}));
    EXPECT_EQ(presenter.CurrentRewardItem.Value().Item.Value(), "Bandage");
    EXPECT_EQ(Element("RewardItem").level().Value, 2);
    // On a cell the boolean marks a received reward and the selection marks the one shown, so the
    // claim sets the first and moves the second to cell 1.
    EXPECT_TRUE(Element("PlayTimeReward_0").boolean().Value);
    EXPECT_FALSE(Element("PlayTimeReward_0").isSelected());
    EXPECT_TRUE(Element("PlayTimeReward_1").isSelected());
    EXPECT_EQ(Element("RewardTime_0").color().Value, (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(Element("RewardTime_1").color().Value, (Platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(saves.saves, (std::vector<bool>{false}));

    Frame();
    EXPECT_EQ(presenter.UiState.Value(), EPlayTimeRewardsState::HasRewards);
    Tap();
    // The coins of the first tap are absent here, as they went to the inventory.
    EXPECT_EQ(carrier.given, (std::vector<std::string>{"Bandage 2"}));
    Frame();
    // Two rewards are received and the one at 600 is still locked, which makes this NoRewards and
    // not AllRewardsReceived.
    EXPECT_EQ(presenter.UiState.Value(), EPlayTimeRewardsState::NoRewards);
    EXPECT_EQ(hud.CurrentState.Value(), EPlayTimeRewardsState::NoRewards);
    EXPECT_EQ(Element("ButtonLabel").localizationKey().Value, "Ui.PlayTimeReward.EventButton.Later.Label");
}

TEST_F(PlayTimeWindowTest, AfterTheLastClaimTheLabelIsEmptyTheButtonSaysOkAndTheLastRewardStays) {
    Rewards(100.0f, {{30.0f, "Currency.Coins", 10}});
    Open();
    Tap();
    Frame();

    EXPECT_EQ(presenter.UiState.Value(), EPlayTimeRewardsState::AllRewardsReceived);
    EXPECT_EQ(Element("RewardLabel").localizationKey().Value, "");
    EXPECT_EQ(Element("ButtonLabel").localizationKey().Value, "Ui.Buttons.Ok");
    // The group's index follows the state: it was 0 with nothing to claim yet and is 2 once
    // everything is received.
    EXPECT_EQ(Element("VisibleGroupWidget").index().Value, 2);
    EXPECT_EQ(presenter.CurrentRewardItem.Value().Item.Value(), "Currency.Coins");
    EXPECT_EQ(presenter.CurrentRewardItem.Value().Quantity, 10);

    // With all received the button no longer claims. It opens the root window, and the coins stay
    // at 10.
    Tap();
    EXPECT_EQ(windows.roots, 1);
    EXPECT_EQ(inventory.Count(coins.Id), 10);
}

// The second tap comes before the project's systems saw the first claim: the window still says
// HasRewards, but nothing of the shown reward is left to claim.
TEST_F(PlayTimeWindowTest, TwoTapsInOneFrameGiveOneReward) {
    Rewards(100.0f, {{30.0f, "Currency.Coins", 10}, {600.0f, "Currency.Coins", 50}});
    Open();
    Tap();
    Tap();

    EXPECT_EQ(inventory.Count(coins.Id), 10);
    EXPECT_EQ(saves.saves.size(), 1u);
    // The second tap is turned down with one warning, and neither gives nor saves. It does not
    // fall through to the reward at 600, which is still locked.
    EXPECT_EQ(scene.capture.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_EQ(Statuses(), (std::vector{EPlayTimeRewardStatus::Received, EPlayTimeRewardStatus::CantBeReceived}));
}

TEST_F(PlayTimeWindowTest, FourRewardsCutTheBarIntoTwentyDelimitersAndTheTimesReadAsHoursOrMinutes) {
    // The captions follow from the size: 1800 / 60 is 30 min, 5400 / 3600 is 1.5 h, 7200 / 3600 is
    // 2 h with no decimals, and 45 stays in seconds. The shortest time comes last to show that
    // cells keep the list's order and are not sorted.
    Rewards(0.0f, {{1800.0f, "Currency.Coins", 10},
                   {5400.0f, "Bandage", 1},
                   {7200.0f, "Currency.Coins", 20},
                   {45.0f, "Bandage", 3}});
    Open();

    EXPECT_EQ(presenter.DelimiterCount.Value(), 20);
    EXPECT_EQ(Element("ProgressBarDelimiters").level().Value, 20);
    EXPECT_EQ(Element("RewardTime_0").localizationValue().Value, "30 min");
    EXPECT_EQ(Element("RewardTime_1").localizationValue().Value, "1.5 h");
    EXPECT_EQ(Element("RewardTime_2").localizationValue().Value, "2 h");
    EXPECT_EQ(Element("RewardTime_3").localizationValue().Value, "45 s");
    // An assertion that stops the test, because the next line dereferences the list.
    ASSERT_TRUE(presenter.RewardsList.Value());
    EXPECT_EQ(presenter.RewardsList.Value()->size(), 4u);
    EXPECT_TRUE(Element("ProgressBar").boolean().Value);
}

// Opening again gives the cells back and takes them anew: the same names, no second set.
TEST_F(PlayTimeWindowTest, OpeningAgainRebuildsTheCellsFromTheCurrentList) {
    Rewards(100.0f, {{30.0f, "Currency.Coins", 10}, {600.0f, "Bandage", 2}});
    Open();
    Tap();
    scene.Run(panel->Hide());
    // The frame between closing and opening turns the state to NoRewards, since the coins are
    // claimed and 600 is not reached. Without it Open() would still read HasRewards.
    Frame();
    Open();

    EXPECT_EQ(presenter.RewardsList.Value()->size(), 2u);
    EXPECT_TRUE(Element("PlayTimeReward_0").boolean().Value);
    EXPECT_EQ(Element("RewardLabel").localizationKey().Value, "Ui.PlayTimeReward.NextReward.Label");
    EXPECT_EQ(presenter.CurrentRewardItem.Value().Item.Value(), "Bandage");
    EXPECT_EQ(scene.capture.Count(Platform::ELogLevel::Error), 0u);
}

// A state written again with the same value redraws the HUD button and the window.
TEST_F(PlayTimeWindowTest, ThePushSystemsRedrawOnAnUnchangedState) {
    Rewards(10.0f, {{30.0f, "Currency.Coins", 10}});
    int windowDraws = 0;
    int hudDraws = 0;
    // The counts of 1 expected below, after a single Execute(), hold only if subscribing does not
    // itself call the delegate.
    presenter.UiState.Subscribe(
        Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Of(*this, [&](auto) { ++windowDraws; }), false);
    hud.CurrentState.Subscribe(
        Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Of(*this, [&](auto) { ++hudDraws; }), false);

    // Written straight to the holder without running the state system, so this covers the push
    // alone. The value is the one already there; a comparison anywhere on the way would leave both
    // counters at 0.
    shared.playTimeRewardsEntity()->ReplacePlayTimeRewardState(EPlayTimeRewardsState::NoRewards);
    stateUi.Execute();
    EXPECT_EQ(windowDraws, 1);
    EXPECT_EQ(hudDraws, 1);

    // The list itself would give 10 / 30, about 0.33, so 0.25 in the presenter can only come from
    // this write.
    shared.playTimeRewardsEntity()->ReplacePlayTimeRewardsProgress(0.25f);
    progressUi.Execute();
    EXPECT_FLOAT_EQ(presenter.RewardsProgress.Value(), 0.25f);
}

// The value 7 is cast in because no named state has it. The look-up must throw rather than return
// the texts of some other state, and the message must carry the number.
TEST(PlayTimeRewardUiDataTest, AStateOutsideTheThreeIsRefused) {
    try {
        (void)Ui::PlayTimeReward::PlayTimeRewardUiData::Of(static_cast<EPlayTimeRewardsState>(7));
        FAIL() << "expected a refusal";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        // Searches within the message, so text the exception type may add around it does not
        // matter.
        EXPECT_NE(std::string(error.what()).find("No PlayTimeRewardUIData for '7' found!"), std::string::npos);
    }
}

} // namespace
} // namespace RewardsTests
