#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/IPanel.h"

namespace Ecs {
class IClock;
}
namespace Ui::Hud {
struct ScaleAnimationSettings;
}
namespace Platform::Engine {
class ITime;
}
namespace Ui::Inventory {
class IDraggableCellController;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalizedBehaviourFactory;
}

// The builders that hand scene services to the components of a new panel view: the view is made
// from an asset, out of the container's reach. Each one visits every component of its kind in the
// view and below it, inactive ones too, and keeps nothing of what it visited.
namespace Tarvesk::Windows {

// Audio buttons: each plays the clip it had when its view was made, as an ordinary sound without
// delay, on every click while it is interactable. The request itself is the concrete builder's.
class AAudioButtonPanelBuilder : public IPanelObjectBuilder {
public:
    void Build(Platform::Engine::SceneObject& panelObject) override;

protected:
    virtual void Play(const Audio::SoundId& clip) = 0;
};

// The audio buttons' clips go to the project's sound requests.
class AudioButtonPanelBuilder final : public AAudioButtonPanelBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit AudioButtonPanelBuilder(::Shared::SoundContextProvider& sound);

protected:
    void Play(const Audio::SoundId& clip) override;

private:
    SoundContext& _sound;
};

// What CellDrawerPanelBuilder keeps.
struct CellDrawerPanelBuilderNeeds {
    Ui::Inventory::IDraggableCellController& _draggable;
    const Platform::Engine::ITime& _time;
};

// Cell views get the scene's drag-and-drop controller and the clock their double clicks read.
class CellDrawerPanelBuilder final : public IPanelObjectBuilder,
                                     private Platform::Di::Keeps<CellDrawerPanelBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    using Keeps::Keeps;

    void Build(Platform::Engine::SceneObject& panelObject) override;
};

// What LabelTimerPanelBuilder keeps.
struct LabelTimerPanelBuilderNeeds {
    const Ecs::IClock& _clock;
};

// Timer labels without a clock get the game clock; one the view gave a clock keeps it.
class LabelTimerPanelBuilder final : public IPanelObjectBuilder,
                                     private Platform::Di::Keeps<LabelTimerPanelBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    using Keeps::Keeps;

    void Build(Platform::Engine::SceneObject& panelObject) override;
};

// What LocalizationPanelBuilder keeps.
struct LocalizationPanelBuilderNeeds {
    Zelk::Localization::ILocalizedBehaviourFactory& _factory;
};

// Localized labels are constructed with the localized-behaviour factory.
class LocalizationPanelBuilder final : public IPanelObjectBuilder,
                                       private Platform::Di::Keeps<LocalizationPanelBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    using Keeps::Keeps;

    void Build(Platform::Engine::SceneObject& panelObject) override;
};

// What ParameterListPanelBuilder keeps.
struct ParameterListPanelBuilderNeeds {
    const Ui::Styles::StyleConfig& _config;
};

// Parameter lists get the style configuration.
class ParameterListPanelBuilder final : public IPanelObjectBuilder,
                                        private Platform::Di::Keeps<ParameterListPanelBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    using Keeps::Keeps;

    void Build(Platform::Engine::SceneObject& panelObject) override;
};

// What ScaleButtonPanelBuilder keeps.
struct ScaleButtonPanelBuilderNeeds {
    const Ui::Hud::ScaleAnimationSettings& _settings;
};

// Scale-animated buttons get the scene's button scale settings.
class ScaleButtonPanelBuilder final : public IPanelObjectBuilder,
                                      private Platform::Di::Keeps<ScaleButtonPanelBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    using Keeps::Keeps;

    void Build(Platform::Engine::SceneObject& panelObject) override;
};

} // namespace Tarvesk::Windows
