#pragma once

namespace Platform::Ui {
class Canvas;
}

namespace Imra::SimpleUi {

// The scene's interface canvases: where panels are created, and the one drawn above it for
// messages. Supplied by the scene.
class ICanvasProvider {
public:
    virtual ~ICanvasProvider() = default;
    virtual Platform::Ui::Canvas* Canvas() const = 0;
    virtual Platform::Ui::Canvas* MessageCanvas() const = 0;
};

} // namespace Imra::SimpleUi
