#pragma once

// Brings the cheat panel up in a composition with cheats: once a window has built the test-helper
// panel, it publishes the panel's button parent (the layout builder's root), wires the panel's show
// button, label, text list and character information to their presenters, and draws the favourites
// button and every bound cheat into the panel, each under its own name, then refreshes it.

#include "debug/cheats/CheatConfig.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsSystems.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <memory>
#include <vector>

namespace Ui {
class TestHelperPanelPresenter;
}
namespace Ui::Hud {
class TestHelperPanelView;
}
namespace Ui::TestHelpers {
class TestHelperPanel;
}

namespace Ui::Cheats {

// What CheatPanelDriver keeps.
struct CheatPanelDriverNeeds {
    TestHelpers::TestHelperPanel& _panel;
    TestHelperPanelPresenter& _presenter;
    CheatConfig& _config;
    CheatPanelDrawer& _drawer;
    std::vector<ICheat*> _cheats;
    TextCheatController& _text;
    CharacterInfoCheatController& _characterInfo;
};

class CheatPanelDriver final : public Platform::Di::ITickable,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<CheatPanelDriverNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~CheatPanelDriver() override;

    // Waits for the panel's view and element, then does it all once.
    void Tick() override;
    void Dispose() override;

    bool IsDrawn() const { return _drawn; }

private:
    void Wire(Hud::TestHelperPanelView& view);
    void Draw();

    bool _drawn = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Cheats
