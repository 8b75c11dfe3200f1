// The camera-update pass of the world canvas: after each update of the main camera's brain, every
// camera-update listener in list order, with the root canvas's rectangle once it is known.

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "world/map/scene/CameraRigUpdateSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::WorldCanvas::CameraRigUpdateSystem;

// Drives a camera-update system by hand, one brain update at a time, and watches which listeners
// it calls and with what canvas width. The canvas provider starts out empty, so a test chooses
// when the root canvas becomes known. The update that finds the canvas calls no listener; calls
// begin with the next one. Both recorders write into one shared list, which therefore shows the
// order between them too.
class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    Platform::Ui::Canvas* Canvas() const override { return canvas; }
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }
    Platform::Ui::Canvas* canvas = nullptr;
};

class Recording final : public Ecs::WorldCanvas::ICameraUpdatedListener {
public:
    Recording(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void CameraUpdate(const Platform::Rect& canvas) override {
        // The width is cut to an integer to keep the text short: 640.0 is recorded as "first 640".
        _calls.push_back(_name + " " + std::to_string(static_cast<int>(canvas.width)));
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

struct CameraRigUpdate : ::testing::Test {
    CameraRigUpdate() {
        host.AddScene("Map");
        Platform::Engine::SceneObject& object = host.CreateObject("Main");
        // The system follows the brain of the main camera, so the camera needs this mark.
        object.AddBehaviour<Platform::Cameras::Camera>().IsMain = true;
        brain = &object.AddBehaviour<Platform::Cameras::CameraBrain>();
        Platform::Engine::SceneObject& canvasObject = host.CreateObject("Canvas");
        canvasObject.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({640.0f, 360.0f});
        canvas = &canvasObject.AddBehaviour<Platform::Ui::Canvas>();
    }
    void Update() { brain->UpdateBrain(0, 0.1f); }

    Platform::Engine::SceneHost host;
    Platform::Cameras::CameraBrain* brain = nullptr;
    Platform::Ui::Canvas* canvas = nullptr;
    Canvases canvases;
    // Stands before the recorders because they hold a reference to it and members are built in
    // declaration order.
    std::vector<std::string> calls;
    Recording first{"first", calls}, second{"second", calls};
};

TEST_F(CameraRigUpdate, ListenersRunAfterTheUpdateThatFoundTheCanvasInListOrder) {
    CameraRigUpdateSystem system({host, canvases, {&first, &second}});
    system.Initialize();
    Update();
    EXPECT_TRUE(calls.empty()) << "no canvas yet";
    canvases.canvas = canvas;
    Update();
    EXPECT_TRUE(calls.empty()) << "the update that finds the root moves nothing";
    Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 640", "second 640"}));
    system.Dispose();
    // The count stays at the two calls from before, so disposing has ended the system's link to
    // the brain.
    Update();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CameraRigUpdate, ABrainThatAppearsLaterIsFoundAfterALateTick) {
    canvases.canvas = canvas;
    // An inactive owner hides the brain from Initialize(), so the first update below reaches no
    // listener.
    brain->Owner().SetActive(false);
    CameraRigUpdateSystem system({host, canvases, {&first}});
    system.Initialize();
    brain->Owner().SetActive(true);
    Update();
    EXPECT_TRUE(calls.empty());
    // Looks for the brain again. Of the two updates that follow, the first finds the canvas and
    // the second calls the listener, hence one entry.
    system.LateTick();
    Update();
    Update();
    EXPECT_EQ(calls, std::vector<std::string>{"first 640"});
}

} // namespace
