#include "DialogueWindowSceneImpl.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <stdexcept>

namespace DialogueWindowTests {

// Node order and reply order both matter. The pre-warm node is first, so opening the script
// without a node shows "Warm.". In Start the reply with the false condition sits between the other
// two, so the replies left have ids 0 and 2, which tells an id from a button position.
const std::string Dider = "## Dider\n"
                          "== PrewarmDialogue ==\n"
                          "~{Mark(\"prewarm\")}\n"
                          "Warm.\n"
                          "===\n"
                          "== Start ==\n"
                          "Hello there.\n"
                          "-> First | Second\n"
                          "-> Hidden | Second ~if (false)\n"
                          "-> Third | Third\n"
                          "===\n"
                          "== Second ==\n"
                          "Second node.\n"
                          "-> Only | Start\n"
                          "===\n"
                          "== Third ==\n"
                          "Third node.\n"
                          "===\n"
                          "== Locked ==\n"
                          "Locked node.\n"
                          "-> Cannot | Start ~if (false)\n"
                          "===\n"
                          "== Five ==\n"
                          "Five.\n"
                          "-> A | Second\n"
                          "-> B | Second\n"
                          "-> C | Second\n"
                          "-> D | Second\n"
                          "-> E | Second\n"
                          "===\n"
                          "== Skip ==\n"
                          "Skipped to.\n"
                          "-> Onwards | Third\n"
                          "===\n"
                          "== Broken ==\n"
                          "Broken node.\n"
                          "-> Break | Fails\n"
                          "===\n"
                          "== Fails ==\n"
                          "~{missing += 1}\n"
                          "===\n";

// Being in the map is what counts as found: an entry whose optional is empty goes through Stored,
// not Missing.
Texts::LocalizedText Texts::Find(std::string_view key) const {
    const auto found = texts.find(std::string(key));
    if (found == texts.end()) return LocalizedText::Missing(std::string(key));
    return LocalizedText::Stored(found->second);
}
// The domain is only a prefix: "Ui" with "Name" looks up "Ui.Name".
Texts::LocalizedText Texts::Find(std::string_view domain, std::string_view key) const {
    return Find(std::string(domain) + "." + std::string(key));
}
// Markup passes through untouched, so tests can compare the raw text.
std::string Texts::Parse(std::string_view value) { return std::string(value); }
// The view is copied into a string because the LocalizedText it comes from is a temporary that
// ends with this statement.
std::string Texts::Localize(std::string_view key) { return std::string(Find(key).View()); }
std::string Texts::Localize(std::string_view domain, std::string_view key) {
    return std::string(Find(domain, key).View());
}

Ui::IconSprite Icons::Find(const ::Zelk::Storekeeper::ItemId& id) const { return Find(id.Value()); }
Ui::IconSprite Icons::Find(const ::Trade::TradeItemId&) const { return nullptr; }
// The reference points into the map, so filling an empty slot also stores the picture. Later calls
// return the same pointer, which lets a test compare a drawn sprite with a fresh Find.
Ui::IconSprite Icons::Find(const std::string& name) const {
    auto& sprite = _sprites[name];
    if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    return sprite;
}
bool Icons::Has(const ::Zelk::Storekeeper::ItemId&) const { return false; }
bool Icons::Has(const ::Trade::TradeItemId&) const { return false; }
bool Icons::Has(const std::string&) const { return true; }

namespace {

// Offered replies are drawn white, replies that cannot be taken grey.
const Platform::Color Offered{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// Defined where Impl is complete, since deleting it through the unique_ptr needs the full type.
DialogueWindowScene::~DialogueWindowScene() = default;

// The top window is the last one in the stack; an empty stack gives an empty name.
std::string DialogueWindowScene::Top() const {
    const auto& stack = _impl->controller.Stack();
    return stack.empty() ? std::string() : stack.back()->Name();
}
DuderoEntity* DialogueWindowScene::Element(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}
std::string DialogueWindowScene::Shown() const { return view->Message->Text(); }

// Needs both an element of that full name and an option button whose owner matches it, and throws
// a different message for each failure. An element that is not an option button, such as the
// window itself, ends in the second. Whether the button is shown is not checked.
void DialogueWindowScene::Tap(const std::string& elementName) {
    DuderoEntity* element = Element(elementName);
    if (element == nullptr) throw std::runtime_error("no element " + elementName);
    for (Dialogs::OptionBehaviour* option : view->OptionButtons())
        if ("Root.Dialogue.Dialogue." + option->Owner().Name() == elementName) {
            option->UiButton()->Button.Get()->Click();
            return;
        }
    throw std::runtime_error("no button under " + elementName);
}
void DialogueWindowScene::TapFullScreen() { view->FullScreenButton.Get()->Click(); }

// Hidden buttons are skipped, and each entry carries the id its button holds, not its position.
// Whether a reply can be taken is read back from the label's colour, which must equal Offered
// exactly.
std::vector<DialogueWindowScene::Drawn> DialogueWindowScene::Buttons() const {
    std::vector<Drawn> drawn;
    for (Dialogs::OptionBehaviour* option : view->OptionButtons()) {
        if (!option->Owner().ActiveSelf()) continue;
        const Platform::Ui::Label& label = *option->_label.Get();
        drawn.push_back({option->Id(), label.Text(), label.GetColor() == Offered});
    }
    return drawn;
}
// No value means the option is hidden, which differs from an option shown with an empty text.
std::optional<std::string> DialogueWindowScene::FullScreen() const {
    if (!view->FullScreenContainer->ActiveSelf()) return std::nullopt;
    return view->FullScreenText->Text();
}

} // namespace DialogueWindowTests
