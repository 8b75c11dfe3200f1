#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <string>
#include <vector>

class DeferredMessageEntity;
class GameContext;

namespace Platform::Di {
class SignalBus;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Dead {
class SignalAccumulator;
}

namespace Dialogs {

class DialogueOptionPointHolder;
class DialoguePanelPresenter;
class DialoguePanelView;
class DialogueRuntime;
class IDialogueSubPanel;

// What DialoguePanel keeps.
struct DialoguePanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::Di::SignalBus& _bus;
    DialogueRuntime& _runtime;
    std::vector<IDialogueSubPanel*> _subPanels;
    Ui::Dead::SignalAccumulator& _signal;
    DialogueOptionPointHolder& _holder;
    DuderoContext& _dudero;
    GameContext& _game;
    DialoguePanelPresenter& _presenter;
};

// The dialogue window's one panel: it runs the dialogue it was opened with when it shows, redraws
// its parts when the run state asks, and goes back to the root window when the dialogue ends.
class DialoguePanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::IDisposable,
                            public Platform::Di::ITickable,
                            private Platform::Di::Keeps<DialoguePanelNeeds> {
public:
    // Run once when the panel is built, so the first real dialogue finds everything warm.
    static constexpr const char* PrewarmScript = "Dider";
    static constexpr const char* PrewarmNode = "PrewarmDialogue";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Platform::Di::ITickable>;

    explicit DialoguePanel(const DialoguePanelNeeds& needs);
    ~DialoguePanel() override;

    // Its element is "Dialogue" under the window's.
    std::string PanelName() const override { return "Dialogue"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;
    void Tick() override;

    // The dialogue of the next show; an empty node starts at the script's first.
    void Open(const std::string& script, const std::string& node);
    // The message is completed when the window hides.
    void Open(DeferredMessageEntity& message);

    const DialogueRuntime& Runtime() const { return _runtime; }
    bool InUse() const { return _use; }
    const std::string& InputFieldName() const { return _inputFieldName; }

protected:
    void OnShowBegin() override;
    void OnShow() override;
    void OnHideBegin() override;

private:
    void Initialize();
    void Prewarm();
    // A failure while drawing is logged and ends the dialogue, so the panel never throws every frame.
    void Redraw();
    void OnClose();
    void OnSkip(const std::string& dialogue, const std::string& node);
    void BuildElements(DuderoContext& context, DuderoEntity& element);
    DialoguePanelView& View() const;

    Platform::CompositeDisposable _disposable;
    std::string _inputFieldName;
    std::string _dialogue;
    std::string _node;
    bool _use = false;
    Platform::Ecs::EntityRef<DeferredMessageEntity> _deferred{"DialoguePanel", Platform::Ecs::EOnDestroyed::LetGo};
    bool _initialized = false;
};

} // namespace Dialogs
