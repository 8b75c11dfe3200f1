#pragma once

// The clock over a station in the world: its picture and its text are parts of the station's view,
// which the station's own panels fill, so the world-canvas element it is told adds nothing to hear.

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"

class WorldCanvasEntity;

namespace Ui::StationUpgrade::Behaviours {

class ClockPanelBehaviour final : public Platform::Engine::ABehaviour, public Ecs::WorldCanvas::IWorldCanvasBehaviour {
public:
    void Link(WorldCanvasEntity&) override {}

    // The template's parts.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _display;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
};

} // namespace Ui::StationUpgrade::Behaviours
