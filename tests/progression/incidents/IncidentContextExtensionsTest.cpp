/*
 * Checks the helper functions for incidents against real contexts: changing state, choosing a
 * location, the look-ups by location, type and state, and queueing the mutant attack message. Each
 * test builds its own IncidentWorld, makes incidents with Make and calls the helpers directly,
 * with scripted numbers in place of chance. The look-up test relies on the differences between the
 * filters, so its incidents are set up to match one filter and fail another.
 */
#include "progression/incidents/IncidentContextExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Collector.h"
#include "progression/incidents/IncidentWindows.h"
#include "support/core/ScriptedRandom.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <gtest/gtest.h>

#include <string>

namespace IncidentContextExtensionsTest {
namespace {

using namespace Ecs::Incidents;
using X = IncidentContextExtensions;

struct IncidentWorld {
    ::Contexts contexts;
    // Bound to contexts, which has to be declared first.
    IncidentContext& incidents = contexts.incident();

    // No state is added here. The first SetIncidentState therefore finds none and records None as
    // the previous state.
    IncidentEntity& Make(const std::string& id, EIncidentType type, const std::string& location = {}) {
        IncidentEntity& entity = *incidents.CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddIncidentType(type);
        entity.AddLocation(Plan::LocationId(location));
        return entity;
    }
};

TEST(IncidentContextExtensionsTest, SetIncidentStateShiftsTheCurrentIntoPreviousEveryCall) {
    IncidentWorld world;
    IncidentEntity& incident = world.Make("A", EIncidentType::Nest);
    X::SetIncidentState(incident, EIncidentState::Started);
    EXPECT_EQ(incident.incidentState().Previous, EIncidentState::None);
    EXPECT_EQ(incident.incidentState().Current, EIncidentState::Started);

    // The second call to the same state still counts as a change for the state listeners.
    auto collector = world.incidents.CreateCollector(IncidentMatcher::IncidentState());
    // The collector was made after the first call, so it can only have gathered this one. It must
    // gather it although the state is Started before and after.
    X::SetIncidentState(incident, EIncidentState::Started);
    EXPECT_EQ(incident.incidentState().Previous, EIncidentState::Started);
    EXPECT_EQ(incident.incidentState().Current, EIncidentState::Started);
    EXPECT_EQ(collector->count(), 1);
}

TEST(IncidentContextExtensionsTest, SetRandomLocationFollowsTheChosenEntry) {
    IncidentWorld world;
    IncidentEntity& incident = world.Make("A", EIncidentType::Nest);
    // The first entry is a point on the map and the second a plain location, so the two picks
    // cover both directions.
    incident.AddLocations(
        {{true, "Point.North", Plan::LocationId("Location.City")}, {false, "", Plan::LocationId("Location.Forest")}});
    // The first call draws 0 and the second 1, which choose City and then Forest.
    Support::Core::ScriptedRandom random({0, 1}, {});

    X::SetRandomLocation(incident, random);
    EXPECT_TRUE(incident.isPoint());
    EXPECT_EQ(incident.pointId().Value, "Point.North");
    EXPECT_EQ(incident.location().Name, Plan::LocationId("Location.City"));

    X::SetRandomLocation(incident, random);
    // The second pick has to take away the flag and the point id left by the first, or the
    // incident would be in Forest and still marked at Point.North.
    EXPECT_FALSE(incident.isPoint());
    EXPECT_FALSE(incident.hasPointId());
    EXPECT_EQ(incident.location().Name, Plan::LocationId("Location.Forest"));
}

TEST(IncidentContextExtensionsTest, SetRandomLocationWithoutLocationsThrows) {
    IncidentWorld world;
    IncidentEntity& incident = world.Make("A", EIncidentType::Nest);
    // The component is present but its list is empty, so there is no entry to pick.
    incident.AddLocations({});
    Support::Core::ScriptedRandom random;
    EXPECT_THROW(X::SetRandomLocation(incident, random), Platform::Exception);
    // The failed call must not leave a point id behind.
    EXPECT_FALSE(incident.hasPointId());
}

TEST(IncidentContextExtensionsTest, TheLookUpsSkipWhatDoesNotMatch) {
    IncidentWorld world;
    // Made first and active, so a look-up that ignored the cooldown would return this one before
    // Running.
    IncidentEntity& cooling = world.Make("Cooling", EIncidentType::Nest, "Location.City");
    cooling.isActive(true);
    cooling.AddCooldown(100);
    // Never made active: it can be found by state and type, but not by the look-ups for active
    // incidents.
    IncidentEntity& idle = world.Make("Idle", EIncidentType::Nest, "Location.City");
    IncidentEntity& running = world.Make("Running", EIncidentType::Nest, "Location.City");
    running.isActive(true);
    IncidentEntity& attack = world.Make("Attack", EIncidentType::MutantAttack, "Location.Base");
    attack.isActive(true);
    X::SetIncidentState(attack, EIncidentState::Started);
    X::SetIncidentState(idle, EIncidentState::Started);

    // A cooling incident is skipped by location, though it is active.
    EXPECT_EQ(X::FindActiveIncidentByLocation(world.incidents, Plan::LocationId("Location.City")), &running);
    EXPECT_EQ(X::FindActiveIncidentByLocation(world.incidents, Plan::LocationId("Location.Forest")), nullptr);
    // Unlike the look-up by location, the one by type does not skip a cooling incident, so the
    // result is Cooling and not Running.
    EXPECT_EQ(X::FindActiveIncidentByType(world.incidents, EIncidentType::Nest), &cooling);
    EXPECT_EQ(X::FindActiveIncidentByType(world.incidents, EIncidentType::Escort), nullptr);
    EXPECT_EQ(X::FindIncidentByStateAndType(world.incidents, EIncidentState::Started, EIncidentType::Nest), &idle);
    EXPECT_EQ(X::FindIncidentByStateAndType(world.incidents, EIncidentState::Failed, EIncidentType::Nest), nullptr);

    // The attack is active and started, yet it does not count as the current incident until the
    // flag is set.
    EXPECT_FALSE(X::IsCurrentIncidentAre(world.incidents, EIncidentType::MutantAttack));
    attack.isCurrentIncident(true);
    EXPECT_TRUE(X::IsCurrentIncidentAre(world.incidents, EIncidentType::MutantAttack));
    EXPECT_FALSE(X::IsCurrentIncidentAre(world.incidents, EIncidentType::Nest));
}

TEST(IncidentContextExtensionsTest, OnlyOneMutantAttackMessageIsQueued) {
    IncidentWorld world;
    DeferredMessageContext& messages = world.contexts.deferredMessage();
    X::EnqueueMutantAttack(messages, IncidentId("Attack"), EMutantAttackState::Lose, EMutantAttackFailedDue{});
    // The queue already holds a message, so this one is dropped and does not replace it; the state
    // read below is still Lose.
    X::EnqueueMutantAttack(messages, IncidentId("Attack"), EMutantAttackState::Win, EMutantAttackFailedDue{});
    std::size_t count = 0;
    for (DeferredMessageEntity* message : messages.GetGroup(DeferredMessageMatcher::MutantAttack())) {
        ++count;
        EXPECT_EQ(message->mutantAttack().State, EMutantAttackState::Lose);
        EXPECT_TRUE(message->isSelfSufficient());
        // A lost attack opens DeadWindow; the test below has the window for a win.
        EXPECT_TRUE(message->windowType().Value == ::Ui::WindowTypeKey::Of<DeadWindow>());
    }
    // Also makes sure the loop ran, since its checks say nothing about an empty group.
    EXPECT_EQ(count, 1u);
}

TEST(IncidentContextExtensionsTest, AnAttackThatIsNotLostOpensTheMutantAttackWindow) {
    IncidentWorld world;
    DeferredMessageContext& messages = world.contexts.deferredMessage();
    // The queue is empty here, so the win is taken in, unlike the one in the test above.
    X::EnqueueMutantAttack(messages, IncidentId("Attack"), EMutantAttackState::Win, EMutantAttackFailedDue{});
    for (DeferredMessageEntity* message : messages.GetGroup(DeferredMessageMatcher::MutantAttack()))
        EXPECT_TRUE(message->windowType().Value == ::Ui::WindowTypeKey::Of<MutantAttackWindow>());
}

} // namespace

} // namespace IncidentContextExtensionsTest
