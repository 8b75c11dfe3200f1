// The classes as the gameplay scene's container builds them, in its binding order, and one death
// through the systems it hands out.

#include "DeathWorld.h"

#include "creatures/death/AdrenalineRushSystems.h"
#include "creatures/death/ContainerRemovalSystems.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "creatures/death/DeathSystems.h"
#include "creatures/death/KillRewardSystems.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

namespace DeathTests {
namespace {

// Binds each class by hand, where DeathWorld goes through the manifest, so a constructor argument
// that the container can't supply shows up here.
TEST(DeathBindingTest, TheSceneContainerBuildsTheSystemsAndTheyRunADeath) {
    DeathWorld world;     // its contexts, clock and recorders; its own systems stay idle
    RecordingDeath death; // in place of the death window's processor, which the give-up's area binds
    Platform::Di::Container container{"Gameplay"};
    // The container gets the contexts of world itself. The helpers Body, Character and Hit
    // therefore create entities that the container's systems see.
    container.BindInstance(world.umpire);
    container.BindInstance(world.game);
    container.BindInstance(world.structures);
    container.BindInstance(world.commands);
    container.BindInstance(world.storekeeper);
    container.BindInstance(world.combat);
    container.BindInstance(world.timers);
    container.BindInstance(world.shared);
    container.BindInstance(world.saves).As<Saves::ISaveBridge>();
    // The enable system is bound ahead of the disable system, which takes the enable system's
    // records of the buffs it gave.
    container.Bind<Ecs::Games::FreeReviveBuffAvailableSystem>();
    container.Bind<Ecs::Games::EnemyDeathSaveSystem>();
    container.Bind<Ecs::Games::DeathSaveSystem>();
    container.Bind<Ecs::Games::CharacterReviveSystem>();
    container.Bind<Ecs::Games::CharacterDieSystem>();
    container.Bind<Ecs::Games::AdrenalineRushEnableSystem>();
    container.Bind<Ecs::Games::AdrenalineRushDisableSystem>();
    container.Bind<Ecs::Games::AddExperienceAfterPlayerKillSystem>();
    container.Bind<Ecs::Games::AddExperienceAfterCompanionKillSystem>();
    container.Bind<Ecs::Games::RemoveCorpseWhenContainerIsEmptySystem>();
    container.Bind<Ecs::Games::RemoveContainerWhenContainerIsEmptySystem>();
    container.Bind<Ecs::Games::PsycheDamageAfterKillSystem>();
    container.Bind<Ui::Revive::FreeReviveManager>();
    container.BindInstance(death).As<Ui::Death::IDeathProcessor>();
    container.Bind<Ecs::Games::OpenDeathWindowSystem>();
    container.Bind<Ecs::Games::DeathKillerNameProvider>();
    container.Build();

    const std::vector<Platform::Ecs::ISystem*> systems = container.ResolveAll<Platform::Ecs::ISystem>();
    // The twelve systems bound ahead of FreeReviveManager and the OpenDeathWindowSystem make 13;
    // the manager and the name provider don't count as systems. A system added to the bindings
    // above changes this number.
    ASSERT_EQ(systems.size(), 13u);
    EXPECT_EQ(container.ResolveAll<Ecs::Games::IDeathKillerNameProvider>().size(), 1u);

    // The player and the mutant are made only after Build, so the systems already exist when the
    // death is flagged.
    UmpireEntity& player = world.PlayerCharacter({.rush = 5, .rushCooldown = 10});
    world.Body(DeathWorld::PlayerId, ETeam::Player);
    GameEntity& body = world.Body(3, ETeam::Mutants);
    UmpireEntity& enemy = world.Character(3, {.experienceMaximum = 12});
    DeathWorld::Hit(enemy, DeathWorld::PlayerId);
    enemy.isDead(true);
    const auto frame = [&] {
        for (Platform::Ecs::ISystem* system : systems) {
            // Systems without an execute step are passed over. Cleanup is not run here, unlike in
            // the frames of the rush and removal tests.
            if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
        }
    };
    frame();
    EXPECT_TRUE(body.isDead());
    EXPECT_EQ(DeathWorld::Experience(player), std::vector<float>{12});
    EXPECT_EQ(world.saves.requests, std::vector<bool>{false});
    // No buff queue system is bound in this container, so the rush's buff stays queued here
    // instead of moving to the player's buff list.
    ASSERT_EQ(player.buffModifications().List->size(), 1u);

    // The rush's end, handed the enable system's records, takes back that very buff.
    const auto given = player.buffModifications().List->front().Value;
    // The rush of 5 s ends 5 s after the kill and that second still counts, so 6 s is the first
    // step past it.
    world.clock.now += 6;
    frame();
    ASSERT_EQ(player.buffModifications().List->size(), 2u);
    // The queue now holds the untouched add in front and the removal behind it. Both must carry
    // the same buff object, as an equal copy would not identify the one that was given.
    EXPECT_EQ(player.buffModifications().List->back().Value, given);
    EXPECT_EQ(player.buffModifications().List->back().Kind, Ecs::Umpire::EModification::Remove);
}

} // namespace
} // namespace DeathTests
