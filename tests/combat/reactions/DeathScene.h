#pragma once

// Creatures with a sheet and a body under one id, dying of a last hit, with the recording
// analytics and the session's counters: the scene of the kill and death reports.

#include "ReactionWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace ReactionTests {

struct DeathScene {
    GameEntity& Creature(int id, Ecs::Umpire::ETeam team, const std::string& npc = "") {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(InstanceId(id));
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        body.AddTeam(team);
        if (!npc.empty()) body.AddNpc(Ecs::Npc::NpcId(npc));
        return body;
    }
    GameEntity& Player(int id) {
        GameEntity& body = Creature(id, Ecs::Umpire::ETeam::Player);
        body.isPlayer(true);
        GetEntityWithId(umpire, InstanceId(id))->isPlayer(true);
        return body;
    }
    // The creature's sheet dies of this last hit.
    void Dies(int id, Ecs::Umpire::DamageApplied hit) {
        UmpireEntity& sheet = *GetEntityWithId(umpire, InstanceId(id));
        sheet.AddAppliedDamage(std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>(1, hit));
        sheet.isDead(true);
    }
    // A hit by the applicator with that weapon or ability (none when empty).
    static Ecs::Umpire::DamageApplied By(int applicator, const std::string& weapon = "Weapon.Fists") {
        Ecs::Umpire::DamageApplied hit;
        hit.Applicator = InstanceId(applicator);
        if (!weapon.empty()) hit.Ability = Ecs::Umpire::WeaponId(weapon);
        hit.Damage = 5;
        return hit;
    }
    // The keys counted this session, in key order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : statistics.session) keys.push_back(key);
        return keys;
    }

    ::Contexts contexts;
    UmpireContext& umpire = contexts.umpire();
    GameContext& game = contexts.game();
    Shared::SharedContextProvider shared{contexts.shared()};
    RecordingAnalytics analytics;
    SessionStatistics statistics;
};

} // namespace ReactionTests
