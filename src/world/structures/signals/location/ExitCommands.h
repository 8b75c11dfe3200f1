#pragma once

// The exit strategy that leaves a location while the play screen shows, and the go-to-map button
// that follows whether leaving is allowed.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/structures/signals/Exits.h"

#include <vector>

namespace Ui::Hud {

// The player leaves for a location (the world map, from an exit). Its listener comes with the
// HUD's travel; until then it may go unheard.
struct OnGotoLocation {
    Plan::LocationId Location;
};

} // namespace Ui::Hud

namespace Ui::Map {

// Least stand-in for the location result screen, which the world map's screens build: no scene
// registers it yet, so the window opener refuses it with a log.
class LocationResultWindow {};

} // namespace Ui::Map

namespace Ecs::Structures {

// While the play screen shows: at the base straight to the world map, elsewhere the location's
// result screen.
class DefaultShowExitCommand final : public IShowExitCommand {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IShowExitCommand>, Tarvesk::Windows::IWindowOpener&,
                                Platform::Di::SignalBus&, DuderoContext&>;
    DefaultShowExitCommand(Tarvesk::Windows::IWindowOpener& opener, Platform::Di::SignalBus& signals,
                           DuderoContext& dudero);
    bool Accept(MapEntity& map) override;
    void Apply(MapEntity& map) override;

private:
    Tarvesk::Windows::IWindowOpener& _opener;
    Platform::Di::SignalBus& _signals;
    DuderoContext& _dudero;
};

// The go-to-map button is selectable exactly while leaving is allowed.
class OnChangeCanExitSystem final : public Platform::Ecs::ReactiveSystem<TutorialEntity> {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>,
                                ::Shared::TutorialContextProvider&, DuderoContext&>;
    OnChangeCanExitSystem(::Shared::TutorialContextProvider& tutorial, DuderoContext& dudero);

protected:
    bool Filter(TutorialEntity*) override { return true; }
    void Execute(std::vector<TutorialEntity*>& entities) override;

private:
    TutorialContext& _tutorial;
    DuderoContext& _dudero;
};

} // namespace Ecs::Structures
