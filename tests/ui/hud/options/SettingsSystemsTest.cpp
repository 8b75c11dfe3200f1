// The graphics and frame-rate choices reach the engine whenever the settings entity gets them.

#include "ui/hud/options/SettingsSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

namespace SettingsSystemsTest {

namespace {

using Ecs::Shared::EFpsSetting;
using Ecs::Shared::EGraphicSetting;

// Both systems are built on the shared context before the settings entity is created, so a setting
// added by a test is a change they can pick up in the next Run().
struct SettingsFixture {
    SharedContext shared;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{}};
    Ecs::Shared::ChangeGraphicSettingsSystem graphics{{application}, shared};
    Ecs::Shared::ChangeFpsSettingsSystem fps{{application}, shared};
    SharedEntity& settings = *shared.CreateEntity();

    // One pass of both systems; a test that adds only one setting also runs the other system with
    // nothing to apply.
    void Run() {
        graphics.Execute();
        fps.Execute();
    }
};

TEST(ChangeGraphicSettingsSystem, SetsTheQualityLevelWithItsExpensiveChangesOnEveryChange) {
    SettingsFixture fixture;
    fixture.settings.AddGraphicSetting(EGraphicSetting::High);
    fixture.Run();
    EXPECT_EQ(fixture.application.QualityLevel(), 2);
    EXPECT_TRUE(fixture.application.ExpensiveChangesApplied());
    fixture.settings.ReplaceGraphicSetting(EGraphicSetting::Low);
    fixture.Run();
    EXPECT_EQ(fixture.application.QualityLevel(), 0);
    // Level 1 differs from the 0 that Low gave, so a system that applied its setting again without
    // a change would be noticed.
    fixture.application.SetQualityLevel(1, false);
    fixture.Run();
    EXPECT_EQ(fixture.application.QualityLevel(), 1) << "nothing changed, nothing applied";
}

TEST(ChangeFpsSettingsSystem, SetsTheTargetFrameRateKeptWithin30And60) {
    struct Case {
        int stored;
        int applied;
    };
    for (const Case c : {Case{30, 30}, Case{60, 60}, Case{200, 60}, Case{5, 30}, Case{-1, 30}}) {
        SettingsFixture fixture;
        // 45 is none of the expected rates, so a case in which nothing is applied fails.
        fixture.application.TargetFrameRate(45);
        // The cast lets through numbers outside the range, such as 200, which ends as 60, or -1,
        // which ends as 30.
        fixture.settings.AddFpsSetting(static_cast<EFpsSetting>(c.stored));
        fixture.Run();
        EXPECT_EQ(fixture.application.TargetFrameRate(), c.applied) << c.stored;
    }
}

} // namespace

} // namespace SettingsSystemsTest
