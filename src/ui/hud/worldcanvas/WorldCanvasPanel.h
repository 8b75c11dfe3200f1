#pragma once

// The screen-space panel the world-canvas elements stand on: one parent per drawing layer, handed to
// the scene's presenter whenever a window that holds the panel activates it.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/keys/WorldCanvas/ELayer.h"

#include <vector>

namespace Ecs::WorldCanvas {

using LayerParents = std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>;

// One per scene container, shared by every window that adds the panel; the last activation wins.
class WorldCanvasPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The layer parents indexed by ELayer; empty until a panel activates.
    Dudero::MutableProperty<LayerParents> Layers;

    void Dispose() override { Layers.Dispose(); }
};

class WorldCanvasPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // Indexed by ELayer.
    LayerParents Layers;
};

// What WorldCanvasPanel keeps.
struct WorldCanvasPanelNeeds {
    WorldCanvasPanelPresenter& _presenter;
};

class WorldCanvasPanel final : public Tarvesk::Windows::APanelBuilder,
                               private Platform::Di::Keeps<WorldCanvasPanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    // Hands the view's layer parents to the presenter.
    void Activate() override;
};

} // namespace Ecs::WorldCanvas
