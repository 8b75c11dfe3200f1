/*
 * Keeps the character panel in step with the game's entities through three reactive systems that
 * share the panel's presenter. The first joins the player's container cells to the panel's drawers
 * once, whichever of the player and the drawers appears first. The second redraws the equipment
 * drawers of containers marked as changed. The third fires OnRefresh when one of the player's
 * watched components changes, which makes the panel redraw its figures. The last two do nothing
 * while the panel is hidden, relying on the redraw made when it is shown.
 */
#include "ui/inventory/character/CharacterPanelSystems.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/core/Exception.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"

#include <algorithm>

namespace Ui::Organizers {

using Ecs::Storekeeper::EContainerType;

// ---- Drawer build

CharacterPanelDrawerBuildSystem::CharacterPanelDrawerBuildSystem(const CharacterPanelDrawerBuildSystemNeeds& needs,
                                                                 GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Player())), Keeps(needs),
      _onCells(Dudero::Delegate<void(const CellDrawerMap&)>::Of(*this, [this](const CellDrawerMap& cells) {
          // The listener stays until the system goes (the list may not change while it is
          // called); once built it does nothing.
          Build(cells);
      })) {}

// The listener captures this system, so it must not outlive it. Calling this after Dispose is
// harmless, since the waiting flag is already down.
CharacterPanelDrawerBuildSystem::~CharacterPanelDrawerBuildSystem() { StopWaiting(); }

void CharacterPanelDrawerBuildSystem::Dispose() { StopWaiting(); }

// The collector already picks out the player, and React uses the event only as a signal, without
// looking at the entities.
bool CharacterPanelDrawerBuildSystem::Filter(GameEntity*) { return true; }

void CharacterPanelDrawerBuildSystem::React(std::vector<GameEntity*>&) {
    // The panel was bound before the player appeared, so the cells can be joined at once.
    if (!_presenter.Cells.Value().empty()) {
        Build(_presenter.Cells.Value());
        return;
    }
    // The player came first. The flags keep a further player event from adding a second listener
    // or waiting after the build is done.
    if (_builded || _waiting) return;
    _presenter.Cells.Subscribe(_onCells, false);
    _waiting = true;
}

void CharacterPanelDrawerBuildSystem::StopWaiting() {
    if (!_waiting) return;
    _waiting = false;
    // A presenter disposed first has let every listener go already.
    if (_presenter.Cells.ListenerCount() > 0) _presenter.Cells.Unsubscribe(_onCells);
}

void CharacterPanelDrawerBuildSystem::Build(const CellDrawerMap& cells) {
    // An empty map does not use up the single build, so clearing the presenter's cells cannot
    // block a later real one.
    if (_builded || cells.empty()) return;
    // Set before the loop, so there is one attempt only: an exception below leaves it set and
    // later calls return early.
    _builded = true;
    for (StorekeeperEntity* container : _storekeeper.GetGroup(StorekeeperMatcher::PlayerProperty())) {
        // A container with no type or no cell array has nothing to join, and the lookup below also
        // passes over types the panel does not draw.
        if (!container->hasContainerType() || !container->hasCells() || !container->cells().Array) continue;
        const CellDrawerList* list = cells.Find(container->containerType().Value);
        if (list == nullptr) continue;
        const auto& array = *container->cells().Array;
        // More cells than drawers is a fault of the panel's layout.
        if (array.size() > list->Drawers.size())
            throw Platform::Exception("[CharacterPanel] " + std::to_string(array.size()) + " cells of the " +
                                      ToString(list->Type) + " for " + std::to_string(list->Drawers.size()) +
                                      " drawers");
        // Cell j goes to drawer j, which the size check above keeps in range. Fewer cells are
        // allowed: three cells for four drawers leave the last drawer without one.
        for (std::size_t j = 0; j < array.size(); ++j) list->Drawers[j]->Build(array[j]);
    }
}

// ---- Cell redraw

CharacterCellDrawerPanelSystem::CharacterCellDrawerPanelSystem(const CharacterCellDrawerPanelSystemNeeds& needs,
                                                               StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool CharacterCellDrawerPanelSystem::Filter(StorekeeperEntity* entity) {
    // The flag is tested again because it may have been cleared between collection and this pass;
    // containers that are not the player's are dropped here.
    return entity->isChanged() && entity->isPlayerProperty();
}

void CharacterCellDrawerPanelSystem::RefreshType(EContainerType type) {
    // The linked types come here without a check of their own, so a type with no drawers is passed
    // over.
    if (const CellDrawerList* list = _presenter.Cells.Value().Find(type))
        for (const auto& drawer : list->Drawers) drawer->Refresh();
}

void CharacterCellDrawerPanelSystem::React(std::vector<StorekeeperEntity*>& entities) {
    // Changes that arrive while the panel is hidden are not stored; showing it refreshes every
    // drawer.
    if (!_presenter.IsActive->Value()) return;
    for (StorekeeperEntity* container : entities) {
        if (!container->hasContainerType()) continue;
        const EContainerType type = container->containerType().Value;
        // A type the panel does not draw is dropped before the link lookup, so its linked types
        // are not redrawn either.
        if (!_presenter.Cells.Value().Contains(type)) continue;
        const auto listed = std::find_if(_clothTypesList.begin(), _clothTypesList.end(),
                                         [type](const auto& entry) { return entry.first == type; });
        // An entry lists other types whose drawers are redrawn along with this one. They go first,
        // then the changed type itself, which needs no entry to be redrawn.
        if (listed != _clothTypesList.end())
            for (EContainerType other : listed->second) RefreshType(other);
        RefreshType(type);
    }
}

// ---- Figures

CharacterStatusPanelSystem::CharacterStatusPanelSystem(const CharacterStatusPanelSystemNeeds& needs,
                                                       UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(
          Platform::Ecs::Matcher()
              .AnyOf({UmpireComponentsLookup::Character, UmpireComponentsLookup::Experience,
                      UmpireComponentsLookup::Health, UmpireComponentsLookup::Thirst, UmpireComponentsLookup::Hunger,
                      UmpireComponentsLookup::Psyche, UmpireComponentsLookup::Stamina, UmpireComponentsLookup::Immunity,
                      UmpireComponentsLookup::Name})
              .WithComponentNames(&UmpireComponentsLookup::componentNames()))),
      Keeps(needs) {}

// The collector takes any entity with a watched component; this narrows it to the player with a
// character sheet, which the figures need.
bool CharacterStatusPanelSystem::Filter(UmpireEntity* entity) { return entity->hasCharacter() && entity->isPlayer(); }

void CharacterStatusPanelSystem::React(std::vector<UmpireEntity*>&) {
    // Fired once per batch, however many components changed: health and hunger changing together
    // cost one redraw, and that redraw covers all the figures.
    if (_presenter.IsActive->Value()) _presenter.OnRefresh.Fire();
}

} // namespace Ui::Organizers
