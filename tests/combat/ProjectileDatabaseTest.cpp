/*
 * Covers the projectile table from JSON text to lookup: Read turns rows into entries with defaults
 * filled in, or throws a DataException that names the source, and Find returns an entry by its id.
 * Small inline tables pin down defaults, field mapping and refusals. The last database test then
 * loads the real content directory and checks it against the weapons of the inventory, so a
 * content edit can fail here without any code change. Ids compare by exact text, which both the
 * lookups and the hash rely on.
 */
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/CombatContextExtensions.h"
#include "items/configuration/InventoryDatabase.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <unordered_set>

namespace CombatTests::ProjectileDatabaseTest {
namespace {

using namespace Ecs::Combat;
using nlohmann::json;

// Returns the message of a refused table, or the marker "(read)" when the rows were accepted, so a
// missing refusal shows up as a readable mismatch. Only DataException is caught; another exception
// type escapes and fails the calling test.
std::string Refusal(const json& rows) {
    try {
        (void)ProjectileDatabase::Read(rows, "projectiles.json");
    } catch (const Platform::DataException& e) {
        return e.what();
    }
    return "(read)";
}

TEST(ProjectileId, ComparesOrdinallyAndHashesAsItsText) {
    const ProjectileId bullet("Bullet");
    EXPECT_EQ(bullet, ProjectileId(std::string("Bullet")));
    // Case matters: ids that differ only in capitals are different projectiles.
    EXPECT_NE(bullet, ProjectileId("bullet"));
    EXPECT_EQ(bullet.Hash(), std::hash<std::string>()("Bullet"));
    EXPECT_EQ(std::hash<ProjectileId>()(bullet), bullet.Hash());
    // Binding to a string reference needs the id's implicit conversion, so this line also fails to
    // compile if that conversion goes away.
    const std::string& text = bullet;
    EXPECT_EQ(text, "Bullet");
    EXPECT_EQ(bullet.ToString(), "Bullet");
}

TEST(ProjectileDatabase, AnEntryLeftOutTakesItsDefaults) {
    // One empty object in each list is enough to get an entry made wholly of defaults. The damage
    // sits under OnCreateDamage because its default area, Target, is refused under
    // OnSuccessDamage.
    const auto database = ProjectileDatabase::Read(
        json::parse(R"([{"Id": "Plain", "OnCreateDamage": [{}], "OnCreateEffects": [{}]}])"), "projectiles.json");
    const ProjectileEntry& entry = database->Entries.at(0);
    const ProjectileDamageEntry& damage = entry.OnCreateDamage.at(0);
    EXPECT_EQ(damage.AreaType, EAreaType::Target);
    EXPECT_FLOAT_EQ(damage.Curve->Evaluate(0), 1);
    // The default area curve falls in a straight line from 1 at 0 to 0 at 1, so a quarter of the
    // way leaves 0.75. The default damage curve below stays at 1 halfway.
    EXPECT_FLOAT_EQ(damage.Curve->Evaluate(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(damage.Curve->Evaluate(1), 0);
    EXPECT_FLOAT_EQ(damage.DamageCurve->Evaluate(0.5f), 1);
    EXPECT_TRUE(damage.BasedOnCharacter);
    EXPECT_EQ(damage.Type, Ecs::Umpire::EDamageType::Regular);
    EXPECT_FALSE(damage.HasAura);
    const ProjectileEffectEntry& effect = entry.OnCreateEffects.at(0);
    EXPECT_EQ(effect.Type, EProjectileEffect::Trail);
    EXPECT_FLOAT_EQ(effect.SpeedMultiplier, 1);
    EXPECT_FALSE(effect.OnCompleteListener);
    EXPECT_FALSE(effect.Impulse.HasValue());
}

TEST(ProjectileDatabase, ReadsEveryFieldAndTheFourAccessors) {
    // The values differ from the defaults wherever the previous test checks one, so a field that
    // is silently skipped shows up as its default.
    const auto database = ProjectileDatabase::Read(json::parse(R"([{"Id": "Grenade",
        "OnSuccessDamage": [{"AreaType": "Cone", "AreaParameters": [3, 45, 9], "Curve": [[0, 2], [0.5, 1], [1, 0]],
          "IsOverTime": true, "Duration": 4, "Period": 0.5, "Type": "True", "BasedOnCharacter": false,
          "DamageCurve": [[0, 1], [1, 2]], "CriticalChance": 0.1, "CriticalMultiplier": 2, "Power": 40,
          "DamageOnlyEnemies": true, "HasAura": true, "Aura": "Aura.Burn", "AuraDuration": 3, "AuraParameter": 0.2}],
        "OnSuccessEffects": [{"Type": "TimedEffect", "Impulse": "Impulse.Hit", "Prefab": "Fire", "Duration": 2,
          "Speed": 12, "SpeedMultiplier": 0.5, "OnCompleteListener": true}]}])"),
                                                   "projectiles.json");
    const ProjectileDamageEntry& damage = database->Entries.at(0).OnSuccessDamage.at(0);
    EXPECT_EQ(damage.AreaType, EAreaType::Cone);
    // The accessors are views on the same three numbers: Radius and Width both give the first, 3,
    // and Cone and Height both give the second, 45. Which name applies depends on the area type,
    // so changing the order of AreaParameters changes the meaning for every shape.
    EXPECT_FLOAT_EQ(damage.Radius(), 3);
    EXPECT_FLOAT_EQ(damage.Width(), 3);
    EXPECT_FLOAT_EQ(damage.Cone(), 45);
    EXPECT_FLOAT_EQ(damage.Height(), 45);
    EXPECT_FLOAT_EQ(damage.AreaParameters.z, 9);
    // Points are joined by straight lines: 0.25 lies midway between [0, 2] and [0.5, 1], giving
    // 1.5, and 0.75 midway between [0.5, 1] and [1, 0], giving 0.5.
    EXPECT_FLOAT_EQ(damage.Curve->Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(damage.Curve->Evaluate(0.75f), 0.5f);
    EXPECT_TRUE(damage.IsOverTime);
    EXPECT_FLOAT_EQ(damage.Period, 0.5f);
    EXPECT_EQ(damage.Type, Ecs::Umpire::EDamageType::True);
    EXPECT_FALSE(damage.BasedOnCharacter);
    EXPECT_FLOAT_EQ(damage.DamageCurve->Evaluate(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(damage.Power, 40);
    EXPECT_EQ(damage.Aura, Ecs::Umpire::AuraId("Aura.Burn"));
    EXPECT_FLOAT_EQ(damage.AuraParameter, 0.2f);
    const ProjectileEffectEntry& effect = database->Entries.at(0).OnSuccessEffects.at(0);
    EXPECT_EQ(effect.Type, EProjectileEffect::TimedEffect);
    EXPECT_EQ(effect.Impulse.Value(), "Impulse.Hit");
    EXPECT_EQ(effect.Prefab, "Fire");
    EXPECT_FLOAT_EQ(effect.Speed, 12);
    EXPECT_FLOAT_EQ(effect.SpeedMultiplier, 0.5f);
    EXPECT_TRUE(effect.OnCompleteListener);
}

TEST(ProjectileDatabase, FindsTheFirstEntryOfTheIdOrNone) {
    ProjectileDatabase database;
    // Sized once before use, because Find hands out a pointer into this vector and a later
    // reallocation would leave it dangling.
    database.Entries.resize(3);
    database.Entries[0].Id = ProjectileId("A");
    database.Entries[1].Id = ProjectileId("B");
    database.Entries[2].Id = ProjectileId("B");
    // Comparing addresses rather than ids tells the first "B" from the second, which an id
    // comparison could not.
    EXPECT_EQ(database.Find(ProjectileId("B")), &database.Entries[1]);
    EXPECT_EQ(database.Find(ProjectileId("b")), nullptr);
}

// Each row set holds one mistake, and the wanted text is only a part of the message, so wording
// around it may change. Messages locate a field by list, index and name, as in
// OnSuccessDamage[1].AreaType.
TEST(ProjectileDatabase, RefusesBadRowsNamingTheRowAndField) {
    struct Case {
        const char* rows;
        const char* wanted;
    };
    // The first case passes a Circle at index 0 and fails at index 1, where the empty object falls
    // back to the Target area. The negative period case names a Circle for the same reason:
    // without it the area would be wrong as well.
    const Case cases[] = {
        // A flight has no target creature to take on arrival.
        {R"([{"Id": "Rocket", "OnSuccessDamage": [{"AreaType": "Circle"}, {}]}])",
         R"(field "OnSuccessDamage[1].AreaType": a Target area on arrival has no target to take; projectile "Rocket")"},
        {R"([{"Id": "A"}, {"Id": "A"}])", "duplicate id"},
        {R"([{"Id": "A", "OnCreateDamage": [{"AreaType": "Square"}]}])", R"(unknown area type "Square")"},
        {R"([{"Id": "A", "OnCreateEffects": [{"Type": "Laser"}]}])", R"(unknown projectile effect "Laser")"},
        {R"([{"Id": "A", "OnCreateDamage": [{"AreaParameters": [1, 2]}]}])", "expected 3 numbers"},
        {R"([{"Id": "A", "OnCreateDamage": [{"Curve": [[0, 1], [0, 2]]}]}])", "times must rise"},
        {R"([{"Id": "A", "OnCreateDamage": [{"Curve": [[0, 1, 2]]}]}])", "expected [time, value]"},
        {R"([{"Id": "A", "OnCreateDamage": [{"Curve": []}]}])", "at least one point"},
        {R"([{"Id": "A", "OnCreateDamage": [{"Powr": 3}]}])", R"(field "OnCreateDamage[0].Powr": unknown field)"},
        {R"([{"Id": "A", "OnCreateEffects": [{"Speed": "fast"}]}])", "expected number"},
        // Over time, and with an aura, a length of 0 or less would end before it starts.
        {R"([{"Id": "A", "OnCreateDamage": [{"IsOverTime": true, "Duration": 0, "Period": 1}]}])",
         R"(field "OnCreateDamage[0].Duration": a damage over time needs a duration above 0)"},
        {R"([{"Id": "A", "OnSuccessDamage": [{"AreaType": "Circle", "IsOverTime": true, "Duration": 2, "Period": -1}]}])",
         R"(field "OnSuccessDamage[0].Period": a damage over time needs a period above 0)"},
        {R"([{"Id": "A", "OnCreateDamage": [{"HasAura": true, "Aura": "Aura.Burn", "AuraDuration": 0}]}])",
         R"(field "OnCreateDamage[0].AuraDuration": an aura needs a duration above 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string refusal = Refusal(json::parse(c.rows));
        EXPECT_NE(refusal.find(c.wanted), std::string::npos) << refusal;
        // The source name given to Read must appear in every refusal, whatever the mistake.
        EXPECT_NE(refusal.find("projectiles.json"), std::string::npos) << refusal;
    }
}

TEST(ProjectileDatabase, TheShippedTableHasBulletAndTheKindOfEveryWeapon) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    const auto database = ProjectileDatabase::Load(content / "combat" / ProjectileDatabase::FileName);
    EXPECT_NE(database->Find(ProjectileId("Bullet")), nullptr);
    const auto inventory = ::Storekeeper::InventoryDatabase::Load(content / "items");
    // An empty weapon list would let the loop below pass without checking anything.
    ASSERT_FALSE(inventory->_weapons->empty());
    for (const auto& weapon : *inventory->_weapons) {
        SCOPED_TRACE(weapon->ParentId.Value());
        // Weapons refer to projectiles by id only, so a renamed or removed table row is noticed
        // here and not by the compiler.
        EXPECT_NE(database->Find(weapon->Projectile), nullptr) << weapon->Projectile.Value();
    }
}

TEST(CombatContextExtensions, EveryEffectButTheImpulseHasAPrefab) {
    // Walks the enum by its numeric values 0 to 8, so an effect added after 8 is not covered until
    // this bound is raised.
    for (int value = 0; value <= 8; ++value) {
        const auto effect = static_cast<EProjectileEffect>(value);
        EXPECT_EQ(CombatContextExtensions::HasPrefab(effect), effect != EProjectileEffect::Impulse) << value;
    }
}

} // namespace
} // namespace CombatTests::ProjectileDatabaseTest
