// The quest book's openers: the gameplay one refuses while the current location's escort runs or its
// incident's quest exists, with the player's error speech; the world map's never opens.

#include "ui/guidance/quests/QuestOpener.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Ecs::Quests::QuestId;

// Holds one player and one place that agree on the location name, the least the opener needs to
// find an incident from where the player stands. Members are built in declaration order, so the
// contexts come before the providers and the opener that refer to them. The constructor body runs
// last, which means the opener already exists when the player and the place are made.
struct Scene {
    Scene() {
        SharedEntity* player = contexts.shared().CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.City")));
        body = contexts.game().CreateEntity();
        body->isPlayer(true);
        place = contexts.map().CreateEntity();
        // Must stay equal to the player's current location above, since the name is what ties the
        // place to the player.
        place->AddName(std::string("Location.City"));
    }

    // An incident at the player's location.
    IncidentEntity& Incident(EIncidentType type, EIncidentState state, std::optional<std::string> quest = {}) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.City")));
        incident.AddIncidentType(type);
        incident.AddIncidentState(EIncidentState::None, state);
        // Without a quest the incident gets no quest component at all, not an empty id.
        if (quest) incident.AddQuest(QuestId(*quest));
        // The place refers to the incident by id, so this string must match the one added to the
        // incident above.
        place->AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.City")));
        return incident;
    }

    ::Contexts contexts;
    GameEntity* body = nullptr;
    MapEntity* place = nullptr;
    ::Shared::IncidentContextProvider incidents{Platform::Di::byHand, contexts.incident()};
    ::Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Support::Windows::RecordingWindowOpener windows;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    Ui::Guidance::QuestOpener opener{incidents, quests, map, contexts.game(), shared, windows};
};

// A fresh fixture is made for each test, so entities and recorded window requests never carry
// over.
class QuestOpenerTest : public ::testing::Test, protected Scene {};

TEST(QuestOpener, TheBookOpensUnlessTheLocationsEscortRunsOrItsIncidentQuestExists) {
    const struct {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        std::optional<std::string> quest;
        // Separate from the quest id above: the incident can name a quest that has no entity in
        // the quest context, and then the book opens.
        bool questExists;
        bool opens;
    } cases[] = {
        {"an escort started", EIncidentType::Escort, EIncidentState::Started, {}, false, false},
        {"an escort under way", EIncidentType::Escort, EIncidentState::InProgress, {}, false, false},
        {"an escort done", EIncidentType::Escort, EIncidentState::Success, {}, false, true},
        {"a nest whose quest exists", EIncidentType::Nest, EIncidentState::InProgress, "Quest.Nest", true, false},
        {"a nest whose quest is gone", EIncidentType::Nest, EIncidentState::InProgress, "Quest.Nest", false, true},
        {"a mutant attack without quest", EIncidentType::MutantAttack, EIncidentState::Started, {}, false, true},
    };
    for (const auto& c : cases) {
        // A new scene per row keeps one row's incident and quest from deciding the next.
        Scene scene;
        scene.Incident(c.type, c.state, c.quest);
        // The id is fixed, so a row that sets questExists has to name this same quest for the two
        // to match.
        if (c.questExists) scene.contexts.quest().CreateEntity()->AddQuestId(QuestId("Quest.Nest"));
        EXPECT_EQ(scene.opener.CanOpen(), c.opens) << c.name;
        // Asking is silent: only Open makes the player speak, even when the answer is no.
        EXPECT_FALSE(scene.body->hasSpeak()) << c.name;
    }
    // With no incident at the location there is nothing to refuse for.
    Scene none;
    EXPECT_TRUE(none.opener.CanOpen());
}

// Both forms of Open are refused alike, and each refusal adds its own message, so two calls leave
// two messages and no window request.
TEST_F(QuestOpenerTest, ARefusalIsThePlayersErrorSpeechAndNoWindow) {
    Incident(EIncidentType::Escort, EIncidentState::InProgress);
    opener.Open();
    opener.Open(QuestId("Quest.One"));
    EXPECT_TRUE(windows.requests.empty());
    ASSERT_TRUE(body->hasSpeak());
    // Stops the test here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(body->speak().Messages.size(), 2u);
    const auto& message = body->speak().Messages.front();
    EXPECT_EQ(message.Type, Ecs::Games::EMessageType::Error);
    EXPECT_EQ(message.Value, "Ui.Incident.CantOpenQuests");
    EXPECT_FALSE(message.Localized);
    EXPECT_EQ(message.Duration, 2.0f);
}

TEST_F(QuestOpenerTest, AnAllowedOpenOpensTheBookWithOrWithoutItsQuest) {
    opener.Open();
    opener.Open(QuestId("Quest.One"));
    // Guards the two index accesses below.
    ASSERT_EQ(windows.requests.size(), 2u);
    EXPECT_EQ(windows.requests[0].type, Ui::WindowTypeKey::Of<Ui::Guidance::QuestsWindow>());
    EXPECT_TRUE(windows.requests[0].argumentType.empty());
    // Checks only that an argument was passed along; the quest id inside it is not compared.
    EXPECT_FALSE(windows.requests[1].argumentType.empty());
    EXPECT_FALSE(body->hasSpeak());
}

// This opener is built from nothing, so both forms of Open must work without any context or window
// opener.
TEST(MapQuestOpener, OpensNothingAndCannotOpen) {
    Ui::Guidance::MapQuestOpener opener;
    opener.Open();
    opener.Open(QuestId("Quest.One"));
    EXPECT_FALSE(opener.CanOpen());
}

} // namespace
