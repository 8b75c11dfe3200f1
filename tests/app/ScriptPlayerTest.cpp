// The scripted player's commands and checks on a new game in the City: each check passing and
// failing with what it saw, the waits counted in frames of the fixed step, the touches reaching the
// interface, and an error logged on the way failing the line.

#include "ScriptedCity.h"

#include "character/entities/UmpireContextExtension.h"
#include "core/ids/InstanceIdGenerator.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/IQuestFactory.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/stations/keys/BlueprintQueueElement.h"

#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tests::Script::ScriptedCity;

class ScriptPlayerTest : public ScriptedCity {
protected:
    void SetUp() override { ASSERT_NE(gameplay, nullptr); }
    void TestBody() override {}

    GameContext& Game() { return gameplay->Resolve<GameContext>(); }
};

TEST_F(ScriptPlayerTest, EachLinePrintsItsNumberAndOk) {
    EXPECT_TRUE(Play("# a new game\n"
                     "expect location Location.City\n"
                     "\n"
                     "expect quest Quest.None absent\n"));
    EXPECT_EQ(reports, (std::vector<std::string>{"line 2 ok: expect location Location.City",
                                                 "line 4 ok: expect quest Quest.None absent"}));
}

// One game, each check failing once: the first failure ends the play with what the check saw.
TEST_F(ScriptPlayerTest, AFailedCheckPrintsWhatItSawAndEndsThePlay) {
    auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
    ASSERT_TRUE(inventory.IsEnoughSpace(Zelk::Storekeeper::ItemId("Ammo.9mm"), 20));
    ASSERT_TRUE(inventory.Add(Zelk::Storekeeper::ItemId("Ammo.9mm"), 20).Fits());
    ProjectRef().Resolve<Trade::IInventory>().Set(Trade::TradeItemId(std::string("Currency.Energy")), 7);
    UmpireEntity* body = gameplay->Resolve<UmpireContext>().playerEntity();
    ASSERT_NE(body, nullptr);
    // Enough for the second level, with 30 over.
    Ecs::Umpire::UmpireContextExtension::ApplyExperience(*body, 130.0f);
    GameEntity& mutant = *Game().CreateEntity();
    mutant.AddName("Test.Mutant");
    engine.loop.RunFrames(2);

    struct Case {
        std::string passes;
        std::string fails;
        std::string saw;
    };
    const Case cases[] = {
        {"location Location.City", "location Location.Base", "saw location Location.City"},
        {"item Ammo.9mm 20", "item Ammo.9mm 3", "saw 20 Ammo.9mm in the player's containers"},
        {"item Food.RawMeat 0", "item Food.RawMeat 1 Pockets", "saw 0 Food.RawMeat in Pockets"},
        {"trade Currency.Energy 7", "trade Currency.Energy 15", "saw 7 Currency.Energy"},
        {"quest Quest.None absent", "quest Quest.None Tracked", "saw no quest Quest.None"},
        {"element Root.Dialogue inactive", "element Root.Dialogue active", "saw element Root.Dialogue inactive"},
        {"element Root.Dialogue inactive", "element Nowhere active", "saw no element Nowhere"},
        {"level 2", "level 3", "saw level 2"},
        {"experience 30", "experience 20", "saw experience 30"},
        {"quest Quest.None absent", "destination Location.City", "saw no destination"},
        {"quest Quest.None absent", "creature Test.Mutant dead", "saw 1 Test.Mutant alive"},
        {"quest Quest.None absent", "creature Npc.Nobody dead", "saw no creature Npc.Nobody"},
        // A new game holds the machete it starts with.
        {"weapon Weapon.Machete", "weapon Weapon.Fists", "saw weapon Weapon.Machete"},
        {"quest Quest.None absent", "cell Root.Dialogue empty", "saw element Root.Dialogue is no cell"},
        {"quest Quest.None absent", "cell Nowhere Weapon.Machete", "saw no element Nowhere"},
        // The bar's door stands shut in a new game; a gate check needs a structure with a signal.
        {"structure Bar.Ground.Entrance shut", "structure Bar.Ground.Entrance open",
         "saw structure Bar.Ground.Entrance shut"},
        {"quest Quest.None absent", "structure Outdoor.Nowhere open", "saw no structure Outdoor.Nowhere with a signal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fails);
        EXPECT_FALSE(Play("expect " + c.passes + "\nexpect " + c.fails + "\nexpect level 2\n"));
        EXPECT_EQ(reports, (std::vector<std::string>{"line 1 ok: expect " + c.passes,
                                                     "line 2 failed: expect " + c.fails + ": " + c.saw}));
    }
}

// A name that is not there shows what is under the nearest element that is.
TEST_F(ScriptPlayerTest, AMissingElementShowsTheNamesUnderItsNearestParent) {
    EXPECT_FALSE(Play("expect element Root.Dialogue.Dialogue.Nowhere.Deeper active"));
    const std::string under = "saw no element Root.Dialogue.Dialogue.Nowhere.Deeper; under Root.Dialogue.Dialogue: ";
    ASSERT_TRUE(
        Last().starts_with("line 1 failed: expect element Root.Dialogue.Dialogue.Nowhere.Deeper active: " + under))
        << Last();
    // Only the names one step down, without their parent's.
    EXPECT_NE(Last().find("UiButton0"), std::string::npos) << Last();
    EXPECT_EQ(Last().find("Root.Dialogue.Dialogue.UiButton0"), std::string::npos) << Last();
}

TEST_F(ScriptPlayerTest, QuestDestinationAndCreatureChecksFollowTheGame) {
    const std::string fire = "Quest.Base.FirstFire";
    ProjectRef().Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
        Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(fire), true));
    engine.loop.RunFrames(2);
    EXPECT_TRUE(Play("expect quest " + fire + " Active")) << Last();
    EXPECT_FALSE(Play("expect quest " + fire + " absent"));
    EXPECT_TRUE(Last().starts_with("line 1 failed: expect quest " + fire + " absent: saw quest " + fire + " Active"))
        << Last();

    SharedEntity* player = ProjectRef().Resolve<SharedContext>().playerEntity();
    ASSERT_NE(player, nullptr);
    player->ReplaceDestinationAddress(Plan::LocationId(std::string("Location.Base")), "Station.Radio",
                                      player->hasDestinationAddress() ? player->destinationAddress().Type
                                                                      : decltype(player->destinationAddress().Type){});
    EXPECT_TRUE(Play("expect destination Location.Base")) << Last();
    EXPECT_FALSE(Play("expect destination Location.City"));
    EXPECT_EQ(Last(), "line 1 failed: expect destination Location.City: saw destination Location.Base");

    // Dead, and still dead once its body is taken away.
    GameEntity& mutant = *Game().CreateEntity();
    mutant.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
    EXPECT_FALSE(Play("expect creature Npc.Test dead"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Test dead: saw 1 Npc.Test alive");
    mutant.isDead(true);
    afterFrame = [&mutant, gone = false]() mutable {
        if (!gone) mutant.Destroy();
        gone = true;
    };
    EXPECT_TRUE(Play("expect creature Npc.Test dead\nwait 0.2\nexpect creature Npc.Test dead")) << Last();
}

// The text check reads the shown texts of the world canvas without their tags: a hidden element, or
// one put aside for reuse, shows none, wherever on the screen it would stand.
TEST_F(ScriptPlayerTest, TheCanvasTextCheckReadsTheShownTextsOfTheWorldCanvas) {
    WorldCanvasContext& worldCanvas = gameplay->Resolve<WorldCanvasContext>();
    EXPECT_FALSE(Play("expect canvas-text 12"));
    // The City's names over Ellie and Eva are the only texts at first.
    EXPECT_EQ(Last(), "line 1 failed: expect canvas-text 12: saw world-canvas texts 'Ellie', 'Npc.Eva'");
    WorldCanvasEntity& number = *worldCanvas.CreateEntity();
    number.AddLabel("<#FFFFFF><b>112</b></color>");
    EXPECT_FALSE(Play("expect canvas-text 12")) << "not visible";
    number.isVisible(true);
    EXPECT_TRUE(Play("expect canvas-text 12")) << Last();
    EXPECT_FALSE(Play("expect canvas-text FFF")) << "a tag is no text";
    EXPECT_EQ(Last(), "line 1 failed: expect canvas-text FFF: saw world-canvas texts 'Ellie', 'Npc.Eva', '112'");
    number.isRecycle(true);
    EXPECT_FALSE(Play("expect canvas-text 12")) << "put aside";

    WorldCanvasEntity& loot = *worldCanvas.CreateEntity();
    loot.AddLabel("Raw meat +1");
    loot.isVisible(true);
    EXPECT_TRUE(Play("expect canvas-text Raw meat +1")) << Last();
    EXPECT_FALSE(Play("expect canvas-text Raw meat +2"));
    afterFrame = [&loot] { loot.ReplaceLabel("Raw meat +2"); };
    EXPECT_TRUE(Play("wait-until canvas-text Raw meat +2 1")) << Last();
    afterFrame = nullptr;
}

// The pointer check reads the element the tutorial overlay points at, as the presenter sets it.
TEST_F(ScriptPlayerTest, ThePointerCheckFollowsTheTutorialOverlay) {
    auto& presenter = gameplay->Resolve<Ecs::Duderos::TutorialPanelPresenter>();
    DuderoEntity* dialogue =
        Ecs::Duderos::DuderoContextExtensions::Find(gameplay->Resolve<DuderoContext>(), "Root.Dialogue");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(Play("expect pointer none")) << Last();
    presenter.TapAt.Value(Ecs::Duderos::HeldElement(dialogue));
    EXPECT_TRUE(Play("expect pointer Root.Dialogue")) << Last();
    EXPECT_FALSE(Play("expect pointer none"));
    EXPECT_EQ(Last(), "line 1 failed: expect pointer none: saw pointer Root.Dialogue");
    presenter.OnStop();
    EXPECT_TRUE(Play("expect pointer none")) << Last();
    afterFrame = [&presenter, dialogue] { presenter.PointAt.Value(Ecs::Duderos::HeldElement(dialogue)); };
    EXPECT_TRUE(Play("wait-until pointer Root.Dialogue 1")) << Last();
    afterFrame = nullptr;
}

// The tutorial check reads the location's chapter entity; a location without one counts as
// complete, as the game counts it.
TEST_F(ScriptPlayerTest, TheTutorialCheckReadsTheLocationsChapter) {
    SharedContext& shared = ProjectRef().Resolve<SharedContext>();
    EXPECT_TRUE(Play("expect tutorial Location.Mountain complete")) << Last();
    EXPECT_FALSE(Play("expect tutorial Location.Mountain inactive"));
    EXPECT_EQ(Last(), "line 1 failed: expect tutorial Location.Mountain inactive: saw no tutorial Location.Mountain");

    // The City's chapter entered, as the chapter's activation makes it.
    Ecs::Shared::SharedContextExtensions::SetCurrentTutorialActive(shared, "Location.City");
    EXPECT_TRUE(Play("expect tutorial Location.City active\n"
                     "expect tutorial Location.City index -2147483648"))
        << Last();
    EXPECT_FALSE(Play("expect tutorial Location.City complete"));
    EXPECT_EQ(Last(), "line 1 failed: expect tutorial Location.City complete: saw tutorial Location.City active "
                      "index -2147483648");

    SharedEntity* city = Ecs::Shared::SharedContextExtensions::GetTutorialByLocation(shared, "Tutorial.Location.City");
    ASSERT_NE(city, nullptr);
    city->ReplaceTutorial(1030, 1030, "CityStep", true);
    EXPECT_TRUE(Play("expect tutorial Location.City index 1030")) << Last();
    EXPECT_FALSE(Play("expect tutorial Location.City index 1020"));
    EXPECT_EQ(Last(), "line 1 failed: expect tutorial Location.City index 1020: saw tutorial Location.City active "
                      "index 1030");
    afterFrame = [city] {
        city->ReplaceTutorial(2147483647, 1030, "CityStep", false);
        city->isActive(false);
    };
    EXPECT_TRUE(Play("wait-until tutorial Location.City complete 1\n"
                     "expect tutorial Location.City inactive"))
        << Last();
    afterFrame = nullptr;
}

// The bar check reads the creature's health bar by the bar's own drawing rule.
TEST_F(ScriptPlayerTest, TheBarCheckFollowsTheDrawingRuleOfTheCreaturesHealthBar) {
    GameEntity& mutant = *Game().CreateEntity();
    mutant.AddId(Gaming::InstanceIdGenerator::GetNext());
    mutant.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Barred")));
    mutant.AddPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Play("expect creature Npc.Barred bar shown"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Barred bar shown: saw Npc.Barred without a bar");

    // Drawn: visible, on screen, alive, always shown and on the floor.
    WorldCanvasEntity& bar = *gameplay->Resolve<WorldCanvasContext>().CreateEntity();
    bar.AddOwner(mutant.id().Value);
    bar.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar);
    auto flags = std::make_shared<std::vector<bool>>(9, false);
    (*flags)[static_cast<std::size_t>(Ecs::WorldCanvas::EHealthBarFlag::ForceVisible)] = true;
    (*flags)[static_cast<std::size_t>(Ecs::WorldCanvas::EHealthBarFlag::Visible)] = true;
    bar.AddFlags(flags);
    bar.isVisible(true);
    bar.isOnScreen(true);
    EXPECT_TRUE(Play("expect creature Npc.Barred bar shown")) << Last();
    EXPECT_FALSE(Play("expect creature Npc.Barred bar hidden"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Barred bar hidden: saw Npc.Barred's bar shown");

    Ecs::WorldCanvas::WorldCanvasExtensions::SetFlags(bar, Ecs::WorldCanvas::EHealthBarFlag::Dead, true);
    EXPECT_TRUE(Play("expect creature Npc.Barred bar hidden")) << Last();
    EXPECT_FALSE(Play("expect creature Npc.Barred bar shown"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Barred bar shown: saw Npc.Barred's bar hidden");
    // Gone with its body, its bar is no longer shown; a creature never seen has none to hide.
    afterFrame = [&mutant, gone = false]() mutable {
        if (!gone) mutant.Destroy();
        gone = true;
    };
    EXPECT_TRUE(Play("expect creature Npc.Barred bar hidden\nwait 0.2\nexpect creature Npc.Barred bar hidden"))
        << Last();
    afterFrame = nullptr;
    EXPECT_FALSE(Play("expect creature Npc.Nobody bar hidden"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Nobody bar hidden: saw no creature Npc.Nobody");
}

// The icons check reads the visible-icon flag of every action aimed at the creature.
TEST_F(ScriptPlayerTest, TheIconsCheckReadsTheVisibleIconFlagOfEveryActionAimedAtTheCreature) {
    GameEntity& dog = *Game().CreateEntity();
    dog.AddId(Gaming::InstanceIdGenerator::GetNext());
    dog.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Iconed")));
    dog.AddPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Play("expect creature Npc.Iconed icons hidden"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Iconed icons hidden: saw no action aimed at a creature "
                      "Npc.Iconed");

    ActionsContext& actions = gameplay->Resolve<ActionsContext>();
    ActionsEntity& heal = *actions.CreateEntity();
    heal.AddActionTarget(dog.id().Value);
    ActionsEntity& pet = *actions.CreateEntity();
    pet.AddActionTarget(dog.id().Value);
    EXPECT_TRUE(Play("expect creature Npc.Iconed icons hidden")) << Last();
    heal.isVisibleActionIcon(true);
    EXPECT_FALSE(Play("expect creature Npc.Iconed icons shown"));
    EXPECT_EQ(Last(), "line 1 failed: expect creature Npc.Iconed icons shown: saw 1 of the 2 icons of Npc.Iconed's "
                      "actions shown");
    EXPECT_FALSE(Play("expect creature Npc.Iconed icons hidden"));
    pet.isVisibleActionIcon(true);
    EXPECT_TRUE(Play("expect creature Npc.Iconed icons shown")) << Last();
    heal.Destroy();
    pet.Destroy();
}

// A creature's first sheet makes its bar, whose template's view links to it on the HUD's world canvas.
TEST_F(ScriptPlayerTest, ACreaturesBarIsMadeAndLinkedToItsView) {
    GameEntity& creature = *Game().CreateEntity();
    const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
    creature.AddId(id);
    creature.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Barred")));
    creature.AddPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    UmpireEntity& sheet = *gameplay->Resolve<UmpireContext>().CreateEntity();
    sheet.AddId(id);
    auto character = std::make_shared<Ecs::Umpire::Character>();
    character->HealthMaximum = 50.0f;
    sheet.AddCharacter(character);
    sheet.AddBuffedCharacter(std::make_shared<Ecs::Umpire::BuffedCharacter>());
    sheet.AddHealth(50.0f);
    sheet.AddBaseCharacter(character);
    engine.loop.RunFrames(5);
    const WorldCanvasEntity* bar = Ecs::WorldCanvas::WorldCanvasExtensions::FindWithOwner(
        gameplay->Resolve<WorldCanvasContext>(), id, Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->hasIconBehaviour());
    EXPECT_NE(dynamic_cast<Ecs::WorldCanvas::HealthBarWorldBehaviour*>(bar->iconBehaviour().Component.Get()), nullptr);
    EXPECT_TRUE(bar->onNumbersChangedListener().Reference);
}

// A creature with no talk or search of its own is fought: the attack button stays down until it
// falls, and comes up then.
TEST_F(ScriptPlayerTest, FightHoldsTheAttackUntilTheCreatureFalls) {
    GameEntity& foe = *Game().CreateEntity();
    foe.AddId(Gaming::InstanceIdGenerator::GetNext());
    foe.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
    int frames = 0;
    int held = 0;
    afterFrame = [&] {
        GameEntity* player = Game().playerEntity();
        if (player != nullptr && player->isAutoAttack()) ++held;
        if (++frames == 5) foe.isDead(true);
    };
    EXPECT_TRUE(Play("fight Npc.Test")) << Last();
    EXPECT_GE(held, 4);
    ASSERT_NE(Game().playerEntity(), nullptr);
    EXPECT_FALSE(Game().playerEntity()->isAutoAttack());
    EXPECT_LT(frames, 10) << "the button comes up once the creature is dead";
}

// The fight ends the frame its last foe falls: one of that id coming in as the button comes up (the
// next of a wave) is a fight of its own, not this one lost.
TEST_F(ScriptPlayerTest, AFoeOfTheSameIdComingInAfterTheLastFellLeavesTheFightWon) {
    GameEntity& foe = *Game().CreateEntity();
    foe.AddId(Gaming::InstanceIdGenerator::GetNext());
    foe.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
    int frames = 0;
    afterFrame = [&] {
        ++frames;
        if (frames == 5) foe.isDead(true);
        if (frames == 6) {
            GameEntity& next = *Game().CreateEntity();
            next.AddId(Gaming::InstanceIdGenerator::GetNext());
            next.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
        }
    };
    EXPECT_TRUE(Play("fight Npc.Test")) << Last();
    EXPECT_GE(frames, 6) << "the next foe came in before the fight's answer";
}

// Each refusal says why before a frame is played: a fight is its own verb, and it takes creatures only.
TEST_F(ScriptPlayerTest, FightAndTapActionRefuseWhatTheyCannotDo) {
    GameEntity& foe = *Game().CreateEntity();
    foe.AddId(Gaming::InstanceIdGenerator::GetNext());
    foe.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
    GameEntity& fallen = *Game().CreateEntity();
    fallen.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Fallen")));
    fallen.isDead(true);
    StructureEntity& crate = *gameplay->Resolve<StructureContext>().CreateEntity();
    crate.AddName("Test.Crate");
    crate.AddPosition({1.0f, 0.0f, 1.0f});
    engine.loop.RunFrames(1);

    struct Case {
        std::string line;
        std::string failure;
    };
    const Case cases[] = {
        {"tap-action Npc.Test", "creature Npc.Test has no actions; to fight it: fight Npc.Test"},
        {"fight Npc.Nobody", "no creature Npc.Nobody"},
        {"fight Test.Crate", "Test.Crate is not a creature"},
        {"fight Npc.Fallen", "creature Npc.Fallen is dead already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::int64_t before = engine.time.FrameCount();
        EXPECT_FALSE(Play(c.line));
        EXPECT_TRUE(Last().starts_with("line 1 failed: " + c.line + ": " + c.failure)) << Last();
        EXPECT_EQ(engine.time.FrameCount(), before);
    }
    EXPECT_FALSE(foe.isDead());
}

// The craft check waits for the station's first craft; its failure shows what the station does.
TEST_F(ScriptPlayerTest, CraftDoneWaitsForTheStationsFirstCraft) {
    StructureEntity& bench = *gameplay->Resolve<StructureContext>().CreateEntity();
    bench.AddName("Test.Bench");
    auto queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
    queue->push_back({});
    queue->front().Blueprint = Blueprints::BlueprintId(std::string("Blueprint.Machete"));
    bench.AddBlueprintQueue(queue);
    int frames = 0;
    afterFrame = [&] {
        if (++frames == 3) queue->front().IsComplete = true;
    };
    EXPECT_FALSE(Play("wait-until craft Test.Bench done 0.2"));
    EXPECT_EQ(Last(), "line 1 failed: wait-until craft Test.Bench done 0.2: saw Test.Bench crafting "
                      "Blueprint.Machete after 0.2 s");
    EXPECT_TRUE(Play("wait-until craft Test.Bench done 5")) << Last();
    EXPECT_EQ(frames, 3);

    queue->clear();
    EXPECT_FALSE(Play("expect craft Test.Bench done"));
    EXPECT_EQ(Last(), "line 1 failed: expect craft Test.Bench done: saw Test.Bench idle");
    EXPECT_FALSE(Play("expect craft Nowhere done"));
    EXPECT_TRUE(Last().starts_with("line 1 failed: expect craft Nowhere done: saw no station Nowhere; stations: "))
        << Last();
}

// The trip check passes once the player stands at the place on the map with no trip of its own left.
TEST_F(ScriptPlayerTest, TripDoneWaitsForThePlayersTripToEnd) {
    EXPECT_FALSE(Play("expect trip Location.Base done"));
    EXPECT_EQ(Last(), "line 1 failed: expect trip Location.Base done: saw no map loaded");

    MapContext& map = gameplay->Resolve<MapContext>();
    MapEntity& marker = *map.CreateEntity();
    marker.AddLocation(Plan::LocationId(std::string("Location.Base")));
    MapEntity& path = *map.CreateEntity();
    path.AddMapPathType(Ecs::Maps::EMapPointPathType::Player);
    SharedEntity* player = ProjectRef().Resolve<SharedContext>().playerEntity();
    ASSERT_NE(player, nullptr);
    player->ReplaceLocation(Plan::LocationId(std::string("Location.City")));
    int frames = 0;
    afterFrame = [&] {
        ++frames;
        if (frames == 2) player->ReplaceLocation(Plan::LocationId(std::string("Location.Base")));
        if (frames == 4) path.Destroy();
    };
    EXPECT_FALSE(Play("wait-until trip Location.Base done 0.1"));
    EXPECT_EQ(Last(), "line 1 failed: wait-until trip Location.Base done 0.1: saw a trip under way from "
                      "Location.City after 0.1 s");
    EXPECT_TRUE(Play("wait-until trip Location.Base done 5")) << Last();
    EXPECT_EQ(frames, 4);
    afterFrame = {};
}

// Without a mesh the walk steers straight at its target; with one it follows the path the mesh
// finds, round the corner of an L-shaped floor instead of across the gap the straight line takes.
TEST_F(ScriptPlayerTest, WalkToFollowsTheWalkableMeshWhereThereIsOne) {
    GameEntity* player = Game().playerEntity();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hasPosition());
    const Platform::Vector3 start = player->position().Vector;
    GameEntity& target = *Game().CreateEntity();
    target.AddName("Test.Target");
    target.AddPosition({start.x + 6.0f, start.y, start.z + 6.0f});
    // Beside the corner of the L: the part of the square the mesh leaves out.
    const auto offMesh = [&start](const Platform::Vector3& at) {
        return at.x - start.x < 4.0f && at.z - start.z > 2.0f;
    };
    // The test's City moves nobody: the player takes a step the way the finger holds the stick from
    // where it came down, each frame (the test's camera does not turn the stick).
    std::vector<Platform::Vector3> walked;
    Platform::Vector2 down;
    const auto step = [&] {
        const Behaviours::HeadlessInput& input = ProjectRef().Resolve<Behaviours::HeadlessInput>();
        GameEntity& walker = *Game().playerEntity();
        Platform::Vector3 at = walker.position().Vector;
        if (input.TouchCount() == 1) {
            const Behaviours::Touch touch = input.GetTouch(0);
            if (touch.Phase == Behaviours::ETouchPhase::Began) down = touch.Position;
            const float x = touch.Position.x - down.x;
            const float y = touch.Position.y - down.y;
            const float length = std::sqrt(x * x + y * y);
            if (touch.Phase == Behaviours::ETouchPhase::Moved && length > 0.0f) {
                at = {at.x + x / length * 0.3f, at.y, at.z + y / length * 0.3f};
                walker.ReplacePosition(at);
            }
        }
        walked.push_back(at);
    };
    afterFrame = step;
    ASSERT_TRUE(Play("walk-to Test.Target 1")) << Last();
    EXPECT_TRUE(std::any_of(walked.begin(), walked.end(), offMesh)) << "a straight walk cuts the corner";

    // Back at the start, an L of two 2 m wide strips: along x, then along z to the target.
    player->ReplacePosition(start);
    engine.loop.RunFrames(2);
    const auto at = [&start](float dx, float dz) {
        return std::to_string(start.x + dx) + ", " + std::to_string(start.y) + ", " + std::to_string(start.z + dz);
    };
    const std::string cache = R"({"format": "varnholt.navcache", "version": 1, "graphs": [{
        "settings": {"agentRadius": 0.35, "agentHeight": 1.8, "agentClimb": 0.4, "maxSlope": 45.0,
                     "cellSize": 0.1, "cellHeight": 0.1, "tileSize": 64, "maxTiles": 4096,
                     "maxPolysPerTile": 1024, "maxSearchNodes": 0, "rasterizeColliders": false},
        "vertexCount": 8, "vertices": [)" +
                              at(-1, -1) + ", " + at(7, -1) + ", " + at(7, 1) + ", " + at(-1, 1) + ", " + at(5, 1) +
                              ", " + at(7, 7) + ", " + at(5, 7) + ", " + at(7, 1) + R"(],
        "triangleCount": 4, "triangles": [0, 3, 1,  1, 3, 2,  4, 6, 7,  7, 6, 5]}]})";
    Platform::Physics::LayerTable layers;
    Platform::Nav::NavigationService mesh(engine.host, layers);
    ASSERT_TRUE(mesh.LoadCache(cache));
    mesh.Step();
    navigation = &mesh;
    walked.clear();
    // The service steps at each frame's end, as the main job's frame hook steps it.
    afterFrame = [&] {
        mesh.Step();
        step();
    };
    EXPECT_TRUE(Play("walk-to Test.Target 1")) << Last();
    afterFrame = {};
    navigation = nullptr;
    EXPECT_FALSE(walked.empty());
    EXPECT_TRUE(std::none_of(walked.begin(), walked.end(), offMesh)) << "the walk cut the corner";
}

TEST_F(ScriptPlayerTest, WaitsRunFramesOfTheFixedStep) {
    const std::int64_t before = engine.time.FrameCount();
    EXPECT_TRUE(Play("wait 0.25\nwait 0\nwait 1"));
    // 0.25 s at 0.1 s a frame is 3 frames; 1 s is 10, not 11, whatever the rounding of the step.
    EXPECT_EQ(engine.time.FrameCount() - before, 13);
}

TEST_F(ScriptPlayerTest, WaitUntilEndsAsSoonAsItsCheckPassesOrFailsAtItsTimeout) {
    GameEntity& mutant = *Game().CreateEntity();
    mutant.AddName("Test.Mutant");
    int frames = 0;
    afterFrame = [&] {
        if (++frames == 4) mutant.isDead(true);
    };
    EXPECT_TRUE(Play("wait-until creature Test.Mutant dead 10")) << Last();
    EXPECT_EQ(frames, 4);

    frames = 0;
    EXPECT_FALSE(Play("wait-until level 9 0.5"));
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Last(), "line 1 failed: wait-until level 9 0.5: saw level 1 after 0.5 s");
}

TEST_F(ScriptPlayerTest, AnErrorLoggedDuringTheRunFailsTheLine) {
    afterFrame = [] { D::Error("[Test] Something broke"); };
    EXPECT_FALSE(Play("wait 0.1\nexpect level 1"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "line 1 failed: wait 0.1: an error was logged: [Test] Something broke");

    // Where the game tells the frame the error came from, the failure names it.
    loggedErrorFrame = 42;
    EXPECT_FALSE(Play("wait 0.1"));
    EXPECT_EQ(Last(), "line 1 failed: wait 0.1: an error was logged in frame 42: [Test] Something broke");
}

// A command that fails fails its line even when the failure says nothing, and a failure of only a line
// end still fails: a wordless failure once read as a pass.
TEST_F(ScriptPlayerTest, AFailureWithoutWordsStillFailsTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "line 1 failed: wait 0.1: failed"},
        {"\n", "line 1 failed: wait 0.1: failed"},
    };
    for (const auto& [message, report] : cases) {
        afterFrame = [text = message] { throw Platform::Exception(text); };
        EXPECT_FALSE(Play("wait 0.1\nexpect level 1"));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], report);
    }
    afterFrame = {};
}

TEST_F(ScriptPlayerTest, TouchCommandsNameTheElementTheyCannotReach) {
    struct Case {
        std::string line;
        std::string failure;
    };
    const Case cases[] = {
        {"tap Root.Nowhere", "no element Root.Nowhere"},
        {"tap Root.Dialogue.Dialogue.UiButton0", "element Root.Dialogue.Dialogue.UiButton0 inactive"},
        // A missing target names the actions the location has.
        {"walk-to Nothing.Here", "no structure or creature Nothing.Here; actions: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Play(c.line));
        EXPECT_TRUE(Last().starts_with("line 1 failed: " + c.line + ": ")) << Last();
        EXPECT_NE(Last().find(c.failure), std::string::npos) << Last();
    }
    // The shown play screen's joystick takes the finger.
    EXPECT_TRUE(Play("joystick 1 0 1")) << Last();
}

// Typing needs a text field with the keyboard's focus (this game's harness has no event system, so
// nothing takes it; the shipped loop.script types the player's name); the label check reads the
// text the element's object shows.
TEST_F(ScriptPlayerTest, TypeNeedsAFocusedFieldAndTheLabelCheckReadsTheShownText) {
    EXPECT_FALSE(Play("type Ranger"));
    EXPECT_EQ(Last(), "line 1 failed: type Ranger: no text field has the keyboard's focus");
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(ProjectRef().Resolve<SharedContext>(), "Player",
                                                              "Old Ranger");
    EXPECT_TRUE(Play("wait-until label Root.Hud.StatePanel.PlayerName Old Ranger 2")) << Last();
    EXPECT_FALSE(Play("expect label Root.Hud.StatePanel.PlayerName Bob"));
    EXPECT_EQ(Last(), "line 1 failed: expect label Root.Hud.StatePanel.PlayerName Bob: saw element "
                      "Root.Hud.StatePanel.PlayerName shows \"Old Ranger\"");
    EXPECT_FALSE(Play("expect label Root.Nowhere Bob"));
    EXPECT_NE(Last().find("no element Root.Nowhere"), std::string::npos) << Last();
}

// An element is shown while it is active and its widget drawn: the play screen's incident banner is
// active with the HUD but hidden until something raises it, and the check reads the change.
TEST_F(ScriptPlayerTest, AnElementIsShownOnlyWhileActiveAndDrawn) {
    const std::string banner = "Root.Hud.Incident.Container";
    EXPECT_TRUE(Play("expect element Root.Hud.MoveJoystickPanel.Joystick shown")) << Last();
    EXPECT_TRUE(Play("expect element " + banner + " active\nexpect element " + banner + " hidden")) << Last();
    EXPECT_FALSE(Play("expect element " + banner + " shown"));
    EXPECT_EQ(Last(), "line 1 failed: expect element " + banner + " shown: saw element " + banner + " hidden");

    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(gameplay->Resolve<DuderoContext>(), banner);
    ASSERT_NE(element, nullptr);
    element->isVisible(true);
    engine.loop.RunFrames(1);
    EXPECT_TRUE(Play("expect element " + banner + " shown")) << Last();
    element->isActive(false);
    EXPECT_TRUE(Play("expect element " + banner + " hidden")) << Last();

    EXPECT_FALSE(Play("expect element Root.Nowhere shown"));
    EXPECT_NE(Last().find("no element Root.Nowhere"), std::string::npos) << Last();
}

// A window of the location opens by its name, as its button would open it; a name no window has
// fails the line naming it.
TEST_F(ScriptPlayerTest, OpenWindowOpensTheLocationsWindowOfThatName) {
    EXPECT_TRUE(Play("open-window Options\nwait-until element Root.Options active 5\n"
                     "wait-until element Root.Options.OptionsPanel.QualityToggle active 2"))
        << Last();
    EXPECT_FALSE(Play("open-window Nowhere"));
    EXPECT_EQ(Last(), "line 1 failed: open-window Nowhere: the location has no window Nowhere");
}

// A release needs a finger down, and a finger stays down on one element at a time.
TEST_F(ScriptPlayerTest, PressAndReleaseHoldOneFingerAtATime) {
    EXPECT_FALSE(Play("release"));
    EXPECT_EQ(Last(), "line 1 failed: release: no finger is down to release");
    EXPECT_TRUE(Play("press Root.Hud.OrganizersPanel.Inventory\nexpect element Root.Hud.OrganizersPanel.Inventory "
                     "no-hint\nrelease"))
        << Last();
    EXPECT_FALSE(Play("press Root.Hud.OrganizersPanel.Inventory\npress Root.Hud.OrganizersPanel.Inventory"));
    EXPECT_EQ(Last(), "line 2 failed: press Root.Hud.OrganizersPanel.Inventory: a finger is down on element "
                      "Root.Hud.OrganizersPanel.Inventory already");
}

// A deal the open shop does not draw fails the line naming its product.
TEST_F(ScriptPlayerTest, TapDealFailsNamingAProductTheShopDoesNotDraw) {
    EXPECT_FALSE(Play("tap-deal Pack.Coins.Free"));
    EXPECT_EQ(Last(), "line 1 failed: tap-deal Pack.Coins.Free: the open shop draws no deal of Pack.Coins.Free");
}

// The level-up popup over the HUD: its level, its OK button's own element, and OK leading back to
// the HUD and on to the mutations.
TEST_F(ScriptPlayerTest, TheLevelUpWindowShowsTheLevelAndItsOkLeadsToTheMutations) {
    UmpireEntity* body = gameplay->Resolve<UmpireContext>().playerEntity();
    ASSERT_NE(body, nullptr);
    // Enough for the second level.
    Ecs::Umpire::UmpireContextExtension::ApplyExperience(*body, 130.0f);
    engine.loop.RunFrames(2);
    ASSERT_TRUE(Play("expect level 2\nopen-window LevelUp\nwait-until element Root.LevelUp active 5\n"
                     "wait-until element Root.LevelUp.LevelUpPanel.OkButton active 2"))
        << Last();
    const auto* view = gameplay->Resolve<Ui::Hud::LevelUpPanel>().GetView<Ui::Hud::LevelUpPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Level->Text(), "2");
    EXPECT_TRUE(Play("tap Root.LevelUp.LevelUpPanel.OkButton\nwait-until element Root.LevelUp inactive 5\n"
                     "wait-until element Root.PlayerMutation active 5"))
        << Last();
}

// A tap is a finger down and up on the element, as the interface takes a player's: the dialogue's
// first reply button, which takes no tap in the pause after a node is shown, moves on after it.
TEST_F(ScriptPlayerTest, TapPressesAndReleasesTheElement) {
    gameplay->Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<Dialogs::DialogueWindow>(
        std::pair<std::string, std::string>("Dider", "Start"), Tarvesk::Windows::EOpenWindowType::Default);
    ASSERT_TRUE(Play("wait-until element Root.Dialogue.Dialogue.UiButton0 active 2")) << Last();
    const Dialogs::DialoguePanelState& state = gameplay->Resolve<Dialogs::DialoguePanel>().Runtime().State;
    const auto start = state.Current;
    ASSERT_NE(start, nullptr);
    // Within the pause.
    EXPECT_TRUE(Play("tap Root.Dialogue.Dialogue.UiButton0")) << Last();
    EXPECT_EQ(state.Current, start);
    EXPECT_TRUE(Play("wait 0.5\ntap Root.Dialogue.Dialogue.UiButton0")) << Last();
    EXPECT_NE(state.Current, start);
}

// An element placed on an object that takes no touch itself (a queue slot) is tapped on what is
// drawn on top inside it: the shown button, not the hidden one.
TEST_F(ScriptPlayerTest, TapOnAnElementWhoseObjectTakesNoPressReachesTheShownButtonInside) {
    Platform::Engine::SceneObject& slot = engine.host.ActiveScene()->CreateObject("Slot");
    slot.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({100.0f, 100.0f});
    int claims = 0;
    int unlocks = 0;
    Platform::Engine::SceneObject& claim = slot.CreateChild("Claim");
    claim.AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&claims] { ++claims; });
    Platform::Engine::SceneObject& unlock = slot.CreateChild("Unlock");
    unlock.AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&unlocks] { ++unlocks; });
    unlock.SetActive(false);
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        gameplay->Resolve<DuderoContext>(), "Root.Test.Slot", Ecs::Duderos::EUiType::Button, {}, &slot);
    element->isActive(true);

    EXPECT_TRUE(Play("tap Root.Test.Slot")) << Last();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(unlocks, 0);
    // Nothing inside takes a press: the tap says so.
    claim.SetActive(false);
    EXPECT_FALSE(Play("tap Root.Test.Slot"));
    EXPECT_EQ(Last(), "line 1 failed: tap Root.Test.Slot: element Root.Test.Slot takes no press");
}

// A button inside a panel that is no element of its own is tapped by its object's name: the first
// shown one of that name, depth first.
TEST_F(ScriptPlayerTest, TapWithAnObjectPressesTheShownObjectOfThatNameInsideTheElement) {
    Platform::Engine::SceneObject& panel = engine.host.ActiveScene()->CreateObject("Panel");
    panel.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({300.0f, 200.0f});
    int hidden = 0;
    int shown = 0;
    int close = 0;
    Platform::Engine::SceneObject& old = panel.CreateChild("Old");
    old.CreateChild("AdsButton").AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&hidden] { ++hidden; });
    old.SetActive(false);
    Platform::Engine::SceneObject& bar = panel.CreateChild("Bar");
    Platform::Engine::SceneObject& ads = bar.CreateChild("AdsButton");
    ads.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({80.0f, 40.0f});
    ads.AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&shown] { ++shown; });
    panel.CreateChild("CloseButton").AddBehaviour<Platform::Ui::Button>().OnClick().Subscribe([&close] { ++close; });
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        gameplay->Resolve<DuderoContext>(), "Root.Test.Panel", Ecs::Duderos::EUiType::Button, {}, &panel);
    element->isActive(true);

    EXPECT_TRUE(Play("tap Root.Test.Panel AdsButton")) << Last();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(close, 0);

    ads.SetActive(false);
    EXPECT_FALSE(Play("tap Root.Test.Panel AdsButton"));
    EXPECT_EQ(Last(),
              "line 1 failed: tap Root.Test.Panel AdsButton: element Root.Test.Panel shows no object AdsButton");
    element->isActive(false);
    EXPECT_FALSE(Play("tap Root.Test.Panel CloseButton"));
    EXPECT_EQ(Last(), "line 1 failed: tap Root.Test.Panel CloseButton: element Root.Test.Panel inactive");
    EXPECT_EQ(close, 0);
}

TEST_F(ScriptPlayerTest, SaveAndQuitSavesAndEndsThePlay) {
    EXPECT_TRUE(Play("expect level 1\nsave-and-quit"));
    EXPECT_TRUE(quitted);
    EXPECT_EQ(Last(), "line 2 ok: save-and-quit");
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
