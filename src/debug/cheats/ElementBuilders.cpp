/*
 * Makes buttons and toggles through a chain of calls: Create, then setters, then Apply. A builder
 * serves many elements in turn, so Apply makes the view, decorates it, attaches the click and ends
 * in Record, which registers the element with the layout and resets the shared settings. Start and
 * Finish keep two chains from overlapping. Click handlers own what they use, so a later chain does
 * not alter an earlier element, and their subscriptions last until the builder is disposed or
 * destroyed.
 */
#include "debug/cheats/ElementBuilders.h"

#include "core/ui/UiReactiveExtension.h"
#include "debug/cheats/ALayoutBuilder.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Ui::Cheats {

using Styles::UiButtonBehaviour;

namespace ElementBuilders {

using Platform::Engine::SceneObject;

// The label and style of each state of one toggle.
struct ToggleLook {
    ToggleLook(const std::array<std::optional<std::string>, 2>& labels,
               const std::array<Styles::EUiButtonType, 2>& styles)
        : Labels(labels), Styles(styles) {}

    // Index 0 is off and index 1 is on, in both arrays.
    std::array<std::optional<std::string>, 2> Labels;
    std::array<Styles::EUiButtonType, 2> Styles;
};

void Show(UiButtonBehaviour& view, const ToggleLook& look, bool on) {
    const std::size_t state = on ? 1 : 0;
    view.Set(look.Styles[state]);
    view.Label(look.Labels[state].value_or(std::string()));
}

// The icon's own name names a control without a label.
std::string NameOf(const std::optional<std::string>& label, const IconSprite& icon) {
    if (label) return *label;
    return icon != nullptr ? icon->Name() : std::string("null");
}

int FontSizeOf(float size) {
    // Half the int range leaves room for float rounding. With a 32-bit int the cap becomes
    // 1073741824, which still fits, while the full maximum would round up to 2147483648 and
    // overflow the cast.
    constexpr float largest = static_cast<float>(std::numeric_limits<int>::max() / 2);
    // The cap is applied before rounding, since lround has no defined result outside its range.
    // Halves round away from zero: 24.5 gives 25.
    return static_cast<int>(std::lround(std::fmin(size, largest)));
}

// The icon over the whole button: the label's row lays out nothing, its first child fills it.
void StretchIcon(UiButtonBehaviour& view) {
    Platform::Ui::Label* label = view.ButtonText();
    SceneObject* row = label != nullptr ? label->Owner().Parent() : nullptr;
    if (row == nullptr) return;
    // An active layout group would overwrite the rectangle set below.
    if (auto* layout = row->GetBehaviour<Platform::Ui::HorizontalLayoutGroup>()) layout->Enabled(false);
    if (row->ChildCount() == 0) return;
    auto* image = row->Child(0).GetBehaviour<Platform::Ui::RectTransform>();
    if (image == nullptr) return;
    // Once the anchors sit on opposite corners, the size is the parent's plus this delta, so zero
    // means exactly the parent's size.
    image->SizeDelta({0.0f, 0.0f});
    image->AnchorMin({0.0f, 0.0f});
    image->AnchorMax({1.0f, 1.0f});
    image->AnchoredPosition({0.0f, 0.0f});
}

} // namespace ElementBuilders

AElementBuilder::~AElementBuilder() { _disposable.Dispose(); }

void AElementBuilder::Dispose() { _disposable.Dispose(); }

AElementBuilder& AElementBuilder::SetLabel(std::string value) {
    _label = std::move(value);
    return *this;
}

AElementBuilder& AElementBuilder::SetCounter(std::string value) {
    _counter = std::move(value);
    return *this;
}

AElementBuilder& AElementBuilder::SetFontSize(float value) {
    _fontSize = value;
    return *this;
}

AElementBuilder& AElementBuilder::SetIcon(IconSprite sprite) {
    _icon = std::move(sprite);
    return *this;
}

AElementBuilder& AElementBuilder::SetIcon(const std::string& iconName) {
    // An unknown name leaves the element without an icon, even if one was set earlier in the
    // chain.
    _icon = _icons.Has(iconName) ? _icons.Find(iconName) : IconSprite{};
    return *this;
}

AElementBuilder& AElementBuilder::SetColor(const Platform::Color& color) {
    _color = color;
    // A flag marks the colour as chosen, since no colour value could stand for "not set". Reset
    // lowers the flag and leaves the old colour in place, unused.
    _colorIsSet = true;
    return *this;
}

AElementBuilder& AElementBuilder::SetLargeIcon() {
    _large = true;
    return *this;
}

AElementBuilder& AElementBuilder::SetCondition(Cheats::ShowCondition condition) {
    _showCondition = std::move(condition);
    return *this;
}

void AElementBuilder::Start() {
    // Create calls this before it stores its callback, so a refused Create leaves the pending one
    // untouched.
    if (_started) throw Platform::Exception("Apply before start again!");
    _started = true;
}

void AElementBuilder::Finish() {
    if (!_started) throw Platform::Exception("Start before apply!");
    // Lowered before the view is made, so a failure while making it does not block the next
    // Create.
    _started = false;
}

// Covers only the settings that both builders share; those of a derived builder are its own to
// handle.
void AElementBuilder::Reset() {
    _large = false;
    _colorIsSet = false;
    _icon = nullptr;
    _showCondition = nullptr;
    _label = std::string();
    _counter = std::string();
    // MakeButton applies only sizes above zero, so -1 keeps the font size the view was made with.
    _fontSize = -1.0f;
}

UiButtonBehaviour& AElementBuilder::MakeButton(Styles::UiButton::Factory& factory, ALayoutBuilder& layout,
                                               const std::optional<std::string>& label) const {
    // The parent is the layout's current one at the time of Apply, not of Create.
    UiButtonBehaviour& view = factory.Create(&layout.Current()).View;
    view.Owner().Name(ElementBuilders::NameOf(label, _icon));
    view.Label(label.value_or(std::string()));
    if (_fontSize > 0.0f)
        if (Platform::Ui::Label* text = view.ButtonText()) text->FontSize(ElementBuilders::FontSizeOf(_fontSize));
    return view;
}

void AElementBuilder::Decorate(UiButtonBehaviour& view, bool hideCount) const {
    if (_icon != nullptr) {
        view.Set(_icon);
        // The explicit type picks the overload for the count rather than one for a style, sprite
        // or text.
        if (hideCount) view.Set(std::int32_t{-1});
        view.SetIconText(_counter.value_or(std::string()));
    } else {
        // An empty sprite removes an icon the new view may have come with.
        view.Set(Platform::Ui::SpriteRef{});
    }
    if (_colorIsSet) view.SetBorderColor(_color);
}

void AElementBuilder::Record(UiButtonBehaviour& view, ALayoutBuilder& layout) {
    if (_large) ElementBuilders::StretchIcon(view);
    // The current cheat and the condition are read here, so both must still be in place; Reset
    // clears the condition straight after.
    layout.AddElement(view.Owner(), true, layout.CurrentCheat, _showCondition);
    Reset();
}

AButtonBuilder& AButtonBuilder::Create(std::function<void()> callback) {
    Start();
    _callback = std::move(callback);
    return *this;
}

AButtonBuilder& AButtonBuilder::SetStyle(Styles::EUiButtonType type) {
    _type = type;
    return *this;
}

void AButtonBuilder::Apply() {
    Finish();
    std::function<void()> callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    UiButtonBehaviour& view = MakeButton(_factory, _layout, _label);
    // A button without a callback turns gray whatever style was set, and gets no click listener.
    view.Set(callback ? _type : Styles::EUiButtonType::SolidGray);
    Decorate(view, false);
    if (callback)
        if (Platform::Ui::Button* button = view.Button.Get())
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, std::move(callback))
                .AddTo(_disposable);
    Record(view, _layout);
}

AToggleBuilder& AToggleBuilder::Create(std::function<void(bool)> callback) {
    Start();
    _callback = std::move(callback);
    return *this;
}

AToggleBuilder& AToggleBuilder::SetLabels(std::array<std::string, 2> values) {
    _labels = {std::move(values[0]), std::move(values[1])};
    return *this;
}

AToggleBuilder& AToggleBuilder::SetValue(bool value) {
    _value = value;
    return *this;
}

AToggleBuilder& AToggleBuilder::SetStyles(std::array<Styles::EUiButtonType, 2> styles) {
    _styles = styles;
    return *this;
}

void AToggleBuilder::Apply() {
    Finish();
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    // The label for off names the object whatever the starting value; Show then writes the text
    // for the real state. With labels "Off" and "On" and a starting value of true, the object is
    // named "Off" and reads "On".
    UiButtonBehaviour& view = MakeButton(_factory, _layout, _labels[0]);
    // What each state shows belongs to this toggle: later changes of the builder leave it alone.
    const auto shows = std::make_shared<const ElementBuilders::ToggleLook>(_labels, _styles);
    ElementBuilders::Show(view, *shows, _value);
    Decorate(view, true);
    if (callback)
        if (Platform::Ui::Button* button = view.Button.Get()) {
            // The subscription may outlive the button's object, so the handler keeps a handle and
            // not a reference.
            const Platform::Engine::Ref<UiButtonBehaviour> viewRef = view.Owner().GetBehaviourRefTo(view);
            // Kept behind a pointer because a non-mutable lambda cannot change its own captures;
            // copies of the handler then also share one state.
            auto state = std::make_shared<bool>(_value);
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [viewRef, shows, state,
                                                                                        callback =
                                                                                            std::move(callback)] {
                *state = !*state;
                if (UiButtonBehaviour* shown = viewRef.Get()) ElementBuilders::Show(*shown, *shows, *state);
                // The callback receives the new state, after the view shows it: a toggle that
                // starts true passes false on its first click. It runs even when the view no
                // longer resolves.
                callback(*state);
            }).AddTo(_disposable);
        }
    Record(view, _layout);
    // Reset does not touch the styles, so they are restored here, or this toggle's choice would
    // pass to the next one.
    _styles = DefaultStyles;
}

} // namespace Ui::Cheats
