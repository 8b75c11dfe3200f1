// The systems that make and keep creatures' health bars, with the builders that complete a new one:
// who gets a bar and what it holds, the visibility bit by show type, sight and floor, a hit's
// 5 seconds, the health refresh, the near-player, wariness and execution bits, the team colour and
// the dog's name. The bar's on-screen flag is set by hand, as the camera pass would.

#include "ui/hud/worldcanvas/bars/HealthBarSystems.h"
#include "ai/npc/entities/NpcHealthBarSystems.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SeededRandom.h"
#include "support/services/localization/TextTable.h"
#include "ui/hud/worldcanvas/bars/HealthBarBuilders.h"
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"
#include "ui/hud/worldcanvas/bars/HealthVisibleProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EHealthBarShowType;
using Ecs::Npc::NpcId;
using Ecs::Umpire::ETeam;
using Ecs::WorldCanvas::EHealthBarFlag;
using Ecs::WorldCanvas::EWorldCanvasUiType;
using Ecs::WorldCanvas::HealthBarWorldBehaviour;
using Ecs::WorldCanvas::WorldCanvasExtensions;
using Ui::Styles::ETextType;

// The tests number their creatures from 2 up, so this id never collides with one. The player's
// game entity and its sheet both carry it.
constexpr int PlayerId = 1;

// Game time that moves only when a test sets now, so a wait of seconds can be checked at its exact
// edge. The other readings stay at zero.
class SteppedClock final : public Ecs::IClock {
public:
    float now = 0;
    float Time() const override { return now; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// Gives the creature's state machine a current state that reports Idle and does nothing on enter,
// update or exit. The execution test hangs it on a state entity by pointer, so the fixture owns
// it.
class IdleState final : public Ecs::Fsm::IFsmState {
public:
    Ecs::Fsm::EFsmState StateId() const override { return Ecs::Fsm::EFsmState::Idle; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What a creature is made with.
struct Kind {
    const char* npc = "Npc.Mutant";
    const char* name = nullptr; // a localization key: a named creature
    ETeam team = ETeam::Alpha;
    // The player's own list holds Alpha, so the default kind is an enemy in both directions. A
    // friendly creature is made by setting team to Player and emptying this list.
    std::vector<ETeam> hostileTo = {ETeam::Player};
    EHealthBarShowType show = EHealthBarShowType::IfEnemy;
    // False leaves the sheet without its BuffedCharacter, the case in which an unnamed creature
    // gets no level and an error is logged.
    bool buffed = true;
};

// Holds the contexts, the builders and the systems under test, new for each test. No system runs
// by itself: create runs inside Creature, and a test calls the others after changing what they
// read.
class HealthBars : public testing::Test {
protected:
    // Members are initialised before this body runs, so the systems already exist when the
    // player's entities appear. The player is hostile to Alpha and stands on floor 500, the two
    // facts that the colour and floor checks are measured against.
    HealthBars() {
        texts.texts["Npc.Dider.Name"] = "Dider the trader";
        GameEntity& player = *game.CreateEntity();
        player.AddId(InstanceId(PlayerId));
        player.isPlayer(true);
        player.AddTeam(ETeam::Player);
        player.AddHostileTeams(std::vector<ETeam>{ETeam::Alpha});
        player.AddPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
        player.AddFloor(InstanceId(500), true);
        playerSheet = &Sheet(PlayerId, 100.0f, 100.0f, 5, true);
        playerSheet->isPlayer(true);
    }

    // Makes the sheet without a base character. The caller adds that separately, because its
    // arrival is what create answers with a bar.
    UmpireEntity& Sheet(int id, float health, float maximum, int level, bool buffed) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(InstanceId(id));
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->HealthMaximum = maximum;
        character->Level = level;
        sheet.AddCharacter(character);
        if (buffed) {
            auto evaluated = std::make_shared<Ecs::Umpire::BuffedCharacter>();
            // One above the plain level, so a test can tell which of the two was read: a creature
            // made with level 3 must show 4.
            evaluated->Level = level + 1;
            sheet.AddBuffedCharacter(evaluated);
        }
        sheet.AddHealth(health);
        return sheet;
    }

    // A creature at the player's floor, seen, whose first sheet has just come.
    GameEntity& Creature(int id, const Kind& kind = {}) {
        // The game entity is completed before the sheet exists, since create and its builders read
        // its name, team, show type and floor in the one run at the end. A component added after
        // this method returns comes too late for the new bar.
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(id));
        creature.AddNpc(NpcId(kind.npc));
        if (kind.name != nullptr) creature.AddName(kind.name);
        creature.AddTeam(kind.team);
        creature.AddHostileTeams(kind.hostileTo);
        creature.AddHealthBar(kind.show);
        creature.AddPosition(Platform::Vector3(0.0f, 0.0f, 3.0f));
        creature.AddRotation(0.0f);
        creature.AddFloor(InstanceId(500), true);
        creature.isVisible(true);
        UmpireEntity& sheet = Sheet(id, 80.0f, 100.0f, 3, kind.buffed);
        // Base and evaluated sheet share one Character here, so both give a maximum of 100 and a
        // level of 3.
        sheet.AddBaseCharacter(sheet.character().Reference);
        create.Execute();
        return creature;
    }
    // Searches by owner and element type together, so a speech line of the same creature is not
    // mistaken for its bar. Returns null when the creature has no bar.
    WorldCanvasEntity* BarOf(int id) {
        return WorldCanvasExtensions::FindWithOwner(worldCanvas, InstanceId(id), EWorldCanvasUiType::HealthBar);
    }
    static bool IsSet(const WorldCanvasEntity& bar, EHealthBarFlag flag) { return bar.flags().IsSet(flag); }
    // Drawn, once the camera pass has put the bar on screen.
    bool Drawn(int id) {
        // Asking has a side effect: the bar stays on screen afterwards. Systems that look at
        // on-screen bars, such as nearPlayer, will then take it in, and a test of an off-screen
        // bar must call IsVisible directly.
        WorldCanvasEntity* bar = BarOf(id);
        if (bar == nullptr) return false;
        bar->isOnScreen(true);
        return HealthBarWorldBehaviour::IsVisible(*bar);
    }
    // The visibility systems of one frame.
    void Visibility() {
        // Sight, camera and floor changes are picked up by different systems. Running the three
        // together lets a test change one input without knowing which system answers it.
        inFrustum.Execute();
        byVisibility.Execute();
        byFloor.Execute();
    }

    ::Contexts contexts;
    // References into contexts, which therefore has to be declared before them and before
    // everything below that is built from them.
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    WorldCanvasContext& worldCanvas = contexts.worldCanvas();
    SharedContext& shared = contexts.shared();
    Shared::SharedContextProvider sharedProvider{shared};
    Testing::TextTable texts;
    SteppedClock clock;
    // A fixed seed, so that a test run repeats exactly.
    Platform::Engine::SeededRandom random{7};
    IdleState idle;
    Ecs::Combat::AttackHelper attacks{
        umpire, contexts.attack(), contexts.items(), game, contexts.fsm(), contexts.fsmState(), random};

    Ecs::WorldCanvas::HealthVisibleProcessor processor{{game, worldCanvas}};
    Ecs::WorldCanvas::VisibleTypeHealthBarBuilder visibleType{{game}};
    Ecs::WorldCanvas::NpcHealthBarBuilder named{{game, sharedProvider, texts}};
    Ecs::WorldCanvas::EnemiesHealthBarBuilder enemies{{game, umpire}};
    Ecs::WorldCanvas::ColorHealthBarBuilder color{{game}};
    Ecs::WorldCanvas::HealthVisibleWorldCanvasSystem inFrustum{{processor}, game};
    Ecs::WorldCanvas::HealthVisibleByVisibilityWorldCanvasSystem byVisibility{{processor}, game};
    Ecs::WorldCanvas::HealthVisibleByFloorWorldCanvasSystem byFloor{{processor}, game};
    Ecs::WorldCanvas::HealthRefreshWorldCanvasSystem refresh{{worldCanvas}, umpire};
    Ecs::WorldCanvas::HealthBarColorByTeamWorldCanvasSystem teamColor{{game, worldCanvas}, game};
    Ecs::WorldCanvas::PlayerSuspectedWorldCanvasSystem suspected{{game, worldCanvas, attacks}};
    // Takes the addresses of the four builders, so they must stay declared above it: they are then
    // built first and destroyed last.
    Ecs::WorldCanvas::HealthCreateWorldCanvasSystem create{
        {game, worldCanvas, {&visibleType, &named, &enemies, &color}}, umpire};
    Ecs::WorldCanvas::UpdateDogHealthBarSystem dogName{{game, worldCanvas}, sharedProvider};
    Ecs::WorldCanvas::HealthNearPlayerWorldCanvasSystem nearPlayer{{game, worldCanvas}};
    // Points to an entity that belongs to the umpire context; set in the constructor.
    UmpireEntity* playerSheet = nullptr;
};

// Checks a new bar's starting contents in full, then that neither a sheet without a creature nor a
// second base character adds another.
TEST_F(HealthBars, EveryCreatureButThePlayerGetsOneBarAsItsFirstSheetComes) {
    EXPECT_EQ(BarOf(PlayerId), nullptr) << "the player never gets one";
    Creature(2);
    WorldCanvasEntity* bar = BarOf(2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->prefab().Name, "HealthBar");
    EXPECT_EQ(bar->layer().Value, Ecs::WorldCanvas::ELayer::Second);
    EXPECT_EQ(bar->context().Value, Ecs::WorldCanvas::EEcsContext::Game);
    EXPECT_EQ(bar->offset().Vector, Platform::Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(bar->position().Vector, Platform::Vector3());
    EXPECT_EQ(bar->rotation().Angle, 0.0f);
    EXPECT_TRUE(bar->icon().Sprite.expired());
    // Current health first, maximum second: the 80 and 100 that Creature puts in the sheet.
    EXPECT_EQ(*bar->numbers().Values, (std::vector<double>{80.0, 100.0}));
    EXPECT_EQ(bar->flags().Values->size(), 9u);
    EXPECT_TRUE(IsSet(*bar, EHealthBarFlag::Visible));
    EXPECT_FALSE(IsSet(*bar, EHealthBarFlag::Dead));
    // The element's own visibility, separate from the Visible bit above. Both have to hold for the
    // bar to be drawn, along with the on-screen flag, which is still false here.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isOnScreen());

    // A sheet without a Game creature makes none; a replaced sheet keeps the one bar.
    UmpireEntity& stray = Sheet(9, 10.0f, 10.0f, 1, true);
    stray.AddBaseCharacter(stray.character().Reference);
    GetEntityWithId(umpire, InstanceId(2))->ReplaceBaseCharacter(std::make_shared<Ecs::Umpire::Character>());
    create.Execute();
    EXPECT_EQ(BarOf(9), nullptr);
    EXPECT_EQ(GetEntitiesWithOwner(worldCanvas, InstanceId(2)).Count(), 1);
    // Counts the whole context, so it also proves that the player got no bar, though its sheet was
    // present during both runs of create.
    EXPECT_EQ(worldCanvas.count(), 1);
}

TEST_F(HealthBars, BuildersGiveNamesToNamedCreaturesAndLevelsToTheRest) {
    // Has to be set before the dog is made, because the name is read while the bar is being built.
    shared.SetCharacterNames({{"Dog", "Rex", ""}});
    Creature(2);
    Creature(3, {.npc = "Dider", .name = "Npc.Dider.Name", .team = ETeam::Player, .hostileTo = {}});
    Creature(4, {.npc = "Dog",
                 .name = "Npc.Dog.Name",
                 .team = ETeam::Player,
                 .hostileTo = {},
                 .show = EHealthBarShowType::Always});

    const WorldCanvasEntity& mutant = *BarOf(2);
    EXPECT_EQ(mutant.level().Value, 4) << "the buffed sheet's level";
    // False goes with a level and no label, true with a label and no level, as the named creature
    // below shows.
    EXPECT_FALSE(mutant.boolean().Value);
    EXPECT_FALSE(mutant.hasLabel());
    EXPECT_EQ(mutant.colorId().Value, ETextType::Red);
    EXPECT_FALSE(IsSet(mutant, EHealthBarFlag::ForceVisible));

    const WorldCanvasEntity& dider = *BarOf(3);
    EXPECT_EQ(dider.label().Value, "Dider the trader") << "no stored name: the text of its key";
    EXPECT_TRUE(dider.boolean().Value);
    EXPECT_FALSE(dider.hasLevel());
    EXPECT_EQ(dider.colorId().Value, ETextType::LightGreen);

    const WorldCanvasEntity& dog = *BarOf(4);
    EXPECT_EQ(dog.label().Value, "Rex") << "the name the player gave it";
    EXPECT_TRUE(IsSet(dog, EHealthBarFlag::ForceVisible));
}

TEST_F(HealthBars, AnUnnamedCreatureWithoutBuffedSheetGetsNoLevelAndOneError) {
    // Must exist before the creature is made, since the error is logged during the build inside
    // Creature.
    Platform::LogCapture log;
    Creature(2, {.buffed = false});
    const WorldCanvasEntity& bar = *BarOf(2);
    EXPECT_FALSE(bar.hasLevel());
    EXPECT_FALSE(bar.boolean().Value);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Npc.Mutant #2"), std::string::npos) << log.Lines().back().text;
}

TEST_F(HealthBars, NeverNeverShowsAndAlwaysShowsWheneverSeenOnScreenAliveAndOnTheFloor) {
    // A friendly creature that is always shown, and a hostile one that never is.
    Creature(2, {.team = ETeam::Player, .hostileTo = {}, .show = EHealthBarShowType::Always});
    GameEntity& hidden = Creature(3, {.show = EHealthBarShowType::Never});
    // No visibility pass has run yet: a bar comes out of create ready to be drawn.
    EXPECT_TRUE(Drawn(2));
    EXPECT_FALSE(Drawn(3));
    // The damage bit is set by hand. On a friendly bar it would be enough to show it, so this
    // proves that the show type Never wins over it.
    WorldCanvasExtensions::SetFlags(*BarOf(3), EHealthBarFlag::TackingDamage, true);
    hidden.isInCameraFrustum(true);
    Visibility();
    EXPECT_FALSE(Drawn(3)) << "not even when hit";

    // Each case takes away one condition and gives it back. Undo must restore it fully, because
    // the same creature and bar go through the whole table and a leftover would spoil the next
    // case.
    const struct Case {
        const char* name;
        void (*hide)(GameEntity& creature, WorldCanvasEntity& bar);
        void (*undo)(GameEntity& creature, WorldCanvasEntity& bar);
    } cases[] = {
        {"unseen", [](GameEntity& c, WorldCanvasEntity&) { c.isVisible(false); },
         [](GameEntity& c, WorldCanvasEntity&) { c.isVisible(true); }},
        {"off screen", [](GameEntity&, WorldCanvasEntity& b) { b.isOnScreen(false); },
         [](GameEntity&, WorldCanvasEntity& b) { b.isOnScreen(true); }},
        {"dead",
         [](GameEntity&, WorldCanvasEntity& b) { WorldCanvasExtensions::SetFlags(b, EHealthBarFlag::Dead, true); },
         [](GameEntity&, WorldCanvasEntity& b) { WorldCanvasExtensions::SetFlags(b, EHealthBarFlag::Dead, false); }},
        {"on another floor", [](GameEntity& c, WorldCanvasEntity&) { c.ReplaceFloor(InstanceId(501), true); },
         [](GameEntity& c, WorldCanvasEntity&) { c.ReplaceFloor(InstanceId(500), true); }},
        {"hidden by another feature", [](GameEntity&, WorldCanvasEntity& b) { b.isVisible(false); },
         [](GameEntity&, WorldCanvasEntity& b) { b.isVisible(true); }},
    };
    GameEntity& always = *GetEntityWithId(game, InstanceId(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldCanvasEntity& bar = *BarOf(2);
        bar.isOnScreen(true);
        c.hide(always, bar);
        Visibility();
        // Drawn would put the bar back on screen first and so defeat the off-screen case.
        EXPECT_FALSE(HealthBarWorldBehaviour::IsVisible(bar));
        c.undo(always, bar);
        Visibility();
        EXPECT_TRUE(HealthBarWorldBehaviour::IsVisible(bar));
    }
}

// Traces the 5 seconds: a hit at 1.0 lasts until 6.0, so the bar still shows at 5.9. A second hit
// at 5.0 moves the end to 10.0, so it shows at 9.9 and is gone at 10.0.
TEST_F(HealthBars, AFriendlyCreatureShowsItsBarForFiveSecondsOfGameTimeAfterTheLastHit) {
    Ecs::Npc::NpcShowHealthBarAfterTackingDamageSystem hit{{worldCanvas, clock}, umpire};
    Ecs::Npc::NpcHideHealthBarAfterEndTimeTackingDamageSystem calm{{worldCanvas, clock}};
    Creature(2, {.npc = "Npc.Trader", .team = ETeam::Player, .hostileTo = {}});
    UmpireEntity& sheet = *GetEntityWithId(umpire, InstanceId(2));
    // The clock is set before the systems run, as they read the time from it. The hit is taken in
    // before the expiry check. The player has no list of nearest enemies in this test, so
    // nearPlayer cannot be what shows the bar.
    const auto frame = [&](float time) {
        clock.now = time;
        hit.Execute();
        calm.Execute();
        nearPlayer.Execute();
    };
    const auto strike = [&](float time) {
        // One damage entry with default values: that a hit was applied is what counts here, not
        // its amount. A new list each time makes every strike a fresh change.
        sheet.ReplaceAppliedDamage(std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>(1));
        frame(time);
    };
    frame(0.0f);
    EXPECT_FALSE(Drawn(2)) << "not hostile, not near, not hit";
    strike(1.0f);
    EXPECT_TRUE(Drawn(2));
    frame(5.9f);
    EXPECT_TRUE(Drawn(2));
    strike(5.0f);
    frame(9.9f);
    EXPECT_TRUE(Drawn(2)) << "the last hit counts";
    frame(10.0f);
    EXPECT_FALSE(Drawn(2));
}

TEST_F(HealthBars, APlayerFloorChangeWorksOutEveryNpcAndASleeperStaysHidden) {
    // The show type Always takes hostility, hits and nearness out of the question, leaving floor,
    // sight and the element's own flag to decide.
    const Kind shown{.show = EHealthBarShowType::Always};
    GameEntity& upstairs = Creature(2, shown);
    Creature(3, shown);
    GameEntity& sleeper = Creature(4, shown);
    upstairs.ReplaceFloor(InstanceId(501), true);
    Visibility();
    EXPECT_FALSE(Drawn(2)) << "on another floor";
    EXPECT_TRUE(Drawn(3));
    // Asleep: hidden outright, by the element's flag.
    WorldCanvasExtensions::ChangeHealthBarVisibility(worldCanvas, sleeper.id().Value, false);
    EXPECT_FALSE(Drawn(4));

    GameEntity& player = *game.playerEntity();
    // None of the creatures changes here, yet their results swap: creature 2 now shares floor 501
    // with the player, while 3 and 4 on floor 500 do not.
    player.ReplaceFloor(InstanceId(501), true);
    Visibility();
    EXPECT_TRUE(Drawn(2));
    EXPECT_FALSE(Drawn(3));
    EXPECT_FALSE(Drawn(4));
    // The sleeper now has two reasons to be hidden, the cleared bit and the element's flag. The
    // next steps bring back the first and leave the second.
    EXPECT_FALSE(IsSet(*BarOf(4), EHealthBarFlag::Visible));

    // The sleeper's floor and sight come and go; its bar stays hidden until it wakes.
    player.ReplaceFloor(InstanceId(500), true);
    sleeper.isVisible(false);
    Visibility();
    sleeper.isVisible(true);
    Visibility();
    // Sight and floor are right again, so the bit returns, but the element's flag still keeps the
    // bar from being drawn. Were both kept in one place, regaining sight would wake the sleeper's
    // bar.
    EXPECT_TRUE(IsSet(*BarOf(4), EHealthBarFlag::Visible));
    EXPECT_FALSE(Drawn(4));
    WorldCanvasExtensions::ChangeHealthBarVisibility(worldCanvas, sleeper.id().Value, true);
    // Needs no visibility pass after waking, as the bit was already set.
    EXPECT_TRUE(Drawn(4));

    // No player: nothing is worked out.
    EXPECT_FALSE(IsSet(*BarOf(2), EHealthBarFlag::Visible));
    player.isPlayer(false);
    upstairs.ReplaceFloor(InstanceId(500), true);
    Visibility();
    EXPECT_FALSE(IsSet(*BarOf(2), EHealthBarFlag::Visible));
    // The floor check answers true when there is no player. The bit that stayed off above
    // therefore comes from the pass doing nothing, not from a floor that differs.
    EXPECT_TRUE(processor.IsSameFloor(upstairs));
}

TEST_F(HealthBars, HealthRefreshWritesTheNumbersInPlaceAndTheDeadBit) {
    Creature(2);
    WorldCanvasEntity& bar = *BarOf(2);
    // Keeps the pointer, not a copy of the values, so the later checks read what refresh wrote
    // through it.
    const auto numbers = bar.numbers().Values;
    // Created after the bar, so adding its numbers is not counted and the single change seen below
    // is the refresh.
    auto changes = worldCanvas.CreateCollector(WorldCanvasMatcher::Numbers());
    UmpireEntity& sheet = *GetEntityWithId(umpire, InstanceId(2));
    sheet.ReplaceHealth(35.0f);
    refresh.Execute();
    EXPECT_EQ(bar.numbers().Values, numbers) << "the same array";
    EXPECT_EQ(*numbers, (std::vector<double>{35.0, 100.0}));
    EXPECT_EQ(changes->collectedEntities().size(), 1u) << "and its listener hears of it";
    EXPECT_FALSE(IsSet(bar, EHealthBarFlag::Dead));

    // Marked dead before the health changes, so that one refresh finds both and writes the bit
    // along with the zero.
    sheet.isDead(true);
    sheet.ReplaceHealth(0.0f);
    refresh.Execute();
    EXPECT_TRUE(IsSet(bar, EHealthBarFlag::Dead));
    EXPECT_FALSE(Drawn(2));
    // A sheet that lost its evaluated numbers shows a maximum of nothing, which fills nothing.
    sheet.RemoveCharacter();
    sheet.ReplaceHealth(5.0f);
    refresh.Execute();
    EXPECT_EQ(*numbers, (std::vector<double>{5.0, 0.0}));
}

TEST_F(HealthBars, NearPlayerMarksTheBarsOnScreenPastOtherElements) {
    Creature(2, {.team = ETeam::Player, .hostileTo = {}});
    Creature(3, {.team = ETeam::Player, .hostileTo = {}});
    Creature(4, {.team = ETeam::Player, .hostileTo = {}});
    // A speech line on screen before them in the group is passed over.
    WorldCanvasEntity& speech = WorldCanvasExtensions::GetSpeakMessage(worldCanvas);
    // Shares its owner with creature 2's bar, so a search by owner alone could pick this element
    // instead.
    speech.AddOwner(InstanceId(2));
    speech.isOnScreen(true);
    // Put on screen in another order than they were made in. Creature 4 stays off screen although
    // it is on the nearest list below.
    for (int id : {3, 2}) BarOf(id)->isOnScreen(true);
    WorldCanvasExtensions::SetFlags(*BarOf(3), EHealthBarFlag::Dead, true);
    game.playerEntity()->AddNearestEnemies(std::vector<InstanceId>{InstanceId(2), InstanceId(3), InstanceId(4)});
    nearPlayer.Execute();
    EXPECT_TRUE(IsSet(*BarOf(2), EHealthBarFlag::NearPlayer));
    EXPECT_FALSE(IsSet(*BarOf(3), EHealthBarFlag::NearPlayer)) << "a dead creature's bar stays as it was";
    EXPECT_FALSE(IsSet(*BarOf(4), EHealthBarFlag::NearPlayer)) << "off screen";
    EXPECT_FALSE(speech.hasFlags());

    // An empty list clears the bit again, so the mark follows the list and does not stick once
    // set.
    game.playerEntity()->ReplaceNearestEnemies({});
    nearPlayer.Execute();
    EXPECT_FALSE(IsSet(*BarOf(2), EHealthBarFlag::NearPlayer));
}

TEST_F(HealthBars, WarinessAndTheExecutionMarkGoIntoTheHealthBarNotTheFirstElement) {
    // Its speech line comes first among its elements.
    WorldCanvasEntity& speech = *worldCanvas.CreateEntity();
    speech.AddOwner(InstanceId(2));
    speech.AddElementType(EWorldCanvasUiType::SpeakMessage);
    // Has nine flags of its own, like a bar, so a bit written to the wrong element would land here
    // and be caught by the checks below.
    speech.AddFlags(std::make_shared<std::vector<bool>>(9, false));
    GameEntity& guard = Creature(2);
    guard.AddHearing(10.0f, Ecs::Games::EHearing{}, 0.0f, 0.0f);
    guard.AddVision(90.0f, 10.0f, 0.0f, 0.0f);
    WorldCanvasEntity& bar = *BarOf(2);
    // Guards the premise of the test: if the bar came first, taking the owner's first element
    // would pass unnoticed.
    ASSERT_EQ(*GetEntitiesWithOwner(worldCanvas, InstanceId(2)).begin(), &speech);

    guard.isVigilant(true);
    suspected.Execute();
    EXPECT_TRUE(IsSet(bar, EHealthBarFlag::Vigilant));
    EXPECT_FALSE(speech.flags().IsSet(EHealthBarFlag::Vigilant));
    // The vigilant mark is still on the creature; being hostile overrides it.
    guard.isHostile(true);
    suspected.Execute();
    EXPECT_FALSE(IsSet(bar, EHealthBarFlag::Vigilant)) << "hostile is no longer wary";

    // The player creeps up behind it with a knife that executes.
    GameEntity& player = *game.playerEntity();
    player.isStealth(true);
    ItemsEntity& knife = *contexts.items().CreateEntity();
    // The instance id 70 ties this item to the player's active weapon below, so the mark that it
    // can execute is found through the weapon in hand.
    knife.AddItemInstanceId(70, Zelk::Storekeeper::ItemId("Knife"));
    knife.isCanExecute(true);
    player.AddWeaponActive(70, Zelk::Storekeeper::ItemId("Knife"), Ecs::Shared::EWeaponType::Melee);
    GetEntityWithId(umpire, InstanceId(2))->isExecutable(true);
    FsmStateEntity& state = *contexts.fsmState().CreateEntity();
    state.AddId(InstanceId(900));
    state.AddStateImplementation(&idle);
    FsmEntity& brain = *contexts.fsm().CreateEntity();
    // The chain from creature to state runs by ids: this head machine names creature 2 as its
    // owner and 900 as its current state, whose entity carries the idle implementation.
    brain.AddId(InstanceId(901));
    brain.AddOwner(InstanceId(2));
    brain.isHeadFsm(true);
    brain.AddCurrentState(InstanceId(900));
    suspected.Execute();
    // Stealth, knife, executable sheet and idle state are all in place, so the missing attack
    // target alone keeps the bit off.
    EXPECT_FALSE(IsSet(bar, EHealthBarFlag::InstantKill)) << "not its target";
    player.AddAttackTarget(InstanceId(2));
    suspected.Execute();
    EXPECT_TRUE(IsSet(bar, EHealthBarFlag::InstantKill));
    EXPECT_FALSE(speech.flags().IsSet(EHealthBarFlag::InstantKill));
    // The target and the knife stay, so this shows that losing stealth is enough to clear the bit.
    player.isStealth(false);
    suspected.Execute();
    EXPECT_FALSE(IsSet(bar, EHealthBarFlag::InstantKill));
}

TEST_F(HealthBars, ATeamChangeRecoloursTheBar) {
    GameEntity& turncoat = Creature(2, {.team = ETeam::Player, .hostileTo = {}});
    WorldCanvasEntity& bar = *BarOf(2);
    EXPECT_EQ(bar.colorId().Value, ETextType::LightGreen);
    // Runs before any team change, so that the next run has the change to Alpha to answer and not
    // the creature's making.
    teamColor.Execute();
    turncoat.ReplaceTeam(ETeam::Alpha);
    teamColor.Execute();
    EXPECT_EQ(bar.colorId().Value, ETextType::Red) << "the player is hostile to it";
    turncoat.ReplaceTeam(ETeam::Neutral);
    // Neutral is not on the player's hostile list, so red can come only from this side. Hostility
    // in either direction is enough.
    turncoat.ReplaceHostileTeams({ETeam::Player});
    teamColor.Execute();
    EXPECT_EQ(bar.colorId().Value, ETextType::Red) << "it is hostile to the player";
    // With this list empty and the team back to Player, neither side is hostile and the colour
    // returns to green.
    turncoat.ReplaceHostileTeams({});
    turncoat.ReplaceTeam(ETeam::Player);
    teamColor.Execute();
    EXPECT_EQ(bar.colorId().Value, ETextType::LightGreen);
}

TEST_F(HealthBars, RenamingTheDogRenamesItsBar) {
    shared.SetCharacterNames({{"Dog", "Rex", ""}});
    Creature(4, {.npc = "Dog", .name = "Npc.Dog.Name", .team = ETeam::Player, .hostileTo = {}});
    // With no rename since the bar was made, a run leaves the label as it was.
    dogName.Execute();
    EXPECT_EQ(BarOf(4)->label().Value, "Rex");
    // The dog's entry now comes second, so it has to be found by its key and not by its place in
    // the list.
    shared.ReplaceCharacterNames({{"Player", "Ann", ""}, {"Dog", "Bolt", "Rex"}});
    dogName.Execute();
    EXPECT_EQ(BarOf(4)->label().Value, "Bolt");
}

} // namespace
