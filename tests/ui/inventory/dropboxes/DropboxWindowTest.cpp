// The drop box window's panel: the state a box shows in, the open, roll and take of one opening,
// the received guaranteed items, the buy path, and what a failed roll or an ended scene leaves.

#include "DropboxWorld.h"

#include "economy/store/DropboxAnalytics.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"
#include "ui/inventory/dropboxes/DropboxPanelStates.h"
#include "ui/inventory/dropboxes/DropboxTemplates.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/IDropboxController.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DropboxTests {
namespace DropboxWindowTest {

namespace {

using TradeImplementation::EShopCohortType;
using Ui::Dropboxes::EDropboxPanelState;

// Holds boxes by id, takes one per hand-out and keeps the received guaranteed items as the game does.
class Boxes final : public Ui::Dropboxes::IDropboxController {
public:
    explicit Boxes(SharedEntity& player) : _player(player) {}

    std::pair<bool, Zelk::Storekeeper::ItemId> GiveRewards(const DropboxId& id,
                                                           const std::vector<Trade::LootBoxItem>& rewards) override {
        --held[id.ToString()];
        Strings items;
        for (const auto& reward : rewards) items.push_back(reward.Item.Value());
        given.push_back(items);
        if (!mail) return {false, {}};
        return {true, Zelk::Storekeeper::ItemId(rewards.front().Item.Value())};
    }
    std::int32_t GetDropboxCount(const DropboxId& id) override {
        const auto found = held.find(id.ToString());
        return found == held.end() ? 0 : found->second;
    }
    void UpdateReceivedGuaranteedRewards(const DropboxId& id, std::int32_t index, std::int32_t total) override {
        Ecs::Shared::DropboxRewardIndices rewards;
        if (_player.hasGuaranteedDropboxRewards()) rewards = _player.guaranteedDropboxRewards().Dictionary;
        if (rewards.Find(id) == nullptr) rewards.Set(id, {});
        std::vector<std::int32_t>& received = *rewards.Find(id);
        received.push_back(index);
        if (static_cast<std::int32_t>(received.size()) >= total) received.clear();
        _player.ReplaceGuaranteedDropboxRewards(rewards);
    }
    void UpdateDropboxOpenCount(const DropboxId& id) override { counted.push_back(id.ToString()); }

    std::map<std::string, std::int32_t> held;
    std::vector<Strings> given;
    Strings counted;
    bool mail = false;

private:
    SharedEntity& _player;
};

// Always the lowest: the first candidate of every pick, every chance hit.
class Lowest final : public Platform::IRandom {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
};

// Counts rendered frames by hand, so a wait for the next frame can be told from none.
class FrameClock final : public Platform::Engine::ITime {
public:
    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return frames; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return 0.0; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
    std::int64_t frames = 0;
};

class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const ::Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const ::Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<::Ui::WindowTypeKey> opened;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

class Funnel final : public Ui::Store::DropboxAnalytics {
public:
    explicit Funnel(Zelk::Analytics::IAnalytics& analytics)
        : DropboxAnalytics(Ui::Store::DropboxAnalyticsNeeds{analytics}) {}
    void SendBuy() override { ++buys; }
    int buys = 0;
};

class DropboxWindowTest : public ::testing::Test {
protected:
    static constexpr const char* Panel = "Root.Dropbox.DropboxPanel";

    DropboxWindowTest() {
        texts.texts = {{"Ui.Lootboxes.Open", "Open ({0})"},
                       {"Ui.Lootboxes.Random.Description", "Up to {0}"},
                       {"Ui.Lootboxes.GuaranteedReward.Description", "One of {0}"}};
        Add(World::Entry(EDropboxType::Random, {{"Loot.Epic", 1.0f}}), "Dropbox.Random");
        Add(World::Entry(EDropboxType::GuaranteedReward, {{"Loot.Common", 0.0f}}, {"Loot.Uncommon"}),
            "Dropbox.Guaranteed");
        Zelk::Storekeeper::Item box = Support::Items::Kind("Dropbox.Random", 10);
        box.Grade = EGrade::Rare;
        world.items.AddKind(box);
        world.player->ReplaceShopCohort(EShopCohortType::Lootbox);
        presenter.PanelName.Value(Panel);
    }

    // The panel's own subscriptions of the model, as it makes them when built; the tests without a
    // built panel make them on their first show.
    void BindLikeThePanel() {
        if (bound) return;
        bound = true;
        using Event = Dudero::Delegate<void()>;
        presenter.DropboxId.Subscribe(
            Dudero::Delegate<void(const DropboxId&)>::Of(model, [this](const DropboxId& id) { model.SetDropbox(id); }),
            false);
        presenter.OnOpenBox.Subscribe(Event::Of(model, [this] { model.OnOpenBox(); }));
        presenter.OnTakeLoot.Subscribe(Event::Of(model, [this] { model.OnTakeLoot(); }));
        presenter.OnBuy.Subscribe(Event::Of(model, [this] { model.OnBuyBox(); }));
        presenter.State.Subscribe(Dudero::Delegate<void(const EDropboxPanelState&)>::Of(
                                      model, [this](const EDropboxPanelState& state) { model.OnStateChanged(state); }),
                                  false);
    }

    void Add(DropboxEntry entry, const std::string& id) {
        entry.Id = DropboxId(id);
        dropboxes.Add(entry.Id, entry);
    }

    void Show(const std::string& id) {
        BindLikeThePanel();
        presenter.DropboxId.Value(DropboxId(id));
        presenter.IsActive.Value(true);
        model.UpdateState();
    }

    void Roll() {
        presenter.OnOpenBox.Fire();
        ASSERT_EQ(presenter.State.Value(), EDropboxPanelState::Rolling);
        world.RunToEnd(roll.Rolling());
    }

    bool Blocked() const { return back.IsButtonBlocked.Value(); }

    std::vector<bool> Marks(const Ui::Dropboxes::DropboxRewardsEntry& row) const {
        std::vector<bool> marks;
        for (const DuderoEntity* element : row.Entities) marks.push_back(element->hasMark() && element->mark().Value);
        return marks;
    }

    World world;
    Testing::TextTable texts;
    Ui::Dropboxes::DropboxDatabase dropboxes;
    Ui::Organizers::BackButtonPanelPresenter back;
    Ui::Hud::StorageButtonPresenter storage;
    Ui::Hud::CurrencyPanelPresenter currency;
    Boxes boxes{*world.player};
    Ui::Dropboxes::DropboxUiHelper helper{
        {texts, dropboxes, back, storage, currency, boxes, world.lootBoxes, world.items}};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, world.time};
    Funnel funnel{analytics};
    Opener opener;
    Ui::InventoryUi::TemporaryMessagePanelPresenter message;
    Platform::Di::Container container{"Window"};
    Ui::Dropboxes::DropboxRewardItemFactory widgets{container};
    Canvases canvases{nullptr};
    Pool pool{widgets, world.dudero, canvases};
    Ui::Dropboxes::DropboxElementsFactory elements{pool, world.items, world.lootBoxes, world.sharedProvider};
    Ui::Dropboxes::DropboxPanelPresenter presenter;
    bool bound = false;
    Ui::Dropboxes::DropboxOpenPanelState open{{presenter, helper, texts}};
    Ui::Dropboxes::DropboxBuyPanelState buy{{presenter, helper, texts}};
    Lowest random;
    Ui::Dropboxes::DropboxSelectorModel selector{
        {world.settings, world.lootBoxes, world.items, world.sharedProvider, random}};
    Ui::Dropboxes::DropboxRollModel rolls{{world.settings, world.soundProvider, world.scheduler, random}};
    Ui::Dropboxes::DropboxRollPanelState roll{
        {helper, presenter, message, dropboxes, selector, rolls, elements, world.soundProvider}};
    Ui::Dropboxes::DropboxTakePanelState take{{presenter, boxes}};
    Ui::Dropboxes::DropboxPanelModel model{{dropboxes,
                                            presenter,
                                            world.items,
                                            helper,
                                            opener,
                                            message,
                                            elements,
                                            funnel,
                                            boxes,
                                            world.sharedProvider,
                                            {&take, &roll, &open, &buy}}};
};

// The states are filed by their kind, whatever the order they come in.
TEST_F(DropboxWindowTest, TheModelFilesEveryStateUnderItsKind) {
    ASSERT_EQ(presenter.States.size(), 4u);
    EXPECT_EQ(presenter.States.at(EDropboxPanelState::Open), &open);
    EXPECT_EQ(presenter.States.at(EDropboxPanelState::Rolling), &roll);
    EXPECT_EQ(presenter.States.at(EDropboxPanelState::Take), &take);
    EXPECT_EQ(presenter.States.at(EDropboxPanelState::Buy), &buy);
}

// A box the player does not hold shows Buy: the open button shows but can't be pressed, its label
// counts 0, and the box's picture, grade, description and rows are drawn.
TEST_F(DropboxWindowTest, ABoxNotHeldShowsBuy) {
    Show("Dropbox.Random");
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Buy);
    EXPECT_TRUE(presenter.IsOpenButtonVisible.Value());
    EXPECT_FALSE(presenter.IsOpenActive.Value());
    EXPECT_TRUE(presenter.IsBuyActive.Value());
    EXPECT_TRUE(presenter.IsBuyVisible.Value());
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (0)");
    EXPECT_EQ(presenter.DropboxIcon.Value(), "Dropbox.Random");
    EXPECT_EQ(presenter.DropboxGrade.Value(), EGrade::Rare);
    EXPECT_EQ(presenter.Description.Value(), "Up to 1");
    EXPECT_EQ(presenter.DropboxType.Value(), EDropboxType::Random);
    EXPECT_TRUE(presenter.HasPossibleReward.Value());
    EXPECT_FALSE(presenter.HasGuaranteedReward.Value());
    EXPECT_EQ(presenter.PossibleRewardsEntry.Entities.size(), 2u);
    EXPECT_FALSE(Blocked());
}

// Only a player of the default cohort (or one without a cohort yet) misses the buy button.
TEST_F(DropboxWindowTest, TheDefaultCohortHidesTheBuyButton) {
    const struct {
        std::optional<EShopCohortType> cohort;
        bool visible;
    } rows[] = {{EShopCohortType::Default, false},
                {EShopCohortType::All, true},
                {EShopCohortType::Lootbox, true},
                {std::nullopt, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.visible);
        if (row.cohort)
            world.player->ReplaceShopCohort(*row.cohort);
        else
            world.player->RemoveShopCohort();
        Show("Dropbox.Random");
        EXPECT_EQ(presenter.IsBuyVisible.Value(), row.visible);
    }
}

// One opening: the roll blocks every way out, visits the row and ends in Take, which gives the
// items once and shows them in the current row; the take goes back to Open with the count left,
// the current row gone and the possible row shown again.
TEST_F(DropboxWindowTest, OpenRollAndTakeGiveTheItemsOnce) {
    boxes.held["Dropbox.Random"] = 2;
    Show("Dropbox.Random");
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Open);
    EXPECT_TRUE(presenter.IsOpenActive.Value());
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (2)");
    message.IsShow.Value(true);

    presenter.OnOpenBox.Fire();
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Rolling);
    EXPECT_FALSE(presenter.IsOpenActive.Value());
    EXPECT_FALSE(presenter.IsBuyActive.Value());
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(storage.StorageButtonBlocked.Value());
    EXPECT_TRUE(currency.CurrencyButtonBlocked.Value());
    EXPECT_FALSE(message.IsShow.Value());
    EXPECT_TRUE(boxes.given.empty()) << "nothing is given while the roll runs";
    world.RunToEnd(roll.Rolling());

    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Take);
    ASSERT_EQ(boxes.given.size(), 1u);
    EXPECT_FALSE(boxes.given[0].empty());
    EXPECT_EQ(presenter.CurrentRewards.Value().size(), boxes.given[0].size());
    EXPECT_EQ(presenter.CurrentRewardsEntry.Entities.size(), boxes.given[0].size());
    EXPECT_EQ(presenter.CurrentRewardsEntry.Entities[0]->name().Value, std::string(Panel) + ".CurrentReward_0");
    EXPECT_TRUE(presenter.IsCurrentRewardVisible.Value());
    EXPECT_FALSE(presenter.IsOpenButtonVisible.Value());
    EXPECT_TRUE(Blocked()) << "the way out stays shut until the take";
    bool congrats = false;
    for (SoundEntity* sound : world.sound.GetEntities())
        congrats = congrats || (sound->hasClip() && sound->clip().Value.Value() == "Dropbox_Congrats");
    EXPECT_TRUE(congrats);

    presenter.OnTakeLoot.Fire();
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Open);
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (1)");
    EXPECT_EQ(boxes.given.size(), 1u);
    EXPECT_FALSE(presenter.IsCurrentRewardVisible.Value());
    EXPECT_TRUE(presenter.CurrentRewardsEntry.Entities.empty());
    for (const DuderoEntity* element : presenter.PossibleRewardsEntry.Entities) EXPECT_TRUE(element->boolean().Value);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(message.Posted(), 0) << "nothing went to the mail";
}

// An item that went to the mail storage is told once, on the take, as the orange mail message;
// taking the last box held leaves the window in Buy.
TEST_F(DropboxWindowTest, AMailedRewardIsToldOnceAndTheLastBoxLeavesBuy) {
    boxes.held["Dropbox.Random"] = 1;
    boxes.mail = true;
    Show("Dropbox.Random");
    Roll();
    EXPECT_TRUE(presenter.WasRewardSentToMail.Value());
    EXPECT_EQ(presenter.MailedReward.Value().Value(), boxes.given.at(0).at(0));
    EXPECT_EQ(message.Posted(), 0) << "told on the take, not before";

    presenter.OnTakeLoot.Fire();
    ASSERT_EQ(message.Posted(), 1);
    const Ui::InventoryUi::TemporaryMessageEntry& entry = *message.LastEntry();
    EXPECT_EQ(entry.Key, "Ui.Lootboxes.SentToMail");
    EXPECT_EQ(entry.Domain, "");
    EXPECT_EQ(entry.Additional, "");
    EXPECT_EQ(entry.IconId, "Station.Mail");
    EXPECT_EQ(entry.Style, Ui::Styles::ETextType::Orange);
    EXPECT_FLOAT_EQ(entry.Duration, 1.5f);
    EXPECT_FALSE(presenter.WasRewardSentToMail.Value());
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Buy);
    EXPECT_FALSE(presenter.IsOpenActive.Value());
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (0)");
}

// A guaranteed box gives one guaranteed item per opening: after the first take that item is marked
// received; the take that completes the cycle leaves none marked.
TEST_F(DropboxWindowTest, AGuaranteedBoxMarksTheTakenItemUntilTheCycleEnds) {
    boxes.held["Dropbox.Guaranteed"] = 5;
    Show("Dropbox.Guaranteed");
    EXPECT_TRUE(presenter.HasGuaranteedReward.Value());
    EXPECT_EQ(presenter.Description.Value(), "One of ");
    ASSERT_EQ(presenter.GuaranteedRewardsEntry.Entities.size(), 2u);
    EXPECT_EQ(Marks(presenter.GuaranteedRewardsEntry), (std::vector<bool>{false, false}));

    Roll();
    ASSERT_EQ(presenter.GuaranteedRewardsEntry.RewardIndexes.size(), 1u);
    const std::int32_t first = presenter.GuaranteedRewardsEntry.RewardIndexes[0];
    presenter.OnTakeLoot.Fire();
    std::vector<bool> expected{false, false};
    expected[static_cast<std::size_t>(first)] = true;
    EXPECT_EQ(Marks(presenter.GuaranteedRewardsEntry), expected);

    Roll();
    EXPECT_NE(presenter.GuaranteedRewardsEntry.RewardIndexes.at(0), first) << "a received item is not given again";
    presenter.OnTakeLoot.Fire();
    EXPECT_EQ(Marks(presenter.GuaranteedRewardsEntry), (std::vector<bool>{false, false}));
    EXPECT_EQ(boxes.given.size(), 2u);
}

// The buy button opens the stack popup with the box and reports the tap; when the popup closes the
// window's back step shows the new count one frame later.
TEST_F(DropboxWindowTest, TheBuyButtonOpensTheCountPopupAndTheCountFollowsAFrameAfterTheBack) {
    Show("Dropbox.Random");
    presenter.OnBuy.Fire();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], ::Ui::WindowTypeKey::Of<Ui::Dropboxes::SelectDropboxCountWindow>());
    Ui::Dropboxes::SelectDropboxCountPanelPresenter countPresenter;
    Ui::Dropboxes::SelectDropboxCountWindow countWindow{Ui::Dropboxes::SelectDropboxCountWindowNeeds{countPresenter}};
    opener.arguments[0].HandTo(countWindow);
    EXPECT_EQ(countWindow.Opened().Value(), "Dropbox.Random");
    EXPECT_EQ(funnel.buys, 1);
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Buy);

    boxes.held["Dropbox.Random"] = 3;
    FrameClock clock;
    Platform::Tasks::MainThreadScheduler frames{clock};
    Ui::Dropboxes::DropboxPanel panel{{presenter, model, world.dudero, frames}};
    panel.OnBack();
    frames.Update();
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (0)") << "not in the frame of the back step";
    clock.frames = 1;
    frames.Update();
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Open);
    EXPECT_EQ(presenter.OpenButtonLabel.Value(), "Open (3)");
}

// A roll that fails is logged: nothing is taken or given, the rows show again and the state
// follows the count with every way out open again. Here every guaranteed item is already marked
// received, which leaves the roll nothing to give.
TEST_F(DropboxWindowTest, AFailedRollLeavesRollingWithTheBoxKept) {
    boxes.held["Dropbox.Guaranteed"] = 1;
    Ecs::Shared::DropboxRewardIndices received;
    received.Set(DropboxId("Dropbox.Guaranteed"), {0, 1});
    world.player->ReplaceGuaranteedDropboxRewards(received);
    Show("Dropbox.Guaranteed");
    ASSERT_EQ(Marks(presenter.GuaranteedRewardsEntry), (std::vector<bool>{true, true}));

    Platform::LogCapture log;
    Roll();
    EXPECT_TRUE(roll.Rolling().IsDone());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Open);
    EXPECT_TRUE(presenter.IsOpenActive.Value());
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(boxes.given.empty());
    EXPECT_EQ(boxes.held["Dropbox.Guaranteed"], 1);
    EXPECT_TRUE(presenter.CurrentRewardsEntry.Entities.empty());
    for (const auto* row : {&presenter.GuaranteedRewardsEntry, &presenter.PossibleRewardsEntry})
        for (const DuderoEntity* element : row->Entities) EXPECT_TRUE(element->boolean().Value);
}

// A scene that ends mid-roll ends the roll with it: no later frame reaches the rows or hands out
// anything, and the state stays where the roll left it.
TEST_F(DropboxWindowTest, ASceneEndedMidRollStopsTheRoll) {
    boxes.held["Dropbox.Random"] = 1;
    Show("Dropbox.Random");
    presenter.OnOpenBox.Fire();
    world.time.SetRealtimeSinceStartup(0.05);
    world.scheduler.Update();
    ASSERT_FALSE(roll.Rolling().IsDone());

    roll.Dispose();
    world.RunToEnd(roll.Rolling(), 10000);
    world.scheduler.DestroyCancelled();
    EXPECT_TRUE(boxes.given.empty());
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Rolling);
    EXPECT_TRUE(presenter.CurrentRewardsEntry.Entities.empty());
    EXPECT_EQ(boxes.held["Dropbox.Random"], 1);
}

// A hide returns every element of the three rows.
TEST_F(DropboxWindowTest, AHideReturnsEveryRow) {
    boxes.held["Dropbox.Random"] = 1;
    Show("Dropbox.Random");
    Roll();
    const std::size_t shown =
        presenter.PossibleRewardsEntry.Entities.size() + presenter.CurrentRewardsEntry.Entities.size();
    model.OnHide();
    EXPECT_EQ(pool.returned.size(), shown);
    EXPECT_TRUE(presenter.PossibleRewardsEntry.Entities.empty());
    EXPECT_TRUE(presenter.CurrentRewardsEntry.Entities.empty());
}

// The state shows the open button in Open and Rolling, the take button in Take only, and marks the
// picture while rolling (the Buy state's own entry shows the open button again).
TEST_F(DropboxWindowTest, ThePanelShowsTheButtonsOfItsState) {
    DuderoContext named;
    named.InitializeEntityIndices();
    const auto element = [&named](const std::string& suffix) {
        DuderoEntity* made = named.CreateEntity();
        made->ReplaceName(std::string(Panel) + suffix);
        return made;
    };
    DuderoEntity* openButton = element(".OpenButton");
    DuderoEntity* takeButton = element(".TakeButton");
    DuderoEntity* image = element(".ChestImage");
    Ui::Dropboxes::DropboxPanel panel{{presenter, model, named, world.scheduler}};
    const struct {
        EDropboxPanelState state;
        bool open;
        bool take;
        bool rolling;
    } rows[] = {{EDropboxPanelState::Open, true, false, false},
                {EDropboxPanelState::Rolling, true, false, true},
                {EDropboxPanelState::Take, false, true, false},
                {EDropboxPanelState::Buy, false, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(Ui::Dropboxes::ToString(row.state)));
        panel.OnState(Panel, row.state);
        EXPECT_EQ(openButton->isVisible(), row.open);
        EXPECT_EQ(takeButton->isVisible(), row.take);
        EXPECT_EQ(image->mark().Value, row.rolling);
    }
}

// The panel built from its shipped template: it draws the box given before the build, lays its rows
// into the template's containers, and its buttons' taps reach the model.
TEST_F(DropboxWindowTest, TheBuiltPanelDrawsItsBoxAndItsButtonsReachTheModel) {
    Support::Windows::PanelScene scene;
    Ui::Dropboxes::RegisterDropboxPanel(scene.engine.assets, scene.tweens, scene.scheduler);
    scene.container.BindInstance(presenter);
    scene.container.BindInstance(model);
    scene.BindPanel<Ui::Dropboxes::DropboxPanel>(std::string(Ui::Dropboxes::DropboxPanelAddress));
    DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(),
                                                                         "Dropbox", Ecs::Duderos::EUiType::Window);
    window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    boxes.held["Dropbox.Random"] = 1;
    presenter.PanelName.Value("");
    presenter.DropboxId.Value(DropboxId("Dropbox.Random"));
    EXPECT_TRUE(pool.taken.empty()) << "nothing is drawn before the panel is built";

    auto& panel = scene.container.Resolve<Ui::Dropboxes::DropboxPanel>();
    scene.Run(panel.LoadPanel());
    panel.BuildHierarchy(scene.dudero, window);
    const auto element = [&scene](const std::string& suffix) {
        DuderoEntity* found = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, std::string(Panel) + suffix);
        EXPECT_NE(found, nullptr) << suffix;
        return found;
    };
    EXPECT_EQ(presenter.PanelName.Value(), Panel);
    EXPECT_EQ(element(".ChestName")->localizationKey().Value, "Dropbox.Random.Name");
    EXPECT_EQ(element(".ChestImage")->iconId().Value, "Dropbox.Random");
    EXPECT_EQ(element(".DropboxHint")->itemId().Id.Value(), "Dropbox.Random");
    EXPECT_EQ(element(".Description")->label().Value, "Up to 1");
    EXPECT_TRUE(element(".PossibleReward")->isVisible());
    EXPECT_FALSE(element(".GuaranteedReward")->isVisible());
    EXPECT_EQ(presenter.PossibleRewardsEntry.Entities.size(), 2u);
    for (const auto* row :
         {&presenter.PossibleRewardsEntry, &presenter.GuaranteedRewardsEntry, &presenter.CurrentRewardsEntry})
        EXPECT_NE(row->Container.Get(), nullptr);

    scene.Run(panel.Show());
    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Open);
    EXPECT_EQ(element(".OpenButtonLabel")->label().Value, "Open (1)");
    EXPECT_TRUE(element(".OpenButton")->boolean().Value);
    DuderoEntity* openButton = element(".OpenButton");
    for (const auto& subscriber : openButton->onClickedSubscribers().List) subscriber(*openButton);
    EXPECT_EQ(presenter.State.Value(), EDropboxPanelState::Rolling);
    EXPECT_TRUE(element(".ChestImage")->mark().Value);
    EXPECT_FALSE(element(".OpenButton")->boolean().Value);
    roll.Dispose();
}

// The window keeps the box it opens with and hands it to the presenter before its panels exist.
TEST_F(DropboxWindowTest, TheWindowTakesTheBoxBeforeItsPanelsExist) {
    Ui::Dropboxes::DropboxWindow window{Ui::Dropboxes::DropboxWindowNeeds{presenter}};
    EXPECT_EQ(window.Name(), "Dropbox");
    window.Open(DropboxId("Dropbox.Random"));
    EXPECT_EQ(window.Opened().Value(), "Dropbox.Random");
    EXPECT_EQ(presenter.DropboxId.Value().Value(), "Dropbox.Random");
}

} // namespace

} // namespace DropboxWindowTest
} // namespace DropboxTests
