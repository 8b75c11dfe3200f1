// Traps follow their signal and keep their record; repellers put the player back on their circle;
// damageable structures get one creature body that shares their id.

#include "ContextsFixture.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/views/IGameBehaviour.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/creatures/Traps.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace StructuresTest::TrapsTest {
namespace {

using namespace Ecs::Structures;
using Ecs::Umpire::ETeam;

// Runs traps, repellers and damageable structures against in-memory contexts, calling their
// behaviours, systems and builder directly. The trap and repeller tests need just the structure
// and game contexts; the damageable ones add an umpire context and a small NPC table, so that one
// structure yields a game entity and an umpire entity joined by its id. Rows of a table test share
// one fixture, so each row destroys the entities it made before the next begins. The flag check
// used here counts a structure without an operate component as having no flag set.
bool Has(const StructureEntity& entity, EStructureOperate bit) {
    return entity.hasOperate() &&
           (static_cast<std::int32_t>(entity.operate().Type) & static_cast<std::int32_t>(bit)) != 0;
}

// The members are built before the constructor body runs, so the body can already fill in the
// outdoor entity. Its name matters later: saved records are looked up under it.
struct Traps : ContextsFixture {
    Traps() {
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    StructureEntity& outdoor = *structures.CreateEntity();
};

TEST_F(Traps, ATrapLinksAsAnActionTargetAndAnActiveSignalUnblocksIt) {
    TrapBehaviour& trap = engine.host.CreateObject("BearTrap").AddBehaviour<TrapBehaviour>();
    // A negative radius must reach the entity as 0, while the action radius of 2 passes through
    // unchanged.
    trap._radius = -1.0f;
    trap._actionRadius = 2.0f;
    StructureEntity& entity = StructureContextExtension::Create(structures, trap, outdoor);
    EXPECT_EQ(entity.structure().Type, EStructureType::Trap);
    EXPECT_EQ(entity.radius().Value, 0.0f);
    EXPECT_EQ(entity.actionRadius().Value, 2.0f);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_TRUE(entity.isVisibleActionIcon());
    EXPECT_FALSE(entity.hasActionIconOffset());

    // The flag is raised first so that its removal can be seen: the call with 0.4 and false must
    // leave it up, the call with 1.0 and true must take it down.
    StructureContextExtension::SetOperate(entity, true, EStructureOperate::Blocked);
    trap.OnSignal(0.4, false);
    EXPECT_TRUE(Has(entity, EStructureOperate::Blocked));
    trap.OnSignal(1.0, true);
    EXPECT_FALSE(Has(entity, EStructureOperate::Blocked));

    // Its record comes back on a reload.
    entity.ReplaceSignal(1.0);
    Saves::LocationSave save;
    trap.Save(save);
    // The record's key is the parent's name, a dot and the object's name. Renaming either the
    // outdoor entity or the trap's object changes the key, and the lookup then gives null.
    ASSERT_NE(save.GetStructure("Outdoor.BearTrap"), nullptr);
}

struct RepelCase {
    const char* name;
    Platform::Vector3 player;
    Platform::Vector3 expected;
};

TEST_F(Traps, TheRepellerPutsAPlayerInsideBackOnItsCircle) {
    StructureEntity& repeller = Structure("Fence", EStructureType::Trigger);
    // The repeller stands at height 5 and the rows use other heights, because only the distance in
    // x and z may count. The player on the centre at height 7 is moved along x and keeps that
    // height.
    repeller.AddPosition(Platform::Vector3{10.0f, 5.0f, 10.0f});
    repeller.AddReppeller(ERepplerForm::Circle, true);
    repeller.AddRadius(2.0f);
    // The aslant row starts 0.6 and 0.8 from the centre, a distance of 1. Stretched to the radius
    // of 2 that becomes 1.2 and 1.6, so the player lands at x 11.2, z 11.6. On the exact centre
    // there is no direction to stretch, so +x is used and x becomes 10 + 2 = 12.
    const RepelCase cases[] = {
        {"on the circle: not moved", {12.0f, 0.0f, 10.0f}, {12.0f, 0.0f, 10.0f}},
        {"outside: not moved", {13.0f, 1.0f, 10.0f}, {13.0f, 1.0f, 10.0f}},
        {"just inside: on the circle on its side", {10.0f, 0.0f, 8.1f}, {10.0f, 0.0f, 8.0f}},
        {"inside, aslant, height kept", {10.6f, 3.0f, 10.8f}, {11.2f, 3.0f, 11.6f}},
        {"on the centre: out along +x", {10.0f, 7.0f, 10.0f}, {12.0f, 7.0f, 10.0f}},
    };
    for (const RepelCase& row : cases) {
        SCOPED_TRACE(row.name);
        GameEntity& player = *game.CreateEntity();
        player.AddPosition(row.player);
        ReppelSystem::Reppel(player, repeller);
        // The new place comes from scaling a float offset, so it is compared within a small
        // tolerance.
        EXPECT_NEAR(player.position().Vector.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(player.position().Vector.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(player.position().Vector.z, row.expected.z, 1e-4f);
        player.Destroy();
    }
}

TEST_F(Traps, TheRepellerSystemNeedsAPlayerAndRefusesWhatItCannotDo) {
    ReppelSystem system{{game, structures}};
    StructureEntity& repeller = Structure("Fence", EStructureType::Trigger);
    repeller.AddPosition(Platform::Vector3{});
    // This setting is one that throws once a player exists. The quiet first call therefore shows
    // that the search for a player comes before the look at the repellers.
    repeller.AddReppeller(ERepplerForm::Circle, false);
    repeller.AddRadius(2.0f);
    // No player: nothing is asked of the repellers.
    EXPECT_NO_THROW(system.Late());

    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    player.AddPosition(Platform::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_THROW(system.Late(), Platform::Exception);
    // Either change alone is refused: a circle with the flag off throws, and so does a box with
    // the flag on. Only the circle with the flag on is carried out.
    repeller.ReplaceReppeller(ERepplerForm::Box, true);
    EXPECT_THROW(system.Late(), Platform::Exception);
    repeller.ReplaceReppeller(ERepplerForm::Circle, true);
    system.Late();
    // The player stood 1 from the centre of a circle of radius 2, so it is pushed along its own
    // side from x 1 to x 2.
    EXPECT_NEAR(player.position().Vector.x, 2.0f, 1e-4f);
}

// Levels differ in their number alone; health and the single default weapon are the same, which is
// why the body is later expected to hold one weapon.
std::shared_ptr<Ecs::Npc::NpcParameters> Level(std::int32_t level) {
    auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
    parameters->Level = level;
    parameters->Health = 50;
    parameters->DefaultWeapons = {Zelk::Storekeeper::ItemId("Weapon.Spikes")};
    return parameters;
}

Ecs::Npc::NpcDatabase::Tables TurretTables() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry turret;
    turret.Id = Ecs::Npc::NpcId("Turret");
    turret.Team = ETeam::Mutants;
    turret.PushForce = 0.8f;
    turret.AttackSeniorRange = 3.0f;
    turret.IsImmune = true;
    turret.Settings = {Level(1), Level(3)};
    tables.List.push_back(turret);
    // The gun is copied after the turret is filled in and gets its template only afterwards, so
    // the two differ in id and template and the turret stays without one.
    Ecs::Npc::NpcEntry gun = turret;
    gun.Id = Ecs::Npc::NpcId("Gun");
    gun.Prefab = "Creature.Turret";
    tables.List.push_back(gun);
    // The lists have different lengths on purpose: one team for Mutants, two for Military. The
    // number of hostile teams on a body thus tells which team it was built with.
    tables.Friendship.push_back({ETeam::Mutants, {ETeam::Player}});
    tables.Friendship.push_back({ETeam::Military, {ETeam::Survivors, ETeam::Mutants}});
    return tables;
}

// The builder is declared after the umpire context and the database because it is handed both;
// members are built in the order of declaration. The indices are set up before a test can add an
// umpire entity.
struct Damageable : Traps {
    Damageable() { umpire.InitializeEntityIndices(); }

    StructureEntity& Turret(const std::string& npc) {
        StructureEntity& entity = Structure("Turret", EStructureType::Trap);
        entity.AddNpc(Ecs::Npc::NpcId(npc));
        entity.AddPosition(Platform::Vector3{3.0f, 0.0f, 4.0f});
        entity.AddRotation(90.0f);
        return entity;
    }

    UmpireContext umpire;
    Ecs::Npc::NpcDatabase database{TurretTables()};
    DamageableStructureBuilder builder{{umpire, game, database}};
};

TEST_F(Damageable, ItsBodyAndSheetShareTheStructuresIdAndTakeItsOwnTeam) {
    struct Case {
        const char* name;
        bool ownTeam;
        bool pushForce;
        ETeam team;
        std::size_t hostile;
    };
    // In the second row the structure's Military replaces the entry's Mutants, and the hostile
    // count moves from 1 to 2 with it.
    const Case cases[] = {
        {"the entry's team, no push", false, false, ETeam::Mutants, 1},
        {"its own team wins, pushes", true, true, ETeam::Military, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StructureEntity& structure = Turret("Turret");
        if (row.ownTeam) structure.AddTeam(ETeam::Military);
        structure.isUsePushForce(row.pushForce);
        auto [agent, sheet] = builder.Create(structure);
        // Both pointers are asserted before use, since a null one would crash the checks below
        // instead of failing the test.
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(agent->id().Value, structure.id().Value);
        EXPECT_EQ(sheet->id().Value, structure.id().Value);
        EXPECT_EQ(agent->team().Value, row.team);
        EXPECT_EQ(agent->hostileTeams().List.size(), row.hostile);
        EXPECT_EQ(agent->hasPushRadius(), row.pushForce);
        if (row.pushForce) {
            // The force of 0.8 is the entry's own; the radius of 0.6 appears nowhere in the table
            // above.
            EXPECT_FLOAT_EQ(agent->pushRadius().Value, 0.6f);
            EXPECT_FLOAT_EQ(agent->pushForce().Value, 0.8f);
        }
        EXPECT_FLOAT_EQ(agent->position().Vector.x, 3.0f);
        EXPECT_FLOAT_EQ(agent->rotation().Angle, 90.0f);
        // The body starts at the first listed level, 1, while the sheet's maximum is the last one,
        // 3. The range of 3 is kept squared, as 9.
        EXPECT_EQ(agent->level().Value, 1);
        EXPECT_FLOAT_EQ(agent->attackSeniorRange().Squared, 9.0f);
        EXPECT_EQ(agent->npcDefaultWeapons().List.size(), 1u);
        EXPECT_TRUE(sheet->isImmunityToNegativeEffect());
        EXPECT_EQ(sheet->maxLevel().Value, 3);
        EXPECT_TRUE(sheet->hasCharacter());
        structure.Destroy();
        agent->Destroy();
        sheet->Destroy();
    }
}

// A creature view the structure's own object carries.
struct StructureView final : Platform::Engine::ABehaviour, Ecs::IGameBehaviour {
    const ChildList& Children() const override { return children; }
    // Keeps the address it is given, so the test can tell that the view was linked to the new
    // body.
    void Link(GameEntity& entity) override { linked = &entity; }
    ChildList children;
    GameEntity* linked = nullptr;
};

// The body's view: the one on the structure's object, else the row's template made as every
// creature's view is, else none.
TEST_F(Damageable, TheBodysViewIsTheStructuresOwnElseTheRowsTemplate) {
    struct Case {
        const char* name;
        const char* npc;
        bool ownView;
        const char* prefab; // empty: no template asked for
    };
    // The last row uses the gun, which does have a template, so the view has something to win
    // over.
    const Case cases[] = {
        {"a plan's structure takes the row's template", "Gun", false, "Creature.Turret"},
        {"a row without one leaves it without a view", "Turret", false, ""},
        {"a view on its object wins", "Gun", true, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StructureEntity& structure = Turret(row.npc);
        Platform::Engine::SceneObject& object = engine.host.CreateObject("TurretObject");
        StructureView* view = row.ownView ? &object.AddBehaviour<StructureView>() : nullptr;
        // The view has to be on the structure before the builder runs, as that is when the choice
        // is made.
        if (view != nullptr) structure.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(*view));
        auto [agent, sheet] = builder.Create(structure);
        EXPECT_EQ(agent->hasPrefab(), *row.prefab != '\0');
        if (agent->hasPrefab()) {
            EXPECT_EQ(agent->prefab().Name, row.prefab);
        }
        EXPECT_EQ(agent->hasBehaviour(), row.ownView);
        if (view != nullptr) {
            EXPECT_EQ(view->linked, agent);
        }
        structure.Destroy();
        agent->Destroy();
        sheet->Destroy();
    }
}

TEST_F(Damageable, AnUnknownNpcThrowsBeforeAnythingIsMade) {
    StructureEntity& structure = Turret("Nobody");
    try {
        builder.Create(structure);
        FAIL() << "an unknown NPC made a body";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Character for id \"Nobody\" was not found!");
    }
    // The structure lives in a context of its own and is not counted here. Zero in both others
    // means the NPC was looked up before either entity was created.
    EXPECT_EQ(game.count(), 0);
    EXPECT_EQ(umpire.count(), 0);
}

TEST_F(Damageable, MarkingAStructureDamageableMakesItsBodyOnce) {
    InitializeUmpireSystem system{{builder}, structures};
    // Activated before the mark is linked, so that the marking happens while the system is already
    // watching.
    system.Activate();
    StructureEntity& structure = Turret("Turret");
    DamagableStructureBehaviour& mark = engine.host.CreateObject("Mark").AddBehaviour<DamagableStructureBehaviour>();
    mark.Link(structure, structures);
    system.Execute();
    ASSERT_EQ(game.count(), 1);
    GameEntity* agent = game.GetEntities().front();
    EXPECT_TRUE(agent->isStructure());
    EXPECT_EQ(agent->id().Value, structure.id().Value);
    // Nothing was marked since the last run, so a second run must not add another body for the
    // same structure.
    system.Execute();
    EXPECT_EQ(game.count(), 1);
}

} // namespace
} // namespace StructuresTest::TrapsTest
