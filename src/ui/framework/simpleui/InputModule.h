#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/simpleui/IInputModule.h"

namespace Ecs {
class CanvasProvider;
}

namespace Imra::SimpleUi {

class InputModuleBehaviour;

// What InputModule keeps.
struct InputModuleNeeds {
    Ecs::CanvasProvider& _canvases;
};

// The input switch of a gameplay location and of the world map, over the scene's input module
// behaviour that the canvas provider holds. A scene without that behaviour (or once it is
// destroyed) keeps the switch here, so its users still read back what they wrote.
class InputModule final : public IInputModule, private Platform::Di::Keeps<InputModuleNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IInputModule>;

    explicit InputModule(const InputModuleNeeds& needs);

    bool IsEnabled() const override;
    void IsEnabled(bool value) override;

private:
    Platform::Engine::Ref<InputModuleBehaviour> _input;
    bool _isEnabled = true;
};

} // namespace Imra::SimpleUi
