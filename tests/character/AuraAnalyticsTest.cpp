// Penalties reported as gained and healed from the aura queue at the end of the frame: a penalty
// that gives way to its next level has grown, not healed.

#include "character/Character.h"
#include "character/auras/AuraModificationAnalyticsSystem.h"
#include "character/auras/Penalties.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Contexts.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include "support/character/UmpireFakes.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace AuraAnalyticsTest {

using Ecs::Analytics::AuraModificationAnalyticsSystem;
using Ecs::Umpire::AuraModification;
using Ecs::Umpire::EModification;
using Ecs::Umpire::IAura;
using Ecs::Umpire::Penalties;

// Type and Level are what tie rows into a ladder of one penalty. Conditions and effects stay
// empty, since the reports depend on neither.
nlohmann::json Row(const std::string& id, const std::string& type, int level) {
    return {{"Id", id},
            {"ApplicableTo", "Any"},
            {"Level", level},
            {"Type", type},
            {"Conditions", nlohmann::json::array()},
            {"Effects", nlohmann::json::array()}};
}

struct Change {
    EModification kind;
    const char* aura; // null: a modification without an aura
};

// The table has a penalty with two levels, Thirst, and one with a single level, Trauma, so there
// are removals with and without a next level. The buff factory must stay declared before the
// table, whose initialiser uses it.
class AuraAnalytics : public testing::Test {
protected:
    AuraAnalytics()
        : table(Penalties::From(
              {Row("Thirst.1", "Thirst", 1), Row("Thirst.2", "Thirst", 2), Row("Trauma.1", "Trauma", 1)}, buffs)) {}

    // A sheet with these auras held and these changes queued.
    UmpireEntity& Sheet(const std::vector<const char*>& held, const std::vector<Change>& queued) {
        auto auras = std::make_shared<std::vector<std::shared_ptr<IAura>>>();
        // Held and queued auras are separate objects even when they share an id, so the system can
        // match them by id only.
        for (const char* id : held) auras->push_back(std::make_shared<Support::Character::FakeAura>(id));
        auto queue = std::make_shared<std::vector<AuraModification>>();
        for (const Change& change : queued) {
            std::shared_ptr<IAura> aura;
            if (change.aura != nullptr) aura = std::make_shared<Support::Character::FakeAura>(change.aura);
            queue->emplace_back(InstanceId(1), aura, change.kind, std::nullopt);
        }
        UmpireEntity& sheet = *umpire.CreateEntity();
        // The lists are put on the sheet directly and no system that empties the queue runs, so
        // the analytics see it exactly as written in the case.
        sheet.AddAuras(auras);
        sheet.AddAuraModifications(queue);
        return sheet;
    }

    ::Contexts contexts;
    UmpireContext& umpire = contexts.umpire();
    Ecs::Umpire::BuffFactory buffs;
    Penalties table;
    Support::Analytics::RecordingAnalytics analytics;
    AuraModificationAnalyticsSystem system{{umpire, table, analytics}};
};

// An addition is reported whatever the aura is, a removal only if the aura is in the penalty table
// and its next level is neither held nor queued to be added. Thirst.1 removed while Thirst.2 is
// added therefore gives one gain and no healing. A queued removal of Thirst.2 does not count as
// growth, so removing both levels reports two healings.
TEST_F(AuraAnalytics, ReportsGainsAndOnlyTheRemovalsThatHeal) {
    constexpr auto Add = EModification::Add;
    constexpr auto Remove = EModification::Remove;
    struct Case {
        const char* name;
        std::vector<const char*> held;
        std::vector<Change> queued;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"an addition of any aura", {}, {{Add, "Buff.Haste"}}, {"Progress/Penalties GetID=Buff.Haste"}},
        {"a removal of an aura that is no penalty", {}, {{Remove, "Buff.Haste"}}, {}},
        {"the top level cured", {}, {{Remove, "Thirst.2"}}, {"Progress/Penalties HealID=Thirst.2"}},
        {"a lower level cured", {}, {{Remove, "Thirst.1"}}, {"Progress/Penalties HealID=Thirst.1"}},
        {"level 1 grows to 2 in one frame",
         {},
         {{Remove, "Thirst.1"}, {Add, "Thirst.2"}},
         {"Progress/Penalties GetID=Thirst.2"}},
        {"the higher level already held", {"Thirst.2"}, {{Remove, "Thirst.1"}}, {}},
        {"the higher level queued away too",
         {},
         {{Remove, "Thirst.1"}, {Remove, "Thirst.2"}},
         {"Progress/Penalties HealID=Thirst.1", "Progress/Penalties HealID=Thirst.2"}},
        {"a modification without an aura",
         {},
         {{Add, nullptr}, {Remove, nullptr}, {Remove, "Trauma.1"}},
         {"Progress/Penalties HealID=Trauma.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.events.clear();
        // Sheets of earlier cases would otherwise still be in the context, and their queues would
        // be reported again.
        umpire.DestroyAllEntities();
        Sheet(c.held, c.queued);
        system.Cleanup();
        EXPECT_EQ(analytics.events, c.events);
    }
}

// The bare entity has a character but neither auras nor a queue. It is created first, and passing
// over it must not keep the sheet after it from being reported.
TEST_F(AuraAnalytics, ASheetWithoutAQueueIsPassedOver) {
    UmpireEntity& bare = *umpire.CreateEntity();
    bare.AddBaseCharacter(std::make_shared<Ecs::Umpire::Character>());
    Sheet({}, {{EModification::Add, "Thirst.1"}});
    system.Cleanup();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Penalties GetID=Thirst.1"}));
}

} // namespace AuraAnalyticsTest
