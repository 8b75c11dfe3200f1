/*
 * Handles leaving a location and the visibility of the exit button on the map. The command is
 * accepted while the HUD window is active, and then either opens a result window or, from the
 * base, fires a signal to go to the map. The system separately follows the tutorial's exit flag
 * and passes its state to the button.
 */
#include "world/structures/signals/location/ExitCommands.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Tutorial/TutorialMatcher.h"
#include "platform/core/Exception.h"
#include "startup/scenes/SceneNames.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <string>
#include <utility>

namespace Ecs::Structures {

namespace {

constexpr const char* HudName = "Root.Hud";

} // namespace

DefaultShowExitCommand::DefaultShowExitCommand(const DefaultShowExitCommandNeeds& needs) : Keeps(needs) {
    // The signal may already be declared on this bus, so it is declared here just when missing.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>()) {
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    }
}

bool DefaultShowExitCommand::Accept(MapEntity&) {
    return Ecs::Duderos::DuderoContextExtensions::IsWindowActive(_dudero, HudName);
}

void DefaultShowExitCommand::Apply(MapEntity& map) {
    const std::string location = map.hasLocation() ? map.location().Name.ToString() : std::string();
    if (location != Ecs::Databases::LocationName::Base) {
        // The first bound result window is the one opened; an empty list or a null first entry
        // throws, naming the location.
        if (_results.empty() || _results.front() == nullptr)
            throw Platform::Exception("[DefaultShowExitCommand] No location result window is bound to leave " +
                                      location);
        _opener.OpenWindow(Ui::WindowTypeKey::OfObject(*_results.front()), Tarvesk::Windows::EOpenWindowType::Default);
        // Outside the base the signal must not fire as well, so the window branch ends here.
        return;
    }
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Ecs::Databases::LocationName::Map))});
}

// The collector is built from the parameter because the base class is initialised before
// _tutorial.
OnChangeCanExitSystem::OnChangeCanExitSystem(const OnChangeCanExitSystemNeeds& needs,
                                             ::Shared::TutorialContextProvider& tutorial)
    : AReactiveSystem(
          tutorial.Context().CreateCollector(TutorialMatcher::CanExit(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs), _tutorial(tutorial.Context()) {}

void OnChangeCanExitSystem::React(std::vector<TutorialEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // Reads the flag's present state from the context, so one path serves both adding, which
        // shows the button, and removal, which hides it.
        Ecs::Duderos::DuderoContextExtensions::SetVisibilityOfMapExitButton(_dudero, _tutorial.isCanExit());
    }
}

} // namespace Ecs::Structures
