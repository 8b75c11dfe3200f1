#pragma once

// The dialogue window: opened with a script, a script and its start node, or a deferred message
// that carries them. Its one panel runs and shows the dialogue.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>
#include <utility>

class DeferredMessageEntity;

namespace Dialogs {

class DialoguePanel;
struct OpenDialogEntry;

class DialogueWindow final : public Tarvesk::Windows::APrebuildWindow,
                             public Tarvesk::Windows::IOpenWindow<std::string>,
                             public Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>>,
                             public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<std::string>,
                                               Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>>,
                                               Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    const std::string& Name() const override { return _name; }

    // The script from its first node.
    void Open(const std::string& script) override;
    void Open(const std::pair<std::string, std::string>& scriptAndNode) override;
    // The message is completed when the window closes.
    void Open(DeferredMessageEntity* const& message) override;

    DialoguePanel* Panel() const { return _dialogue; }

    // Makes a new deferred message open this window on the entry by itself: its DialogueData (the
    // entry's script and node), this window's WindowType, SelfSufficient, and a Delay of the
    // entry's seconds unless they are zero within 0.01.
    static void Describe(DeferredMessageEntity& message, const OpenDialogEntry& entry);

protected:
    void AddControllers() override;

private:
    DialoguePanel& Dialogue() const;

    std::string _name = "Dialogue";
    DialoguePanel* _dialogue = nullptr;
};

} // namespace Dialogs
