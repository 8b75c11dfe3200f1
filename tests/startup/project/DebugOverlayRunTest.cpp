// The developer overlay in the engine's own frames: in a debug build the shipped settings let the
// game scene's installer make it, the engine's GUI event draws the bar and the open panel, its
// gizmo pass reaches the enabled gizmos, and the panels chosen in one run are active in the next
// run on the same data folder.

#include "core/debug/DebugController.h"
#include "core/debug/DebugSettings.h"
#include "core/debug/DebuggingInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/DebugRecorders.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace DebugOverlayRunTest {

using Platform::Engine::DebugGuiRecorder;
using Platform::Engine::EDebugGuiItem;
using Zelk::Debugging::DebugController;

class Panel final : public Zelk::Debugging::ADebugPanel {
public:
    explicit Panel(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void OnGui(Platform::Engine::IDebugGui& gui) override { gui.Label(_name + " page"); }

private:
    std::string _name;
};

class Gizmo final : public Zelk::Debugging::IDebugGizmo {
public:
    explicit Gizmo(bool enabled) : _enabled(enabled) {}
    std::string Name() const override { return "Gizmo"; }
    bool GizmoEnabled() const override { return _enabled; }
    void GizmoEnabled(bool value) override { _enabled = value; }
    void OnGizmo() override { ++drawn; }
    int drawn = 0;

private:
    bool _enabled;
};

// Drives the scene container's phases in the engine's frames, as the game's container host does.
class SceneKernel final : public Platform::Engine::IFrameKernel {
public:
    explicit SceneKernel(Platform::Di::Container& container) : _container(container) {}
    void FixedTick() override { _container.Kernel().FixedTick(); }
    void Tick() override { _container.Kernel().Tick(); }
    void LateTick() override { _container.Kernel().LateTick(); }
    void GuiRender() override { _container.Kernel().Gui(); }

private:
    Platform::Di::Container& _container;
};

// One run of the game over a data folder: the engine, a project container with the shipped debug
// settings and the recorder as the debug GUI, and the game scene's container with the installer.
struct GameRun {
    explicit GameRun(const std::filesystem::path& folder, bool debugBuild = true)
        : engine(folder, Support::Startup::StartupEngine::DefaultVersion, debugBuild),
          settings(Zelk::Debugging::DebugSettings::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "startup" /
                                                        Zelk::Debugging::DebugSettings::FileName)) {
        engine.host.AddScene("Gameplay");
        project.BindInstance(settings);
        project.BindInstance(engine.application).As<Platform::Engine::IApplication>();
        project.BindInstance(engine.preferences).As<Platform::Engine::IPreferences>();
        project.BindInstance(engine.time).As<Platform::Engine::ITime>();
        project.BindInstance(engine.host);
        project.BindInstance(gui).As<Platform::Engine::IDebugGui>();
        project.BindInstance(engine.input).As<Behaviours::IInput>();
        project.Build();
        scene = &project.CreateChild("Gameplay");
        scene->BindInstance(stats).As<Zelk::Debugging::IDebugPanel>();
        scene->BindInstance(cheats).As<Zelk::Debugging::IDebugPanel>();
        scene->BindInstance(shown).As<Zelk::Debugging::IDebugGizmo>();
        scene->BindInstance(hidden).As<Zelk::Debugging::IDebugGizmo>();
        scene->Install<Zelk::Debugging::DebuggingInstaller>();
        scene->Build();
        scene->Kernel().Initialize();
        kernel = std::make_unique<SceneKernel>(*scene);
        engine.loop.AddKernel(*kernel);
    }
    ~GameRun() {
        engine.loop.RemoveKernel(*kernel);
        scene->Kernel().Dispose();
    }

    // One frame, with what the recorder is to click in it.
    void Frame(std::initializer_list<const char*> clicks = {}) {
        for (const char* text : clicks) gui.Click(text);
        gui.Clear();
        engine.loop.RunFrame();
    }
    bool Drew(EDebugGuiItem item, const std::string& text) const {
        for (const auto& entry : gui.Entries())
            if (entry.item == item && entry.text == text) return true;
        return false;
    }
    DebugController* Controller() const {
        const auto found = scene->ResolveAll<DebugController>();
        return found.empty() ? nullptr : found[0];
    }

    Support::Startup::StartupEngine engine;
    Zelk::Debugging::DebugSettings settings;
    DebugGuiRecorder gui;
    Panel stats{"Stats"};
    Panel cheats{"Cheats"};
    Gizmo shown{true};
    Gizmo hidden{false};
    Platform::Di::Container project{"Project"};
    Platform::Di::Container* scene = nullptr;
    std::unique_ptr<SceneKernel> kernel;
};

// The bar: one frame of 0.1 s is 10 frames a second, then the version.
const char* const Bar = "10\xC2\xB0 1.6.7";

TEST(DebugOverlayRun, TheEnginesFramesDrawTheBarAndTheOpenPanelAndTheChoiceSurvivesARestart) {
    Support::Engine::TempFolder folder;
    {
        GameRun run(folder.Path());
        ASSERT_NE(run.Controller(), nullptr);
        run.Frame();
        EXPECT_TRUE(run.Drew(EDebugGuiItem::Button, Bar));
        EXPECT_EQ(run.shown.drawn, 1);
        EXPECT_EQ(run.hidden.drawn, 0);
        // Open the bar, unfold the configuration, choose Cheats, open it from the toolbar.
        run.Frame({Bar});
        run.Frame({"Configure"});
        run.Frame({"Cheats"});
        run.Frame({"Cheats"});
        run.Frame();
        EXPECT_TRUE(run.Drew(EDebugGuiItem::Label, "Cheats page"));
        EXPECT_EQ(run.gui.OpenGroups(), 0);
        EXPECT_EQ(run.shown.drawn, 6);
    }
    {
        GameRun run(folder.Path());
        EXPECT_EQ(run.engine.preferences.GetString(DebugController::PanelsList, ""), "Cheats");
        ASSERT_NE(run.Controller(), nullptr);
        ASSERT_EQ(run.Controller()->ActivePanels().size(), 1u);
        EXPECT_EQ(run.Controller()->ActivePanels()[0], &run.cheats);
        run.Frame({Bar});
        run.Frame({"Cheats"});
        run.Frame();
        EXPECT_TRUE(run.Drew(EDebugGuiItem::Label, "Cheats page"));
        EXPECT_FALSE(run.Drew(EDebugGuiItem::Button, "Stats"));
    }
}

TEST(DebugOverlayRun, AReleaseBuildWithTheShippedSettingsDrawsNothing) {
    Support::Engine::TempFolder folder;
    GameRun run(folder.Path(), false);
    EXPECT_EQ(run.Controller(), nullptr);
    run.Frame({Bar});
    EXPECT_TRUE(run.gui.Entries().empty());
    EXPECT_EQ(run.shown.drawn, 0);
}

} // namespace DebugOverlayRunTest
