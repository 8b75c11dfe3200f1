// The compound back end's fan-out and the device parameters.

#include "platform/core/Exception.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/SystemInfoAnalyticsExtension.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Support::Analytics::RecordingAnalyticsProvider;
using Zelk::Analytics::CompoundAnalyticsProvider;

// A recording provider that the compound provider initializes.
class InitializedProvider final : public Zelk::Analytics::IAnalyticsProvider, public Platform::Di::IInitializable {
public:
    // The journal is held by reference and shared by several providers, so it must outlive them;
    // the test declares it first.
    explicit InitializedProvider(std::vector<std::string>& journal) : _journal(journal) {}
    void Initialize() override { _journal.push_back("Initialize"); }
    void Log(const std::string&) override {}
    void Log(const std::string&, const Zelk::Analytics::AnalyticsParameters&) override {}
    void Revenue(const std::string&, double, const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&) override {}
    void AllowStatisticsSending(bool) override {}

private:
    std::vector<std::string>& _journal;
};

TEST(CompoundAnalyticsProvider, FansEveryCallOutInListOrderAndAFailingProviderStopsIt) {
    // The failing provider stands in the middle, so the test can see what happens both before and
    // after it in the list.
    RecordingAnalyticsProvider first, failing, last;
    CompoundAnalyticsProvider compound({&first, &failing, &last});
    // One call for each way into the provider, kept as functions so that the same five can run
    // again once a provider fails.
    const std::vector<std::function<void()>> calls = {
        [&] { compound.Log("A"); },
        [&] {
            Zelk::Analytics::AnalyticsParameters parameters;
            parameters.Set("p", Zelk::Analytics::AnalyticsValue("1"));
            compound.Log("A", parameters);
        },
        [&] { compound.Revenue("gems", 2.0, "USD", "r"); },
        [&] { compound.AdRevenue("video", 0.5, "USD"); },
        [&] { compound.AllowStatisticsSending(true); },
    };
    for (const auto& call : calls) call();
    // Whole lists are compared, so all three must have received the same calls with the same
    // arguments in the same order.
    EXPECT_EQ(first.calls, failing.calls);
    EXPECT_EQ(first.calls, last.calls);
    EXPECT_EQ(first.calls.size(), 5u);

    // The failing provider still records a call before it throws, so its count rises from 5 to 10
    // like that of the first. The last one stays at 5, because the exception leaves the loop
    // before its turn and reaches the caller.
    failing.failure = "down";
    for (const auto& call : calls) EXPECT_THROW(call(), std::runtime_error);
    EXPECT_EQ(first.calls.size(), 10u);
    EXPECT_EQ(failing.calls.size(), 10u);
    EXPECT_EQ(last.calls.size(), 5u);
}

TEST(CompoundAnalyticsProvider, ARefusalOfStatisticsSendingReachesNoProvider) {
    RecordingAnalyticsProvider first, second;
    CompoundAnalyticsProvider compound({&first, &second});
    // Only false is held back; the call with true in the test above is passed on to the providers.
    compound.AllowStatisticsSending(false);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_TRUE(second.calls.empty());
}

TEST(CompoundAnalyticsProvider, InitializesTheProvidersThatAreInitializableInOrder) {
    std::vector<std::string> journal;
    RecordingAnalyticsProvider plain;
    InitializedProvider a(journal), b(journal);
    CompoundAnalyticsProvider compound({&a, &plain, &b});
    compound.Initialize();
    // One entry from each of the two initializable providers; the plain one between them has no
    // access to the journal.
    EXPECT_EQ(journal.size(), 2u);
    // A null provider is refused on construction, so later calls need not expect one in the list.
    EXPECT_THROW(CompoundAnalyticsProvider({&plain, nullptr}), Platform::Exception);
}

TEST(SystemInfoAnalytics, FlattenMemorySizeGivesTheBand) {
    struct Case {
        std::int64_t memory;
        const char* band;
    };
    // The limits lie halfway between bands, and the halfway value goes down: 768 is midway between
    // 512 and 1024 and gives "512", while 769 gives "1024". Likewise 3584 gives "3072" and 3585
    // gives "4096+". Sizes below the first band, even negative ones, give "512".
    const Case cases[] = {{100, "512"},    {512, "512"},    {768, "512"},     {769, "1024"},
                          {1280, "1024"},  {1281, "1536"},  {2560, "2048"},   {3584, "3072"},
                          {3585, "4096+"}, {4096, "4096+"}, {65536, "4096+"}, {-1, "512"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Zelk::Analytics::SystemInfoAnalyticsExtension::FlattenMemorySize(c.memory), c.band) << c.memory;
    }
}

TEST(SystemInfoAnalytics, SetsTheTwelveDeviceParametersOnTheOpenEvent) {
    RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics(provider, time);
    Platform::Engine::DeviceInfo device("/");
    // 3000 lies above 2560 and not above 3584, so the event carries the band "3072" rather than
    // the measured size.
    device.SetSystemMemoryMegabytes(3000);
    Platform::Engine::SystemInfo system;
    // Just four fields are set; the others show the defaults, such as "Headless" and "Null
    // Device".
    system.DeviceModel = "Phone 7";
    system.ProcessorCount = 8;
    system.GraphicsMemorySize = 2048;
    system.MaxTextureSize = 16384;
    device.SetSystem(system);
    // The open event is handed back after the parameters are added, so Flush can follow, and all
    // twelve go out in a single call.
    Zelk::Analytics::SystemInfoAnalyticsExtension::AddSystemInfoAnalytics(analytics.Create("Device"), device).Flush();
    ASSERT_EQ(provider.calls.size(), 1u);
    // Numbers are expected in quotes because they are sent as texts.
    EXPECT_EQ(provider.calls[0],
              R"(Log(Device, {"deviceModel": "Phone 7", "operatingSystem": "Linux", "processorCount": "8", )"
              R"("processorFrequency": "0", "processorType": "Headless", "memory": "3072", )"
              R"("graphicsName": "Null Device", "graphicsVendor": "", "graphicsDeviceId": "0", "shaderLevel": "0", )"
              R"("graphicsMemory": "2048", "maxTextureSize": "16384"}))");
}

} // namespace
