/*
 * Opens a text popup and passes what was typed to a number action, provided that it reads as a
 * whole number.
 */
#include "debug/cheats/player/NumberPrompt.h"

#include "debug/cheats/DecimalInteger.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <optional>
#include <utility>

namespace Ui::Cheats {

void AskNumber(Tarvesk::Windows::IWindowOpener& opener, std::string prompt, NumberAction action) {
    // Prompt and action are moved into the callback because it runs after AskNumber has returned.
    TestHelpers::TextInputAction onText = [prompt = std::move(prompt), action = std::move(action)](
                                              const std::string& text) { ReadNumber(prompt, text, action); };
    opener.OpenWindow<TestHelpers::PopupTextInputWindow>(std::move(onText), Tarvesk::Windows::EOpenWindowType::Default);
}

void ReadNumber(const std::string& prompt, const std::string& text, const NumberAction& action) {
    const std::optional<std::int32_t> number = ReadDecimalInteger(text);
    // Tests whether a number was read, not its value, so an entered 0 still reaches the action.
    if (!number) {
        D::Warning("[" + prompt + "]", "\"" + text + "\" is no whole number: nothing changed");
        return;
    }
    action(*number);
}

} // namespace Ui::Cheats
