#pragma once

// The sign-in as the project holds it (the Android service over scripted game services, the
// facade, the bus) and a play scene's reaction over the loopback cloud, shared by the sign-in's
// and the popups' tests.

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "support/persistence/cloud/CloudSaveWorld.h"
#include "support/platform/services/ScriptedServices.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/GameAccountLoginServices.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"
#include "ui/login/OnGameAccountLoggedShowPopup.h"

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace LogInTests {

using Platform::Services::ESignInResult;
using Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal;
using namespace std::chrono_literals;

class NotingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<std::string> opened;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

// The project's sign-in: the Android service, the facade and the bus, with every status signal noted.
struct SignIn {
    SignIn() {
        service.Initialize();
        facade.Initialize();
        bus.Subscribe<OnGameAccountLogInStatusChangedSignal>(
            [this](const OnGameAccountLogInStatusChangedSignal& signal) { signals.push_back(signal.IsLoggedIn); });
    }
    ~SignIn() { facade.Dispose(); }

    Support::Services::ScriptedGameServices services;
    Ui::LogIn::AndroidGameAccountLoginService service{services};
    Platform::Di::SignalBus bus{"Project"};
    Ui::LogIn::GameAccountLogInFacade facade{{service, bus}};
    std::vector<bool> signals;
};

// A play scene's reaction over the loopback cloud.
struct PlayScene {
    PlayScene() {
        dudero.SetPurchaseOverlay(true);
        reaction.Initialize();
    }
    ~PlayScene() { reaction.Dispose(); }

    // Signs in through the prompt as the player.
    void SignInAs(const std::string& id) {
        sign.facade.LogIn();
        sign.services.Respond(ESignInResult::Success, id);
    }
    // A cloud save found while the scene has no save selection window: logged, not offered.
    bool NoWindowLogged() const {
        for (const auto& line : capture.Lines())
            if (line.text.find("save selection window") != std::string::npos) return true;
        return false;
    }
    // Frames until the cloud check is over, or the limit.
    void Settle(std::chrono::milliseconds limit = 3000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (dudero.purchaseOverlay().IsVisible && std::chrono::steady_clock::now() < end) {
            cloud.engine.loop.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
    }

    Platform::LogCapture capture;
    Support::Persistence::CloudSaveWorld cloud;
    Platform::Engine::PreferenceStore preferences{cloud.folder.Path()};
    SignIn sign;
    NotingOpener opener;
    DuderoContext dudero;
    // The scene's container, where the save selection window is looked for.
    Platform::Di::Container container{"Scene"};
    Ui::LogIn::OnGameAccountLoggedShowPopup reaction{
        {opener, cloud.facade, sign.facade, dudero, sign.bus, preferences, container}};
};

} // namespace LogInTests
