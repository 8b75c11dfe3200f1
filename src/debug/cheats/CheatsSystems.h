#pragma once

// What a composition with cheats runs beside the drawing: the roots handed to the layout builders,
// the information label kept current, and the two text channels of the information cheats.

#include "debug/cheats/CheatDrawers.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "ui/framework/properties/Delegate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Ui {
class CheatsPopupPanelPresenter;
class TestHelperPanelPresenter;
} // namespace Ui

namespace Ui::Cheats {

// What CreateCheatsSystems keeps.
struct CreateCheatsSystemsNeeds {
    CheatsPopupPanelPresenter& _popupPresenter;
    TestHelperPanelPresenter& _testHelperPresenter;
    CheatPopupLayoutBuilder& _popupLayout;
    CheatLayoutBuilder& _layout;
};

// Hands every root the two panels publish to their layout builders.
class CreateCheatsSystems final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                  private Platform::Di::Keeps<CreateCheatsSystemsNeeds> {
public:
    using Keeps::Keeps;

    // Listens without a call now; a root published before the scene's systems started is pushed at
    // once, so the order of the start-up does not lose it.
    void Initialize() override;
};

// Keeps the label's text on the Shared context's gear score while the label shows it.
class GearScoreInfoCheatSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    GearScoreInfoCheatSystem(::Shared::SharedContextProvider& shared, TestHelperPanelPresenter& presenter);

    static std::string Text(std::int32_t gearScore);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    TestHelperPanelPresenter& _presenter;
};

// Keeps the label's text on the Shared context's tutorial step while the label shows it.
class TutorialInfoCheatSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    TutorialInfoCheatSystem(::Shared::SharedContextProvider& shared, TestHelperPanelPresenter& presenter);

    static std::string Text(std::int32_t index, const std::string& step);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    TestHelperPanelPresenter& _presenter;
};

// One text channel: whoever shows it subscribes both callbacks; a cheat shows, hides and sends.
class ACheatTextChannel : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using SetActiveCallback = Dudero::Delegate<void(bool)>;
    using SendTextCallback = Dudero::Delegate<void(const std::string&)>;

    // Replaces both callbacks; the texts kept while nobody showed them go to the new one, in order.
    void Subscribe(SetActiveCallback setActiveCallback, SendTextCallback sendTextCallback) {
        _setActiveCallback = std::move(setActiveCallback);
        _sendTextCallback = std::move(sendTextCallback);
        if (!_sendTextCallback) return;
        std::vector<std::string> kept;
        kept.swap(_kept);
        for (const std::string& text : kept) _sendTextCallback(text);
    }
    // Removes those callbacks where they are the ones set.
    void Unsubscribe(const SetActiveCallback& setActiveCallback, const SendTextCallback& sendTextCallback) {
        if (_setActiveCallback == setActiveCallback) _setActiveCallback = {};
        if (_sendTextCallback == sendTextCallback) _sendTextCallback = {};
    }
    void Dispose() override {
        _setActiveCallback = {};
        _sendTextCallback = {};
        _kept.clear();
    }
    void SetActive(bool isActive) {
        if (_setActiveCallback) _setActiveCallback(isActive);
    }

protected:
    void Send(const std::string& text) {
        if (_sendTextCallback) _sendTextCallback(text);
    }
    // As Send, but a text sent before anyone shows the channel waits for them.
    void SendOrKeep(const std::string& text) {
        if (_sendTextCallback)
            _sendTextCallback(text);
        else
            _kept.push_back(text);
    }

private:
    SetActiveCallback _setActiveCallback;
    SendTextCallback _sendTextCallback;
    std::vector<std::string> _kept;
};

// The analytics cheat's lines. The cheat lists the events sent so far when the scene starts, before
// the panel is there to show them, so lines wait for the panel.
class TextCheatController final : public ACheatTextChannel {
public:
    void AddText(const std::string& text) { SendOrKeep(text); }
};

// The character-information cheat's text.
class CharacterInfoCheatController final : public ACheatTextChannel {
public:
    void UpdateInfo(const std::string& text) { Send(text); }
};

} // namespace Ui::Cheats
