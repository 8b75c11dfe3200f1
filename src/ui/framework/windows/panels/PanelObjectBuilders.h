#pragma once

#include "creatures/keys/Audio/SoundId.h"
#include "creatures/sound/SoundContextExtensions.h"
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

    AudioButtonPanelBuilder(::Shared::SoundContextProvider& sound, Ecs::Sound::SoundContextExtensions& sounds);

protected:
    void Play(const Audio::SoundId& clip) override;

private:
    SoundContext& _sound;
    Ecs::Sound::SoundContextExtensions& _sounds;
};

// Cell views get the scene's drag-and-drop controller.
class CellDrawerPanelBuilder final : public IPanelObjectBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit CellDrawerPanelBuilder(Ui::Inventory::IDraggableCellController& draggable) : _draggable(draggable) {}

    void Build(Platform::Engine::SceneObject& panelObject) override;

private:
    Ui::Inventory::IDraggableCellController& _draggable;
};

// Timer labels without a clock get the game clock; one the view gave a clock keeps it.
class LabelTimerPanelBuilder final : public IPanelObjectBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit LabelTimerPanelBuilder(const Ecs::IClock& clock) : _clock(clock) {}

    void Build(Platform::Engine::SceneObject& panelObject) override;

private:
    const Ecs::IClock& _clock;
};

// Localized labels are constructed with the localized-behaviour factory.
class LocalizationPanelBuilder final : public IPanelObjectBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit LocalizationPanelBuilder(Zelk::Localization::ILocalizedBehaviourFactory& factory) : _factory(factory) {}

    void Build(Platform::Engine::SceneObject& panelObject) override;

private:
    Zelk::Localization::ILocalizedBehaviourFactory& _factory;
};

// Parameter lists get the style configuration.
class ParameterListPanelBuilder final : public IPanelObjectBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit ParameterListPanelBuilder(const Ui::Styles::StyleConfig& config) : _config(config) {}

    void Build(Platform::Engine::SceneObject& panelObject) override;

private:
    const Ui::Styles::StyleConfig& _config;
};

// Scale-animated buttons get the scene's button scale settings.
class ScaleButtonPanelBuilder final : public IPanelObjectBuilder {
public:
    using Injection = Platform::Di::Interfaces<IPanelObjectBuilder>;

    explicit ScaleButtonPanelBuilder(const Ui::Hud::ScaleAnimationSettings& settings) : _settings(settings) {}

    void Build(Platform::Engine::SceneObject& panelObject) override;

private:
    const Ui::Hud::ScaleAnimationSettings& _settings;
};

} // namespace Tarvesk::Windows
