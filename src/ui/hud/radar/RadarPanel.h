#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/radar/RadarIconProvider.h"

#include <string>

namespace Ui::Hud::Radar {

// The radar's round panel: its icons' containers, back to front.
class RadarPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Foreground;
};

// What RadarPanel keeps.
struct RadarPanelNeeds {
    RadarPanelPresenter& _presenter;
};

// The radar on the HUD ("RadarPanel"): hands its containers to the presenter; once active the radar
// takes pictures and draws.
class RadarPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<RadarPanelNeeds> {
public:
    using Keeps::Keeps;

    std::string PanelName() const override { return "RadarPanel"; }

protected:
    void BindViews(DuderoContext& context) override;
    void Activate() override;
};

} // namespace Ui::Hud::Radar
