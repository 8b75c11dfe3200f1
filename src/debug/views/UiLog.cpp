/*
 * A text buffer with two timestamps: writes move one, reads the other, and comparing them tells a
 * reader whether to fetch the text again.
 */
#include "debug/views/UiLog.h"

#include "platform/di/Container.h"
#include "platform/engine/Time.h"

namespace Ui::DebugView {

float UiLog::Now() const { return static_cast<float>(_time.RealtimeSinceStartup()); }

void UiLog::Clear() {
    _builder.clear();
    // Counts as a write, so readers also pick up the emptied text.
    Touch();
}

void UiLog::Drop() {
    _builder.clear();
    _lastModification = 0.0f;
    _lastRead = 0.0f;
}

const std::string& UiLog::GetBuilder() {
    Read();
    return _builder;
}

std::string UiLog::GetString() {
    Read();
    return _builder;
}

std::pair<bool, const std::string*> UiLog::GetBuilderIfUpdate() {
    if (!Changed()) return {false, nullptr};
    // Points at the live buffer, so later writes show through it.
    return {true, &GetBuilder()};
}

std::pair<bool, std::optional<std::string>> UiLog::GetStringIfUpdate() {
    if (!Changed()) return {false, std::nullopt};
    return {true, GetString()};
}

void UiLogInstaller::InstallBindings(Platform::Di::Container& container) { container.Bind<UiLog>(); }

} // namespace Ui::DebugView
