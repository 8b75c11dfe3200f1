#pragma once

#include "core/time/Clock.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "world/stations/databases/StationsDatabase.h"

#include <vector>

namespace Ui {
class IPanelUpdater;
}

namespace Stations {

// What StationFactorySystem keeps.
struct StationFactorySystemNeeds {
    IStationsDatabase& _stations;
};

// Completes a linked station from its definition: kind, level, active blueprints by Order, locked
// slots, an empty queue with its capacity, and the extras of containers, vehicles and scouts. A
// station id without a definition is logged by the database and the station stays incomplete.
class StationFactorySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                   private Platform::Di::Keeps<StationFactorySystemNeeds> {
public:
    StationFactorySystem(const StationFactorySystemNeeds& needs, StructureContext& context);

    void Create(StructureEntity& entity);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Keeps the queue's capacity in step with the slots unlocked for good and for a while. Current is
// Max less the locked slots still in force, and is not clamped.
class StationQueueCapacitySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit StationQueueCapacitySystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What UpdateStationLockedSlotsSystem keeps.
struct UpdateStationLockedSlotsSystemNeeds {
    StructureContext& _context;
    ::Ecs::IClock& _clock;
};

// About ten times a second of real time, drops the temporary slots whose time has come; the
// capacity follows. Slots limited by runs are used up elsewhere.
class UpdateStationLockedSlotsSystem final : public Ecs::AExecuteSystem,
                                             private Platform::Di::Keeps<UpdateStationLockedSlotsSystemNeeds> {
public:
    static constexpr float Interval = 0.1f;

    explicit UpdateStationLockedSlotsSystem(const UpdateStationLockedSlotsSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _stations;
    std::vector<StructureEntity*> _buffer;
    double _nextTime = 0;
};

// What StationUpdateAfterChangeSlotsSystem keeps.
struct StationUpdateAfterChangeSlotsSystemNeeds {
    ::Ui::IPanelUpdater& _panels;
};

// Redraws the open station panels once for every batch of capacity changes.
class StationUpdateAfterChangeSlotsSystem final
    : public Ecs::AReactiveSystem<StructureEntity>,
      private Platform::Di::Keeps<StationUpdateAfterChangeSlotsSystemNeeds> {
public:
    StationUpdateAfterChangeSlotsSystem(const StationUpdateAfterChangeSlotsSystemNeeds& needs,
                                        StructureContext& context);

protected:
    bool Filter(StructureEntity*) override { return true; }
    void React(std::vector<StructureEntity*>& entities) override;
};

// Shows a station's effect objects by its queue and level: craft effects while anything is queued
// (finished results included), idle ones while it is empty, each within its level range.
class StationEffectCraftSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit StationEffectCraftSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Stations
