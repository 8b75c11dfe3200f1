/*
 * Runs shot requests through the factory system and checks the combat entities that come out. A
 * typical test loads a table, puts a request into the world, executes the system once and reads
 * damage and effects from the same combat context, where the request itself also counts. A flight
 * takes a second step: marked complete, it is handed by the on-complete system to its listeners,
 * among them the factory system, which then makes the success entries of the row. Random draws are
 * scripted, and refusals are read from a captured log.
 */
#include "CombatWorld.h"

#include "combat/attack/AttackHelper.h"
#include "combat/keys/Umpire/AuraId.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/OnCompleteCombatSystem.h"
#include "combat/projectiles/ProjectileDamageFactory.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileEffectFactories.h"
#include "combat/projectiles/ProjectileEntry.h"
#include "combat/projectiles/ProjectileFactoryCombatSystem.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/EAreaType.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace CombatTests {
namespace {

using Ecs::Umpire::ETeam;

// Several tests request shots for this id without making a creature or a sheet for it, so the
// factories must cope with an owner that is only an id.
constexpr int Shooter = 1;
constexpr int Victim = 2;

// gtest builds a new fixture for each test, so the table, the entities and the queued random
// numbers of one test don't reach the next.
struct Pipeline : ::testing::Test {
    CombatWorld world;

    // Leaves damage over time out: those entities carry an effect type of their own and are asked
    // for separately.
    std::vector<CombatEntity*> Damage() { return world.Made(ECombatEffectType::Damage); }
    // EXPECT_EQ doesn't end the test, so at(0) is the guard for an empty result: it throws, and
    // gtest reports that as a failure. With two or more, the failure is recorded and the first is
    // still returned.
    CombatEntity& OnlyDamage() {
        auto damage = Damage();
        EXPECT_EQ(damage.size(), 1u);
        return *damage.at(0);
    }

    // A shot of a shipped kind by a shooter with a sheet and a weapon of the type, at a victim 5 ahead.
    CombatEntity& ShippedShot(const char* kind, EWeaponType weapon) {
        // The loaded table is assigned into the world's existing database object, so whatever
        // already refers to world.database sees the new rows. As the rows are the shipped ones, an
        // edit to them can change what the two tests below expect.
        world.database = *ProjectileDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "combat" /
                                                   ProjectileDatabase::FileName);
        world.Sheet(Shooter);
        GameEntity& shooter = world.Creature(Shooter);
        world.Creature(Victim, {0, 0, 5});
        const auto& item = world.Wield(shooter, weapon).itemInstanceId().Value;
        // The request itself knows nothing of the wielded weapon. Without the item id added next,
        // a character-based entry would come out with no power, as the unarmed Slash further down
        // shows.
        CombatEntity& shot = world.Request(kind, Shooter, Victim);
        shot.AddItemInstanceId(item.Id, item.Target);
        return shot;
    }
};

TEST_F(Pipeline, AShippedMeleeStrikeBecomesTheDamageAndEffectsOfItsRow) {
    ShippedShot("Projectile.Blade", EWeaponType::Melee);
    // Queued before Execute, because the draw is taken while the effects are made.
    world.random.PushFloat(0);
    world.factorySystem.Execute();
    CombatEntity& damage = OnlyDamage();
    EXPECT_EQ(damage.area().Type, EAreaType::Cone);
    EXPECT_FLOAT_EQ(damage.radius().Value, 1.6f);
    EXPECT_FLOAT_EQ(damage.cone().Angle, 90);
    // (1 + 0.5 melee) × attack 10, flat over the levels.
    EXPECT_FLOAT_EQ(damage.power().Amount, 15);
    EXPECT_FLOAT_EQ(damage.criticalChance().Amount, 0.5f);
    auto blood = world.WithPrefab("Effect.Blood");
    ASSERT_EQ(blood.size(), 1u);
    // The blood belongs to the one who is hit, not to the shooter, while its projectile id still
    // tells which kind of shot caused it.
    EXPECT_EQ(blood[0]->owner().Id, InstanceId(Victim));
    EXPECT_EQ(blood[0]->projectile().Id, ProjectileId("Projectile.Blade"));
}

TEST_F(Pipeline, AShippedRifleShotBecomesTheDamageAndEffectsOfItsRow) {
    // This is the one request in these tests with the flag set, and the one test that expects a
    // camera impulse.
    ShippedShot("Projectile.Bullet", EWeaponType::Ranged).isPlayerProperty(true);
    world.random.PushFloat(0); // the blood's height
    world.factorySystem.Execute();
    CombatEntity& damage = OnlyDamage();
    EXPECT_EQ(damage.target().Id, InstanceId(Victim));
    // (1 + 2 ranged) × attack 10 × the level curve at 2 of 4.
    EXPECT_FLOAT_EQ(damage.power().Amount, 37.5f);
    EXPECT_EQ(world.Made(ECombatEffectType::MuzzleFlash).size(), 1u);
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run on an empty
    // one.
    ASSERT_EQ(world.Made(ECombatEffectType::CameraImpulse).size(), 1u);
    EXPECT_EQ(world.Made(ECombatEffectType::CameraImpulse)[0]->impulse().Id, Ecs::Umpire::ImpulseId("Impulse.Shot"));
    EXPECT_EQ(world.WithPrefab("Effect.BulletTrail").size(), 1u);
    EXPECT_EQ(world.WithPrefab("Effect.Blood").size(), 1u);
}

// A row without damage or effects is valid and simply makes nothing. The request is marked
// destroyed but stays enabled and in the context, so code that runs between the factory and the
// clean-up can still meet it.
TEST_F(Pipeline, ARequestWithNothingToMakeLivesUntilTheCleanUp) {
    world.Table(R"([{"Id": "Dud"}])");
    CombatEntity& request = world.Request("Dud", Shooter);
    world.factorySystem.Execute();
    EXPECT_TRUE(request.isDestroyed());
    EXPECT_TRUE(request.isEnabled());
    // The one entity left is the request itself.
    EXPECT_EQ(world.combat.count(), 1);
}

// A kind missing from the table is no exception: the request is marked destroyed like a served
// one, and the single error carries the id it asked for, so that the bad caller can be found.
TEST_F(Pipeline, AnUnknownKindIsDroppedWithAnErrorNamingIt) {
    world.Table(R"([{"Id": "Bullet"}])");
    CombatEntity& request = world.Request("Laser", Shooter);
    // In place before Execute, since the error is logged during it.
    Platform::LogCapture log;
    world.factorySystem.Execute();
    EXPECT_TRUE(request.isDestroyed());
    EXPECT_EQ(world.combat.count(), 1);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().at(0).text.find("Laser"), std::string::npos) << log.Lines().at(0).text;
}

// The meaning of AreaParameters depends on the area: a Circle reads the first number as its
// radius, a Box reads the first two as width and length. IsOverTime decides which effect type an
// entry becomes, so the two entries are found under different types. Owner, item, position, normal
// and hostile teams are the same for both.
TEST_F(Pipeline, EachDamageEntryMakesItsOwnEntityInArrayOrder) {
    world.Table(R"([{"Id": "Shotgun", "OnCreateDamage": [
        {"AreaType": "Circle", "AreaParameters": [1, 0, 0], "BasedOnCharacter": false, "Power": 1},
        {"AreaType": "Box", "AreaParameters": [2, 5, 0], "BasedOnCharacter": false, "Power": 2, "IsOverTime": true,
         "Duration": 3, "Period": 0.5}]}])");
    CombatEntity& request = world.Request("Shotgun", Shooter);
    request.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
    request.AddItemInstanceId(5, Zelk::Storekeeper::ItemId("Weapon.Shotgun"));
    world.factorySystem.Execute();
    ASSERT_EQ(Damage().size(), 1u);
    auto overTime = world.Made(ECombatEffectType::DamageOverTime);
    ASSERT_EQ(overTime.size(), 1u);
    CombatEntity& first = *Damage()[0];
    CombatEntity& second = *overTime[0];
    // A lower creation index means made earlier, so this ties the order of the entities to the
    // order of the JSON array.
    EXPECT_LT(first.creationIndex(), second.creationIndex());
    EXPECT_FLOAT_EQ(first.radius().Value, 1);
    EXPECT_FALSE(first.hasDamageOverTime());
    EXPECT_FLOAT_EQ(second.box().Width, 2);
    EXPECT_FLOAT_EQ(second.box().Length, 5);
    EXPECT_FLOAT_EQ(second.damageOverTime().Duration, 3);
    EXPECT_FLOAT_EQ(second.damageOverTime().Period, 0.5f);
    for (CombatEntity* damage : {&first, &second}) {
        EXPECT_EQ(damage->owner().Id, InstanceId(Shooter));
        EXPECT_EQ(damage->itemInstanceId().Value.Id, 5);
        EXPECT_EQ(damage->position().Vector, Vector3(0, 1, 0));
        EXPECT_EQ(damage->normal().Vector, Vector3(0, 0, 1));
        // Without an aura the list is empty rather than missing, so it can be read without asking
        // first whether it is there.
        EXPECT_TRUE(damage->onDamageListener().List.empty());
        // The request's very list, not a copy.
        EXPECT_EQ(damage->GetComponent(CombatComponentsLookup::HostileTeams),
                  request.GetComponent(CombatComponentsLookup::HostileTeams));
    }
    // Unlike the team list, the listener list belongs to one damage. If both shared it, a listener
    // added to the first would be told of the second's hits too.
    EXPECT_NE(&first.onDamageListener(), &second.onDamageListener());
}

// The sheet is there to be ignored. The character test below gets a critical chance of 0.5 and a
// multiplier of 3 from it, so 0.1 and 2 here can only come from the entry.
TEST_F(Pipeline, AFlatEntryHasItsOwnValuesWhateverTheSheet) {
    world.Sheet(Shooter);
    world.Table(R"([{"Id": "Dart", "OnCreateDamage": [{"AreaType": "Circle", "BasedOnCharacter": false,
        "Power": 40, "CriticalChance": 0.1, "CriticalMultiplier": 2}]}])");
    world.Request("Dart", Shooter);
    world.factorySystem.Execute();
    CombatEntity& damage = OnlyDamage();
    EXPECT_FLOAT_EQ(damage.power().Amount, 40);
    EXPECT_FLOAT_EQ(damage.criticalChance().Amount, 0.1f);
    EXPECT_FLOAT_EQ(damage.criticalMultiplier().Amount, 2);
}

// The entry leaves BasedOnCharacter out, which counts as true, so its Power of 99 must not show up
// anywhere. Two shots by the same shooter differ only in the item id they carry.
TEST_F(Pipeline, ACharacterEntryIsValuedFromTheOwnersSheetAndWeapon) {
    world.Sheet(Shooter);
    GameEntity& shooter = world.Creature(Shooter);
    ItemsEntity& knife = world.Wield(shooter, EWeaponType::Melee);
    world.Table(R"([{"Id": "Slash", "OnCreateDamage": [
        {"AreaType": "Circle", "DamageCurve": [[0, 1], [1, 3]], "Power": 99}]}])");
    CombatEntity& armed = world.Request("Slash", Shooter);
    const auto& item = knife.itemInstanceId().Value;
    armed.AddItemInstanceId(item.Id, item.Target);
    // The shooter still wields the knife, but this request doesn't name it. The weapon is looked
    // up through the request's item id, not through the owner's hands.
    world.Request("Slash", Shooter);
    world.factorySystem.Execute();
    auto damage = Damage();
    ASSERT_EQ(damage.size(), 2u);
    // (1 + 0.5 melee) × attack 10 × the curve at level 2 of 4.
    EXPECT_FLOAT_EQ(damage[0]->power().Amount, 30);
    EXPECT_FLOAT_EQ(damage[0]->criticalChance().Amount, 0.5f);
    EXPECT_FLOAT_EQ(damage[0]->criticalMultiplier().Amount, 3);
    // No weapon: no power.
    EXPECT_FLOAT_EQ(damage[1]->power().Amount, 0);
}

// A missing sheet and a missing weapon end differently. Without a sheet the entry's own Power,
// chance and multiplier apply; with a sheet but no weapon the power is 0, as in the test above.
TEST_F(Pipeline, ACharacterEntryOfAnOwnerWithoutASheetFallsBackToTheEntry) {
    world.Table(R"([{"Id": "Slash", "OnCreateDamage": [
        {"AreaType": "Circle", "Power": 6, "CriticalChance": 0.2, "CriticalMultiplier": 1.5}]}])");
    world.Request("Slash", Shooter);
    world.factorySystem.Execute();
    CombatEntity& damage = OnlyDamage();
    EXPECT_FLOAT_EQ(damage.power().Amount, 6);
    EXPECT_FLOAT_EQ(damage.criticalChance().Amount, 0.2f);
    EXPECT_FLOAT_EQ(damage.criticalMultiplier().Amount, 1.5f);
}

TEST_F(Pipeline, AreasTakeTheirShapes) {
    world.Table(R"([{"Id": "Shot", "OnCreateDamage": [
        {"AreaType": "Target", "Curve": [[0, 0], [1, 0]], "BasedOnCharacter": false},
        {"AreaType": "Cone", "AreaParameters": [4, 30, 0], "Curve": [[0, 0.5], [1, 0.5]], "BasedOnCharacter": false}]}])");
    // No creature is made for the victim: the target's id is handed on without needing a body
    // behind it.
    world.Request("Shot", Shooter, Victim);
    world.factorySystem.Execute();
    auto damage = Damage();
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_EQ(damage[0]->area().Type, EAreaType::Target);
    EXPECT_EQ(damage[0]->target().Id, InstanceId(Victim));
    // A Target area hits whole, whatever curve was authored.
    EXPECT_FLOAT_EQ(damage[0]->curve().Value->Evaluate(0), 1);
    EXPECT_FLOAT_EQ(damage[0]->curve().Value->Evaluate(1), 1);
    EXPECT_EQ(damage[1]->area().Type, EAreaType::Cone);
    EXPECT_FLOAT_EQ(damage[1]->cone().Angle, 30);
    // The Cone's parameters are read as radius first, then angle: 4 and 30.
    EXPECT_FLOAT_EQ(damage[1]->radius().Value, 4);
    // The authored curve is flat at 0.5, so any point on it tells that it was kept.
    EXPECT_FLOAT_EQ(damage[1]->curve().Value->Evaluate(0.3f), 0.5f);
    // The request does name a victim, but a Cone chooses its own creatures and doesn't take the
    // target over.
    EXPECT_FALSE(damage[1]->hasTarget());
}

// The factory only notes the aura and its parameters on the damage and signs up the world's aura
// listener to be told of the hits. The list holds a plain pointer, so that listener has to outlive
// the damage.
TEST_F(Pipeline, AnAuraEntryCarriesTheAuraAndItsListener) {
    world.Table(R"([{"Id": "Burn", "OnCreateDamage": [{"AreaType": "Circle", "HasAura": true,
        "Aura": "Aura.Burn", "AuraDuration": 3, "AuraParameter": 0.2}]}])");
    world.Request("Burn", Shooter);
    world.factorySystem.Execute();
    CombatEntity& damage = OnlyDamage();
    EXPECT_EQ(damage.aura().Id, Ecs::Umpire::AuraId("Aura.Burn"));
    EXPECT_FLOAT_EQ(damage.auraParameters().Duration, 3);
    EXPECT_FLOAT_EQ(damage.auraParameters().Parameter, 0.2f);
    EXPECT_EQ(damage.onDamageListener().List, std::vector<Events::IOnDamageListener*>{&world.auraListener});
}

// Calls the damage factory directly, because the factory system turns the refusal of an entry into
// a logged error, as the next test shows, and the exception itself would not be seen there.
TEST_F(Pipeline, AnAreaThatCanNotBeMadeThrowsAndMakesNothing) {
    CombatEntity& request = world.Request("Any", Shooter);
    struct Case {
        EAreaType area;
        const char* message;
    };
    // The 9 is cast in to stand outside the known area types and reach the range check.
    const Case cases[] = {{EAreaType::TriangleList, "TriangleList"},
                          {static_cast<EAreaType>(9), "Area type 9 is out of range"},
                          // The request has no target to hand on.
                          {EAreaType::Target, "A Target area needs a target"}};
    for (const Case& c : cases) {
        ProjectileDamageEntry entry;
        entry.AreaType = c.area;
        try {
            world.damageFactory.Create(request, entry);
            // Reached only when Create returns, which is itself the failure.
            ADD_FAILURE() << c.message;
        } catch (const Platform::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Still just the request: none of the three refusals may leave a half-made entity in the
    // context.
    EXPECT_EQ(world.combat.count(), 1);
}

// A Target entry on a shot without a target is skipped with one error for its row; the shot's
// other entries and the requests after it are still made.
TEST_F(Pipeline, ATargetEntryWithoutATargetIsRefusedOnceAndTheRestIsMade) {
    world.Table(R"([{"Id": "Aimed", "OnCreateDamage": [{"AreaType": "Target", "BasedOnCharacter": false},
        {"AreaType": "Circle", "AreaParameters": [1, 0, 0], "BasedOnCharacter": false, "Power": 1}]},
        {"Id": "Blast", "OnCreateDamage": [{"AreaType": "Circle", "AreaParameters": [2, 0, 0],
        "BasedOnCharacter": false, "Power": 2}]}])");
    Platform::LogCapture log;
    // The second round is there for the log: the same bad entry is met again and must not be
    // reported again.
    for (int frame = 0; frame < 2; ++frame) {
        world.Request("Aimed", Shooter);
        world.Request("Blast", Shooter);
        world.factorySystem.Execute();
    }
    const auto damage = Damage();
    // Each round gives one Circle from Aimed and one from Blast, so two rounds make four. Had the
    // refusal stopped the row or the pass, fewer would be here.
    ASSERT_EQ(damage.size(), 4u);
    for (const CombatEntity* made : damage) EXPECT_EQ(made->area().Type, EAreaType::Circle);
    EXPECT_FLOAT_EQ(damage[0]->power().Amount, 1);
    EXPECT_FLOAT_EQ(damage[1]->power().Amount, 2);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().at(0).text.find("Aimed"), std::string::npos) << log.Lines().at(0).text;
    // With a target the same row makes its Target entry.
    world.Creature(Victim, {0, 0, 1});
    world.Request("Aimed", Shooter, Victim);
    world.factorySystem.Execute();
    // Nothing is cleaned up in between, so the four from before are joined by the Target and the
    // Circle of this shot.
    EXPECT_EQ(Damage().size(), 6u);
}

// Both factories in the list take an Explosion, so asking each of them would make two blasts. The
// order in the list decides which one serves a type that several accept.
TEST_F(Pipeline, OnlyTheFirstFactoryThatAcceptsMakesTheEffect) {
    ExplosionProjectileEffectFactory second{world.combat, world.switches};
    // A system of its own, as world.factorySystem has its list of factories already.
    ProjectileFactoryCombatSystem system{{world.database, world.damageFactory, {&world.explosion, &second}},
                                         world.combat};
    world.Table(R"([{"Id": "Boom", "OnCreateEffects": [{"Type": "Explosion", "Prefab": "Blast"}]}])");
    world.Request("Boom", Shooter);
    system.Execute();
    auto made = world.WithPrefab("Blast");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->projectile().Id, ProjectileId("Boom"));
    // The entry doesn't ask for a listener, so the effect has no listener component at all.
    EXPECT_FALSE(made[0]->hasOnCompleteListener());
}

// Both entries ask for an on-complete listener, so a factory that made nothing must not lead to
// one being hung on an effect that isn't there. Only the request remains in the context.
TEST_F(Pipeline, AnEffectThatIsNotMadeReportsNothing) {
    world.switches.on = false;
    world.Table(R"([{"Id": "Boom", "OnCreateEffects": [
        {"Type": "Explosion", "Prefab": "Blast", "OnCompleteListener": true},
        {"Type": "Trail", "Prefab": "Trail", "OnCompleteListener": true}]}])");
    world.Request("Boom", Shooter);
    world.factorySystem.Execute();
    EXPECT_EQ(world.combat.count(), 1);
}

// The row plays out in two steps. The factory makes just the flight and signs itself up as its
// listener; the OnSuccess entries wait until the flight completes and are then made from what the
// flight carries, not from the request.
TEST_F(Pipeline, AGrenadeThatArrivesMakesItsSuccessAtTheArrivalPoint) {
    world.Table(R"([{"Id": "Grenade",
        "OnCreateEffects": [{"Type": "Grenade", "Prefab": "Grenade", "SpeedMultiplier": 2, "OnCompleteListener": true}],
        "OnSuccessDamage": [{"AreaType": "Circle", "AreaParameters": [3, 0, 0], "BasedOnCharacter": false,
          "Power": 25}],
        "OnSuccessEffects": [{"Type": "Explosion", "Prefab": "Blast"}]}])");
    CombatEntity& request = world.Request("Grenade", Shooter);
    request.isPrecalculatedMovement(true);
    request.AddVelocity({0, 4, 6});
    request.AddDestination({0, 0, 8});
    request.AddHostileTeams(std::vector<ETeam>{ETeam::Player});
    world.factorySystem.Execute();
    auto flights = world.WithPrefab("Grenade");
    ASSERT_EQ(flights.size(), 1u);
    CombatEntity& flight = *flights[0];
    EXPECT_EQ(flight.velocity().Vector, Vector3(0, 4, 6));
    EXPECT_EQ(flight.destination().Position, Vector3(0, 0, 8));
    // The multiplier travels beside the velocity, which stays at (0, 4, 6) and is not scaled in
    // advance.
    EXPECT_FLOAT_EQ(flight.speedMultiplier().Value, 2);
    // The flight points at the live settings object instead of holding a copy.
    EXPECT_EQ(flight.effectSettings().Reference, &world.switches);
    // This entry brings control back to the factory system when the flight arrives.
    EXPECT_EQ(flight.onCompleteListener().List, std::vector<Events::IOnCompleteListener*>{&world.factorySystem});
    EXPECT_TRUE(Damage().empty());

    // Deliberately off the destination of (0, 0, 8), so that the checks below can tell the place
    // the flight really reached from the place it was meant for.
    flight.ReplacePosition(Vector3{1, 0, 7});
    flight.isComplete(true);
    world.onComplete.Execute();
    EXPECT_TRUE(flight.isDestroyed());
    CombatEntity& damage = OnlyDamage();
    EXPECT_EQ(damage.position().Vector, Vector3(1, 0, 7));
    EXPECT_FLOAT_EQ(damage.radius().Value, 3);
    EXPECT_FLOAT_EQ(damage.power().Amount, 25);
    // The same list object has gone from the request to the flight to the damage. The request can
    // still be read here because it is only marked destroyed and not yet removed.
    EXPECT_EQ(damage.GetComponent(CombatComponentsLookup::HostileTeams),
              request.GetComponent(CombatComponentsLookup::HostileTeams));
    auto blast = world.WithPrefab("Blast");
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0]->position().Vector, Vector3(1, 0, 7));
    EXPECT_EQ(blast[0]->projectile().Id, ProjectileId("Grenade"));
}

// The flight is built by hand, since no request of an unknown kind would ever produce one. The
// failed lookup is logged, doesn't throw, and doesn't keep the flight from being destroyed.
TEST_F(Pipeline, ACompletedFlightOfAnUnknownKindIsDroppedWithAnError) {
    CombatEntity& flight = *world.combat.CreateEntity();
    flight.AddProjectile(ProjectileId("Gone"));
    flight.AddOnCompleteListener({&world.factorySystem});
    Platform::LogCapture log;
    flight.isComplete(true);
    world.onComplete.Execute();
    EXPECT_TRUE(flight.isDestroyed());
    EXPECT_EQ(world.combat.count(), 1);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// Records the flights it is told of.
struct Listener final : Events::IOnCompleteListener {
    std::string name;
    // Borrowed from the test and used without a check, so it has to be set before the first flight
    // completes.
    std::vector<std::string>* journal = nullptr;
    void OnComplete(CombatEntity&) override { journal->push_back(name); }
};

TEST_F(Pipeline, ACompletedFlightTellsItsListenersInOrderAndOthersNothing) {
    std::vector<std::string> journal;
    Listener first, second;
    first.name = "first";
    second.name = "second";
    // One journal for both, because two separate ones couldn't show which listener was told first.
    first.journal = second.journal = &journal;
    CombatEntity& flight = *world.combat.CreateEntity();
    flight.AddOnCompleteListener({&first, &second});
    // Has no listener component at all; the system has to pass over it without reading one.
    CombatEntity& unheard = *world.combat.CreateEntity();
    unheard.isComplete(true);
    flight.isComplete(true);
    world.onComplete.Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace CombatTests
