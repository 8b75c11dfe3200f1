#pragma once

// The systems that keep the character panel's cells and figures in step with the player: the
// drawers built on the player's containers once, the cells redrawn when their container changes,
// and the figures redrawn when the player's sheet or needs change. Nothing redraws while the panel
// is hidden; opening it redraws everything.

#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/properties/Delegate.h"

#include <utility>
#include <vector>

namespace Ui::Organizers {

class CellDrawerMap;
class CharacterPanelPresenter;

// What CharacterPanelDrawerBuildSystem keeps.
struct CharacterPanelDrawerBuildSystemNeeds {
    StorekeeperContext& _storekeeper;
    CharacterPanelPresenter& _presenter;
};

// The player arrived: every drawer is built on its cell of the player's containers, at once when
// the panel's drawers exist, else on their first change. Once per system; its wait on the drawers
// ends with it.
class CharacterPanelDrawerBuildSystem final : public Ecs::AReactiveSystem<GameEntity, Platform::Di::IDisposable>,
                                              private Platform::Di::Keeps<CharacterPanelDrawerBuildSystemNeeds> {
public:
    CharacterPanelDrawerBuildSystem(const CharacterPanelDrawerBuildSystemNeeds& needs, GameContext& game);
    ~CharacterPanelDrawerBuildSystem() override;

    void Dispose() override;

    bool IsBuilt() const { return _builded; }

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    void Build(const CellDrawerMap& cells);
    void StopWaiting();

    bool _builded = false;
    bool _waiting = false;
    // Held so the wait can be taken off again.
    Dudero::Delegate<void(const CellDrawerMap&)> _onCells;
};

// What CharacterCellDrawerPanelSystem keeps.
struct CharacterCellDrawerPanelSystemNeeds {
    CharacterPanelPresenter& _presenter;
};

// A player container changed while the panel is shown: its cells redraw, a cloth change the
// backpack cell first.
class CharacterCellDrawerPanelSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                             private Platform::Di::Keeps<CharacterCellDrawerPanelSystemNeeds> {
public:
    using ContainerTypes = std::vector<Ecs::Storekeeper::EContainerType>;

    CharacterCellDrawerPanelSystem(const CharacterCellDrawerPanelSystemNeeds& needs, StorekeeperContext& storekeeper);

    // The types redrawn before a type's own cells.
    const std::vector<std::pair<Ecs::Storekeeper::EContainerType, ContainerTypes>>& ClothTypes() const {
        return _clothTypesList;
    }

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    void RefreshType(Ecs::Storekeeper::EContainerType type);

    std::vector<std::pair<Ecs::Storekeeper::EContainerType, ContainerTypes>> _clothTypesList{
        {Ecs::Storekeeper::EContainerType::Cloth, {Ecs::Storekeeper::EContainerType::Spine}}};
};

// What CharacterStatusPanelSystem keeps.
struct CharacterStatusPanelSystemNeeds {
    CharacterPanelPresenter& _presenter;
};

// The player's sheet, experience, needs or name changed while the panel is shown: its figures
// redraw, once per run.
class CharacterStatusPanelSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                         private Platform::Di::Keeps<CharacterStatusPanelSystemNeeds> {
public:
    CharacterStatusPanelSystem(const CharacterStatusPanelSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ui::Organizers
