// The classes as a scene container builds them, in the gameplay scene's binding order: the icon
// listener is handed to the highlight system first, the drag handler hears drags from the kernel's
// start to its end, and a tap goes the whole way to a request in one pass of the systems.

#include "SelectionWorld.h"

#include "commands/selection/ActionInteractionSystems.h"
#include "commands/selection/ActionVisionSystem.h"
#include "commands/selection/CameraSwipeHandler.h"
#include "commands/selection/HighlightIconUi.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace SelectionTest::SelectionBindingTest {
namespace {

using namespace Ecs::Structures;

// Stands for the listeners bound after the icon listener (the highlight sound, the weapon panel).
struct LaterListener final : IHighlightedActionListener {
    using Injection = Platform::Di::Interfaces<IHighlightedActionListener>;
    void OnHighlight(std::span<ActionsEntity* const> changed) override { heard += changed.size(); }
    std::size_t heard = 0;
};

class SceneBindings : public SelectionWorld {
protected:
    SceneBindings() : application(Platform::Engine::ApplicationSettings{}) {
        container.BindInstance(game);
        container.BindInstance(actions);
        container.BindInstance(commands);
        container.BindInstance(*database);
        container.BindInstance(time).As<Platform::Engine::ITime>();
        container.BindInstance(application).As<Platform::Engine::IApplication>();
        container.BindInstance(input).As<Behaviours::IInput>();
        // The gameplay scene's order.
        container.Bind<ActionIconInteractedActionsSystem>();
        container.Bind<ActionInteractedSystem>();
        container.Bind<Ecs::Handlers::CameraSwipeHandler>();
        container.Bind<ActionVisionSystem>();
        container.Bind<GameActionInRadiusSystem>();
        container.Bind<HighlightIconUiSystem>();
        container.Bind<HighlightIconUiListener>();
        container.Bind<LaterListener>();
        container.Build();
    }

    Platform::Engine::EngineTime time;
    Platform::Engine::Application application;
    Behaviours::HeadlessInput input;
    Platform::Di::Container container{"Gameplay"};
};

TEST_F(SceneBindings, TheSystemsResolveAndRunInBindingOrder) {
    const GameEntity& player = Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f});
    const std::vector<Platform::Ecs::ISystem*> systems = container.ResolveAll<Platform::Ecs::ISystem>();
    ASSERT_EQ(systems.size(), 5u);
    EXPECT_NE(dynamic_cast<ActionIconInteractedActionsSystem*>(systems[0]), nullptr);
    EXPECT_NE(dynamic_cast<HighlightIconUiSystem*>(systems[4]), nullptr);

    shelf.isInteracted(true);
    for (Platform::Ecs::ISystem* system : systems) {
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    }
    int requests = 0;
    for (CommandEntity* command : commands) {
        if (command->hasInteractAction() && command->owner().Id == player.id().Value) ++requests;
    }
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(shelf.isHighlighted());

    const std::vector<IHighlightedActionListener*> listeners = container.ResolveAll<IHighlightedActionListener>();
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_NE(dynamic_cast<HighlightIconUiListener*>(listeners[0]), nullptr) << "the icon listener comes first";
}

TEST_F(SceneBindings, TheDragHandlerListensFromTheKernelsStartToItsEnd) {
    EXPECT_EQ(container.Bus().SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 0u);
    container.Kernel().Initialize();
    EXPECT_EQ(container.Bus().SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 1u);
    container.Kernel().Dispose();
    EXPECT_EQ(container.Bus().SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 0u);
}

} // namespace
} // namespace SelectionTest::SelectionBindingTest
