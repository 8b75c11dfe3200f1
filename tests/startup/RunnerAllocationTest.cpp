// A frame of the per-frame runner allocates nothing.

#include "startup/MainBootstrap.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RunnerAllocationTest {
namespace {

using namespace Ecs::Bootstrap;

// Five phases add to one counter, so a frame of the four runner calls below adds 5 to each system.
struct Counting : Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem, ILateSystem, IFixedSystem, IGuiSystem {
    void Execute() override { ++calls; }
    void Cleanup() override { ++calls; }
    void Late() override { ++calls; }
    void Fixed() override { ++calls; }
    void Gui() override { ++calls; }
    int calls = 0;
};

TEST(RunnerAllocation, AFrameAllocatesNothing) {
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0", false, {}, 30}};
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    PauseProvider pause{{time, application}, provider};
    // Owns the systems while list holds plain pointers to them. The objects sit on the heap, so
    // the pointers stay valid as this vector grows.
    std::vector<std::unique_ptr<Counting>> systems;
    std::vector<Platform::Ecs::ISystem*> list;
    for (int i = 0; i < 100; ++i) list.push_back(systems.emplace_back(std::make_unique<Counting>()).get());
    MainBootstrap runner({NameContainer{"Test"}, {}, list, {}, {}, pause});
    runner.Initialize();

    // Opened after Initialize, so that allocations made while setting up are not counted.
    Support::Counting::Scope allocations;
    for (int frame = 0; frame < 100; ++frame) {
        runner.FixedTick();
        runner.Tick();
        runner.LateTick();
        runner.GuiRender();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // Shows that the frames did real work and were not skipped: 100 frames of 5 calls make 500.
    EXPECT_EQ(systems.front()->calls, 500);
}

} // namespace

} // namespace RunnerAllocationTest
