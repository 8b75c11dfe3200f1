#pragma once

// What putting a garment on and taking it off changes: the models and body masks of people and of
// the pet, the pet's health, the wearer's sheet and the pet's analytics; and, for bags on a spine,
// the item behind the backpack container.

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/clothes/IClothChangeListener.h"
#include "items/entities/clothes/IInstrumentsChangeListener.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "services/analytics/IAnalytics.h"

#include <cstdint>

namespace Ecs::Storekeeper {

// Both paths call the same listener object with the same two operations.
class AClothChangeListener : public IClothChangeListener, public IInstrumentsChangeListener {
public:
    void Add(ItemsEntity& item, InstanceId wearer) override = 0;
    void Remove(ItemsEntity& item, InstanceId wearer) override = 0;
};

using ClothListenerInterfaces = Platform::Di::Interfaces<IClothChangeListener, IInstrumentsChangeListener>;

// What PetClothModelChange keeps.
struct PetClothModelChangeNeeds {
    GameContext& _game;
};

// The pet's mask and body: a garment sets its mask bits and model, taking it off clears those bits
// (even where another garment sets them too) and empties the slot to -1.
class PetClothModelChange final : public AClothChangeListener, private Platform::Di::Keeps<PetClothModelChangeNeeds> {
public:
    using Injection = ClothListenerInterfaces;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId wearer) override { Change(item, wearer, true); }
    void Remove(ItemsEntity& item, InstanceId wearer) override { Change(item, wearer, false); }

private:
    void Change(ItemsEntity& item, InstanceId wearer, bool on);
};

// What ClothModelChange keeps.
struct ClothModelChangeNeeds {
    GameContext& _game;
};

// People's slots, bags included: as the pet's, but an emptied slot holds model 0.
class ClothModelChange final : public AClothChangeListener, private Platform::Di::Keeps<ClothModelChangeNeeds> {
public:
    using Injection = ClothListenerInterfaces;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId wearer) override { Change(item, wearer, true); }
    void Remove(ItemsEntity& item, InstanceId wearer) override { Change(item, wearer, false); }

private:
    void Change(ItemsEntity& item, InstanceId wearer, bool on);
};

// What PetClothHealthChange keeps.
struct PetClothHealthChangeNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    ::Ecs::Npc::NpcContextProvider& _npc;
};

// A pet garment's flat health maximum: put on at the base it fills the pet's health to the new
// maximum, elsewhere it leaves health alone; taken off it lowers health to the new maximum when
// health stood above it by less than the garment gave.
class PetClothHealthChange final : public AClothChangeListener, private Platform::Di::Keeps<PetClothHealthChangeNeeds> {
public:
    using Injection = ClothListenerInterfaces;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId wearer) override;
    void Remove(ItemsEntity& item, InstanceId wearer) override;

private:
    // The pet's character and the garment's flat health maximum; no pet for anything else.
    struct Garment {
        UmpireEntity* pet = nullptr;
        float add = 0;
    };
    Garment Find(const ItemsEntity& item, InstanceId wearer) const;
    bool IsAtBase(InstanceId pet) const;
};

// What PetClothAnalyticsChange keeps.
struct PetClothAnalyticsChangeNeeds {
    ::Zelk::Analytics::IAnalytics& _analytics;
    const Platform::Engine::ITime& _time;
};

// Reports the pet's garments put on, except during the scene's first frames, when the saved
// outfit is put on again.
class PetClothAnalyticsChange final : public AClothChangeListener,
                                      private Platform::Di::Keeps<PetClothAnalyticsChangeNeeds> {
public:
    using Injection = ClothListenerInterfaces;
    explicit PetClothAnalyticsChange(const PetClothAnalyticsChangeNeeds& needs)
        : Keeps(needs), _createdFrame(needs._time.FrameCount()) {}

    void Add(ItemsEntity& item, InstanceId wearer) override;
    void Remove(ItemsEntity&, InstanceId) override {}

    static constexpr std::int64_t QuietFrames = 120;

private:
    std::int64_t _createdFrame;
};

// What ClothBuffsChange keeps.
struct ClothBuffsChangeNeeds {
    UmpireContext& _umpire;
};

// Queues the garment's buffs onto the wearer's sheet, or off it.
class ClothBuffsChange final : public IClothChangeListener, private Platform::Di::Keeps<ClothBuffsChangeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IClothChangeListener>;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId wearer) override;
    void Remove(ItemsEntity& item, InstanceId wearer) override;
};

// What BackpackItemOnContainerChange keeps.
struct BackpackItemOnContainerChangeNeeds {
    StorekeeperContext& _storekeeper;
};

// A bag on the spine is the item behind its wearer's backpack container.
class BackpackItemOnContainerChange final : public IInstrumentsChangeListener,
                                            private Platform::Di::Keeps<BackpackItemOnContainerChangeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IInstrumentsChangeListener>;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId wearer) override;
    void Remove(ItemsEntity& item, InstanceId wearer) override;
};

} // namespace Ecs::Storekeeper
