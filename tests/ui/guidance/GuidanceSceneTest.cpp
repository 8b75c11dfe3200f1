// The guidance of a location bound as the gameplay scene binds it: the line leads from the player
// along a returned path towards the destination, the arrow points, and both switch with Active and
// the requests.

#include "GuidanceViews.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/nav/ActiveNavigation.h"
#include "support/engine/HeadlessEngine.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"
#include "support/scene/ManifestScene.h"
#include "ui/guidance/ArrowBehaviours.h"
#include "ui/guidance/ArrowSystems.h"
#include "ui/guidance/PathBehaviour.h"
#include "ui/guidance/PathSystems.h"
#include "ui/guidance/PathVisualizeSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EAddressType;
using Ecs::Structures::EStructureType;
using Platform::Vector3;
using Support::Guidance::ExpectNear;

class NoModifier final : public Ecs::Games::Agents::IAgentPathModifier {
public:
    void ApplyModifiers(Platform::Nav::NavPath&) override {}
};

class PlainView final : public Platform::Engine::ABehaviour {};

class GuidanceScene : public ::testing::Test {
protected:
    GuidanceScene()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(physics.host, physics.Physics().Layers())) {
        active.Service(service.get());
        service->HoldSearches(true);
        sharedContext.InitializeEntityIndices();
        raidContext.InitializeEntityIndices();
        scene.Provide<Ecs::Games::Agents::IAgentPathModifier>(modifier).Provide(active).Provide(paths);
        scene.Provide(sharedProvider).Provide(raidProvider).Build();
    }
    ~GuidanceScene() override { active.Service(nullptr); }

    ::Contexts& contexts() { return scene.Contexts(); }

    // The location: the outdoor area with its exit, the player in it, headed for another location.
    void Location() {
        StructureContext& structures = contexts().structure();
        StructureEntity& outdoor = *structures.CreateEntity();
        outdoor.AddId(InstanceId(1));
        outdoor.AddStructure(EStructureType::Outdoor);
        outdoor.AddPosition(Vector3{});
        StructureEntity& exit = *structures.CreateEntity();
        exit.AddId(InstanceId(2));
        exit.AddStructure(EStructureType::Exit);
        exit.AddName("Exit.Road");
        exit.AddPosition(Vector3{0, 0, 40});
        exit.AddParent(outdoor.id().Value);

        SharedEntity& sharedPlayer = *sharedContext.CreateEntity();
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddLocation(Plan::LocationId(std::string("Location.Base")));
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
        sharedPlayer.AddDestinationAddress(Plan::LocationId(std::string("Location.City")), std::string(),
                                           EAddressType::Location);

        player = contexts().game().CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(3));
        player->AddPosition(Vector3{2, 0, 1});
        player->AddCoordinate(outdoor.id().Value, InstanceId::None(), 0);
        playerView = &engine.host.CreateObject("Player");
        playerView->LocalPosition({2, 0, 1});
        player->AddBehaviour(playerView->GetBehaviourRef(playerView->AddBehaviour<PlainView>()));

        for (auto* processor : scene.Container().ResolveAll<Ecs::Structures::ILocationFirstRunProcessor>())
            processor->Build();
    }

    // What the view binding does for the two entities the systems made: a view from each
    // template, and its element under the scene element.
    void Views() {
        DuderoContext& dudero = contexts().dudero();
        DuderoEntity* root =
            Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Scene", Ecs::Duderos::EUiType::Scene);
        for (GameEntity* entity : contexts().game().GetGroup(GameMatcher::Prefab()).GetEntities()) {
            Platform::Engine::SceneObject& object = engine.host.CreateObject(entity->prefab().Name);
            if (entity->prefab().Name == "PlayerPath") {
                Ui::Guidance::BuildPlayerPath(object, engine.loop);
                line = object.GetBehaviour<Ui::Guidance::PathBehaviour>();
                pathElement = line->BuildHierarchy(dudero, root);
            } else {
                Ui::Guidance::BuildArrowPointer(object, engine.loop);
                arrow = object.GetBehaviour<Ui::Guidance::CircleArrowBehaviour>();
                arrowElement = arrow->BuildHierarchy(dudero, root);
            }
        }
    }

    void Frame() {
        scene.Frame();
        engine.loop.RunFrames(1);
    }

    Ui::Guidance::PathVisualizeSystem& Visualizer() { return scene.Get<Ui::Guidance::PathVisualizeSystem>(); }
    void ReturnAll(const std::vector<Vector3>& points) {
        for (auto* path : Visualizer().Pending()) {
            if (path->PipelineState() != Platform::Nav::EPathState::Returned) service->Finish(*path, points);
        }
    }

    Support::Engine::HeadlessEngine engine{0.1};
    Support::Physics::TestWorld physics;
    Ecs::Games::Agents::AgentPathPool paths;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    NoModifier modifier;
    Support::Scene::ManifestScene scene{{"ui/guidance"}};
    // The project's shared and raid worlds.
    SharedContext sharedContext;
    ::Shared::SharedContextProvider sharedProvider{sharedContext};
    RaidContext raidContext;
    ::Shared::RaidContextProvider raidProvider{Platform::Di::byHand, raidContext};
    GameEntity* player = nullptr;
    Platform::Engine::SceneObject* playerView = nullptr;
    Ui::Guidance::PathBehaviour* line = nullptr;
    Ui::Guidance::CircleArrowBehaviour* arrow = nullptr;
    DuderoEntity* pathElement = nullptr;
    DuderoEntity* arrowElement = nullptr;
};

TEST_F(GuidanceScene, TheLineLeadsToTheExitAndTheArrowPoints) {
    scene.Initialize();
    Location();
    Views();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(arrow, nullptr);
    Frame(); // attached; the first request goes out
    // The element's new Active made the enabler switch the line off (no arrow request yet); the
    // visible rule wants it for the trip and turns it on in the next frame.
    EXPECT_FALSE(line->Enabled());
    Frame();
    EXPECT_EQ(line->Target().Get(), playerView);
    EXPECT_TRUE(line->Enabled());
    ASSERT_FALSE(Visualizer().Pending().empty());
    EXPECT_EQ(Visualizer().Pending().back()->originalEndPoint(), (Vector3{0, 0, 40}));

    // The walkable path comes back: the line runs from the player towards the exit.
    ReturnAll({{2, 0, 1}, {2, 0, 20}, {0, 0, 40}});
    Frame();
    const auto drawn = line->_line->Positions();
    ASSERT_EQ(drawn.size(), 20u);
    ExpectNear(drawn.front(), {2, 0.2f, 1});
    ExpectNear(drawn.back(), {0, 0.2f, 40});

    // A request for the arrow: shown on the player, turned towards the point.
    contexts().dudero().ReplaceSceneArrow(true, Vector3{12, 0, 1});
    Frame(); // the list is rebuilt
    Frame(); // and reaches the arrow
    EXPECT_TRUE(arrow->Owner().ActiveSelf());
    EXPECT_EQ(arrow->Destination(), (Vector3{12, 0, 1}));
    for (int i = 0; i < 20; ++i) Frame();
    ExpectNear(Platform::Engine::PoseOf(arrow->Owner()).position, {2, 0, 1});
    ExpectNear(Platform::Engine::PoseOf(arrow->Owner()).rotation * Vector3{-1, 0, 0}, {1, 0, 0}, 1e-3f);

    // An arrow target of the tutorial's kind steers the line too: to the exit by name.
    contexts().dudero().ReplaceSceneArrowTarget(true, "Exit.Road", EAddressType::Structure);
    Frame();
    EXPECT_EQ(Visualizer().Pending().back()->originalEndPoint(), (Vector3{0, 0, 40}));
    contexts().dudero().ReplaceSceneArrowTarget(false, std::string(), EAddressType::Location);

    // Both switch with Active.
    pathElement->isActive(false);
    arrowElement->isActive(false);
    Frame();
    EXPECT_FALSE(line->Enabled());
    EXPECT_FALSE(arrow->Owner().ActiveSelf());
    pathElement->isActive(true);
    arrowElement->isActive(true);
    Frame();
    EXPECT_TRUE(line->Enabled());
    EXPECT_TRUE(arrow->Owner().ActiveSelf());
    EXPECT_EQ(arrow->Destination(), (Vector3{12, 0, 1}));

    // The request off and no destination: the arrow hides and the line goes.
    contexts().dudero().ReplaceSceneArrow(false, Vector3{});
    sharedContext.playerEntity()->RemoveDestinationAddress();
    Frame();
    Frame();
    EXPECT_FALSE(arrow->Owner().ActiveSelf());
    EXPECT_FALSE(line->Enabled());
}

TEST_F(GuidanceScene, TheRunOrderOfTheRows) {
    const std::vector<std::string>& rows = scene.BoundRows();
    const auto at = [&](const char* name) { return std::find(rows.begin(), rows.end(), name) - rows.begin(); };
    EXPECT_LT(at("PathVisibleSystem"), at("CreatePathSystem"));
    EXPECT_LT(at("CreateArrowSystem"), at("ArrowSystem"));
    EXPECT_LT(at("ArrowSystem"), at("ArrowRegularSystem"));
    EXPECT_LT(at("ArrowRegularSystem"), at("ArrowPointAtActionsSystem"));
    EXPECT_LT(at("ArrowPointAtActionsSystem"), at("ArrowEnablerSystem"));
    EXPECT_LT(at("ArrowEnablerSystem"), at("ArrowMapSystem"));
    EXPECT_LT(at("ArrowEnablerSystem"), at("PathVisualizeSystem"));
    EXPECT_LT(at("PathVisualizeSystem"), at("PathEnablerSystem"));
    EXPECT_LT(at("PathEnablerSystem"), static_cast<std::ptrdiff_t>(rows.size()));
}

} // namespace
