/*
 * Passes the root canvas's rectangle to the listeners whenever the main camera's brain reports an
 * update. Initialize and LateTick subscribe Refresh through Hook; Dispose and the destructor end
 * the subscription through Unhook.
 */
#include "world/map/scene/CameraRigUpdateSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

namespace Ecs::WorldCanvas {

CameraRigUpdateSystem::~CameraRigUpdateSystem() { Unhook(); }

void CameraRigUpdateSystem::Initialize() { Hook(); }

void CameraRigUpdateSystem::LateTick() {
    // _disposed keeps a late tick that comes after Dispose from subscribing again.
    if (!_disposed && _brain.Get() == nullptr) Hook();
}

void CameraRigUpdateSystem::Dispose() {
    _disposed = true;
    Unhook();
}

void CameraRigUpdateSystem::Hook() {
    Platform::Cameras::CameraBrain* brain = Platform::Cameras::CameraBrain::Main(_host);
    if (brain == nullptr) return;
    _brain = brain->Owner().GetBehaviourRefTo(*brain);
    // The handler captures this, so Unhook has to run before the system is gone.
    _token = brain->CameraUpdated().Subscribe([this](Platform::Cameras::CameraBrain&) { Refresh(); });
}

void CameraRigUpdateSystem::Unhook() {
    if (Platform::Cameras::CameraBrain* brain = _brain.Get(); brain != nullptr && _token != 0) {
        [[maybe_unused]] const bool subscribed = brain->CameraUpdated().Unsubscribe(_token);
    }
    // Clearing both makes a second call harmless, as when the destructor follows Dispose.
    _brain = {};
    _token = 0;
}

void CameraRigUpdateSystem::Refresh() {
    Platform::Ui::RectTransform* root = _root.Get();
    // Also taken when the stored root has been destroyed, so the canvas is looked up anew.
    if (root == nullptr) {
        Platform::Ui::Canvas* canvas = _canvasProvider.Canvas();
        if (canvas == nullptr) return;
        Platform::Ui::Canvas& rootCanvas = canvas->RootCanvas();
        if (auto* rect = rootCanvas.Owner().GetBehaviour<Platform::Ui::RectTransform>()) {
            _root = rect->Owner().GetBehaviourRefTo(*rect);
        }
        return;
    }
    const Platform::Rect rect = root->GetRect();
    for (ICameraUpdatedListener* listener : _listeners) listener->CameraUpdate(rect);
}

} // namespace Ecs::WorldCanvas
