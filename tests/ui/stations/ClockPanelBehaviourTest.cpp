// A station's world clock is the main behaviour of its object, and linking an element to it leaves
// both the element and the clock's parts as they were.

#include "ui/stations/ClockPanelBehaviour.h"

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace ClockPanelBehaviourTest {

using Ui::StationUpgrade::Behaviours::ClockPanelBehaviour;

TEST(ClockPanelBehaviour, LinkingChangesNeitherTheElementNorTheClock) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("StationClock");
    auto& clock = object.AddBehaviour<ClockPanelBehaviour>();
    Platform::Engine::SceneObject& display = host.CreateObject("Display");
    display.SetParent(&object);
    display.SetActive(false);
    auto& text = display.AddBehaviour<Platform::Ui::Label>();
    text.Text("00:42");
    clock._display = display.GetRef();
    clock._text = display.GetBehaviourRefTo(text);

    WorldCanvasContext worldCanvas;
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    element.ReplaceLabel("Workbench");
    const std::vector<int> before = element.GetComponentIndices();

    Ecs::WorldCanvas::IWorldCanvasBehaviour* main = object.GetBehaviour<Ecs::WorldCanvas::IWorldCanvasBehaviour>();
    ASSERT_EQ(main, &clock);
    main->Link(element);

    EXPECT_EQ(element.GetComponentIndices(), before);
    EXPECT_FALSE(display.ActiveSelf());
    EXPECT_EQ(text.Text(), "00:42");
}

} // namespace ClockPanelBehaviourTest
