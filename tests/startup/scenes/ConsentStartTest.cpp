// The shipped project's consent step: a first start whose look-up fails asks on the cover, the
// splash waits for the accept, and the consent is kept for the next start.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/analytics/gdpr/GdprProvider.h"
#include "services/analytics/gdpr/GdprWebProvider.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

namespace {

using Zelk::Analytics::Gdpr::GdprLocalProvider;

// An install that has never decided: the fixture's default answer is taken away.
struct ConsentStart : Support::Startup::BootedProject {
    // The key is deleted through the callback given to the base constructor, so the test body
    // already meets a project without a stored answer.
    ConsentStart()
        : BootedProject(
              [](Support::Startup::StartupEngine& fresh) { fresh.preferences.DeleteKey(GdprLocalProvider::Key); }) {}

    // Dereferences the cover's consent panel without a check, so it may be called only while the
    // cover has one.
    Ui::Windows::GdprPanelView& Consent() { return *Project().Resolve<Zelk::LoadedSplashScreen>().View().GdprView(); }
    bool CoverShown() { return Project().Resolve<Zelk::LoadedSplashScreen>().View().Owner().ActiveInHierarchy(); }
    // Looks before it runs a frame, so a player who is already shown costs none. After 40 frames
    // without a player that has a behaviour it gives up and returns false.
    bool PlayerShown(Platform::Di::Container& location) {
        GameContext& game = location.Resolve<GameContext>();
        for (int i = 0; i < 40; ++i) {
            GameEntity* player = game.playerEntity();
            if (player != nullptr && player->hasBehaviour()) return true;
            engine.loop.RunFrames(1);
        }
        return false;
    }
};

TEST_F(ConsentStart, AFailedLookUpAsksOnTheCoverAndTheSplashWaitsForTheAccept) {
    auto& provider = Project().Resolve<Zelk::Analytics::Gdpr::GdprProvider>();
    // The provider counts as initialized even though the look-up failed, and it falls back to the
    // strict side: consent is required and analytics stay off.
    EXPECT_TRUE(provider.Initialized());
    EXPECT_TRUE(provider.IsGdpr());
    EXPECT_FALSE(provider.AnalyticsAllowed());
    EXPECT_FALSE(engine.preferences.HasKey(GdprLocalProvider::Key)) << "a failure is no answer";
    EXPECT_NE(dynamic_cast<Zelk::Analytics::Gdpr::GdprWebProvider*>(
                  &Project().Resolve<Zelk::Analytics::Gdpr::IGdprWebProvider>()),
              nullptr);

    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PlayerShown(*manager));
    // The player is already there, so these extra frames give the cover time to go; that it still
    // stands shows that it waits for the consent.
    engine.loop.RunFrames(30);
    EXPECT_TRUE(Consent().Owner().ActiveInHierarchy());
    EXPECT_TRUE(CoverShown()) << "the splash waits for the player";
    // Mediation is checked on both sides of the click: not started while the question is open,
    // started once it is accepted.
    EXPECT_FALSE(engine.mediation.IsStarted());

    Consent().Accept->Click();
    engine.loop.RunFrames(30);
    EXPECT_FALSE(Consent().Owner().ActiveInHierarchy());
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(engine.mediation.IsStarted());
    // A second store opened on the same data folder reads what was written there, not what the
    // running engine holds in memory.
    EXPECT_EQ(Platform::Engine::PreferenceStore(engine.DataFolder()).GetInt(GdprLocalProvider::Key), 2);
}

} // namespace
