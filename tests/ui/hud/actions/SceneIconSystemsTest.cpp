// The scene objects of actions follow their highlight, visibility, command outcome and activity;
// creatures get one more effect object per change; the actions panel's execution mark follows the
// player's attack target.

#include "ui/hud/actions/SceneIconSystems.h"
#include "ecs/Umpire/UmpireEntity.h"

#include "combat/CombatWorld.h"
#include "commands/selection/HighlightIconUi.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/keys/IIconView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Structures::EActionVisibility;

// An action icon as the scene makes one: it records what it is told.
class RecordingIcon final : public Platform::Engine::ABehaviour,
                            public Ui::Hud::IIconView,
                            public Ecs::Structures::IHighlightBehaviour {
public:
    // Each callback adds its own word to one list, so a test can check which calls came, how many
    // there were and in what order.
    void OnActive(bool isVisible) override { calls.push_back(isVisible ? "shown" : "hidden"); }
    void SetCommand(bool success) override { calls.push_back(success ? "success" : "failure"); }
    void UpdateVisibility() override { calls.push_back("update"); }
    void SetHighlight(bool value) override { calls.push_back(value ? "lit" : "unlit"); }
    std::vector<std::string> calls;
};

// A backlight: a highlight and no icon view.
class RecordingBacklight final : public Platform::Engine::ABehaviour, public Ecs::Structures::IHighlightBehaviour {
public:
    void SetHighlight(bool value) override { calls.push_back(value ? "lit" : "unlit"); }
    std::vector<std::string> calls;
};

// One action with two scene objects hanging on it: an icon that has both interfaces and a
// backlight that has the highlight alone. Tests change the action's components, run the systems
// and compare what the two objects recorded.
class ActionIconsTest : public ::testing::Test {
protected:
    ActionIconsTest() {
        action.AddId(InstanceId(300));
        // The failing highlight pass is expected to name the action, and its test searches the
        // message for this text.
        action.AddName("Crate.Search");
        // Actions are made hidden by their room.
        action.AddActionVisibility(EActionVisibility::Room);
        icon = &Own(host.CreateObject("Icon").AddBehaviour<RecordingIcon>());
        backlight = &Own(host.CreateObject("Backlight").AddBehaviour<RecordingBacklight>());
    }

    // Links a behaviour to the action through a new game entity that carries the action's id as
    // owner and a reference to the behaviour. The argument is handed back, so the result of
    // AddBehaviour can be wrapped directly.
    template <typename T>
    T& Own(T& behaviour) {
        GameEntity& owned = *contexts.game().CreateEntity();
        owned.AddOwner(action.id().Value);
        owned.AddBehaviour(behaviour.Owner().GetBehaviourRef(behaviour));
        return behaviour;
    }

    ::Contexts contexts;
    Platform::Engine::SceneHost host;
    ActionsEntity& action = *contexts.actions().CreateEntity();
    RecordingIcon* icon = nullptr;
    RecordingBacklight* backlight = nullptr;
    // The systems are members, so they already exist when the constructor's body adds the
    // components. The first Frame therefore sees the Room reason as a change and hides the icon.
    Ui::Hud::HighlightIconSystem highlight{{contexts.game()}, contexts.actions()};
    Ui::Hud::HideIconSystem hide{{contexts.game()}, contexts.actions()};
    Ui::Hud::CommandResultIconSystem commandResult{{contexts.game()}, contexts.actions()};
    Ui::Hud::IsActiveVisibilitySystem isActive{contexts.actions()};

    // With two hide passes in it, one call can record two entries for the same icon: one for what
    // the test changed and one for what the activity pass made of it.
    void Frame() {
        highlight.Execute();
        hide.Execute();
        commandResult.Execute();
        isActive.Execute();
        hide.Execute(); // what the activity pass changed shows in the next frame's hide pass
    }
};

TEST_F(ActionIconsTest, ActivatingAnActionDropsTheRoomReasonAndShowsItsIconDeactivatingHidesIt) {
    // Being marked for its icon is not enough while the Room reason stands: the icon is still told
    // to hide.
    action.isVisibleActionIcon(true);
    Frame();
    EXPECT_EQ(icon->calls, (std::vector<std::string>{"hidden"}));

    icon->calls.clear();
    action.isActive(true);
    Frame();
    // The reasons are bit flags, and zero means that none is left to hide the icon.
    EXPECT_EQ(action.actionVisibility().Type, static_cast<EActionVisibility>(0));
    EXPECT_EQ(icon->calls, (std::vector<std::string>{"shown"}));

    // Another reason stays when the action goes inactive again.
    icon->calls.clear();
    action.ReplaceActionVisibility(EActionVisibility::Radius);
    // The first hide pass reports the Radius reason. The activity pass then adds Room to it by a
    // bitwise or, and the second hide pass reports the pair.
    action.isActive(false);
    Frame();
    EXPECT_EQ(static_cast<int>(action.actionVisibility().Type),
              static_cast<int>(EActionVisibility::Radius) | static_cast<int>(EActionVisibility::Room));
    // Once for the radius, once for the room: every replacement reaches the icon.
    EXPECT_EQ(icon->calls, (std::vector<std::string>{"hidden", "hidden"}));
    EXPECT_TRUE(backlight->calls.empty()) << "a backlight is no icon view";
}

TEST_F(ActionIconsTest, AVisibleActionNotMarkedForItsIconKeepsItHiddenAndOneWithAHudIconIsLeftAlone) {
    action.isActive(true);
    Frame();
    // Activation has cleared the Room reason, yet without the mark the icon stays hidden. The last
    // entry is compared, as more than one call may have been recorded by now.
    EXPECT_EQ(icon->calls.back(), "hidden");

    icon->calls.clear();
    // From here on the action has a HUD icon of its own. The mark and the cleared visibility below
    // would otherwise show the scene icon, so an empty list proves that it was passed over.
    action.AddIconBehaviour(icon->Owner().GetBehaviourRef(*icon), {});
    action.isVisibleActionIcon(true);
    action.ReplaceActionVisibility(static_cast<EActionVisibility>(0));
    Frame();
    EXPECT_TRUE(icon->calls.empty());
}

TEST_F(ActionIconsTest, TheHighlightLightsEverySceneObjectAndTheCommandOutcomeReachesTheIconViews) {
    action.isHighlighted(true);
    action.AddCommandResult(false);
    // The two systems are run directly instead of through Frame, which keeps the entries of the
    // hide pass out of the compared lists.
    highlight.Execute();
    commandResult.Execute();
    action.isHighlighted(false);
    action.ReplaceCommandResult(true);
    highlight.Execute();
    commandResult.Execute();
    EXPECT_EQ(icon->calls, (std::vector<std::string>{"lit", "failure", "unlit", "success"}));
    EXPECT_EQ(backlight->calls, (std::vector<std::string>{"lit", "unlit"}));
}

TEST_F(ActionIconsTest, ABacklightThatIsNotAHighlightBehaviourFailsTheHighlightPass) {
    struct Plain final : Platform::Engine::ABehaviour {};
    // Linked to the action like the other two objects but without the highlight interface, so the
    // pass cannot hand it the change and throws.
    Own(host.CreateObject("Plain").AddBehaviour<Plain>());
    action.isHighlighted(true);
    try {
        highlight.Execute();
        // Reached only if nothing was thrown. It records a failure without throwing, so the
        // handler below is not involved.
        ADD_FAILURE() << "accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Crate.Search"), std::string::npos) << error.what();
    }
}

TEST(CharacterEffects, EveryChangeAddsOneMoreEffectUnderTheCreature) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ui::Hud::CharacterEffectSystem system{{game}};
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(InstanceId(12));
    creature.AddCharacterEffect("Effect.Poison");
    system.Execute();
    creature.ReplaceCharacterEffect("Effect.Fire");
    system.Execute();
    // The same name as before still counts as a change, because replacing a component is what
    // triggers the system, not a differing value. This gives the third effect.
    creature.ReplaceCharacterEffect("Effect.Fire");
    system.Execute();
    std::vector<std::string> effects;
    for (GameEntity* entity : game.GetEntities()) {
        // The creature is in the same context and has no prefab, so it is left out of the list.
        if (!entity->hasPrefab()) continue;
        EXPECT_EQ(entity->parent().Id, InstanceId(12));
        effects.push_back(entity->prefab().Name);
    }
    EXPECT_EQ(effects, (std::vector<std::string>{"Effect.Poison", "Effect.Fire", "Effect.Fire"}));
}

// The player behind a stealthy strike's victim, which hears and sees.
struct ExecutionMark : ::testing::Test {
    // Declared first, since the two creatures and the system below are taken from it or refer to
    // it.
    CombatTests::CombatWorld world;
    GameEntity& player = world.Creature(1, {0, 0, 0});
    // Two units along z from the player. At rotation 0 it looks away from the player, and at 180
    // it looks towards the player.
    GameEntity& victim = world.Creature(2, {0, 0, 2});
    Ui::Hud::ActionHudPanelPresenter hud;
    Ui::Hud::CanBeExecutedUpdateHudIconSystem system{{world.game, world.attacks, hud}};

    ExecutionMark() {
        world.Sheet(1);
        // Everything an execution needs is set up here except the attack target: an executable
        // victim, a melee weapon, stealth and a victim that perceives. Each test can then change
        // one condition at a time.
        world.Sheet(2).isExecutable(true);
        world.Wield(player, Ecs::Shared::EWeaponType::Melee, true);
        player.isStealth(true);
        player.isPlayer(true);
        victim.AddHearing(5, Ecs::Games::EHearing{}, 0, 0);
        victim.AddVision(90, 5, 0, 0);
    }
};

TEST_F(ExecutionMark, FollowsThePlayersAttackTargetAndIsFalseOnceItIsCleared) {
    system.Execute();
    EXPECT_FALSE(hud.CanExecute.Value());
    player.AddAttackTarget(InstanceId(2));
    system.Execute();
    EXPECT_TRUE(hud.CanExecute.Value());
    // Facing the player: no execution.
    victim.ReplaceRotation(180.0f);
    system.Execute();
    EXPECT_FALSE(hud.CanExecute.Value());
    victim.ReplaceRotation(0.0f);
    system.Execute();
    // Confirms that the mark is back on after the turn, so that the false below comes from the
    // removed target alone.
    ASSERT_TRUE(hud.CanExecute.Value());
    player.RemoveAttackTarget();
    system.Execute();
    EXPECT_FALSE(hud.CanExecute.Value());
    // A target that does not perceive is none of the creatures looked at.
    player.AddAttackTarget(InstanceId(2));
    // Taking away sight is enough to drop the victim from the creatures considered, though its
    // hearing stays.
    victim.RemoveVision();
    system.Execute();
    EXPECT_FALSE(hud.CanExecute.Value());
}

TEST_F(ExecutionMark, NothingHappensWithoutAPlayer) {
    player.AddAttackTarget(InstanceId(2));
    system.Execute();
    ASSERT_TRUE(hud.CanExecute.Value());
    player.isPlayer(false);
    // With no player to be found the system returns without writing, so the mark keeps its last
    // value, true, instead of falling back to false.
    system.Execute();
    EXPECT_TRUE(hud.CanExecute.Value());
}

} // namespace
