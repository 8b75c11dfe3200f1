// Installers: binding order across installers and sub-installers, settings objects that bind
// themselves, and the project template.

#include "Probes.h"

#include "platform/di/Installer.h"
#include "platform/di/ProjectTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace InstallerTest {
namespace {

using namespace DiProbes;

std::vector<std::string> Ids(const std::vector<ISystem*>& systems) {
    std::vector<std::string> ids;
    for (ISystem* system : systems) ids.push_back(system->Id());
    return ids;
}

class Group final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override {
        container.Bind<System<3>>();
        container.Bind<System<4>>();
    }
};

class Gameplay final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override {
        container.Bind<System<1>>();
        container.Bind<System<2>>();
        container.Install<Group>(); // its bindings land here, between S2 and S5
        container.Bind<System<5>>();
    }
};

class Aura final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override { container.Bind<System<6>>(); }
};

struct Settings final : public Di::ASettingsInstaller<Settings> {
    int targetFrameRate = 30;
};

TEST(InstallerTest, BindingOrderIsListOrderAcrossInstallersAndSubInstallers) {
    Journal journal;
    Di::Container scene("Scene");
    scene.BindInstance(journal);
    Gameplay gameplay;
    scene.Install(gameplay);
    scene.Install<Aura>();
    scene.Build();

    EXPECT_EQ(Ids(scene.ResolveAll<ISystem>()), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5", "S6"}));
    scene.Kernel().Initialize();
    journal.entries.clear();
    scene.Kernel().Tick();
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"tick S1", "tick S2", "tick S3", "tick S4", "tick S5", "tick S6"}));
}

TEST(InstallerTest, SettingsObjectBindsItselfAndLivesWithTheContainer) {
    Di::Container project("Project");
    auto settings = std::make_shared<Settings>();
    settings->targetFrameRate = 60;
    project.Install(settings);
    Settings* raw = settings.get();
    settings.reset();
    EXPECT_EQ(&project.Resolve<Settings>(), raw);
    EXPECT_EQ(project.Resolve<Settings>().targetFrameRate, 60);
}

class Eager final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override { container.Bind<Service<1>>().NonLazy(); }
};

class Journaling final : public Di::IInstaller {
public:
    explicit Journaling(Journal& journal) : _journal(journal) {}
    void InstallBindings(Di::Container& container) override { container.BindInstance(_journal); }

private:
    Journal& _journal;
};

TEST(InstallerTest, ProjectTemplateBuildsItsInstallersInOrder) {
    Journal journal;
    Di::ProjectTemplate project("ProjectContext");
    project.Add(std::make_shared<Journaling>(journal)).Add(std::make_shared<Gameplay>()).Add(std::make_shared<Eager>());

    std::unique_ptr<Di::Container> container = project.Build();
    EXPECT_EQ(container->Name(), "ProjectContext");
    EXPECT_TRUE(container->IsBuilt());
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"new P1"})) << "eager made at build, systems still lazy";
    EXPECT_EQ(Ids(container->ResolveAll<ISystem>()), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_THROW(project.Add(nullptr), Platform::Exception);
}

} // namespace

} // namespace InstallerTest
