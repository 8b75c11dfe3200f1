#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/simpleui/InputModuleBehaviour.h"

#include <utility>

namespace Ecs {

// The scene's interface canvases and its input module, set in the scene. Each reads as none once
// its object is destroyed.
class CanvasProvider final : public Platform::Engine::ABehaviour, public Imra::SimpleUi::ICanvasProvider {
public:
    // Bound under the interface; made on its template's copy, its canvases set there.
    using Injection = Platform::Di::Interfaces<Imra::SimpleUi::ICanvasProvider>;

    explicit CanvasProvider(Platform::Engine::Ref<Platform::Ui::Canvas> ui = {},
                            Platform::Engine::Ref<Platform::Ui::Canvas> messageCanvas = {},
                            Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour> input = {})
        : _ui(std::move(ui)), _messageCanvas(std::move(messageCanvas)), _input(std::move(input)) {}

    Platform::Ui::Canvas* Canvas() const override { return _ui.Get(); }
    Platform::Ui::Canvas* MessageCanvas() const override { return _messageCanvas.Get(); }
    Imra::SimpleUi::InputModuleBehaviour* Input() const { return _input.Get(); }
    const Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour>& InputRef() const { return _input; }

private:
    Platform::Engine::Ref<Platform::Ui::Canvas> _ui;
    Platform::Engine::Ref<Platform::Ui::Canvas> _messageCanvas;
    Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour> _input;
};

} // namespace Ecs
