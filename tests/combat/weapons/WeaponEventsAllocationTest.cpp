// A frame of animation-event delivery allocates nothing once warmed up: fifty armed creatures whose
// clips bring due events each frame, moved off the schedule and through their weapon states.

#include "WeaponsWorld.h"

#include "combat/weapons/WeaponSystems.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <gmock/gmock.h>

namespace WeaponsTests {
namespace {

TEST_F(WeaponsWorld, AFrameOfEventDeliveryForFiftyAgentsAllocatesNothingAfterWarmUp) {
    Row("Weapon.Knife", EWeaponType::Melee, "Projectile.Blade", "Noise.Blade");
    Row("Weapon.Fists", EWeaponType::Fists, "Projectile.Punch", "Noise.Punch");
    std::vector<GameEntity*> agents;
    std::vector<RecordingModel*> models;
    for (int i = 0; i < 50; ++i) {
        GameEntity& agent = Agent({static_cast<float>(i), 0, 0});
        const bool blade = i % 2 == 0;
        ItemsEntity& item = Item(blade ? "Weapon.Knife" : "Weapon.Fists");
        Hold(agent, item, blade ? EWeaponType::Melee : EWeaponType::Fists);
        agent.ReplaceAnimationWeaponState(blade ? EWeaponType::Melee : EWeaponType::Fists, EWeaponType::None);
        if (blade) models.push_back(&Model(agent, "Weapon.Knife"));
        agent.AddIkHands({});
        agent.AddAnimationTriggerEvents({});
        agent.animationTriggerEvents().Dictionary.Insert("Contact", false);
        agent.AddAnimationEvents(0.0f, 1.0f, {});
        agents.push_back(&agent);
    }
    // Each frame every clip restarts with its events, as a new clip refills its schedule in place.
    double now = 0.0;
    auto restart = [&] {
        // The stand-in models' own record of calls is the test's, not the game's.
        for (RecordingModel* model : models) model->calls.clear();
        for (GameEntity* agent : agents) {
            auto& schedule = agent->animationEvents();
            schedule.StartAt = static_cast<float>(now);
            schedule.List.clear();
            schedule.List.emplace_back("Equip.End", 0.0f);
            schedule.List.emplace_back("IKHands.Activate", 0.0f);
            schedule.List.emplace_back("Contact", 0.01f);
            schedule.List.emplace_back("Gather.Hit", 0.5f);
            agent->ReplaceComponent(GameComponentsLookup::AnimationEvents, &schedule);
        }
    };
    auto frame = [&] {
        now += 0.6;
        time.SetRealtimeSinceStartup(now);
        apply.Execute();
        pass.Execute();
    };
    for (int i = 0; i < 5; ++i) {
        restart();
        frame();
    }
    std::size_t delivering = 0;
    for (int i = 0; i < 20; ++i) {
        restart();
        Support::Counting::Scope allocations;
        frame();
        delivering += allocations.Count();
    }
    EXPECT_EQ(delivering, 0u);
    // The frames did deliver: the events reached the states and the triggers.
    for (GameEntity* agent : agents) {
        EXPECT_TRUE(agent->isWeaponEquippedState());
        EXPECT_TRUE(agent->isActiveIK());
        EXPECT_THAT(agent->animationTriggerEvents().Dictionary.Find("Contact"), ::testing::Pointee(true));
    }
    EXPECT_TRUE(Made(ECombatEffectType::Projectile).empty());
    EXPECT_EQ(models.front()->calls, (std::vector<std::string>{"Trail.On", "Hit", "Gather"}));
}

} // namespace
} // namespace WeaponsTests
