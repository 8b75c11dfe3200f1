// A steady run of log lines goes through the hook without allocating: its records keep their room.
#include "platform/services/EngineLogHook.h"

#include "platform/core/LogSink.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using Platform::Services::EngineLogRecord;

// Sends eight log lines per frame through the hook to one subscriber and expects no allocation
// after two warm-up frames. The subscriber only counts, so allocations seen in the scope come from
// writing and delivering.
TEST(EngineLogHook, ASteadyRunOfLinesAllocatesNothing) {
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    std::size_t told = 0;
    hook.Subscribe([&](const EngineLogRecord&) { ++told; });
    // An output that does nothing keeps its own allocations out of the count.
    const Platform::ScopedLogOutput quiet([](Platform::ELogLevel, std::string_view) {});
    const auto frame = [&] {
        for (int i = 0; i < 8; ++i)
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "a line long enough to need the heap");
        engine.loop.RunFrame();
    };
    frame();
    frame();
    const Support::Counting::Scope scope;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(scope.Count(), 0u);
    // Two warm-up and twenty counted frames of eight lines: none was lost to save memory.
    EXPECT_EQ(told, 22u * 8u);
}

} // namespace
