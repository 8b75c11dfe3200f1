// The chest's VIP offer in a scene bound as the game binds it: the scene has its own contexts and
// the player and the tutorials live only in the project's Shared context.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/analytics/AnalyticsController.h"
#include "support/scene/ManifestScene.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/inventory/window/ChestStation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Ui::Organizers::ChestVipOfferOpenProcessor;

// Keeps two Shared contexts apart: projectShared, which holds the player and the tutorial, and the
// scene's own, which stays empty. The processor is resolved from the scene, so the test shows
// which of the two it reads.
struct ChestScene {
    SharedContext projectShared;
    ::Shared::SharedContextProvider shared{projectShared};
    Support::Analytics::RecordingAnalyticsProvider provider;
    CommonPanels::FakeTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::EntryStatistics statistics;
    // Last, so its containers go before the fakes they hold.
    Support::Scene::ManifestScene scene{{}};

    // The flag picks the tutorial's state; everything else is the same in both worlds, so a
    // different result can come only from the tutorial.
    explicit ChestScene(bool tutorialDone) {
        SharedEntity* player = projectShared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
        SharedEntity* tutorial = projectShared.CreateEntity();
        // The name is the player's location id with Tutorial. in front: Location.Base gives
        // Tutorial.Location.Base. The two strings have to change together.
        tutorial->AddName("Tutorial.Location.Base");
        // INT32_MAX marks a finished tutorial; 2 is a step of one still running.
        const std::int32_t index = tutorialDone ? INT32_MAX : 2;
        tutorial->AddTutorial(index, index, std::string(), false);
        // Rows and provided objects are registered before Build; Get is called only afterwards, in
        // the test.
        scene.AddRow("ChestVipOfferOpenProcessor");
        scene.Provide(shared)
            .Provide<Zelk::Analytics::IAnalytics>(analytics)
            .Provide<Zelk::Statistics::IStatistics>(statistics)
            .Build();
    }

    // The chest goes into the scene's own structure context, unlike the player, because only
    // Shared comes from the project.
    StructureEntity& Chest() {
        StructureEntity* chest = scene.Contexts().structure().CreateEntity();
        chest->AddId(InstanceId(7));
        chest->AddStation(Stations::StationId(std::string(ChestVipOfferOpenProcessor::PlayerChest)));
        chest->AddStage(Ecs::Structures::EStructureStage::Default);
        // Starts with no showings, since a chest that has been offered once gets no further offer.
        chest->AddOfferShow(0);
        return *chest;
    }
    int Offers() {
        int count = 0;
        // Counts by type, because the context can also hold an entity without one, the queue
        // itself.
        for (DeferredMessageEntity* message : scene.Contexts().deferredMessage().GetEntities())
            if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::ChestOffer)
                ++count;
        return count;
    }
};

// The scene's own Shared context has no player: the offer reads the project's tutorial state.
TEST(ChestScene, AFilledChestClosedInTheSceneReadsTheProjectsTutorial) {
    // The running tutorial is the counter-check: with the done case alone, an offer that ignored
    // the tutorial would pass too.
    for (const bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "tutorial done" : "tutorial running");
        ChestScene world(tutorialDone);
        StructureEntity& chest = world.Chest();
        auto& offer = world.scene.Get<ChestVipOfferOpenProcessor>();
        // One answer decides the rest: when TryShow is true, one message is queued, and the
        // chest's count and the statistic both go from 0 to 1; when it is false they all stay at
        // 0.
        EXPECT_EQ(offer.TryShow(true, chest.id().Value), tutorialDone);
        EXPECT_EQ(world.Offers(), tutorialDone ? 1 : 0);
        EXPECT_EQ(chest.offerShow().Count, tutorialDone ? 1 : 0);
        EXPECT_EQ(world.statistics.GetEntry(ChestVipOfferOpenProcessor::ShowCount).Count, tutorialDone ? 1 : 0);
        // Rules out that the scene's context was given a player along the way, which would make
        // the result above prove nothing.
        EXPECT_EQ(world.scene.Contexts().shared().count(), 0);
    }
}

} // namespace
