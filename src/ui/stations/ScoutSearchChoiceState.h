#pragma once

// The scout panel's state while no search runs: the player chooses what the dog looks for. An
// item picked in the inventory that one of the scout's blueprints finds is offered in the first
// free slot ("Add"); a tap on that slot puts its search on the scout's wish list, a tap on a wished
// slot takes that search off again, and accept queues the wished searches and empties the list.

#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/stations/ScoutStationPanel.h"
#include "world/stations/keys/BlueprintId.h"

#include <optional>

namespace Stations {
class ScoutCraft;
}

namespace Stations::Ui {

// What ScoutSearchChoiceState keeps.
struct ScoutSearchChoiceStateNeeds {
    ::Stations::ScoutCraft& _craft;
};

class ScoutSearchChoiceState final : public IScoutStationState,
                                     private Platform::Di::Keeps<ScoutSearchChoiceStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IScoutStationState>;

    using Keeps::Keeps;

    void SetStation(StructureEntity* station, ScoutStationQueuePanel& queue, ScoutStationPanelView& view) override;
    void Clear() override;
    // A built scout with its blueprints and no search queued.
    bool IsActual() const override;
    void OnSelect(ItemsEntity& item) override;
    void OnClick(std::int32_t index) override;
    void OnAccept() override;
    void Enter() override;
    // Draws again only when something changed since the last draw, or when forced.
    void Refresh(bool force) override;
    void Exit() override;

    const std::optional<::Blueprints::BlueprintId>& Offered() const { return _offered; }

private:
    void Draw();

    Platform::Ecs::EntityRef<StructureEntity> _station{"ScoutSearchChoiceState", Platform::Ecs::EOnDestroyed::LetGo};
    ScoutStationQueuePanel* _queue = nullptr;
    // The search the picked item offers, shown in the first free slot until it is added.
    std::optional<::Blueprints::BlueprintId> _offered;
    bool _dirty = true;
};

} // namespace Stations::Ui
