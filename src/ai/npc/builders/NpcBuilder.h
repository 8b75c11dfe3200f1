#pragma once

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/INpcBuilder.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "startup/pools/IPrefabProvider.h"

#include <utility>
#include <vector>

namespace Ecs::Npc {

// What NpcBuilder keeps.
struct NpcBuilderNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    const NpcDatabase& _database;
    INpcLevelProvider& _levels;
    const IPrefabProvider& _prefabs;
    std::vector<INpcBuilder*> _builders;
};

// Makes every creature the player does not steer: the body and the character sheet from the NPC
// table's row, then the chain of builders in Order.
class NpcBuilder : private Platform::Di::Keeps<NpcBuilderNeeds> {
public:
    // How far apart two creatures keep before they push each other.
    static constexpr float PushRadius = 0.6f;

    // The chain is sorted once here, stably, so builders of equal Order keep their binding order.
    explicit NpcBuilder(const NpcBuilderNeeds& needs);

    // Whether the row's object template is ready. An id the table lacks throws; a template the
    // scene's lists do not hold yet is not ready.
    bool CanCreate(const NpcId& id) const;

    // Team Any stands for the row's own team. A step that throws leaves no creature behind: the
    // body is flagged Destroyed and the sheet destroyed before the error goes on.
    std::pair<GameEntity*, UmpireEntity*> Create(const Platform::Vector3& position, float angle, const NpcId& id,
                                                 ::Ecs::Umpire::ETeam team);

    const std::vector<INpcBuilder*>& Builders() const { return _builders; }

private:
    void Fill(GameEntity& agent, const NpcEntry& entry, const NpcParameters& parameters, ::Ecs::Umpire::ETeam team,
              const Platform::Vector3& position, float angle);
};

} // namespace Ecs::Npc
