#pragma once

// The windows that replace the play screen for a moment: the movie mode (with and without pausing
// the creatures), the black cover-up of an action, the tutorial windows of the gameplay scene and
// of the world map, and a few near-empty windows. Each is a single instance of its scene.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/NamedWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>

class DeferredMessageEntity;

namespace Ui::Hud {
class BlackFadePanel;
}

namespace Ui {

// Black bars above and below while a scripted camera shot plays. The creatures pause while it is
// shown, as under every window that does not ask otherwise.
class MovieModeWindow final : public Tarvesk::Windows::NamedWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    MovieModeWindow() : NamedWindow("MovieMode") {}

protected:
    void AddControllers() override;
};

// The same bars, the creatures going on with what they do during the shot.
class MovieModeNonPauseWindow final : public Tarvesk::Windows::NamedWindow<>, public Tarvesk::Windows::INoPauseWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::INoPauseWindow>;

    MovieModeNonPauseWindow() : NamedWindow("MovieModeNonPause") {}

protected:
    void AddControllers() override;
};

// The black screen behind which an action such as sleeping happens; opened by the deferred queue
// with the cover-up request's message.
class BlackFadeWindow final : public Tarvesk::Windows::NamedWindow<>,
                              public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    BlackFadeWindow() : NamedWindow("BlackFade") {}
    // Hands the message to the panel, which fails on one without cover-up data.
    void Open(DeferredMessageEntity* const& entity) override;

protected:
    void AddControllers() override;

private:
    Hud::BlackFadePanel* _panel = nullptr;
};

// The gameplay scene's tutorial window, built at scene start: the tutorial overlay.
class TutorialWindow final : public Tarvesk::Windows::NamedWindow<Tarvesk::Windows::APrebuildWindow> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow>;

    TutorialWindow() : NamedWindow("TutorialWindow") {}

protected:
    void AddControllers() override;
};

// The world map's tutorial window, under the same name: the map's tutorial overlay.
class MapTutorialWindow final : public Tarvesk::Windows::NamedWindow<Tarvesk::Windows::APrebuildWindow> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow>;

    MapTutorialWindow() : NamedWindow("TutorialWindow") {}

protected:
    void AddControllers() override;
};

// A window with no panels, shown while the scene changes to the arena.
class SceneChangeWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    SceneChangeWindow() : StandInWindow("Arena") {}
};

// An empty screen that keeps the creatures going. The debug tooling's test panel is its only panel.
class EmptyWindow final : public Tarvesk::Windows::NamedWindow<>, public Tarvesk::Windows::INoPauseWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::INoPauseWindow>;

    EmptyWindow() : NamedWindow("Empty") {}

protected:
    void AddControllers() override;
};

// A plain popup screen over the background whose button goes back. No scene binds it.
class JustScreenWindow final : public Tarvesk::Windows::NamedWindow<>, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    JustScreenWindow() : NamedWindow("JustScreen") {}

protected:
    void AddControllers() override;
};

} // namespace Ui
