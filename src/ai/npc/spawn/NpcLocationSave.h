#pragma once

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ecs::Npc {

// A list of named characters' records whose storage is kept between uses.
class NpcPooledList {
public:
    explicit NpcPooledList(std::size_t capacity = 10) { _items.reserve(capacity); }

    void Add(NpcEntity* record) { _items.push_back(record); }
    // Keeps the storage for the next use.
    void Clear() { _items.clear(); }
    const std::vector<NpcEntity*>& Items() const { return _items; }

private:
    std::vector<NpcEntity*> _items;
};

// What NpcLocationSaveProcessor keeps.
struct NpcLocationSaveProcessorNeeds {
    GameContext& _game;
    NpcContextProvider& _records;
};

// Writes how many creatures of each spawn group and kind the location still holds: the living
// ones of a group and the orders not placed yet, so that the next visit brings back only those.
// A named character comes back by its own record, except one still injured where an order of
// this location laid it while its record lives elsewhere (the House's dog before it is healed):
// only the location's order brings that one back.
class NpcLocationSaveProcessor final : public ::Saves::ILocationSaveProcessor,
                                       private Platform::Di::Keeps<NpcLocationSaveProcessorNeeds> {
public:
    static constexpr const char* Tag = "[NpcLocationSaveProcessor]";

    using Injection = Platform::Di::Interfaces<::Saves::ILocationSaveProcessor>;

    explicit NpcLocationSaveProcessor(const NpcLocationSaveProcessorNeeds& needs) : Keeps(needs) {
        _agents.reserve(10);
    }

    // A count that would pass the stored field's range stays at its limit, with an error naming
    // the location's record.
    void Process(::Saves::LocationSave& save) override;

private:
    void Count(::Saves::LocationSave& save, const std::string& group, const NpcId& id, ::Ecs::Umpire::ETeam team);
    bool ComesBackByItsRecord(const GameEntity& agent, const ::Saves::LocationSave& save);

    std::vector<GameEntity*> _agents;
    std::vector<std::size_t> _capped;
};

// What NpcOnLocationChangedSystem keeps.
struct NpcOnLocationChangedSystemNeeds {
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
};

// A named character moved into the current location (by a script, say) while the player is here
// gets its spawn order, unless it is in the location already or has an order there.
class NpcOnLocationChangedSystem final : public Ecs::AReactiveSystem<NpcEntity>,
                                         private Platform::Di::Keeps<NpcOnLocationChangedSystemNeeds> {
public:
    NpcOnLocationChangedSystem(const NpcOnLocationChangedSystemNeeds& needs, NpcContextProvider& records);

protected:
    bool Filter(NpcEntity* entity) override;
    void React(std::vector<NpcEntity*>& entities) override;
};

} // namespace Ecs::Npc
