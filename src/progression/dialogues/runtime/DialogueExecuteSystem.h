#pragma once

#include "progression/dialogues/runtime/DialogueRuntime.h"

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <string>

namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Dialogs {

// What DialogueExecuteSystem keeps.
struct DialogueExecuteSystemNeeds {
    DialogueRuntime& _runtime;
    Zelk::BbCode::IBbCodeFormatter& _formatter;
};

// Runs a script without a window, for what its verbs do: the start node and the gotos it follows run
// at Open, and the run is put to rest on the next frame; its replies are never taken.
class DialogueExecuteSystem final : public Platform::Ecs::IExecuteSystem,
                                    private Platform::Di::Keeps<DialogueExecuteSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;
    using Keeps::Keeps;

    void Open(const std::string& script, const std::string& node);
    void Execute() override;
    void Refresh();
    void Close();

    const DialogueRuntime& Runtime() const { return _runtime; }

private:
    bool _use = false;
};

} // namespace Dialogs
