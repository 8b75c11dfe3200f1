#pragma once

// Hand-wired: the station window's own panel alone, over StationUiFixture's parts.

// The station window's own panel alone over the station screens' parts, in a window under the
// station window's name so its elements are the station window's, opened and closed through the
// window opener.
//
// The scene is wired once in the station interface's fixture library; this header names only what
// tests reach.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Stations::Ui {
class StationPanel;
class StationPanelListener;
class StationPanelView;
class StationUpgradeController;
} // namespace Stations::Ui
namespace Support::Windows {
class PanelScene;
}

namespace StationUiTests {

struct StationUiWorld;

class StationPanelScene {
public:
    StationPanelScene();
    ~StationPanelScene();
    StationPanelScene(const StationPanelScene&) = delete;
    StationPanelScene& operator=(const StationPanelScene&) = delete;

    void Finish(Platform::Tasks::Task<> transition);
    void Tutorial(bool complete);

    // A station with the recipes Axe and Saw, and an upgrade at its level unless it is at the top.
    StructureEntity& Workbench(const std::string& id, std::vector<Blueprints::BlueprintRef> recipes, bool topLevel,
                               std::int32_t capacity = 2);
    // Opens the panel's window on the station; an error logged on the way fails the test.
    void Open(StructureEntity& station);
    void Back();
    Stations::Ui::StationPanel& Panel();
    bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) const;
    std::vector<std::string> UpgradeObjects() const;
    bool CraftShown() const;

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Windows::PanelScene& scene;
    StationUiWorld& parts;
    DeferredMessageContext& deferred;
    Stations::Ui::StationUpgradeController& upgradeController;
    Stations::Ui::StationPanelListener& listener;
    Stations::Ui::StationPanelView* panelView = nullptr;
    Blueprints::BlueprintRef upgradeBlueprint;
};

} // namespace StationUiTests
