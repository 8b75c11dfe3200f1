#pragma once

// Hand-wired: the station window alone, over StationUiFixture's parts.

// The station window with every panel it lists over the station screens' parts, opened through the
// window opener on a station of the base, driven by its elements and buttons as the player drives it.
//
// The window is wired once in the station interface's fixture library; this header names only what
// tests reach.

#include "support/ui/framework/windows/CommonPanelScene.h"

#include <memory>
#include <string>

namespace Stations::Ui {
class BlueprintButtonBehaviour;
class StationPanelListener;
class StationPanelView;
} // namespace Stations::Ui

namespace StationUiTests {

struct StationUiWorld;

class StationWindowScene : public CommonPanels::CommonPanelScene {
public:
    StationWindowScene();
    ~StationWindowScene();
    StationWindowScene(const StationWindowScene&) = delete;
    StationWindowScene& operator=(const StationWindowScene&) = delete;

    // A frame of the base: the engine, the panel's tick, the queue's timing and the click handlers.
    void Frame(int count = 1);
    void Click(const std::string& name);
    Stations::Ui::BlueprintButtonBehaviour* Tile(const std::string& id) const;

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    StationUiWorld& parts;
    Stations::Ui::StationPanelListener& listener;
    Stations::Ui::StationPanelView* panelView = nullptr;
};

} // namespace StationUiTests
