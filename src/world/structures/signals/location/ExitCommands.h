#pragma once

// The exit strategy that leaves a location while the play screen shows, and the go-to-map button
// that follows whether leaving is allowed.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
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

namespace Ui::LocationResult {

// The location result screen as the exit knows it: the screen lives above this layer, so the exit
// opens it by the class of the one bound.
class ILocationResultWindow {
public:
    virtual ~ILocationResultWindow() = default;
};

} // namespace Ui::LocationResult

namespace Ecs::Structures {

// What DefaultShowExitCommand keeps.
struct DefaultShowExitCommandNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    Platform::Di::SignalBus& _signals;
    DuderoContext& _dudero;
    std::vector<Ui::LocationResult::ILocationResultWindow*> _results;
};

// While the play screen shows: at the base straight to the world map, elsewhere the location's
// result screen.
class DefaultShowExitCommand final : public IShowExitCommand, private Platform::Di::Keeps<DefaultShowExitCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IShowExitCommand>;
    explicit DefaultShowExitCommand(const DefaultShowExitCommandNeeds& needs);
    bool Accept(MapEntity& map) override;
    void Apply(MapEntity& map) override;
};

// What OnChangeCanExitSystem keeps.
struct OnChangeCanExitSystemNeeds {
    DuderoContext& _dudero;
};

// The go-to-map button is selectable exactly while leaving is allowed.
class OnChangeCanExitSystem final : public Ecs::AReactiveSystem<TutorialEntity>,
                                    private Platform::Di::Keeps<OnChangeCanExitSystemNeeds> {
public:
    OnChangeCanExitSystem(const OnChangeCanExitSystemNeeds& needs, ::Shared::TutorialContextProvider& tutorial);

protected:
    bool Filter(TutorialEntity*) override { return true; }
    void React(std::vector<TutorialEntity*>& entities) override;

private:
    TutorialContext& _tutorial;
};

} // namespace Ecs::Structures
