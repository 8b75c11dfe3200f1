#pragma once

// Asks the tester for a number through the text popup: the entered text read as a decimal integer
// goes to the action; any other text logs one line naming the prompt and changes nothing.

#include <cstdint>
#include <functional>
#include <string>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Cheats {

using NumberAction = std::function<void(std::int32_t)>;

void AskNumber(Tarvesk::Windows::IWindowOpener& opener, std::string prompt, NumberAction action);
// What the popup's button hands over: the action's number, or the logged refusal.
void ReadNumber(const std::string& prompt, const std::string& text, const NumberAction& action);

} // namespace Ui::Cheats
