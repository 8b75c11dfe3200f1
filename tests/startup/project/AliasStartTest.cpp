// The project's alias maps are poured when its services initialize: an authored alias whose key a
// space already holds stops the start with that space's message.

#include "platform/core/LogSink.h"
#include "services/aliases/AliasConfig.h"
#include "startup/project/ContainerHost.h"
#include "support/startup/ProjectFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A second authored alias list, bound as the project's alias asset is.
class AuthoredAliases final : public Platform::Di::IInstaller {
public:
    explicit AuthoredAliases(std::shared_ptr<Aliases::AliasConfig> config) : _config(std::move(config)) {}
    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(*_config); }

private:
    std::shared_ptr<Aliases::AliasConfig> _config;
};

TEST(AliasStart, AnAuthoredAliasOfAKeyTheItemsAlreadyFillStopsTheStartWithItsMessage) {
    Support::Startup::StartupEngine engine;
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
    auto authored = std::make_shared<Aliases::AliasConfig>();
    authored->Aliases = {{"Axe", "Pistol", Ui::EAliasType::Item}};
    containers.SetProjectTemplate(
        Support::Startup::ProjectTemplate(engine, std::make_shared<AuthoredAliases>(authored)));
    engine.assets.RegisterScene("First", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
    Platform::LogCapture capture;

    engine.assets.LoadSceneAsync("First", Platform::Engine::ELoadSceneMode::Additive);
    engine.loop.RunFrames(3);

    EXPECT_EQ(containers.ExitCode(), 1);
    bool named = false;
    for (const auto& line : capture.Lines())
        named =
            named || line.text.find("An item with the same key has already been added. Key: Axe") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace
