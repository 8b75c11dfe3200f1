// The world icons panel in the HUD: one icon per new action under "Root.Hud.WorldIconsPanel",
// loaded over frames from the "ActionIconDrawer" template, linked to its action, and released when
// the action died meanwhile or the scene ended.

#include "HudScene.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/world/ActionIconAnimatorBehaviour.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/destruction/WorldIconsPanelPresenter.h"
#include "world/structures/keys/EActionIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Structures::EActionIcon;
using Ecs::Structures::EOwnerType;
using HudTests::HudScene;
using Plan::EActionType;
using Ui::Hud::ActionIconDrawerBehaviour;
using Ui::WorldIcons::WorldIconsPanelPresenter;

// Drives the panel as the game would: entities are made in the actions context, their ids are
// queued through the presenter, and frames are run until the icons are loaded. The results are
// read from three places that must agree: the entity's icon components, the presenter's Instances
// and the children of the panel's object.
class WorldIconsPanelTest : public ::testing::Test {
protected:
    WorldIconsPanelTest() {
        // Only the action types recorded in this constructor can be given an icon. Any other type,
        // such as Doorway, has no record and makes the lookup fail.
        Type(EActionType::SearchShelf, EActionIcon::Search);
        Type(EActionType::KickDoor, EActionIcon::Door);
        Ecs::Structures::GameActionType talk;
        talk.Id = EActionType::PickUpLootEnemy;
        talk.Icon = EActionIcon::Hand;
        // This record goes into the separate GameTypes list, which serves actions with the Game
        // owner type. The corpse in the first test gets its hand icon from here.
        hud.actionTypes.GameTypes.push_back(talk);
    }
    void Type(EActionType type, EActionIcon icon) {
        Ecs::Structures::StructureActionType record;
        record.Id = type;
        record.Icon = icon;
        hud.actionTypes.Types.push_back(record);
    }

    // Makes the entity but asks for no icon; that takes a call to Queue with the same id. The name
    // matters because the icon object is named after it, which is how IconObjects tells the icons
    // apart.
    ActionsEntity& Action(int id, EOwnerType owner, EActionType type, const std::string& name) {
        ActionsEntity& action = *hud.contexts.actions().CreateEntity();
        action.AddId(InstanceId(id));
        action.AddName(name);
        action.AddOwnerType(owner);
        action.AddAction(type);
        return action;
    }
    // As the action factory does: append, then set.
    void Queue(std::initializer_list<int> ids) {
        auto list = Presenter().CreateActions.Value();
        for (int id : ids) list->push_back(InstanceId(id));
        // The ids were appended to the list the presenter already holds, and this write is what
        // announces them. An error raised while the panel handles the list comes out of this call.
        Presenter().CreateActions.Value(list);
    }
    WorldIconsPanelPresenter& Presenter() { return hud.Get<WorldIconsPanelPresenter>(); }
    Ui::WorldIcons::WorldIconsPanelModel& Model() { return hud.Get<Ui::WorldIcons::WorldIconsPanelModel>(); }

    // The panel's own object, where the icons stand.
    Platform::Engine::SceneObject& Container() { return Presenter().Container.Value()->Owner(); }
    // Gives names in child order, which lets a test check the order of creation as well. Children
    // already marked destroyed are passed over, as they can still be in the list.
    std::vector<std::string> IconObjects() {
        std::vector<std::string> names;
        Platform::Engine::SceneObject& container = Container();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (!container.Child(i).IsDestroyed()) names.push_back(container.Child(i).Name());
        return names;
    }
    // Null means either that the action has no icon yet or that its component is of another type,
    // so tests assert on the result before using it.
    ActionIconDrawerBehaviour* Drawer(const ActionsEntity& action) {
        if (!action.hasIconBehaviour()) return nullptr;
        return dynamic_cast<ActionIconDrawerBehaviour*>(action.iconBehaviour().Component.Get());
    }

    HudScene hud;
};

TEST_F(WorldIconsPanelTest, ActionsQueuedBeforeThePanelWasBuiltGetTheirIconsWhenItActivates) {
    ActionsEntity& shelf = Action(10, EOwnerType::Structure, EActionType::SearchShelf, "Shelf.Search");
    ActionsEntity& corpse = Action(11, EOwnerType::Game, EActionType::PickUpLootEnemy, "Corpse.Loot");
    Queue({10, 11, 99}); // 99 has no entity
    // Built only after the ids were queued, so nobody was listening when the list was written. The
    // panel has to pick up the waiting list when it activates.
    hud.Prebuild();
    ASSERT_NE(hud.Find("Root.Hud.WorldIconsPanel"), nullptr);
    // The list is emptied in full, including id 99, which found no entity, so that id is not tried
    // again.
    EXPECT_TRUE(Presenter().CreateActions.Value()->empty());

    // The id is built from the icon of the action's type: SearchShelf is recorded with Search,
    // which gives "ActionIcon.Search".
    EXPECT_EQ(shelf.iconId().Value, "ActionIcon.Search");
    EXPECT_EQ(corpse.iconId().Value, "ActionIcon.Hand");
    EXPECT_EQ(IconObjects(), (std::vector<std::string>{"Shelf.Search", "Corpse.Loot"}));
    ASSERT_NE(Drawer(shelf), nullptr);
    EXPECT_EQ(Drawer(shelf)->Linked(), InstanceId(10));
    EXPECT_EQ(Drawer(corpse)->Linked(), InstanceId(11));
    EXPECT_EQ(shelf.iconBehaviour().Transform.Get(),
              Drawer(shelf)->Owner().GetBehaviour<Platform::Ui::RectTransform>());
    // Two instances for three queued ids, because the id without an entity adds none. They stand
    // in the order of the queue.
    ASSERT_EQ(Presenter().Instances.Value().size(), 2u);
    EXPECT_EQ(Presenter().Instances.Value()[0].Get(), Drawer(shelf));
}

TEST_F(WorldIconsPanelTest, AViewActionGetsNoIconAndAReplacedActionOnlyChangesItsPicture) {
    hud.Prebuild();
    ActionsEntity& view = Action(20, EOwnerType::View, EActionType::SearchShelf, "View");
    ActionsEntity& door = Action(21, EOwnerType::Structure, EActionType::SearchShelf, "Door");
    Queue({20, 21});
    // Icons are loaded over several frames, so absence means something only after these have run.
    hud.scene.Frames(5);
    EXPECT_FALSE(view.hasIconId());
    EXPECT_FALSE(view.hasIconBehaviour());
    ASSERT_NE(Drawer(door), nullptr);

    // Kept to show later that the same drawer is still in place and was not swapped for a new one.
    ActionIconDrawerBehaviour* first = Drawer(door);
    door.ReplaceAction(EActionType::KickDoor);
    // The changed action is announced by queuing its id a second time. The icon id then goes from
    // "ActionIcon.Search" to "ActionIcon.Door" while the object and the instance count stay as
    // they were.
    Queue({21});
    hud.scene.Frames(5);
    EXPECT_EQ(door.iconId().Value, "ActionIcon.Door");
    EXPECT_EQ(Drawer(door), first);
    EXPECT_EQ(IconObjects(), (std::vector<std::string>{"Door"}));
    EXPECT_EQ(Presenter().Instances.Value().size(), 1u);
}

TEST_F(WorldIconsPanelTest, AnActionDestroyedWhileItsIconLoadsGetsNoneAndTheInstanceIsReleased) {
    hud.Prebuild();
    ActionsEntity& gone = Action(30, EOwnerType::Structure, EActionType::SearchShelf, "Gone");
    Action(31, EOwnerType::Structure, EActionType::SearchShelf, "Kept");
    Queue({30, 31});
    // Checked before any frame runs, so the entity destroyed next is certain to die in the middle
    // of its load.
    ASSERT_EQ(Model().CreationsInFlight(), 2u);
    gone.Destroy();
    hud.scene.Frames(5);
    hud.scene.engine.host.CollectDestroyed();
    // The load of the dead action has to be counted off too, not just the one that succeeded.
    EXPECT_EQ(Model().CreationsInFlight(), 0u);
    EXPECT_EQ(IconObjects(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(Presenter().Instances.Value().size(), 1u);
}

TEST_F(WorldIconsPanelTest, TwoCreationsForOneActionGiveOneIcon) {
    hud.Prebuild();
    ActionsEntity& shelf = Action(40, EOwnerType::Structure, EActionType::SearchShelf, "Shelf");
    Queue({40});
    // With the first request still loading, two more for the same id arrive in one list. All three
    // must come down to a single creation, hence the count of 1 below.
    Queue({40, 40});
    EXPECT_EQ(Model().CreationsInFlight(), 1u);
    hud.scene.Frames(5);
    EXPECT_EQ(IconObjects(), (std::vector<std::string>{"Shelf"}));
    EXPECT_EQ(Presenter().Instances.Value().size(), 1u);
    EXPECT_TRUE(shelf.hasIconBehaviour());
}

TEST_F(WorldIconsPanelTest, AnUnknownActionTypeFailsForItsActionOnlyAndTheListIsStillEmptied) {
    hud.Prebuild();
    // Doorway is in neither list of types. It is queued ahead of the good action, so the test
    // shows that an error does not stop the ids behind it.
    ActionsEntity& unknown = Action(50, EOwnerType::Structure, EActionType::Doorway, "Unknown");
    ActionsEntity& known = Action(51, EOwnerType::Structure, EActionType::SearchShelf, "Known");
    try {
        Queue({50, 51});
        ADD_FAILURE() << "accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("was not found!"), std::string::npos) << error.what();
    }
    // The list is emptied even though the write ended in an exception; otherwise the next write
    // would meet the bad id again.
    EXPECT_TRUE(Presenter().CreateActions.Value()->empty());
    hud.scene.Frames(5);
    EXPECT_FALSE(unknown.hasIconBehaviour());
    EXPECT_TRUE(known.hasIconBehaviour());
}

TEST_F(WorldIconsPanelTest, EveryShowingOfTheHudMakesEveryIconCheckItsVisibility) {
    hud.Prebuild();
    ActionsEntity& shelf = Action(60, EOwnerType::Structure, EActionType::SearchShelf, "Shelf");
    // Set before the icon exists, so the drawer is visible from the moment it is linked and no
    // later change of visibility can start the clip.
    shelf.isVisibleActionIcon(true);
    Queue({60});
    hud.scene.Frames(5);
    ASSERT_NE(Drawer(shelf), nullptr);
    ASSERT_TRUE(Drawer(shelf)->IsVisible());
    auto* animator = Drawer(shelf)->Owner().GetBehaviour<Ui::Hud::ActionIconAnimatorBehaviour>();
    auto* player = Drawer(shelf)->Owner().GetBehaviour<Platform::Anim::AnimationPlayer>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->GetOrCreateState(animator->_show)->IsPlaying()) << "linking a visible icon shows nothing";
    // Nothing about the action changes between the two checks, so the playing clip can only come
    // from the window being shown.
    hud.Open<Ui::Hud::HudWindow>();
    EXPECT_TRUE(player->GetOrCreateState(animator->_show)->IsPlaying()) << "the show clip replays";
}

TEST_F(WorldIconsPanelTest, TheSceneEndCancelsCreationsInFlightAndReleasesTheirInstances) {
    hud.Prebuild();
    Action(70, EOwnerType::Structure, EActionType::SearchShelf, "Loading");
    ActionsEntity& done = Action(71, EOwnerType::Structure, EActionType::SearchShelf, "Done");
    // One icon is finished before the other is requested, so the scene ends with both kinds
    // present: a linked icon and a load in flight.
    Queue({71});
    hud.scene.Frames(5);
    ActionIconDrawerBehaviour* drawer = Drawer(done);
    ASSERT_NE(drawer, nullptr);
    Queue({70});
    ASSERT_EQ(Model().CreationsInFlight(), 1u);
    // Taken before the presenter is disposed, because the way to the container leads through the
    // presenter's value.
    Platform::Engine::SceneObject& container = Container();

    Presenter().Dispose();
    Model().Dispose();
    // The finished icon's object outlives the disposal, so its drawer may still be read here. It
    // is unlinked, not destroyed.
    EXPECT_EQ(drawer->Linked(), InstanceId::None());
    EXPECT_FALSE(done.hasOnIconChangedListener()) << "the icon took its listeners off the action";
    EXPECT_FALSE(done.hasOnHideBackgroundIconChangedListener());
    EXPECT_TRUE(Presenter().Instances.Value().empty());
    hud.scene.Frames(5);
    hud.scene.engine.host.CollectDestroyed();
    std::vector<std::string> left;
    // Goes through the saved container and skips no destroyed children, unlike IconObjects, so a
    // leftover of the cancelled load would show up in the list.
    for (std::size_t i = 0; i < container.ChildCount(); ++i) left.push_back(container.Child(i).Name());
    EXPECT_EQ(left, (std::vector<std::string>{"Done"})) << "the loading one is never made";
    EXPECT_TRUE(Presenter().Instances.Value().empty()) << "nothing resumed into the ended panel";
    // A late factory write reaches no one.
    Queue({70});
    hud.scene.Frames(5);
    EXPECT_EQ(Model().CreationsInFlight(), 0u);
}

} // namespace
