// A turret manned in the City as a new game plays it: the turret's action is tapped on the play
// screen, its planner seats the player and opens the turret window, a sideways drag on the screen
// turns the turret, the held attack button makes the turret fire at its target, and the window's
// close button ends the command and gives the player back the play screen.
//
// The City's plan holds no turret, and nothing in the game makes a turret's armed body yet, so the
// fixture stands one up beside the player's start: its structure and camera, its armed body of the
// same id (a pistol in hand, an enemy in sight) and the action that mans it. That body runs no
// commands of its own, so its fire is seen as the attacks it asks for, and its rounds as the
// magazine the window reads.

#include "ScriptedCity.h"

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/touch/TapToGoPanel.h"
#include "world/structures/keys/EActionVisibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Ecs::Humans::Enums::EHumanState;
using Tests::Script::ScriptedCity;

constexpr const char* TurretName = "Outdoor.Turret";
constexpr const char* Window = "Root.TurretWindow";
constexpr const char* AttackButton = "Root.TurretWindow.Panel.AttackButton";
constexpr const char* CloseButton = "Root.TurretWindow.Panel.CloseButton";

class TurretCity : public ScriptedCity {
protected:
    void SetUp() override {
        ASSERT_NE(gameplay, nullptr);
        // The City's walkable mesh, as the main job gives it to the creatures' paths, stepped at
        // each frame's end.
        ASSERT_TRUE(mesh.LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json"));
        mesh.Step();
        ProjectRef().Resolve<Platform::Nav::ActiveNavigation>().Service(&mesh);
        afterFrame = [this] { mesh.Step(); };
        PlaceTurret();
    }
    void TearDown() override {
        afterFrame = {};
        if (Platform::Di::Container* project = containers.Project())
            project->Resolve<Platform::Nav::ActiveNavigation>().Service(nullptr);
    }
    void TestBody() override {}

    // Beside the player's start, facing the way the player faces, with an enemy down the street.
    void PlaceTurret() {
        GameContext& game = Game();
        player = game.playerEntity();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->hasPosition());
        const Platform::Vector3 stand = player->position().Vector;
        const float facing = player->hasRotation() ? player->rotation().Angle : 0.0f;
        id = Gaming::InstanceIdGenerator::GetNext();

        StructureEntity& structure = *gameplay->Resolve<StructureContext>().CreateEntity();
        structure.AddId(id);
        structure.AddInstanceId(static_cast<std::int32_t>(id));
        structure.AddName(TurretName);
        structure.AddStructure(Ecs::Structures::EStructureType::Station);
        structure.isBuilt(true);
        structure.AddPosition(stand + Platform::Vector3{0.0f, 0.0f, 0.5f});
        structure.AddRotation(facing);

        // The camera the seated player looks through.
        StructureEntity& camera = *gameplay->Resolve<StructureContext>().CreateEntity();
        camera.AddId(Gaming::InstanceIdGenerator::GetNext());
        camera.AddName("Outdoor.TurretCamera");
        camera.AddStructure(Ecs::Structures::EStructureType::Camera);
        camera.AddPosition(stand + Platform::Vector3{0.0f, 2.0f, -2.0f});

        enemy = game.CreateEntity();
        enemy->AddId(Gaming::InstanceIdGenerator::GetNext());
        enemy->AddPosition(stand + Platform::Vector3{6.0f, 0.0f, 0.0f});
        enemy->AddRotation(0.0f);
        enemy->AddTeam(Ecs::Umpire::ETeam::Mutants);
        enemy->AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});

        // The turret's gun: the shipped pistol with its full magazine, held by the turret.
        ItemsEntity& gun =
            gameplay->Resolve<Ecs::Storekeeper::IStorekeeperItemsFactory>().Create(Zelk::Storekeeper::ItemId("Pistol"));
        gun.AddOwner(id);
        ASSERT_TRUE(gun.hasWeaponMagazine());
        weapon = gun.itemInstanceId().Value;

        turret = game.CreateEntity();
        turret->AddId(id);
        turret->AddName(TurretName);
        turret->AddCharacterType(Ecs::Games::ECharacterType::Turret);
        turret->isStructure(true);
        turret->AddPosition(structure.position().Vector);
        turret->AddRotation(facing);
        turret->AddTeam(Ecs::Umpire::ETeam::Player);
        turret->AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Mutants});
        turret->AddWeaponActive(weapon.Id, weapon.Target, Ecs::Shared::EWeaponType::Ranged);
        turret->AddVisionList(
            std::vector<Ecs::Games::LastKnown>{{enemy->id().Value, 1.0f, 0.0f, enemy->position().Vector}});
        turret->AddAttackTarget(enemy->id().Value);

        // The seat: at the player's feet, so the walk up to it ends where it starts.
        ActionsEntity& seat = *gameplay->Resolve<ActionsContext>().CreateEntity();
        seat.AddId(Gaming::InstanceIdGenerator::GetNext());
        seat.AddName(std::string(TurretName) + "#Turret");
        seat.AddAction(Plan::EActionType::Turret);
        seat.AddActionTarget(id);
        seat.AddOwnerType(Ecs::Structures::EOwnerType::Structure);
        seat.AddPosition(stand);
        seat.AddRotation(facing);
        seat.AddActionRadius(1.5f);
        seat.isActive(true);
        seat.isInterruptible(true);
        // Offered once its icon shows, as the icon view of a structure's action offers it.
        seat.AddActionVisibility(Ecs::Structures::EActionVisibility::Room);
        action = seat.id().Value;
        for (int frame = 0; frame < 30 && !seat.hasIconBehaviour(); ++frame) Run(1);
        ASSERT_TRUE(seat.hasIconBehaviour()) << "the seat's icon";
        seat.ReplaceActionVisibility(static_cast<Ecs::Structures::EActionVisibility>(0));
        Run(2);
    }

    // Frames as the main job runs them, the walkable mesh stepped after each.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) ASSERT_TRUE(Frame());
    }
    GameContext& Game() { return gameplay->Resolve<GameContext>(); }
    Ui::TurretHud::TurretHudPanelPresenter& Presenter() {
        return gameplay->Resolve<Ui::TurretHud::TurretHudPanelPresenter>();
    }
    DuderoEntity* Element(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(gameplay->Resolve<DuderoContext>(), name);
    }
    bool Active(const std::string& name) {
        const DuderoEntity* element = Element(name);
        return element != nullptr && element->isActive();
    }
    // The player's commands still to run or running, by state.
    std::vector<EHumanState> PlayerStates() {
        std::vector<EHumanState> states;
        for (CommandEntity* command : GetEntitiesWithOwner(gameplay->Resolve<CommandContext>(), player->id().Value))
            if (command->hasAction() && !command->isDestroyed()) states.push_back(command->action().Type);
        return states;
    }
    // Attack requests and attacks the turret makes at its target.
    std::size_t TurretAttacks() {
        std::size_t attacks = 0;
        for (CommandEntity* command : GetEntitiesWithOwner(gameplay->Resolve<CommandContext>(), id)) {
            const bool asked =
                command->hasInteractAction() && command->interactAction().Type == Plan::EActionType::Attack;
            const bool planned = command->hasAction() && command->action().Type == EHumanState::Attack;
            if ((asked || planned) && command->hasTarget() && command->target().Id == enemy->id().Value) ++attacks;
        }
        return attacks;
    }
    ItemsEntity& Gun() { return *GetEntityWithItemInstanceId(gameplay->Resolve<ItemsContext>(), weapon); }

    // Into the turret by its action, as the play screen's action button takes a tap.
    void ManTheTurret() {
        // The window shows at once; its panel's view loads over the next frames.
        ASSERT_TRUE(Play("tap-action " + std::string(TurretName) + "\n" + "wait-until element " + Window +
                         " active 5\n" + "wait-until element " + CloseButton + " active 2\n"))
            << Last();
    }

    // One step of a drag on the free screen at x, as the input module hands it to the touch surface.
    void DragTo(Platform::Ui::PointerEventData& data, float x,
                void (Ui::Controls::DragBehaviour::*step)(Platform::Ui::PointerEventData&)) {
        auto* surface = gameplay->Resolve<Ui::Hud::TapToGoPanel>().GetView<Ui::Hud::TapToGoPanelView>()->Panel.Get();
        ASSERT_NE(surface, nullptr);
        data.delta = {x - data.position.x, 0.0f};
        data.position = {x, data.position.y};
        (surface->*step)(data);
    }

    Platform::Physics::LayerTable layers;
    Platform::Nav::NavigationService mesh{engine.host, layers};
    GameEntity* player = nullptr;
    GameEntity* turret = nullptr;
    GameEntity* enemy = nullptr;
    InstanceId id;
    InstanceId action;
    Zelk::Storekeeper::ItemInstanceId weapon;
};

TEST_F(TurretCity, TheTurretsActionSeatsThePlayerAndOpensTheTurretWindowOverTheTurret) {
    ASSERT_FALSE(Active(Window));
    ManTheTurret();

    EXPECT_FALSE(Active("Root.Hud")) << "the turret window replaces the play screen";
    EXPECT_EQ(Presenter().Target.Value(), id);
    EXPECT_TRUE(player->isInteractableMode()) << "the turret command holds the player";
    EXPECT_TRUE(turret->isControlledByPlayer());
    const std::vector<EHumanState> states = PlayerStates();
    EXPECT_NE(std::find(states.begin(), states.end(), EHumanState::Turret), states.end());
    // The window's element names its turret, which the rounds readout follows.
    const DuderoEntity* window = Element(Window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, id);
    EXPECT_EQ(window->linkStructure().Name, TurretName);
    // The pistol's icon and its full magazine.
    EXPECT_EQ(Presenter().WeaponIcon.Value(), "Pistol");
    EXPECT_EQ(Presenter().AmmoCount.Value(), Gun().weaponMagazine().Value);
    EXPECT_GT(Presenter().AmmoCount.Value(), 0);
    EXPECT_TRUE(Active(AttackButton));
    EXPECT_TRUE(Active(CloseButton));
}

TEST_F(TurretCity, ASidewaysDragOnTheScreenTurnsTheTurretByTheDragsShareOfTheScreenWidth) {
    ManTheTurret();
    const float width = static_cast<float>(gameplay->Resolve<Behaviours::IInput>().ScreenWidth());
    ASSERT_GT(width, 0.0f);
    const float before = turret->rotation().Angle;
    const float faced = player->rotation().Angle;

    // The surface hands a frame's touches over in that frame. Down and the drag's start only mark
    // where the finger is: the turret stays.
    Platform::Ui::PointerEventData data;
    data.position = {width / 4.0f, 300.0f};
    data.pressPosition = data.position;
    DragTo(data, width / 4.0f, &Ui::Controls::DragBehaviour::OnPointerDown);
    data.dragging = true;
    DragTo(data, width / 4.0f, &Ui::Controls::DragBehaviour::OnBeginDrag);
    Run(1);
    EXPECT_FLOAT_EQ(turret->rotation().Angle, before);

    // Each later move within the pause turns it by the frame's time times 7200 degrees a width.
    float expected = before;
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const float moved = width / 20.0f;
        DragTo(data, data.position.x + moved, &Ui::Controls::DragBehaviour::OnDrag);
        Run(1);
        expected = std::fmod(expected + engine.time.DeltaTime() * (moved / width * 7200.0f), 360.0f);
        EXPECT_NEAR(turret->rotation().Angle, expected, 1e-3f);
    }
    EXPECT_GT(std::fabs(turret->rotation().Angle - before), 1.0f);
    // An up-and-down move does not turn it, nor does lifting the finger.
    const float turned = turret->rotation().Angle;
    data.delta = {0.0f, 80.0f};
    data.position = {data.position.x, data.position.y + 80.0f};
    DragTo(data, data.position.x, &Ui::Controls::DragBehaviour::OnDrag);
    Run(1);
    EXPECT_FLOAT_EQ(turret->rotation().Angle, turned);
    DragTo(data, data.position.x, &Ui::Controls::DragBehaviour::OnEndDrag);
    data.dragging = false;
    DragTo(data, data.position.x, &Ui::Controls::DragBehaviour::OnPointerUp);
    Run(1);
    EXPECT_FLOAT_EQ(turret->rotation().Angle, turned);
    // The turret turns, not the player seated at it.
    EXPECT_FLOAT_EQ(player->rotation().Angle, faced);
    EXPECT_TRUE(Active(Window));
}

TEST_F(TurretCity, TheHeldAttackButtonMakesTheTurretFireAtItsTargetUntilItIsLetGo) {
    ManTheTurret();
    DuderoEntity* button = Element(AttackButton);
    ASSERT_NE(button, nullptr);
    auto* widget = button->rectTransform().Reference.Get()->Owner().GetBehaviour<Dudero::DragAndDropWidget>();
    ASSERT_NE(widget, nullptr);
    Run(2);
    EXPECT_EQ(TurretAttacks(), 0u) << "an idle turret does not fire";

    Platform::Ui::PointerEventData data;
    widget->OnPointerDown(data);
    Run(1);
    EXPECT_TRUE(turret->isAutoAttack());
    EXPECT_FALSE(player->isAutoAttack()) << "the turret fires, not the player seated at it";
    std::size_t attacks = 0;
    for (int frame = 0; frame < 20 && attacks == 0; ++frame) {
        Run(1);
        attacks = TurretAttacks();
    }
    EXPECT_GT(attacks, 0u) << "the held button makes the turret attack its target";

    widget->OnPointerUp(data);
    Run(1);
    EXPECT_FALSE(turret->isAutoAttack()) << "letting go stops the fire";
    EXPECT_TRUE(Active(Window));
}

TEST_F(TurretCity, ASpentRoundShowsInTheTurretWindowsRounds) {
    ManTheTurret();
    const std::int32_t full = Presenter().AmmoCount.Value();
    ASSERT_GT(full, 0);
    ItemsEntity& gun = Gun();
    gun.ReplaceWeaponMagazine(gun.weaponMagazine().Value - 1, gun.weaponMagazine().Max);
    Run(1);
    EXPECT_EQ(Presenter().AmmoCount.Value(), full - 1);
}

TEST_F(TurretCity, TheCloseButtonEndsTheTurretCommandAndHandsThePlayScreenBack) {
    ManTheTurret();
    turret->isAutoAttack(true);
    ASSERT_TRUE(Play("tap " + std::string(CloseButton) + "\nwait-until element Root.Hud active 5\n" +
                     "wait-until element " + Window + " inactive 5\n"))
        << Last();
    Run(3);

    EXPECT_EQ(Presenter().Target.Value(), InstanceId::None());
    EXPECT_FALSE(player->isInteractableMode());
    EXPECT_FALSE(turret->isControlledByPlayer());
    EXPECT_FALSE(turret->isAutoAttack());
    const std::vector<EHumanState> states = PlayerStates();
    EXPECT_EQ(std::find(states.begin(), states.end(), EHumanState::Turret), states.end())
        << "the turret command is over";
    // The player's body is its own again, and the joystick moves it.
    Platform::Engine::SceneObject* body = &player->behaviour().Component.Get()->Owner();
    const StructureEntity* structure = GetEntityWithId(gameplay->Resolve<StructureContext>(), id);
    ASSERT_NE(structure, nullptr);
    if (structure->hasBehaviour() && structure->behaviour().Component.Get() != nullptr) {
        EXPECT_NE(body->Parent(), &structure->behaviour().Component.Get()->Owner());
    }
    // The play screen's joystick shows again, and the player's next tap on the turret mans it again.
    ASSERT_TRUE(Play("wait-until element Root.Hud.MoveJoystickPanel.Joystick active 2\n")) << Last();
    ManTheTurret();
    EXPECT_EQ(Presenter().Target.Value(), id);
    EXPECT_TRUE(turret->isControlledByPlayer());
    EXPECT_TRUE(player->isInteractableMode());
}

TEST_F(TurretCity, TheNextTargetButtonMovesTheAimToTheNextEnemyInSight) {
    GameEntity& second = *Game().CreateEntity();
    second.AddId(Gaming::InstanceIdGenerator::GetNext());
    second.AddPosition(enemy->position().Vector + Platform::Vector3{0.0f, 0.0f, 1.0f});
    second.AddRotation(0.0f);
    second.AddTeam(Ecs::Umpire::ETeam::Mutants);
    turret->ReplaceVisionList(
        std::vector<Ecs::Games::LastKnown>{{enemy->id().Value, 1.0f, 0.0f, enemy->position().Vector},
                                           {second.id().Value, 1.0f, 0.0f, second.position().Vector}});
    ManTheTurret();
    const std::string tap = "tap Root.TurretWindow.Panel.SwitchTargetButton\n";
    ASSERT_TRUE(Play(tap)) << Last();
    EXPECT_EQ(turret->attackTarget().Id, second.id().Value);
    // From the last one in sight back to the first.
    ASSERT_TRUE(Play(tap)) << Last();
    EXPECT_EQ(turret->attackTarget().Id, enemy->id().Value);
}

// A turret taken away while it is manned: its window still closes, the command ends and the
// player is free again.
TEST_F(TurretCity, ClosingTheWindowOfATurretGoneMeanwhileStillEndsTheCommand) {
    ManTheTurret();
    turret->Destroy();
    turret = nullptr;
    ASSERT_TRUE(Play("tap " + std::string(CloseButton) + "\nwait-until element Root.Hud active 5\n")) << Last();
    Run(3);
    EXPECT_EQ(Presenter().Target.Value(), InstanceId::None());
    EXPECT_FALSE(player->isInteractableMode());
    const std::vector<EHumanState> states = PlayerStates();
    EXPECT_EQ(std::find(states.begin(), states.end(), EHumanState::Turret), states.end());
}

} // namespace
