// The quest reward notice over the panel scene: what it lists, when it opens, how long it stays.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioScreenTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RadioTests {
namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ui::Radio::QuestRewardList;

// One notice's widgets as "icon xcount", in element order.
using Shown = std::vector<std::string>;

// The gameplay scene's notice: the hud window and the message root under the interface root, the
// panel's and the widget's templates, and the five bound parts. Each frame runs the hiding system
// before the opener, as the installer orders them.
struct QuestRewardNotice : ::testing::Test {
    // Builds everything up to the panel, but not the hiding system or the opener: both take the
    // panel by reference, and it can be resolved only once its bindings are in place.
    QuestRewardNotice() {
        quests.InitializeEntityIndices();
        Platform::Di::Container& container = scene.container;
        container.BindInstance(scene.engine.host);
        auto row = container.Bind<Ui::Radio::QuestRewardWidget>();
        Platform::Di::FromComponentInNewTemplate(
            row, [](Platform::Engine::SceneObject& object) { Ui::Radio::BuildQuestRewardWidget(object); });
        // Each reward needs a widget of its own, so the container must not hand out a shared one.
        row.AsTransient();
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Radio::QuestRewardNotificationPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Radio::BuildQuestRewardNotificationPanelView(object, scene.tweens, scene.scheduler);
            });
        container.BindInstance(presenter);
        container.BindInstance(model);
        scene.BindPanel<Ui::Radio::QuestRewardNotificationPanel>(
            std::string(Ui::Radio::QuestRewardNotificationPanelAddress), true);
        panel = &container.Resolve<Ui::Radio::QuestRewardNotificationPanel>();

        DuderoEntity& root = *scene.hierarchy.Root();
        // Stands for the play screen: tests switch its active flag to leave the screen and come
        // back.
        hud = DuderoContextExtensions::Create(scene.dudero, root, "Hud", Ecs::Duderos::EUiType::Window);
        hud->isActive(true);
        DuderoEntity* messages = DuderoContextExtensions::Create(scene.dudero, root, "MessagePanelParent",
                                                                 Ecs::Duderos::EUiType::MessagePanelRoot);
        messages->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        messages->isUiMessagePanelRoot(true);
        messages->isActive(true);
    }
    // Runs after TearDown, when the opener and the hider are already gone.
    ~QuestRewardNotice() override { scene.EndScene(); }

    // Builds the panel as the scene's start does.
    void Start() {
        // Initialize begins the building of the panel, and the frames after it let that finish
        // before a test starts.
        opener->Initialize();
        scene.Frames(3);
    }
    // The hider runs first, so a notice opened in this frame is not timed or closed before the
    // next one. The hider executes once per call, although the scene itself advances two frames.
    void Frame() {
        scene.Frames(1);
        hider->Execute();
        opener->Execute();
        scene.Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // An empty list or zero experience adds no component, so the quest looks as if that reward was
    // never set, not as if it were set to nothing.
    QuestEntity& Quest(std::vector<Trade::Currency> currencies, std::vector<Blueprints::Ingredient> items,
                       int experience = 0) {
        QuestEntity& quest = *quests.CreateEntity();
        if (!currencies.empty()) quest.AddCurrencyReward(currencies);
        if (!items.empty()) quest.AddRewards(items);
        if (experience > 0) quest.AddExperienceReward(experience);
        return quest;
    }

    // Reads the widgets by their numbered names, from QuestReward.0 up to the first number that is
    // missing; a gap in the numbering would cut the list short. The element's level holds the
    // count, so icon "Bandage" with level 2 reads "Bandage x2".
    Shown Widgets() const {
        Shown list;
        for (std::size_t i = 0;; ++i) {
            DuderoEntity* element = DuderoContextExtensions::Find(
                scene.dudero, "Root.MessagePanelParent.QuestRewardNotificationPanel.QuestReward." + std::to_string(i));
            if (element == nullptr) break;
            list.push_back(element->iconId().Value + " x" + std::to_string(element->level().Value));
        }
        return list;
    }

    static Trade::Currency Coins(int count) { return {Trade::TradeItemId(std::string("Currency.Coins")), count}; }
    static Blueprints::Ingredient Item(const char* id, int count) {
        return {Zelk::Storekeeper::ItemId(std::string(id)), count};
    }

    // Mutable because Widgets is const yet passes the scene's element context to Find.
    mutable Support::Windows::PanelScene scene;
    QuestContext quests;
    Dialogs::DialoguePanelPresenter dialogue;
    Ui::Radio::QuestRewardNotificationPanelPresenter presenter;
    Ecs::CanvasProvider& canvases = *scene.canvases;
    Ui::Radio::QuestRewardWidgetPool::QuestRewardWidgetFactory factory{Dudero::ABehaviourFactoryNeeds{scene.container}};
    // Takes the factory and the canvases, so it must stay declared after both.
    Ui::Radio::QuestRewardWidgetPool pool{factory, scene.dudero, canvases};
    Ui::Radio::QuestRewardNotificationPanelModel model{{presenter, pool}};
    // Owned by the container and set in the constructor; null until then.
    Ui::Radio::QuestRewardNotificationPanel* panel = nullptr;
    std::unique_ptr<Ui::Radio::UpdateQuestRewardNotificationActiveSystem> hider;
    std::unique_ptr<Ui::Radio::QuestRewardNotificationPanelOpener> opener;
    DuderoEntity* hud = nullptr;

    // Has to run before Start, which calls the opener made here. By now the constructor has set
    // the panel, so dereferencing it is valid.
    void Wire() {
        hider = std::make_unique<Ui::Radio::UpdateQuestRewardNotificationActiveSystem>(
            Ui::Radio::UpdateQuestRewardNotificationActiveSystemNeeds{presenter, *panel, scene.dudero,
                                                                      scene.engine.time});
        opener = std::make_unique<Ui::Radio::QuestRewardNotificationPanelOpener>(
            Ui::Radio::QuestRewardNotificationPanelOpenerNeeds{scene.dudero, *panel, presenter, dialogue});
    }
    void SetUp() override {
        Wire();
        Start();
    }
    // Both objects hold references into the scene, so they go before the fixture's destructor ends
    // it.
    void TearDown() override {
        opener.reset();
        hider.reset();
    }
};

// Building alone must show nothing: the element exists and the presenter points to it, but both
// the panel and the presenter are off.
TEST_F(QuestRewardNotice, IsBuiltUnderTheMessageRootSwitchedOff) {
    ASSERT_TRUE(opener->IsBuilt());
    DuderoEntity* element =
        DuderoContextExtensions::Find(scene.dudero, "Root.MessagePanelParent.QuestRewardNotificationPanel");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(presenter.Parent, element);
    EXPECT_NE(presenter.ElementsContainer.Get(), nullptr);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(presenter.IsActive);
}

// Experience has no widget, so a quest with 40 experience and nothing else would give an empty
// notice; it is dropped at once and never becomes pending.
TEST_F(QuestRewardNotice, AQuestWithOnlyExperienceMakesNoNotice) {
    opener->OnRewardReceived(Quest({}, {}, 40));
    EXPECT_FALSE(opener->Pending().has_value());
    Frames(2);
    EXPECT_FALSE(presenter.IsActive);
    EXPECT_TRUE(Widgets().empty());
}

// The coins take number 0, the bandages 1 and the knife 2. The 10 experience adds no fourth
// widget, and the pending notice is cleared once it is shown.
TEST_F(QuestRewardNotice, CoinsComeFirstThenTheItemsInRewardOrder) {
    opener->OnRewardReceived(Quest({Coins(50)}, {Item("Bandage", 2), Item("Knife", 1)}, 10));
    Frames(2);
    EXPECT_TRUE(presenter.IsActive);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(Widgets(), (Shown{"Currency.Coins x50", "Bandage x2", "Knife x1"}));
    EXPECT_FALSE(opener->Pending().has_value());
}

// There is one waiting place, and a later claim replaces what is in it. The rewards are not
// merged, so the 50 coins do not appear in the list.
TEST_F(QuestRewardNotice, TwoClaimsInOneFrameShowTheSecond) {
    opener->OnRewardReceived(Quest({Coins(50)}, {}));
    opener->OnRewardReceived(Quest({}, {Item("Bandage", 3)}));
    Frames(2);
    EXPECT_EQ(Widgets(), (Shown{"Bandage x3"}));
}

TEST_F(QuestRewardNotice, HidesAfterTwoSecondsOfGameTimeAndReturnsItsWidgets) {
    opener->OnRewardReceived(Quest({Coins(5)}, {Item("Bandage", 1)}));
    Frames(2);
    ASSERT_TRUE(presenter.IsActive);
    // Paused, the notice keeps its time.
    scene.engine.time.TimeScale(0.0f);
    // Longer than the 200 steps a notice lasts, so it would be gone if paused steps counted.
    Frames(300);
    EXPECT_TRUE(presenter.IsActive);
    EXPECT_EQ(Widgets().size(), 2u);
    scene.engine.time.TimeScale(1.0f);
    // Each step counts 0.01 s of game time: the two seconds end after 200 of them.
    Frames(190);
    // At most two steps were counted before the pause, so 190 more make no more than 192, still
    // short of 200.
    EXPECT_TRUE(presenter.IsActive);
    // Brings the count to at least 205, past the end of the two seconds.
    Frames(15);
    EXPECT_FALSE(presenter.IsActive);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Widgets().empty());
    EXPECT_TRUE(presenter.RewardsUi.empty());
    EXPECT_TRUE(presenter.Rewards.empty());
    // Both widgets went back to the pool, not only out of sight.
    EXPECT_EQ(pool.ParkedCount(), 2u);
    // The next notice takes the parked widgets again.
    opener->OnRewardReceived(Quest({}, {Item("Knife", 4)}));
    Frames(2);
    EXPECT_EQ(Widgets(), (Shown{"Knife x4"}));
    // One of the two parked widgets now shows the knife, which leaves one; a newly built widget
    // would have left two.
    EXPECT_EQ(pool.ParkedCount(), 1u);
}

// Tests the two conditions one at a time: first the dialogue blocks while the play screen is up,
// then the play screen is off with the dialogue closed. The notice waits through both and opens
// once neither holds it back.
TEST_F(QuestRewardNotice, WaitsForTheDialogueAndThePlayScreen) {
    dialogue.IsActive.Value(true);
    opener->OnRewardReceived(Quest({Coins(50)}, {}));
    Frames(5);
    EXPECT_FALSE(presenter.IsActive);
    ASSERT_TRUE(opener->Pending().has_value());
    dialogue.IsActive.Value(false);
    // Switched off before any frame runs without the dialogue, otherwise the notice would open in
    // between.
    hud->isActive(false);
    Frames(5);
    EXPECT_FALSE(presenter.IsActive);
    hud->isActive(true);
    Frames(2);
    EXPECT_TRUE(presenter.IsActive);
    EXPECT_EQ(Widgets(), (Shown{"Currency.Coins x50"}));
}

TEST_F(QuestRewardNotice, LeavingThePlayScreenHidesAShownNoticeAtOnce) {
    opener->OnRewardReceived(Quest({Coins(50)}, {}));
    Frames(2);
    ASSERT_TRUE(presenter.IsActive);
    // One frame is enough, far from the two seconds, so it is the play screen and not the time
    // that hides the notice.
    hud->isActive(false);
    Frames(1);
    EXPECT_FALSE(presenter.IsActive);
    // Its time is not kept: back on the play screen, nothing shows again.
    hud->isActive(true);
    Frames(3);
    EXPECT_FALSE(presenter.IsActive);
}

// A shown notice is not replaced or extended by a new one; the new one stays pending until the
// first has hidden.
TEST_F(QuestRewardNotice, ANoticeArrivingWhileOneIsShownWaitsForItsTurn) {
    opener->OnRewardReceived(Quest({Coins(50)}, {}));
    Frames(2);
    ASSERT_TRUE(presenter.IsActive);
    opener->OnRewardReceived(Quest({}, {Item("Bandage", 2)}));
    ASSERT_TRUE(opener->Pending().has_value());
    // Some 200 steps use up the first notice's time. The few that remain are enough to open the
    // second but far too few to end it, so it is still up when checked.
    Frames(210);
    // The first hid after its two seconds; the second then showed.
    EXPECT_TRUE(presenter.IsActive);
    EXPECT_EQ(Widgets(), (Shown{"Bandage x2"}));
    EXPECT_FALSE(opener->Pending().has_value());
}

// The notice only shows what came in: a finger on it reaches whatever lies below (the HUD's move
// stick sits under its middle), so a walk started while it shows still moves the player.
TEST_F(QuestRewardNotice, TakesNoTouchWhileShown) {
    opener->OnRewardReceived(Quest({Coins(50)}, {Item("Bandage", 2)}));
    Frames(2);
    ASSERT_TRUE(presenter.IsActive);
    ASSERT_EQ(Widgets().size(), 2u);
    // Added by the test to the message canvas, so that a touch can be looked up there just as a
    // pointer event would be.
    auto& raycaster = scene.messageCanvas->AddBehaviour<Platform::Ui::GraphicRaycaster>();
    Platform::Engine::SceneObject* shown = presenter.ElementsContainer.Get();
    ASSERT_NE(shown, nullptr);
    const std::vector<Platform::Ui::AGraphic*> graphics = shown->GetBehavioursInChildren<Platform::Ui::AGraphic>();
    // Two rewards with two graphics each make at least four; without this the loop below could
    // pass by having nothing to check.
    ASSERT_GE(graphics.size(), 4u) << "an icon and a count per reward";
    for (const Platform::Ui::AGraphic* graphic : graphics) {
        auto data = std::make_shared<Platform::Ui::PointerEventData>();
        const Platform::Vector3 at = Platform::Engine::PoseOf(graphic->Owner()).position;
        data->position = {at.x, at.y};
        // Asks the graphic itself whether the point lies on it. Without this, an empty result from
        // the canvas could simply mean that the point missed.
        ASSERT_TRUE(graphic->Raycast(data->position, nullptr)) << graphic->Owner().Name() << " is off its own spot";
        std::vector<Platform::Ui::RaycastResult> hits;
        // The same point through the canvas must hit nothing, since any hit would keep the touch
        // from what lies below.
        raycaster.Raycast(*data, hits);
        // Reports each hit and goes on, so one run names all the graphics that take touches.
        for (const Platform::Ui::RaycastResult& hit : hits)
            ADD_FAILURE() << "a finger on " << graphic->Owner().Name() << " lands on " << hit.gameObject->Name();
    }
}

// Without its built panel no notice opens; the notice stays waiting.
TEST(QuestRewardNoticeUnbuilt, StaysPendingUntilThePanelIsBuilt) {
    // Sets up its own scene because the fixture builds the panel in SetUp. Here the panel is bound
    // and resolved, but the opener is never initialized, so the panel stays unbuilt.
    Support::Windows::PanelScene scene;
    Dialogs::DialoguePanelPresenter dialogue;
    Ui::Radio::QuestRewardNotificationPanelPresenter presenter;
    Ui::Radio::QuestRewardWidgetPool::QuestRewardWidgetFactory factory{Dudero::ABehaviourFactoryNeeds{scene.container}};
    Ui::Radio::QuestRewardWidgetPool pool{factory, scene.dudero, *scene.canvases};
    Ui::Radio::QuestRewardNotificationPanelModel model{{presenter, pool}};
    scene.container.BindInstance(presenter);
    scene.container.BindInstance(model);
    scene.BindPanel<Ui::Radio::QuestRewardNotificationPanel>(
        std::string(Ui::Radio::QuestRewardNotificationPanelAddress), true);
    auto& panel = scene.container.Resolve<Ui::Radio::QuestRewardNotificationPanel>();
    DuderoEntity* hud =
        DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Hud", Ecs::Duderos::EUiType::Window);
    // With the play screen up and no dialogue running, the unbuilt panel is the only thing left to
    // hold the notice back.
    hud->isActive(true);
    {
        // The inner block destroys the opener before the scene it refers to is ended.
        Ui::Radio::QuestRewardNotificationPanelOpener opener{{scene.dudero, panel, presenter, dialogue}};
        // Hands over the reward list directly, so no quest entity is needed.
        opener.Open({{Zelk::Storekeeper::ItemId(std::string("Bandage")), 1}});
        for (int i = 0; i < 5; ++i) {
            opener.Execute();
            scene.Frames(1);
        }
        EXPECT_FALSE(opener.IsBuilt());
        EXPECT_FALSE(presenter.IsActive);
        // Repeated tries must not use up the notice: after five of them it is still there to be
        // shown.
        EXPECT_TRUE(opener.Pending().has_value());
    }
    scene.EndScene();
}

} // namespace
} // namespace RadioTests
