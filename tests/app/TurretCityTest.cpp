// The City's own turret as a new game meets it: the helipad's turret station is a creature of its
// own id from the start, armed with the turret gun; once repaired its action seats the player and
// opens the turret window, a sideways drag on the screen turns it, the held attack button makes it
// shoot the walkers in its sight until they die, letting go stops the fire, and the window's close
// button gives the player back the play screen.

#include "ScriptedCity.h"

#include "ai/npc/builders/NpcBuilder.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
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
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/TempFolder.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/touch/TapToGoPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Ecs::Humans::Enums::EHumanState;
using Tests::Script::ScriptedCity;

constexpr const char* TurretName = "Helipad.Ground.Helipad_space.Turret";
constexpr const char* Seat = "Helipad.Ground.Helipad_space.Turret#Turret";
constexpr const char* Window = "Root.TurretWindow";
constexpr const char* AttackButton = "Root.TurretWindow.Panel.AttackButton";
constexpr const char* CloseButton = "Root.TurretWindow.Panel.CloseButton";
// The street the helipad's turret faces (it looks down the negative x axis), where the waves come.
constexpr Platform::Vector3 InSight{-99.0f, 0.0f, 2.0f};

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
        player = Game().playerEntity();
        ASSERT_NE(player, nullptr);
        structure = GetEntityWithName(gameplay->Resolve<StructureContext>(), TurretName);
        ASSERT_NE(structure, nullptr);
        id = structure->id().Value;
        turret = GetEntityWithId(Game(), id);
        ASSERT_NE(turret, nullptr) << "the turret station's body";
    }
    void TearDown() override {
        afterFrame = {};
        if (Platform::Di::Container* project = containers.Project())
            project->Resolve<Platform::Nav::ActiveNavigation>().Service(nullptr);
    }
    void TestBody() override {}

    // As the repair of the station completes.
    void Repair() {
        structure->isBuilt(true);
        structure->ReplaceStationLevel(1);
        Run(2);
    }
    // A walker of the waves, made as the spawners make them.
    GameEntity& Walker(const Platform::Vector3& at) {
        GameEntity* walker = gameplay->Resolve<Ecs::Npc::NpcBuilder>()
                                 .Create(at, 90.0f, Ecs::Npc::NpcId("Walker.Weak"), Ecs::Umpire::ETeam::Any)
                                 .first;
        EXPECT_NE(walker, nullptr);
        return *walker;
    }
    float Health(const GameEntity& creature) {
        const UmpireEntity* sheet = GetEntityWithId(gameplay->Resolve<UmpireContext>(), creature.id().Value);
        return sheet != nullptr && sheet->hasHealth() ? sheet->health().Value : 0.0f;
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
    ItemsEntity* Gun() {
        if (!turret->hasWeaponActive()) return nullptr;
        return GetEntityWithItemInstanceId(gameplay->Resolve<ItemsContext>(), turret->weaponActive().Id);
    }
    std::int32_t Rounds() {
        const ItemsEntity* gun = Gun();
        return gun != nullptr && gun->hasWeaponMagazine() ? gun->weaponMagazine().Value : -1;
    }
    // The attack button's touch pad; nullptr (and a failure) when the button has none.
    Dudero::DraggableWithSelectableWidget* AttackWidget() {
        DuderoEntity* button = Element(AttackButton);
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        auto* widget = button->rectTransform().Reference->Owner().GetBehaviour<Dudero::DraggableWithSelectableWidget>();
        EXPECT_NE(widget, nullptr);
        return widget;
    }

    // Beside the turret's seat (the tutorial's street up to the helipad is shut in a new game), up
    // to it and into the turret by its action, as the play screen's action button takes a tap.
    void ManTheTurret() {
        ActionsEntity* seat = GetEntityWithName(gameplay->Resolve<ActionsContext>(), Seat);
        ASSERT_NE(seat, nullptr);
        // The player is set down beside the seat, not walked in, so the helipad room's trigger has not
        // seen the player yet: the seat is offered as the room offers it to a player inside.
        seat->isActive(true);
        player->ReplacePosition(seat->position().Vector + Platform::Vector3{0.5f, 0.0f, 0.0f});
        Run(2);
        // The window shows at once; its panel's view loads over the next frames.
        ASSERT_TRUE(Play("walk-to " + std::string(Seat) + " 1\n" + "tap-action " + Seat + "\n" + "wait-until element " +
                         Window + " active 5\n" + "wait-until element " + CloseButton + " active 2\n"))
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
    StructureEntity* structure = nullptr;
    GameEntity* turret = nullptr;
    InstanceId id;
};

TEST_F(TurretCity, TheTurretStationIsACreatureOfItsOwnIdArmedWithTheTurretGunFromTheStart) {
    EXPECT_FALSE(structure->isBuilt()) << "the chapter repairs it";
    EXPECT_EQ(turret->characterType().Type, Ecs::Games::ECharacterType::Turret);
    EXPECT_TRUE(turret->isStructure());
    EXPECT_TRUE(turret->isFsm()) << "it runs the commands it asks for";
    EXPECT_EQ(turret->position().Vector, structure->position().Vector);
    EXPECT_EQ(turret->team().Value, Ecs::Umpire::ETeam::Player);
    const auto& hostile = turret->hostileTeams().List;
    for (const Ecs::Umpire::ETeam team : {Ecs::Umpire::ETeam::Mutants, Ecs::Umpire::ETeam::EnemyTutorial}) {
        EXPECT_NE(std::find(hostile.begin(), hostile.end(), team), hostile.end()) << static_cast<int>(team);
    }
    EXPECT_TRUE(turret->hasVision());
    EXPECT_TRUE(turret->hasAnimationPlayer()) << "its view plays its shots";
    // Its character sheet, of the same id.
    const UmpireEntity* sheet = GetEntityWithId(gameplay->Resolve<UmpireContext>(), id);
    ASSERT_NE(sheet, nullptr);
    EXPECT_GT(sheet->health().Value, 0.0f);

    // The turret gun in the cell of its ranged weapon container, full, in hand.
    ASSERT_TRUE(turret->hasWeaponActive());
    const ItemsEntity* gun = Gun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->itemInstanceId().Value.Target.Value(), "Weapon.Turret");
    ASSERT_TRUE(gun->hasWeaponMagazine());
    EXPECT_EQ(gun->weaponMagazine().Value, gun->weaponMagazine().Max);
    const StorekeeperEntity* container = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        gameplay->Resolve<StorekeeperContext>(), id, Ecs::Storekeeper::EContainerType::RangedWeapon);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(gun->owner().Id, id);
}

TEST_F(TurretCity, TheRepairedTurretsActionSeatsThePlayerAndOpensTheTurretWindowOverIt) {
    Repair();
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
    // The gun's icon and its full magazine.
    EXPECT_EQ(Presenter().WeaponIcon.Value(), "Weapon.Turret");
    EXPECT_EQ(Presenter().AmmoCount.Value(), Rounds());
    EXPECT_GT(Presenter().AmmoCount.Value(), 0);
    EXPECT_TRUE(Active(AttackButton));
    EXPECT_TRUE(Active(CloseButton));
}

TEST_F(TurretCity, ASidewaysDragOnTheScreenTurnsTheTurretByTheDragsShareOfTheScreenWidth) {
    Repair();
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

TEST_F(TurretCity, TheHeldAttackButtonMakesTheTurretShootAWalkerInSightDeadAndLettingGoStopsTheFire) {
    Repair();
    ManTheTurret();
    GameEntity& walker = Walker(InSight);
    const InstanceId target = walker.id().Value;
    const std::int32_t full = Rounds();
    ASSERT_GT(full, 0);
    // It sees the walker and aims at it, but an idle turret does not shoot.
    for (int frame = 0; frame < 30 && !(turret->hasAttackTarget() && turret->attackTarget().Id == target); ++frame)
        Run(1);
    ASSERT_TRUE(turret->hasAttackTarget()) << "the walker in its sight";
    EXPECT_EQ(turret->attackTarget().Id, target);
    Run(5);
    EXPECT_EQ(Rounds(), full) << "an idle turret does not fire";

    Platform::Ui::PointerEventData data;
    Dudero::DraggableWithSelectableWidget* attack = AttackWidget();
    ASSERT_NE(attack, nullptr);
    attack->OnPointerDown(data);
    Run(1);
    EXPECT_TRUE(turret->isAutoAttack());
    EXPECT_TRUE(Element(AttackButton)->isSelected()) << "the held button reads as selected";
    EXPECT_FALSE(player->isAutoAttack()) << "the turret fires, not the player seated at it";
    for (int frame = 0; frame < 100 && Health(walker) > 0.0f; ++frame) {
        Run(1);
    }
    EXPECT_LE(Health(walker), 0.0f) << "the turret's rounds kill the walker" << LoggedError();
    EXPECT_TRUE(walker.isDead());
    const std::int32_t spent = Rounds();
    EXPECT_LT(spent, full) << "its shots are rounds of the gun";
    // The window counts the rounds the turret has left.
    EXPECT_EQ(Presenter().AmmoCount.Value(), spent);

    attack->OnPointerUp(data);
    Run(1);
    EXPECT_FALSE(turret->isAutoAttack()) << "letting go stops the fire";
    EXPECT_FALSE(Element(AttackButton)->isSelected());
    // A shot already under way ends; then the next walker in sight is left alone while the button
    // is up.
    Run(10);
    const std::int32_t settled = Rounds();
    GameEntity& next = Walker(InSight + Platform::Vector3{0.0f, 0.0f, 1.0f});
    const float health = Health(next);
    Run(30);
    EXPECT_EQ(Rounds(), settled);
    EXPECT_FLOAT_EQ(Health(next), health);
    EXPECT_TRUE(Active(Window));
}

// The scripted player's fight, played from the turret, holds the turret window's attack button.
TEST_F(TurretCity, AFightPlayedFromTheTurretHoldsItsWindowsAttackButton) {
    Repair();
    ManTheTurret();
    GameEntity& walker = Walker(InSight);
    walker.AddName("Wave.Walker");
    const std::int32_t full = Rounds();
    ASSERT_TRUE(Play("fight Wave.Walker\n")) << Last();
    EXPECT_TRUE(walker.isDead());
    EXPECT_LT(Rounds(), full) << "the turret shot it";
    EXPECT_FALSE(turret->isAutoAttack()) << "the button came up with the fight's end";
    EXPECT_FALSE(player->isAutoAttack());
    EXPECT_TRUE(Active(Window));
}

TEST_F(TurretCity, TheCloseButtonEndsTheTurretCommandAndHandsThePlayScreenBack) {
    Repair();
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
    Platform::Engine::SceneObject* body = &player->behaviour().Component->Owner();
    if (structure->hasBehaviour() && structure->behaviour().Component.Get() != nullptr) {
        EXPECT_NE(body->Parent(), &structure->behaviour().Component->Owner());
    }
    // The play screen's joystick shows again, and the player's next tap on the turret mans it again.
    ASSERT_TRUE(Play("wait-until element Root.Hud.MoveJoystickPanel.Joystick active 2\n")) << Last();
    ManTheTurret();
    EXPECT_EQ(Presenter().Target.Value(), id);
    EXPECT_TRUE(turret->isControlledByPlayer());
    EXPECT_TRUE(player->isInteractableMode());
}

TEST_F(TurretCity, TheNextTargetButtonMovesTheAimToTheNextEnemyInSight) {
    Repair();
    ManTheTurret();
    const InstanceId first = Walker(InSight).id().Value;
    const InstanceId second = Walker(InSight + Platform::Vector3{0.0f, 0.0f, 1.5f}).id().Value;
    const auto sees = [this](InstanceId creature) {
        const auto& seen = turret->visionList().List;
        return std::any_of(seen.begin(), seen.end(),
                           [creature](const Ecs::Games::LastKnown& entry) { return entry.Id == creature; });
    };
    for (int frame = 0; frame < 30 && !(sees(first) && sees(second)); ++frame) Run(1);
    ASSERT_TRUE(sees(first) && sees(second)) << "both walkers in the turret's sight";

    const std::string tap = "tap Root.TurretWindow.Panel.SwitchTargetButton\n";
    const InstanceId aimed = turret->attackTarget().Id;
    ASSERT_TRUE(aimed == first || aimed == second);
    ASSERT_TRUE(Play(tap)) << Last();
    EXPECT_EQ(turret->attackTarget().Id, aimed == first ? second : first);
    ASSERT_TRUE(Play(tap)) << Last();
    EXPECT_EQ(turret->attackTarget().Id, aimed);
}

// One start of the game over a kept data folder, walked into the City.
struct CityRun final : ScriptedCity {
    using ScriptedCity::ScriptedCity;
    void TestBody() override {}
};

// The City loaded from its record makes the turret's body again, and arms it again: the record
// keeps no weapon in its hand.
TEST(TurretCityRestart, TheTurretIsArmedAgainWhenItsCityIsLoadedFromItsRecord) {
    Support::Engine::TempFolder data;
    {
        CityRun first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        ASSERT_TRUE(first.SaveAndQuit());
    }
    CityRun again(data.Path());
    ASSERT_NE(again.gameplay, nullptr);
    const StructureEntity* structure = GetEntityWithName(again.gameplay->Resolve<StructureContext>(), TurretName);
    ASSERT_NE(structure, nullptr);
    const GameEntity* turret = GetEntityWithId(again.gameplay->Resolve<GameContext>(), structure->id().Value);
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(turret->hasWeaponActive()) << "armed after the restart";
    const ItemsEntity* gun =
        GetEntityWithItemInstanceId(again.gameplay->Resolve<ItemsContext>(), turret->weaponActive().Id);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->itemInstanceId().Value.Target.Value(), "Weapon.Turret");
    EXPECT_EQ(gun->owner().Id, structure->id().Value);
    EXPECT_EQ(gun->weaponMagazine().Value, gun->weaponMagazine().Max);
}

// A turret taken away while it is manned: its window still closes, the command ends and the
// player is free again.
TEST_F(TurretCity, ClosingTheWindowOfATurretGoneMeanwhileStillEndsTheCommand) {
    Repair();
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
