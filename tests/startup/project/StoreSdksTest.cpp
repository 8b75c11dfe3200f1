// The store's phone SDKs as the engine runs them: offline adverts and the scripted store for real
// money, bound in the project container and answered by the frame loop, with nothing on disk.

#include "platform/ads/IMediation.h"
#include "platform/billing/IBilling.h"
#include "platform/di/Container.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "support/ads/MediationLog.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Billing = Platform::Billing;

// Installs the engine's bindings alone, without the project template, so the tests depend on
// nothing else the project binds. `engine` is declared before `project`, so the container is
// destroyed while the services it binds still exist.
struct StoreSdks : ::testing::Test {
    StoreSdks() {
        project.Install(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
        project.Build();
    }

    // Gathers paths at any depth, folders included, but not contents: a new file shows, a
    // rewritten one doesn't.
    std::vector<std::filesystem::path> DataFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(engine.DataFolder())) {
            files.push_back(entry.path());
        }
        return files;
    }

    Support::Startup::StartupEngine engine;
    Platform::Di::Container project{"Project"};
};

TEST_F(StoreSdks, AdvertsPlayOnTheFrameLoop) {
    Platform::Ads::IMediation& mediation = project.Resolve<Platform::Ads::IMediation>();
    // The container must hand out the engine's own object; otherwise the settings read below and
    // the frame loop would belong to a different one.
    EXPECT_EQ(&mediation, &engine.mediation);
    Support::Ads::MediationLog log(mediation);

    mediation.Start("offline");
    const double fill = engine.mediation.Settings().rewardedFillSeconds;
    const double length = engine.mediation.Settings().rewardedLengthSeconds;
    // Turns seconds into frames of 0.1 s with half a second to spare: a fill time of 2 s gives (2
    // + 0.5) / 0.1 = 25 frames. Take() then hands over the events so far, so the next check sees
    // only those of the showing.
    engine.loop.RunFrames(static_cast<std::int64_t>((fill + 0.5) / 0.1));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized", "available"}));
    mediation.ShowRewardedVideo();
    engine.loop.RunFrames(static_cast<std::int64_t>((length + 0.5) / 0.1));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"unavailable", "opened", "started", "impression Offline 0.01",
                                                    "ended", "rewarded", "closed"}));
}

TEST_F(StoreSdks, PurchasesAreAnsweredByTheFrameLoopAndWriteNoFile) {
    // Taken before the store is initialized, so a file written by any later step shows up in the
    // comparison at the end.
    const std::vector<std::filesystem::path> before = DataFiles();
    Billing::IBilling& billing = project.Resolve<Billing::IBilling>();
    EXPECT_EQ(&billing, &engine.billing);
    billing.Initialize(
        {{"Product.Coins", Billing::EProductType::Consumable}, {"Product.Vip", Billing::EProductType::Subscription}});

    std::vector<Billing::PurchaseAnswer> answers;
    billing.Purchase("Product.Coins", [&](const Billing::PurchaseAnswer& answer) { answers.push_back(answer); });
    // The answer must not arrive inside the call, only from the frame loop.
    EXPECT_TRUE(answers.empty());
    engine.loop.RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].Status, Billing::EPurchaseStatus::Success);
    ASSERT_TRUE(billing.Finish(answers[0].Transaction.Id));
    // Answers collect in the same vector, so this one is at index 1.
    billing.Purchase("Product.Vip", [&](const Billing::PurchaseAnswer& answer) { answers.push_back(answer); });
    engine.loop.RunFrames(2);
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(billing.Finish(answers[1].Transaction.Id));

    EXPECT_EQ(DataFiles(), before) << "the store keeps purchases; the game writes no file of its own";
}

} // namespace
