// The player's death shown through the message queue: the death window once, or the mutant attack's
// lost message while an attack is the current incident.

#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/LogSink.h"
#include "progression/incidents/IncidentWindows.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/revive/giveup/DefaultDeathProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GiveUpTests {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Incidents::EIncidentType;

// Runs the death processor over an incident context and a message context that live in one
// Contexts: a test makes an incident or none, calls Death with a killer's name and reads back the
// message entities. Messages() finds the entities that carry a type and Queued() measures the
// queue's own list, so a message can be checked both as an entity and as an entry. The contexts
// are declared before the references, the provider and the processor, which are built from them in
// that order. The last test builds its own set for each case, so that no incident or message
// passes from one case to the next.
struct DeathProcessor : ::testing::Test {
    std::vector<DeferredMessageEntity*> Messages() {
        std::vector<DeferredMessageEntity*> found;
        for (DeferredMessageEntity* message : messages.GetGroup(DeferredMessageMatcher::Type()))
            found.push_back(message);
        return found;
    }
    // A context that has no queue entity yet counts as an empty queue.
    std::size_t Queued() {
        DeferredMessageEntity* queue = messages.queueEntity();
        return queue != nullptr ? queue->queue().List.size() : 0;
    }
    IncidentEntity& Current(EIncidentType type, bool withId = true) {
        IncidentEntity& incident = *incidents.CreateEntity();
        if (withId) incident.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.Attack")));
        incident.AddIncidentType(type);
        incident.isCurrentIncident(true);
        return incident;
    }

    ::Contexts contexts;
    IncidentContext& incidents = contexts.incident();
    DeferredMessageContext& messages = contexts.deferredMessage();
    ::Shared::IncidentContextProvider provider{Platform::Di::ByHand{}, incidents};
    Ui::Death::DefaultDeathProcessor processor{{provider, messages}};
};

TEST_F(DeathProcessor, ADeathQueuesOneSelfSufficientDeadMessageWithItsKiller) {
    processor.Death("Mutant.Brute");
    processor.Death("Mutant.Runner"); // a second death while the first waits
    const std::vector<DeferredMessageEntity*> found = Messages();
    // Stops the test here on a wrong count, because front() on an empty vector is undefined.
    ASSERT_EQ(found.size(), 1u);
    DeferredMessageEntity& message = *found.front();
    EXPECT_EQ(message.type().Value, EDeferredMessageType::Dead);
    EXPECT_TRUE(message.isSingle());
    EXPECT_TRUE(message.isSelfSufficient());
    // The first killer stays: the second call neither replaced the waiting message nor rewrote its
    // killer.
    EXPECT_EQ(message.killer().Value, "Mutant.Brute");
    EXPECT_TRUE(message.windowType().Value == ::Ui::WindowTypeKey::Of<Ecs::Incidents::DeadWindow>());
    // A second entry for the same entity would still leave one message above, so the list's length
    // is checked as well.
    EXPECT_EQ(Queued(), 1u);
}

TEST_F(DeathProcessor, ADeathDuringAMutantAttackQueuesTheAttacksLossInstead) {
    Current(EIncidentType::MutantAttack);
    // Opened after the incident is made, so the first captured line comes from the death itself.
    Platform::LogCapture log;
    processor.Death("Mutant.Brute");
    const std::vector<DeferredMessageEntity*> found = Messages();
    ASSERT_EQ(found.size(), 1u);
    DeferredMessageEntity& message = *found.front();
    EXPECT_EQ(message.type().Value, EDeferredMessageType::MutantAttack);
    // The loss names its attack by the incident's id, which is why an attack without an id has to
    // take the other path.
    EXPECT_EQ(message.mutantAttack().IncidentId.Value(), "Incident.Attack");
    EXPECT_EQ(message.mutantAttack().State, Ecs::Incidents::EMutantAttackState::Lose);
    EXPECT_EQ(message.mutantAttack().FailedDue, Ecs::Incidents::EMutantAttackFailedDue::Death);
    // The cause is carried as FailedDue, and the killer's name stays out of this message.
    EXPECT_FALSE(message.hasKiller());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().front().text.find("[DefaultDeathProcessor#incident]"), std::string::npos);
}

TEST_F(DeathProcessor, AnotherCurrentIncidentOrAnAttackWithoutItsIdOpensTheDeathWindow) {
    struct Case {
        EIncidentType type;
        bool withId;
        std::size_t errors;
    };
    // An Escort with its id is simply no attack, so the death window opens without an error. An
    // attack without its id opens the same window, but logs one error.
    for (const Case& c : {Case{EIncidentType::Escort, true, 0}, Case{EIncidentType::MutantAttack, false, 1}}) {
        ::Contexts fresh;
        ::Shared::IncidentContextProvider freshProvider{Platform::Di::ByHand{}, fresh.incident()};
        Ui::Death::DefaultDeathProcessor death{{freshProvider, fresh.deferredMessage()}};
        IncidentEntity& incident = *fresh.incident().CreateEntity();
        if (c.withId) incident.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.Other")));
        incident.AddIncidentType(c.type);
        incident.isCurrentIncident(true);
        Platform::LogCapture log;
        death.Death("Mutant.Brute");
        // Adds up Dead messages alone: a message of another type leaves the sum at 0 and fails the
        // case.
        std::size_t dead = 0;
        for (DeferredMessageEntity* message : fresh.deferredMessage().GetGroup(DeferredMessageMatcher::Type()))
            dead += message->type().Value == EDeferredMessageType::Dead ? 1 : 0;
        EXPECT_EQ(dead, 1u);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), c.errors);
    }
}

} // namespace
} // namespace GiveUpTests
