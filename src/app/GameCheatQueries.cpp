// The scripted player's look-up of the cheat panels' buttons, by what they read.

#include "app/GameQueries.h"

#include "app/script/ScriptGame.h"
#include "debug/cheats/CheatDrawers.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <algorithm>
#include <string>

namespace Ecs::Bootstrap {

// Searches the panels first, then the popups, and gives the first active button whose text equals
// the label exactly. A miss is a failure that lists the texts of the buttons passed on the way, so
// success does not hold a null pointer.
Platform::Result<Platform::Engine::SceneObject*> GameQueries::CheatButton(std::string_view label) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail("no location is loaded to look for the cheat " + std::string(label));
    const auto panels = gameplay->ResolveAll<Ui::Cheats::CheatLayoutBuilder>();
    const auto popups = gameplay->ResolveAll<Ui::Cheats::CheatPopupLayoutBuilder>();
    if (panels.empty() && popups.empty())
        return Platform::Fail("the game has no cheat panel to tap the cheat " + std::string(label) +
                              " in (play it with --cheats)");
    std::string shown;
    Platform::Engine::SceneObject* found = nullptr;
    const auto look = [&](const Ui::Cheats::ALayoutBuilder& layout) {
        for (const Ui::Cheats::CheatElementData& element : layout.Elements().Values()) {
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            // The return further down ends the walk of one layout only; testing found here makes
            // the layouts looked at later pass over their elements, so the first match stays.
            if (found != nullptr || object == nullptr || !object->ActiveInHierarchy()) continue;
            const auto* button = object->GetBehaviour<Ui::Styles::UiButtonBehaviour>();
            if (button == nullptr) continue;
            std::string reads = button->LabelText();
            // A label broken over two lines, "Add\nGold", is compared as "Add Gold", which a
            // script can write on its one line.
            std::replace(reads.begin(), reads.end(), '\n', ' ');
            // A button without text goes by the name of its icon's sprite. With neither, it reads
            // as an empty string and shows up as "" in the failure's list.
            if (reads.empty()) {
                const Platform::Ui::Image* icon = button->_image.Get();
                if (icon != nullptr && icon->GetSprite() != nullptr) reads = icon->GetSprite()->Name();
            }
            if (reads == label) {
                found = object;
                return;
            }
            shown += (shown.empty() ? "" : ", ") + ("\"" + reads + "\"");
        }
    };
    for (const auto* panel : panels) look(*panel);
    for (const auto* popup : popups) look(*popup);
    if (found != nullptr) return found;
    return Platform::Fail("no shown cheat button reads \"" + std::string(label) +
                          "\"; shown: " + (shown.empty() ? std::string("none") : shown));
}

} // namespace Ecs::Bootstrap
