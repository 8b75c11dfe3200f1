#pragma once

#include "platform/camera/CameraBrain.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"

#include <vector>

namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Ecs::WorldCanvas {

// What CameraRigUpdateSystem keeps.
struct CameraRigUpdateSystemNeeds {
    Platform::Engine::SceneHost& _host;
    const Imra::SimpleUi::ICanvasProvider& _canvasProvider;
    std::vector<ICameraUpdatedListener*> _listeners;
};

// After the camera rig has placed the main camera for the frame, tells every camera-update listener
// of the scene, in binding order, with the root canvas's rectangle. The first update that finds the
// main canvas only stores its root; with no canvas yet no listener runs. The main camera's brain is
// looked for at start and, while there is none or it went, after every late tick, which the rig's
// update follows within the same frame.
class CameraRigUpdateSystem final : public Platform::Di::IInitializable,
                                    public Platform::Di::ILateTickable,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<CameraRigUpdateSystemNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::ILateTickable, Platform::Di::IDisposable>;

    explicit CameraRigUpdateSystem(const CameraRigUpdateSystemNeeds& needs) : Keeps(needs) {}
    ~CameraRigUpdateSystem() override;

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    // One camera update.
    void Refresh();

private:
    void Hook();
    void Unhook();

    Platform::Engine::Ref<Platform::Ui::RectTransform> _root;
    Platform::Engine::Ref<Platform::Cameras::CameraBrain> _brain;
    Platform::Event<Platform::Cameras::CameraBrain&>::Token _token = 0;
    bool _disposed = false;
};

} // namespace Ecs::WorldCanvas
