// Frames of the recorder allocate nothing once warmed up: particle steps and emits, line points,
// material and global properties set again.
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/Renderers.h"

#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// Warms up a recorder scene and a bare particle system, then counts allocations while the same
// work repeats and expects none. In the first test each pass plays, emits, resizes the line, sets
// properties and ends in one loop frame, so the recorder's per-frame work is measured along with
// the calls. The second test never adds its system to a recorder and runs no frame, which leaves
// the emit log to limit itself. In both, the counting scope must open after the warm-up, or
// first-time growth would be counted.
TEST(RecorderAllocation, FramesOfTheRecorderAllocateNothing) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    Platform::Render::RenderRecorder recorder(engine.loop, engine.time);
    engine.host.AddScene("Gameplay");
    auto& object = engine.host.CreateObject("Effects");
    auto& system = object.AddBehaviour<Platform::Render::ParticleSystem>();
    system.Configure({0.5f, false, 0.2f, 500});
    recorder.Add(system);
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    auto material = std::make_shared<Platform::Render::Material>("Trail");
    line.Materials.push_back(material);
    constexpr std::int32_t offset = Platform::Render::PropertyToId("_MainTex");

    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The 0.5 s duration is 30 frames at 1/60 s and the system does not loop, so by the
            // next Play, 40 frames later, the last run's duration is over.
            if (i % 40 == 0) system.Play();
            Platform::Render::EmitParams params;
            params.Position = Platform::Vector3{static_cast<float>(i), 0.0f, 0.0f};
            system.Emit(params, 3);
            // The length cycles from 2 to 9 points, so the line both shrinks and grows while
            // allocations are counted.
            line.PositionCount(static_cast<std::size_t>(2 + i % 8));
            for (std::size_t p = 0; p < line.PositionCount(); ++p)
                line.SetPosition(p, {static_cast<float>(p), 0.0f, 0.0f});
            material->SetTextureOffset(offset, {0.01f * static_cast<float>(i), 0.0f});
            recorder.Globals().SetVector("target_position", {1.0f, 0.0f, static_cast<float>(i), 0.0f});
            engine.loop.RunFrame();
        }
    };
    // Eighty passes cover two plays (0 and 40) and ten full cycles of line lengths, so the counted
    // run meets no longer line than the warm-up did.
    frames(80);
    Support::Counting::Scope counting;
    frames(600);
    EXPECT_EQ(counting.Count(), 0u);
}

// A system nothing steps, as in the headless game, emitting every frame: after its first emit it
// allocates no more, however long it goes on.
TEST(RecorderAllocation, ASystemNothingStepsEmitsEveryFrameWithoutAllocating) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    engine.host.AddScene("Gameplay");
    auto& system = engine.host.CreateObject("Trail").AddBehaviour<Platform::Render::ParticleSystem>();
    system.Emit(1);
    Support::Counting::Scope counting;
    for (int frame = 0; frame < 3000; ++frame) system.Emit(1);
    EXPECT_EQ(counting.Count(), 0u);
    // 3001 emits were made in all; the log holding just its limit shows that old entries were
    // dropped during the counted loop.
    EXPECT_EQ(system.EmitLog().size(), Platform::Render::ParticleSystem::KeptEmits);
}

} // namespace
