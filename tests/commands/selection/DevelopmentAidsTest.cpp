// The two development aids no scene binds: tap-to-walk and the bot-vision recorder.

#include "SelectionWorld.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "camera/CameraModel.h"
#include "commands/selection/BotVisionSystem.h"
#include "commands/selection/PlayerGotoHandler.h"
#include "platform/camera/Camera.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SelectionTest {
namespace {

using Ecs::Handlers::PlayerGotoHandler;
using Ecs::Structures::BotVisionSystem;
using Plan::EActionType;
using Platform::Vector2;
using Platform::Vector3;

// A tap travels from the bus to the handler, which holds it until Execute() turns it into a Goto
// request in the commands context. The camera stands at a known place, so the walk's target can be
// worked out by hand.
class TapToWalk : public SelectionWorld {
protected:
    TapToWalk() {
        host.AddScene("Gameplay");
        // Ten units above the ground, looking straight down.
        Platform::Engine::SceneObject& object = host.CreateObject("Camera");
        object.LocalPosition({0.0f, 10.0f, 0.0f});
        // A quarter turn about the right axis tips the view from forward to straight down and
        // leaves the screen's right pointing along positive x.
        object.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
        auto& lens = object.AddBehaviour<Platform::Cameras::Camera>();
        // With 90 degrees and a square picture, the view reaches as far to each side as the plane
        // is distant: at height 1, nine units below the lens, it spans x from -9 to 9.
        lens.FieldOfView = 90.0f;
        lens.PixelWidth = 1000;
        lens.PixelHeight = 1000;
        lens.IsMain = true;
        // The declaration has to come before Initialize(), which subscribes to the signal. The
        // subscriber is optional because one test fires a tap after the handler has been disposed.
        bus.DeclareSignal<Ui::Hud::OnScreenClickSignal>().OptionalSubscriber();
        handler.Initialize();
    }

    void Tap(Vector2 position) {
        Ui::Hud::TouchEvent touch;
        touch.State = Ui::Hud::ETouchState::Click;
        touch.Position = position;
        bus.Fire(Ui::Hud::OnScreenClickSignal{touch});
    }

    // Returns everything in the commands context, without filtering, so a stray command of another
    // kind would also upset the counts.
    std::vector<CommandEntity*> Requests() {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : commands) found.push_back(command);
        return found;
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    Behaviours::CameraModel camera{{host, time, input}};
    Platform::Nav::ActiveNavigation active; // no walkable mesh: the point stays as cast
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Di::SignalBus bus{"Gameplay"};
    // Stays last, since it is wired to the members above.
    PlayerGotoHandler handler{{bus, game, commands, camera, navigation, active}};
};

TEST_F(TapToWalk, ATapBecomesOneWalkOfThePlayerOnTheNextExecute) {
    const GameEntity& player = Player({0.0f, 1.0f, 0.0f});
    Tap({750.0f, 500.0f});
    EXPECT_TRUE(Requests().empty()) << "the tap itself makes nothing";
    handler.Execute();
    // The second call shows that a tap is used up by the first: one tap must not give a request on
    // every frame.
    handler.Execute();

    const std::vector<CommandEntity*> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const CommandEntity& walk = *requests[0];
    EXPECT_TRUE(walk.hasId());
    EXPECT_EQ(walk.owner().Id, player.id().Value);
    EXPECT_EQ(walk.interactAction().Type, EActionType::Goto);
    // Pixel 750 lies halfway between the middle and the right edge, so at the player's height of 1
    // the point is at x = 0.5 * 9 = 4.5. Cast onto the ground at height 0 it would be 5.
    const Vector3 expected = camera.ToWorld({750.0f, 500.0f}, 1.0f);
    EXPECT_EQ(walk.position().Vector, expected);
    EXPECT_NEAR(walk.position().Vector.y, 1.0f, 1e-4f) << "cast at the player's height";
    EXPECT_GT(walk.position().Vector.x, 1.0f) << "right of the middle of the screen";
}

TEST_F(TapToWalk, WithoutAPlayerOrOnceDisposedATapIsIgnored) {
    Tap({750.0f, 500.0f});
    handler.Execute();
    EXPECT_TRUE(Requests().empty());

    Player();
    handler.Dispose();
    Tap({750.0f, 500.0f});
    // A player exists by now, so the missing subscription is what keeps this tap from becoming a
    // walk.
    handler.Execute();
    EXPECT_TRUE(Requests().empty());
}

class BotVision : public SelectionWorld {
protected:
    // Every action made here stands at the origin. A nonzero hiddenBy sets visibility bits that
    // keep the action from being offered; the tests use 4 and 8.
    ActionsEntity& Named(const std::string& name, EActionType verb, std::int32_t hiddenBy = 0) {
        ActionsEntity& action = Offered({}, verb, hiddenBy);
        action.AddName(name);
        return action;
    }

    // Returns a copy, so a list taken earlier does not change with the next Execute().
    std::vector<std::string> Known() { return bot.Knowledge()->ActionsAvailable; }

    Platform::Engine::SceneHost host;
    // The scene must be added before the bot is built, because the bot's knowledge object is
    // expected to live in it. The order of these members ensures that.
    Platform::Engine::Scene& scene = host.AddScene("Gameplay");
    Behaviours::HeadlessInput input;
    BotVisionSystem bot{{actions, game, host, input}};
};

TEST_F(BotVision, ListsTheOfferedActionsOnItsKnowledgeObjectEveryFrame) {
    ASSERT_NE(bot.Knowledge().Get(), nullptr);
    EXPECT_EQ(bot.Knowledge()->Owner().Name(), "Knowledge");
    EXPECT_EQ(bot.Knowledge()->Owner().GetScene(), &scene);
    Named("Door#Doorway", EActionType::Doorway);
    ActionsEntity& shelf = Named("Shelf#SearchShelf", EActionType::SearchShelf);
    // Left out for its hiding bit, while the action below is offered but left out for having no
    // position.
    Named("Cellar#DoorOpening", EActionType::DoorOpening, 4);
    ActionsEntity& nowhere = Named("Nowhere#SearchFloor", EActionType::SearchFloor);
    nowhere.RemovePosition();
    bot.Execute();
    EXPECT_EQ(Known(), (std::vector<std::string>{"Door#Doorway", "Shelf#SearchShelf"}));

    shelf.ReplaceActionVisibility(EActionVisibility::Radius);
    bot.Execute();
    // The list is built anew on each Execute(): the shelf disappears once it is hidden, and the
    // door is not listed twice.
    EXPECT_EQ(Known(), std::vector<std::string>{"Door#Doorway"});
}

// The bot acts on the key going down, not on its being held. Both kinds of door are marked with
// the player's id, while a hidden door and an offered action that is no door stay untouched.
TEST_F(BotVision, TheSpaceKeyGoingDownSendsThePlayerThroughEveryOfferedDoor) {
    const GameEntity& player = Player();
    ActionsEntity& doorway = Named("Door#Doorway", EActionType::Doorway);
    ActionsEntity& opening = Named("Gate#DoorOpening", EActionType::DoorOpening);
    ActionsEntity& locked = Named("Cellar#DoorOpening", EActionType::DoorOpening, 8);
    ActionsEntity& shelf = Named("Shelf#SearchShelf", EActionType::SearchShelf);
    bot.Execute();
    EXPECT_FALSE(doorway.hasInteractedBy()) << "no key, no door";

    input.SetKey(BotVisionSystem::Space, true);
    bot.Execute();
    ASSERT_TRUE(doorway.hasInteractedBy());
    EXPECT_EQ(doorway.interactedBy().Id, player.id().Value);
    EXPECT_TRUE(opening.hasInteractedBy());
    EXPECT_FALSE(locked.hasInteractedBy());
    EXPECT_FALSE(shelf.hasInteractedBy());

    // Held on: the key went down once.
    doorway.RemoveInteractedBy();
    bot.Execute();
    EXPECT_FALSE(doorway.hasInteractedBy());

    // The release gets a frame of its own, so the next press counts as the key going down again.
    input.SetKey(BotVisionSystem::Space, false);
    bot.Execute();
    input.SetKey(BotVisionSystem::Space, true);
    bot.Execute();
    EXPECT_TRUE(doorway.hasInteractedBy());
}

} // namespace
} // namespace SelectionTest
