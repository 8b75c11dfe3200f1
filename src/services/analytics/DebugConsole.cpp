/*
 * Delivers console elements and sent events to the two optional debug callbacks. The methods for
 * each console type funnel into Send, which builds the element, while ByPass hands over the event
 * as it is. Callbacks run synchronously on the calling thread.
 */
#include "services/analytics/DebugConsole.h"

namespace Zelk::Analytics {

void DebugConsole::Reset() {
    _debugEvent = nullptr;
    _debugByPassEvent = nullptr;
}

void DebugConsole::ByPass(const SentEvent& sentEvent) const {
    // Calling an empty std::function throws bad_function_call, so an unset hook has to be tested
    // first.
    if (_debugByPassEvent) _debugByPassEvent(sentEvent);
}

std::string DebugConsole::Place(const std::source_location& location) {
    return std::string(location.file_name()) + ":" + std::to_string(location.line()) + " " + location.function_name();
}

void DebugConsole::Send(EConsoleType type, const std::string& name, bool multiline, const Parameters& parameters,
                        const std::source_location& caller) const {
    // Returning first avoids copying the parameters and building the place text when nobody
    // listens. The element is a temporary, so a callback that keeps it must copy it.
    if (!_debugEvent) return;
    _debugEvent(DebugConsoleElement{name, parameters, Place(caller), type, multiline});
}

void DebugConsole::Analytics(const std::string& name, bool multiline, const Parameters& parameters,
                             std::source_location caller) const {
    // The caller is passed on explicitly: its default argument is evaluated where the public
    // method is called, and taking a new location here would name this wrapper instead.
    Send(EConsoleType::Analytics, name, multiline, parameters, caller);
}

void DebugConsole::Statistics(const std::string& name, bool multiline, const Parameters& parameters,
                              std::source_location caller) const {
    Send(EConsoleType::Statistics, name, multiline, parameters, caller);
}

void DebugConsole::Log(const std::string& name, bool multiline, const Parameters& parameters,
                       std::source_location caller) const {
    Send(EConsoleType::Log, name, multiline, parameters, caller);
}

void DebugConsole::Warning(const std::string& name, bool multiline, const Parameters& parameters,
                           std::source_location caller) const {
    Send(EConsoleType::Warning, name, multiline, parameters, caller);
}

void DebugConsole::Error(const std::string& name, bool multiline, const Parameters& parameters,
                         std::source_location caller) const {
    Send(EConsoleType::Error, name, multiline, parameters, caller);
}

void DebugConsole::Log(const std::string& name, const Parameters& parameters, std::source_location caller) const {
    Send(EConsoleType::Log, name, false, parameters, caller);
}

} // namespace Zelk::Analytics
