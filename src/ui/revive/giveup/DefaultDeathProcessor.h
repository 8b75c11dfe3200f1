#pragma once

// The player's death shown: a lost mutant attack during the attack, else the death window through a
// single Dead message that opens it itself and is completed when the window closes.

#include "creatures/death/DeathScreenServices.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"

#include <string>

namespace Ui::Death {

// What DefaultDeathProcessor keeps.
struct DefaultDeathProcessorNeeds {
    ::Shared::IncidentContextProvider& _incidents;
    DeferredMessageContext& _messages;
};

class DefaultDeathProcessor final : public IDeathProcessor, private Platform::Di::Keeps<DefaultDeathProcessorNeeds> {
public:
    static constexpr const char* IncidentTag = "[DefaultDeathProcessor#incident]";
    static constexpr const char* LogTag = "[DefaultDeathProcessor]";

    using Injection = Platform::Di::Interfaces<IDeathProcessor>;
    using Keeps::Keeps;

    void Death(const std::string& killer) override;

private:
    // The Dead message, unless one waits or shows already.
    void EnqueueDead(const std::string& killer);
};

} // namespace Ui::Death
