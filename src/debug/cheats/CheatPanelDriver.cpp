/*
 * Polls on each tick until the test-helper panel has a view, an element and a button parent, then
 * sets everything up once. Wiring comes first, so the labels and text channels have receivers
 * before a cheat draws. The button parent is published next, because the layout builder gets its
 * root through that property and the drawing that follows needs one. The callbacks keep handles to
 * the panel's objects and resolve them at each call, so they do nothing once those objects are
 * destroyed.
 */
#include "debug/cheats/CheatPanelDriver.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <string>

namespace Ui::Cheats {

namespace CheatPanelDriverParts {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* live = object.Get()) live->SetActive(shown);
}

void Write(const Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

// One line of the text list, made like the list's line template.
void AddLine(const Ref<SceneObject>& container, const Ref<Platform::Ui::Label>& prefab, const std::string& text) {
    SceneObject* parent = container.Get();
    if (parent == nullptr) return;
    SceneObject& line = parent->CreateChild("Text");
    line.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({600.0f, 40.0f});
    auto& label = line.AddBehaviour<Platform::Ui::Label>();
    // Otherwise the line would catch touches meant for what lies under it.
    label.RaycastTarget(false);
    // Only the font size is taken from the template; without one the label keeps its default.
    if (const Platform::Ui::Label* sample = prefab.Get()) label.FontSize(sample->FontSize());
    label.Text(text);
}

} // namespace CheatPanelDriverParts

CheatPanelDriver::~CheatPanelDriver() { Dispose(); }

// The label callbacks given to the presenter are not held by _disposable, so lowering the flag is
// what silences them; it also stops a later Tick from drawing. The destructor comes here too, so a
// second run must do no harm.
void CheatPanelDriver::Dispose() {
    *_alive = false;
    _disposable.Dispose();
}

void CheatPanelDriver::Tick() {
    if (_drawn || !*_alive) return;
    auto* view = _panel.GetView<Hud::TestHelperPanelView>();
    if (view == nullptr || _panel.UiElement() == nullptr || view->ButtonParent.Get() == nullptr) return;
    // Set before the work: if a cheat throws while drawing, the next tick does not wire the panel
    // a second time.
    _drawn = true;
    Wire(*view);
    _presenter.ButtonParent.Value(view->ButtonParent);
    Draw();
}

void CheatPanelDriver::Wire(Hud::TestHelperPanelView& view) {
    using namespace CheatPanelDriverParts;
    // The callbacks share ownership of the flag, so they can still read it after the driver is
    // gone.
    const std::shared_ptr<bool> alive = _alive;
    const Ref<SceneObject> buttons = view.ButtonParent;
    if (Platform::Ui::Button* show = view.ShowButton.Get()) {
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*show, [buttons] {
            if (SceneObject* live = buttons.Get()) live->SetActive(!live->ActiveSelf());
        }).AddTo(_disposable);
    }
    const Ref<SceneObject> label = view.Label;
    const Ref<Platform::Ui::Label> labelText = view.LabelText;
    // The closing true asks for a call at once, which brings the label in line with the
    // presenter's present value.
    _presenter.LabelVisible.Subscribe(Dudero::Delegate<void(const bool&)>::Of(*this,
                                                                              [alive, label](const bool& visible) {
                                                                                  if (*alive) Show(label, visible);
                                                                              }),
                                      true);
    _presenter.LabelText.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(*this,
                                                       [alive, labelText](const std::string& text) {
                                                           if (*alive) Write(labelText, text);
                                                       }),
        true);
    const Ref<SceneObject> textRoot = view.TextRoot;
    const Ref<SceneObject> lines = view.TextContainer;
    const Ref<Platform::Ui::Label> prefab = view.TextPrefab;
    // Lines the channel kept while nobody listened are delivered inside this call, so AddLine may
    // run here already.
    _text.Subscribe(ACheatTextChannel::SetActiveCallback::Of(*this, [textRoot](bool shown) { Show(textRoot, shown); }),
                    ACheatTextChannel::SendTextCallback::Of(
                        *this, [lines, prefab](const std::string& text) { AddLine(lines, prefab, text); }));
    const Ref<SceneObject> infoRoot = view.CharacterInfoRoot;
    const Ref<Platform::Ui::Label> infoText = view.CharacterInfoText;
    _characterInfo.Subscribe(
        ACheatTextChannel::SetActiveCallback::Of(*this, [infoRoot](bool shown) { Show(infoRoot, shown); }),
        ACheatTextChannel::SendTextCallback::Of(*this, [infoText](const std::string& text) { Write(infoText, text); }));
}

void CheatPanelDriver::Draw() {
    ALayoutBuilder& layout = _drawer.Layout();
    // The favourites button belongs to the marker, so favourites mode never hides it.
    layout.CurrentCheat = std::string(CheatConfig::FavoriteEnabled);
    _config.Create(_drawer);
    for (ICheat* cheat : _cheats) {
        // Each element is recorded under the name set at that moment, so the name must change
        // before Create.
        layout.CurrentCheat = std::string(cheat->FullName());
        cheat->Create(_drawer);
    }
    layout.CurrentCheat.reset();
    // Comes last, when the elements of all the cheats exist.
    _config.ReOpen();
}

} // namespace Ui::Cheats
