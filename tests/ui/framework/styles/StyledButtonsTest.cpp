// Styled buttons: the full repaint and its short forms, the remembered type, the target graphic,
// the sample copy and the pooled wrappers made from the container's button template.

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiButton.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Color;
using Platform::Engine::SceneObject;
using Platform::Ui::ETextAnchor;
using Ui::Styles::EUiButtonType;
using Ui::Styles::UiButtonBehaviour;

// Every button type in these tests has its own label colour, so reading the label's colour shows
// which type was painted last.
const Color OrangeLabel{1.0f, 0.5f, 0.0f, 1.0f};
const Color RedLabel{1.0f, 0.0f, 0.0f, 1.0f};
const Color GrayLabel{0.5f, 0.5f, 0.5f, 1.0f};

// Builds a style with just three button types. Orange and Red have an opaque border, and
// Transparent has alpha 0 in both background and border, which drives the tests of the target
// graphic.
Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    style.ButtonStyles = {
        {EUiButtonType::Orange, {0.9f, 0.6f, 0.1f, 1.0f}, {0.2f, 0.1f, 0.0f, 1.0f}, OrangeLabel},
        {EUiButtonType::Red, {0.9f, 0.1f, 0.1f, 1.0f}, {0.3f, 0.0f, 0.0f, 1.0f}, RedLabel},
        // No border to see: the background takes the highlight.
        {EUiButtonType::Transparent, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, GrayLabel},
    };
    return style;
}

// A button template as its asset builds it: background, border, icon, count, label, layout group.
template <typename TView>
TView& BuildButton(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    // The view is added first and its references are filled in afterwards, once the parts exist.
    // Set depends on these references and on the style, so a view is ready for painting only when
    // this function returns.
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TView>();
    // Creates a named child with a rect and one behaviour of the requested type. The type cannot
    // be deduced from the arguments, which is why the calls below spell out the operator with its
    // template argument.
    auto part = [&object]<typename T>(const char* name) -> T& {
        SceneObject& child = object.CreateChild(name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        return child.AddBehaviour<T>();
    };
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    view.Button = object.GetBehaviourRefTo(button);
    auto& background = part.template operator()<Platform::Ui::Image>("Background");
    // A reference is taken from the object that owns the behaviour: the child for a part, but the
    // button object itself for Button and the layout group.
    view._background = background.Owner().GetBehaviourRefTo(background);
    auto& border = part.template operator()<Platform::Ui::Image>("Border");
    view._border = border.Owner().GetBehaviourRefTo(border);
    auto& icon = part.template operator()<Platform::Ui::Image>("Icon");
    view._image = icon.Owner().GetBehaviourRefTo(icon);
    auto& count = part.template operator()<Platform::Ui::Label>("Count");
    view._countText = count.Owner().GetBehaviourRefTo(count);
    auto& label = part.template operator()<Platform::Ui::Label>("Label");
    view._buttonText = label.Owner().GetBehaviourRefTo(label);
    auto& group = object.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    view._group = object.GetBehaviourRefTo(group);
    // The view keeps a plain pointer, so the style has to outlive the button.
    view._style = &style;
    return view;
}

// Gives each test a fresh scene with one complete button and a sprite. Members are initialised in
// the order they are declared, and the button's initialiser uses both the canvas and the style, so
// those have to stay above it.
class StyledButtonsTest : public ::testing::Test {
protected:
    Platform::Engine::SceneHost host;
    Ui::Styles::StyleConfig style = MakeStyle();
    SceneObject& canvas = host.CreateObject("Canvas");
    UiButtonBehaviour& button = BuildButton<UiButtonBehaviour>(canvas.CreateChild("Button"), style);
    // Tests compare this shared pointer itself, so a hit means the same sprite and not merely an
    // equal one.
    Platform::Ui::SpriteRef coins = std::make_shared<Platform::Ui::Sprite>("icon_coins", 32.0f, 32.0f);

    // Visibility is read from the part's own active flag, so the state of its parents plays no
    // role.
    bool IconShown() const { return button._image->Owner().ActiveSelf(); }
    bool CountShown() const { return button._countText->Owner().ActiveSelf(); }
    const std::string& CountText() const { return button._countText->Text(); }
    const Color& LabelColor() const { return button._buttonText->GetColor(); }
};

// One call of the full Set with the state it must leave behind: inputs first, then what is shown.
struct FullSetRow {
    const char* name;
    bool useImage;
    bool withSprite;
    int count;
    bool iconShown;
    bool countShown;
    const char* countText;
    ETextAnchor alignment;
};

// The icon shows only when it is both wanted and has a sprite, and the count only beside a shown
// icon and from 0 up. With a sprite and count -1 the icon stays, the count is hidden, and its text
// is still written as "-1". The content is aligned left with an icon and centred without one.
TEST_F(StyledButtonsTest, TheFullSetShowsTheIconAndCountOnlyWhenTheyCanBeSeen) {
    const FullSetRow rows[] = {
        {"icon and count", true, true, 7, true, true, "7", ETextAnchor::MiddleLeft},
        {"use image without a sprite", true, false, 7, false, false, "7", ETextAnchor::MiddleCenter},
        {"no image", false, true, 7, false, false, "7", ETextAnchor::MiddleCenter},
        {"count -1 hidden beside a shown icon", true, true, -1, true, false, "-1", ETextAnchor::MiddleLeft},
        {"count 0 shown", true, true, 0, true, true, "0", ETextAnchor::MiddleLeft},
    };
    // All rows repaint the same button, so each also proves that Set overwrites what the row
    // before left. The third row hides the icon, and the fourth has to bring it back.
    for (const FullSetRow& row : rows) {
        SCOPED_TRACE(row.name);
        button.Set(row.withSprite ? coins : nullptr, row.count, row.useImage, EUiButtonType::Red, true);
        EXPECT_EQ(IconShown(), row.iconShown);
        EXPECT_EQ(CountShown(), row.countShown);
        EXPECT_EQ(CountText(), row.countText);
        EXPECT_EQ(button._group->ChildAlignment(), row.alignment);
        // The sprite is stored even while the icon is hidden, which lets a later call show it
        // again without passing it anew.
        EXPECT_EQ(button._image->GetSprite(), row.withSprite ? coins : nullptr);
        EXPECT_EQ(button._count, row.count);
        EXPECT_EQ(button.Type(), EUiButtonType::Red);
        EXPECT_EQ(LabelColor(), RedLabel);
    }
}

// Each short form changes one value and repaints with the rest as remembered.
TEST_F(StyledButtonsTest, ShortFormsKeepTheOtherValues) {
    button.Set(coins, 4, true, EUiButtonType::Orange);
    // The argument's type picks the overload: an int sets the count and a bool sets whether the
    // image is used, so Set(0) and Set(false) are different requests.
    button.Set(9);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(CountText(), "9");
    button.Set(false);
    EXPECT_FALSE(IconShown());
    // Hiding the icon must lose neither the count of 9 nor the sprite, because InitializeImage
    // below relies on the sprite to show the icon again.
    EXPECT_EQ(button._count, 9);
    EXPECT_EQ(button._image->GetSprite(), coins);
    button.Set(EUiButtonType::Red);
    EXPECT_FALSE(IconShown()); // the icon's current activity is kept
    EXPECT_EQ(LabelColor(), RedLabel);
    button.InitializeImage();
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(button.Type(), EUiButtonType::Red);
    // The empty value is written as a SpriteRef so that the call picks the sprite overload.
    button.Set(Platform::Ui::SpriteRef{});
    EXPECT_FALSE(IconShown()); // an empty sprite turns use image off
    EXPECT_EQ(button._count, 9);
}

TEST_F(StyledButtonsTest, TheTypeSetterPaintsWithoutRememberingSoTheNextShortFormRepaintsTheRememberedType) {
    button.Set(coins, 1, true, EUiButtonType::Orange);
    // Setting the type this way changes the colours at once, yet the getter goes on returning
    // Orange. Callers who want the new type to last have to use Set.
    button.Type(EUiButtonType::Red);
    EXPECT_EQ(LabelColor(), RedLabel);
    EXPECT_EQ(button.Type(), EUiButtonType::Orange);
    // A change of the count alone repaints everything from the remembered type, so the red label
    // turns orange again.
    button.Set(5);
    EXPECT_EQ(LabelColor(), OrangeLabel);
    EXPECT_EQ(CountText(), "5");
}

// The target graphic follows what can be seen: the border while it is visible, otherwise the
// background.
TEST_F(StyledButtonsTest, AnInvisibleBorderIsHiddenAndTheBackgroundBecomesTheTargetGraphic) {
    button.Set(coins, 0, true, EUiButtonType::Orange);
    EXPECT_TRUE(button._border->Owner().ActiveSelf());
    EXPECT_EQ(button.Button->TargetGraphic(), button._border.Get());
    // Transparent has a border alpha of 0, so its border object is switched off rather than drawn
    // with no effect.
    button.Set(EUiButtonType::Transparent);
    EXPECT_FALSE(button._border->Owner().ActiveSelf());
    EXPECT_EQ(button.Button->TargetGraphic(), button._background.Get());
}

// SetAdd writes "+" into the count label and shows the icon even if the last Set had turned it
// off. Whether the plus can be seen depends on the remembered count: 3 shows it and -1 hides it,
// though the text is written both times.
TEST_F(StyledButtonsTest, SetAddShowsThePlusOnlyWhileTheRememberedCountIsNotNegative) {
    button.Set(coins, 3, false, EUiButtonType::Orange);
    button.SetAdd();
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(CountText(), "+");

    button.Set(coins, -1, false, EUiButtonType::Orange);
    // Unlike the plain type setter, this overload remembers the type it is given.
    button.SetAdd(EUiButtonType::Red);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(CountShown());
    EXPECT_EQ(CountText(), "+");
    EXPECT_EQ(button.Type(), EUiButtonType::Red);

    button.Set(Platform::Ui::SpriteRef{}, 2, true, EUiButtonType::Orange);
    button.SetAdd();
    EXPECT_FALSE(IconShown()); // no sprite, no icon
}

// By default a repaint leaves the icon's colour alone. Once colouring is switched on, the icon
// takes the label's colour immediately and again on later repaints.
TEST_F(StyledButtonsTest, TheIconTakesTheLabelColourOnlyWhileAskedTo) {
    button.Set(coins, 1, true, EUiButtonType::Orange);
    // The colour is saved instead of being compared with a constant, so the test does not depend
    // on the icon's default colour.
    const Color before = button._image->GetColor();
    button.Set(EUiButtonType::Red);
    EXPECT_EQ(button._image->GetColor(), before);
    button.ColorizeIconAsText(true);
    EXPECT_EQ(button._image->GetColor(), RedLabel); // the label's current colour, at once
    button.Set(EUiButtonType::Orange);
    EXPECT_EQ(button._image->GetColor(), OrangeLabel);
    // The border colour can be set directly, without a change of type.
    button.SetBorderColor(GrayLabel);
    EXPECT_EQ(button._border->GetColor(), GrayLabel);
}

TEST_F(StyledButtonsTest, TextsSizesAndInteractable) {
    // Both text setters write to the count label, replacing the number that Set put there, and
    // accept text that is not a number.
    button.SetIconText("x2");
    EXPECT_EQ(CountText(), "x2");
    button.SetCountAsText("12/20");
    EXPECT_EQ(CountText(), "12/20");
    button.Label("Repair");
    EXPECT_EQ(button.LabelText(), "Repair");
    button.interactable(false);
    EXPECT_FALSE(button.Button->Interactable());
    EXPECT_FALSE(button.interactable());

    auto* rect = button.Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // With both anchors at one point the width does not stretch with the parent, so the widths
    // read below come from the size calls alone.
    rect->AnchorMin({0.5f, 0.5f});
    rect->AnchorMax({0.5f, 0.5f});
    button.SetAsSingleSize();
    EXPECT_FLOAT_EQ(rect->Size().x, 308.0f);
    // The double width is 570 and not twice 308, which would be 616.
    button.SetAsDoubleSize();
    EXPECT_FLOAT_EQ(rect->Size().x, 570.0f);
    // Resizing must leave the anchors where they were placed.
    EXPECT_EQ(rect->AnchorMin().x, 0.5f);
}

// The nine are the type, the count and seven references to parts. The style, the colouring flag
// and the sample stay as the receiving button has them.
TEST_F(StyledButtonsTest, ConfigCopiesTheNineReferencesAndNothingElse) {
    button.Set(coins, 6, true, EUiButtonType::Red);
    button._colorizeIconAsText = true;
    // The copy gets a different style object and the opposite flag value, so taking over either
    // one by mistake would show.
    Ui::Styles::StyleConfig otherStyle = MakeStyle();
    auto& copy = canvas.CreateChild("Copy").AddBehaviour<UiButtonBehaviour>();
    copy._style = &otherStyle;
    copy._colorizeIconAsText = false;
    copy.Config(button);
    EXPECT_EQ(copy._type, EUiButtonType::Red);
    EXPECT_EQ(copy._count, 6);
    // Pointers are compared because the copy refers to the very parts of the source button; no new
    // parts are created for it.
    EXPECT_EQ(copy.Button.Get(), button.Button.Get());
    EXPECT_EQ(copy._background.Get(), button._background.Get());
    EXPECT_EQ(copy._border.Get(), button._border.Get());
    EXPECT_EQ(copy._image.Get(), button._image.Get());
    EXPECT_EQ(copy._countText.Get(), button._countText.Get());
    EXPECT_EQ(copy._buttonText.Get(), button._buttonText.Get());
    EXPECT_EQ(copy._group.Get(), button._group.Get());
    EXPECT_EQ(copy._style, &otherStyle);
    EXPECT_FALSE(copy._colorizeIconAsText);
    EXPECT_FALSE(copy._sample);
    EXPECT_EQ(copy.GetLocalizedBehaviour(), nullptr);

    auto& fromSample = canvas.CreateChild("FromSample").AddBehaviour<UiButtonBehaviour>();
    // CopyFromSample does the same starting from the stored sample reference, so that reference
    // must be set before the call.
    fromSample._sample = button.Owner().GetBehaviourRefTo(button);
    fromSample.CopyFromSample();
    EXPECT_EQ(fromSample._image.Get(), button._image.Get());
}

// Converting puts a localized behaviour on the same object, with the parts taken over from the
// original.
TEST_F(StyledButtonsTest, ALocalizedCopyFindsTheLabelsLocalization) {
    // The localization sits on the label's object, not on the button's, and is added before the
    // conversion that looks for it.
    auto& localization = button._buttonText->Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
    Ui::Styles::UiButtonLocalizedBehaviour& localized = button.ConvertToLocalized();
    EXPECT_EQ(&localized.Owner(), &button.Owner());
    EXPECT_EQ(localized._buttonText.Get(), button._buttonText.Get());
    EXPECT_EQ(localized._localization.Get(), &localization);
    EXPECT_NO_THROW(localized.SetKey("Ui.Repair"));

    auto& bare = canvas.CreateChild("Bare").AddBehaviour<Ui::Styles::UiButtonLocalizedBehaviour>();
    // A localized button that was never converted has no localization to pass the key to, and
    // SetKey throws instead of ignoring the call.
    EXPECT_THROW(bare.SetKey("Ui.Repair"), Platform::Exception);
}

// A missing part is reported with the object's name and the field's name, so a badly assembled
// button can be found in the scene.
TEST_F(StyledButtonsTest, AButtonWithoutItsPartsOrStyleFailsWithItsName) {
    auto& bare = canvas.CreateChild("Bare").AddBehaviour<UiButtonBehaviour>();
    try {
        bare.Set(coins, 1, true, EUiButtonType::Orange);
        // FAIL returns from the test function, so the style check further down runs only if the
        // first call threw.
        FAIL() << "no parts";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'Bare' has no _image"), std::string::npos) << error.what();
    }
    // This button has all its parts, which leaves the missing style as the sole reason to throw.
    button._style = nullptr;
    EXPECT_THROW(button.Set(EUiButtonType::Red), Platform::Exception);
}

// StyledButtonBehaviour treats the type the other way round from UiButtonBehaviour: here the
// setter stores the type and leaves the colours alone, and Set does the painting. It has no icon,
// count or layout group to fill in.
TEST_F(StyledButtonsTest, APlainStyledButtonStoresItsTypeAndPaintsOnSet) {
    SceneObject& object = canvas.CreateChild("Plain");
    auto& plain = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    auto& engineButton = object.AddBehaviour<Platform::Ui::Button>();
    plain.Button = object.GetBehaviourRefTo(engineButton);
    auto& background = object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>();
    plain._background = background.Owner().GetBehaviourRefTo(background);
    auto& border = object.CreateChild("Border").AddBehaviour<Platform::Ui::Image>();
    plain._border = border.Owner().GetBehaviourRefTo(border);
    auto& label = object.CreateChild("Label").AddBehaviour<Platform::Ui::Label>();
    plain._buttonText = label.Owner().GetBehaviourRefTo(label);
    plain._style = &style;

    plain.Type(EUiButtonType::Red);
    EXPECT_EQ(plain.Type(), EUiButtonType::Red);
    EXPECT_NE(label.GetColor(), RedLabel); // stored, not painted
    // Transparent and then Orange move the target graphic to the background and back to the
    // border, by the same rule as for the fuller button.
    plain.Set(EUiButtonType::Transparent);
    EXPECT_EQ(label.GetColor(), GrayLabel);
    EXPECT_EQ(engineButton.TargetGraphic(), &background);
    plain.Set(EUiButtonType::Orange);
    EXPECT_EQ(label.GetColor(), OrangeLabel);
    EXPECT_EQ(engineButton.TargetGraphic(), &border);
    EXPECT_EQ(plain.ButtonText(), &label);
}

// Each new button is a copy of its template, as the scene's template binding makes one for every
// request.
TEST_F(StyledButtonsTest, ThePoolHandsOutAndTakesBack) {
    Platform::Di::Container container{"Buttons"};
    // The fixture's host is bound so that buttons made by the container live in the same scene as
    // the two lists below.
    container.BindInstance(host);
    // Counts the buttons built from the template, which is how the test tells a reused button from
    // a new one.
    int made = 0;
    auto binding = container.Bind<UiButtonBehaviour>();
    // The callback keeps a reference to the counter and uses the fixture's style, so both have to
    // exist whenever the pool creates a button.
    Platform::Di::FromComponentInNewTemplate(binding, [this, &made](SceneObject& object) {
        ++made;
        BuildButton<UiButtonBehaviour>(object, style);
    });
    // Transient makes every request build a new button; with a shared instance the pool could
    // never hold two different ones.
    binding.AsTransient();
    // The bindings have to be complete before this call, and the factory and the pool draw on the
    // container only after it.
    container.Build();
    Ui::Styles::UiButton::Factory factory{container};
    Ui::Styles::UiButton::Pool pool(factory);
    SceneObject& list = canvas.CreateChild("List");
    SceneObject& other = canvas.CreateChild("Other");

    // The pool is still empty, so Get has to go through the factory, and it places the new button
    // under the given parent.
    Ui::Styles::UiButton& first = pool.Get(&list);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first.View.Owner().Parent(), &list);
    EXPECT_EQ(first.Button(), first.View.Button.Get());

    // Returning a button keeps its wrapper and its scene object for later and adds it to the free
    // count.
    pool.Return(first);
    EXPECT_FALSE(first.View.Owner().ActiveSelf()); // Clear hides it
    EXPECT_EQ(pool.FreeCount(), 1u);

    // Asking with another parent must give back the same wrapper, moved to that parent, with the
    // counter still at 1.
    Ui::Styles::UiButton& again = pool.Get(&other);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(again.View.Owner().ActiveSelf()); // SetParent shows it
    EXPECT_EQ(again.View.Owner().Parent(), &other);

    pool.Return(again);
    // The scene object is destroyed while its wrapper waits in the pool. The next Get must not
    // hand that wrapper out, so it builds a second button and the counter reaches 2.
    again.View.Owner().Destroy();
    Ui::Styles::UiButton& fresh = pool.Get(&list);
    EXPECT_NE(&fresh, &first);
    EXPECT_EQ(made, 2);
}

} // namespace
