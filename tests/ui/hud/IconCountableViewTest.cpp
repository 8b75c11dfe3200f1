// The countable item icon, its marked form, its two fill operations and the mailbox entry that
// shows one; counts and their "+" forms are written without allocating.

#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "support/core/CountingScope.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Platform::Engine::SceneObject;
using Ui::Hud::EStorageType;
using Ui::Hud::IconCountableExtensions;
using Ui::Hud::IconCountableViewBehaviour;
using Ui::Styles::EUiButtonType;

// Goes through the behaviour's owning object to get the reference, because SetParts and the styled
// button's fields take a Ref while the fixtures hold plain C++ references.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// An icon laid out as its template lays it out: every part on a child named after it.
struct IconParts {
    // The members initialise in the order they are declared below, so the icon goes onto the
    // object first and each part then gets a child of its own. Keep the declarations and this list
    // in the same order.
    explicit IconParts(SceneObject& object)
        : icon(object.AddBehaviour<IconCountableViewBehaviour>()),
          image(object.CreateChild("Image").AddBehaviour<Platform::Ui::Image>()),
          count(object.CreateChild("Count").AddBehaviour<Platform::Ui::Label>()),
          label(object.CreateChild("Label").AddBehaviour<Platform::Ui::Label>()),
          background(object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>()),
          checkmark(object.CreateChild("Checkmark").AddBehaviour<Platform::Ui::Image>()) {
        icon.SetParts(RefTo(image), RefTo(count), RefTo(label));
        icon.Background(RefTo(background));
        icon.Checkmark(RefTo(checkmark));
        // Switching everything off, the icon's own object included, means that whatever Shown
        // reports later was turned on by the call under test. The checkmark's object is not in
        // this list and Shown does not report it; the tests check it directly.
        for (SceneObject* part : {&object, &image.Owner(), &count.Owner(), &label.Owner(), &background.Owner()})
            part->SetActive(false);
    }

    // What the icon shows, as a player reads it.
    std::string Shown() const {
        // An inactive icon reads as "hidden" whatever its parts hold, so a test that wants to see
        // the state left behind has to activate the object first.
        if (!icon.Owner().ActiveSelf()) return "hidden";
        // An inactive image object and a missing sprite both read as "no picture", so an expected
        // string alone does not tell which of the two happened.
        std::string shown = image.Owner().ActiveSelf() && icon.Image() ? icon.Image()->Name() : "no picture";
        // The label's own text is appended, sign included: ShowAdditive(sprite, 12) reads "Wood
        // count +12". The parts follow in a fixed order of picture, count, label and background,
        // which the expected strings must keep.
        if (count.Owner().ActiveSelf()) shown += " count " + count.Text();
        if (label.Owner().ActiveSelf()) shown += " label " + label.Text();
        if (background.Owner().ActiveSelf()) shown += " background";
        return shown;
    }

    // These are references into objects owned by the scene host, so the struct must not outlive
    // that host. Returning it by value from Make is fine, since nothing but the references is
    // carried over.
    IconCountableViewBehaviour& icon;
    Platform::Ui::Image& image;
    Platform::Ui::Label& count;
    Platform::Ui::Label& label;
    Platform::Ui::Image& background;
    Platform::Ui::Image& checkmark;
};

// Shared by the icon tests and, through inheritance, by the mailbox entry tests. As a base class
// it builds the host before any derived member, which lets StorageEntryTest create its objects in
// member initialisers.
class IconCountableViewTest : public ::testing::Test {
protected:
    IconParts Make(const char* name = "Icon") { return IconParts(host.CreateObject(name)); }

    Platform::Engine::SceneHost host;
    Platform::Ui::SpriteRef wood = std::make_shared<Platform::Ui::Sprite>("Wood", 8.0f, 8.0f);
};

TEST_F(IconCountableViewTest, EachFormShowsWhatItSaysAndLeavesTheRestAlone) {
    const struct {
        const char* name;
        // Both arguments are passed to every row, so a row that needs no picture leaves the sprite
        // unnamed.
        std::function<void(IconCountableViewBehaviour&, const Platform::Ui::SpriteRef&)> act;
        std::string shown;
    } rows[] = {
        {"a count of 0 shows 0",
         [](auto& icon, const auto& sprite) {
             icon.Image(sprite);
             icon.Count(0);
             // The form without arguments brings the background with it, while Show(3) and
             // ShowAdditive(sprite, 12) in later rows end without one.
             icon.ShowAdditive();
         },
         "Wood count 0 background"},
        {"a count of -1 hides the count",
         [](auto& icon, const auto& sprite) {
             icon.Image(sprite);
             // On a new icon the count is off already, so -1 alone would prove nothing. The 5 goes
             // first to give -1 something to take away.
             icon.Count(5);
             icon.Count(-1);
             icon.ShowAdditive();
         },
         "Wood background"},
        {"no picture hides the picture's object",
         [](auto& icon, const auto& sprite) {
             icon.Image(sprite);
             // The sprite set just before makes this a removal and not merely an icon that never
             // had a picture.
             icon.Image(nullptr);
             icon.Show(3);
         },
         "no picture count 3"},
        {"the additive form with a picture", [](auto& icon, const auto& sprite) { icon.ShowAdditive(sprite, 12); },
         "Wood count +12"},
        {"the additive form keeps the picture", [](auto& icon, const auto&) { icon.ShowAdditive(7); },
         "no picture count +7"},
        {"a label shows the background too", [](auto& icon, const auto&) { icon.ShowLabel("New"); },
         "no picture label New background"},
        {"hide clears the picture and the label",
         [](auto& icon, const auto& sprite) {
             icon.ShowAdditive(sprite, 2);
             icon.ShowLabel("x");
             icon.Hide();
             // Hide has switched the icon's object off, and Shown would stop at "hidden". Turning
             // it on by hand reveals what Hide left: the picture and label are gone, while the
             // count "+2" and the background are still there.
             icon.Owner().SetActive(true);
         },
         "no picture count +2 background"},
        {"an available cell counts its quantity",
         [](auto& icon, const auto& sprite) { IconCountableExtensions::SetCell(icon, true, 4, sprite); },
         "Wood count 4 background"},
        {"an unavailable cell shows no count",
         [](auto& icon, const auto& sprite) { IconCountableExtensions::SetCell(icon, false, 4, sprite); },
         "Wood background"},
        {"the label cell stands for the rest",
         [](auto& icon, const auto& sprite) {
             icon.Image(sprite);
             // The picture and the 9 are set so that the label cell has something to replace:
             // neither appears in the result, and the 3 arrives as the label "+3".
             icon.Count(9);
             IconCountableExtensions::SetLabelCell(icon, 3);
         },
         "no picture label +3 background"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new icon in the same host, so nothing a row switches on can leak into
        // the next one.
        IconParts parts = Make();
        row.act(parts.icon, wood);
        EXPECT_EQ(parts.Shown(), row.shown);
    }
}

TEST_F(IconCountableViewTest, CountsAndTheirPlusFormsAreWrittenWithoutAllocating) {
    IconParts parts = Make();
    // Warm-up: the label's and the shared buffer's storage grow once.
    parts.icon.Count(-1234567);
    // Together the warm-up calls run every operation measured below, and with longer text:
    // "+1234567" has eight characters, while the longest measured form, "+999999", has seven.
    parts.icon.ShowAdditive(1234567);
    IconCountableExtensions::SetLabelCell(parts.icon, 1234567);
    parts.icon.Show(1234567);

    // Has to stand after Make and the warm-up, since creating objects and growing the strings do
    // allocate.
    const Support::Counting::Scope scope;
    for (std::int32_t value : {0, 7, 42, 999999}) {
        parts.icon.Count(value);
        parts.icon.Show(value);
        parts.icon.ShowAdditive(value);
        IconCountableExtensions::SetLabelCell(parts.icon, value);
    }
    // Read before the text comparisons, so that nothing they do can add to the count.
    EXPECT_EQ(scope.Count(), 0u);
    // SetLabelCell runs last in each pass and sets the count to -1, the value that hides it. The
    // text is still written, so it reads "-1" and not the "+999999" that ShowAdditive wrote just
    // before.
    EXPECT_EQ(parts.count.Text(), "-1");
    EXPECT_EQ(parts.label.Text(), "+999999");
}

TEST_F(IconCountableViewTest, TheMarkedIconPassesTheMarkAndLevelToItsMark) {
    SceneObject& object = host.CreateObject("Marked");
    auto& marked = object.AddBehaviour<Ui::Hud::IconCountableMarkedViewBehaviour>();
    SceneObject& markObject = object.CreateChild("Mark");
    auto& mark = markObject.AddBehaviour<Ecs::Duderos::MarkIconWidget>();
    SceneObject& text = markObject.CreateChild("Text");
    auto& multiplier = text.AddBehaviour<Platform::Ui::Label>();
    auto& markIcon = markObject.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
    mark.SetParts(text, multiplier, markIcon);
    marked.SetMark(RefTo(mark));

    // Level 3 without a mark keeps the mark's object on for the sake of the number, with its icon
    // off. At level 1 without a mark there is nothing to show and the whole object goes off.
    marked.SetMarkAndLevel(false, 3);
    EXPECT_TRUE(markObject.ActiveSelf());
    EXPECT_FALSE(markIcon.Owner().ActiveSelf());
    EXPECT_EQ(multiplier.Text(), "3");
    marked.SetMarkAndLevel(false, 1);
    EXPECT_FALSE(markObject.ActiveSelf());
    // Starts from the object switched off by the call before, so this also proves that a mark
    // alone, at level 1, turns it on again.
    marked.SetMarkAndLevel(true, 1);
    EXPECT_TRUE(markObject.ActiveSelf());
    EXPECT_TRUE(markIcon.Owner().ActiveSelf());
}

// A mailbox entry over a styled claim button and an icon.
class StorageEntryTest : public IconCountableViewTest {
protected:
    StorageEntryTest() {
        // These are the three styles the type table below expects; Painted looks through the same
        // three, so a new expected style has to be added in both places.
        for (EUiButtonType type : {EUiButtonType::Orange, EUiButtonType::SolidGray, EUiButtonType::BlackGray}) {
            Ui::Styles::ButtonStyle style;
            style.Type = type;
            // The colour is computed from the type, which lets Painted work back from the painted
            // background to the style that was applied.
            style.Background = Colour(type);
            styles.ButtonStyles.push_back(style);
        }
        SceneObject& buttonObject = entryObject.CreateChild("ClaimButton");
        engineButton = &buttonObject.AddBehaviour<Platform::Ui::Button>();
        button = &buttonObject.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        button->Button = RefTo(*engineButton);
        button->_background = RefTo(buttonObject.AddBehaviour<Platform::Ui::Image>());
        button->_buttonText = RefTo(buttonObject.CreateChild("Text").AddBehaviour<Platform::Ui::Label>());
        button->_style = &styles;
        // The last two parts are left as empty references, so the entry calls in these tests have
        // to work without them.
        entry.SetParts(RefTo(*button), RefTo(item.icon), {}, {});
    }
    static Platform::Color Colour(EUiButtonType type) {
        // Dividing the type's number by ten gives each type its own red value. Painted calls the
        // same function, so its exact comparison of floats holds.
        return {static_cast<float>(static_cast<int>(type)) / 10.0f, 0.0f, 0.0f, 1.0f};
    }
    EUiButtonType Painted() const {
        for (EUiButtonType type : {EUiButtonType::Orange, EUiButtonType::SolidGray, EUiButtonType::BlackGray})
            if (button->_background->GetColor() == Colour(type)) return type;
        // Red is not among the configured styles or the expected ones, so returning it when no
        // colour matches makes the comparison in the test fail.
        return EUiButtonType::Red;
    }

    Ui::Styles::StyleConfig styles;
    // The order of these members matters: the entry and its item are built on this object, and the
    // object comes from the base fixture's host, which already exists by then.
    SceneObject& entryObject = host.CreateObject("Entry");
    Ui::Hud::StorageButtonBehaviour& entry = entryObject.AddBehaviour<Ui::Hud::StorageButtonBehaviour>();
    IconParts item{entryObject.CreateChild("Item")};
    Platform::Ui::Button* engineButton = nullptr;
    Ui::Styles::StyledButtonBehaviour* button = nullptr;
};

TEST_F(StorageEntryTest, TheTypeStylesTheClaimButtonAndNoneLeavesItAsItWas) {
    const struct {
        EStorageType type;
        EUiButtonType style;
        bool interactable;
    } rows[] = {
        {EStorageType::Claimable, EUiButtonType::Orange, true},
        {EStorageType::Open, EUiButtonType::Orange, true},
        {EStorageType::Suspended, EUiButtonType::SolidGray, false},
        {EStorageType::NotEnoughSpace, EUiButtonType::SolidGray, false},
        {EStorageType::NotClaimable, EUiButtonType::BlackGray, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // One entry runs through all the rows, so each starts from what the last one left. Going
        // from Open to Suspended, for example, has to repaint orange as solid gray and make the
        // button stop responding.
        entry.SetType(row.type);
        EXPECT_EQ(Painted(), row.style);
        EXPECT_EQ(engineButton->Interactable(), row.interactable);
        // None after it: nothing moves.
        entry.SetType(EStorageType::None);
        EXPECT_EQ(Painted(), row.style);
        EXPECT_EQ(button->Type(), row.style);
        EXPECT_EQ(engineButton->Interactable(), row.interactable);
    }
}

TEST_F(StorageEntryTest, ATypeOutsideTheEnumerationIsRefusedNamingTheArgument) {
    // Gives the entry a known style and a disabled button, against which the checks after each
    // refusal can see whether anything moved.
    entry.SetType(EStorageType::Suspended);
    // One value from below the enumeration and one from above it, so both ends of the range are
    // tried.
    for (int value : {-1, 6}) {
        try {
            entry.SetType(static_cast<EStorageType>(value));
            // Records the failure without leaving the loop, so the second value is still tried
            // when the first is wrongly accepted.
            ADD_FAILURE() << value << " accepted";
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "type");
        }
        // The refusal must come before any change: the paint and the disabled state are still
        // those of Suspended.
        EXPECT_EQ(Painted(), EUiButtonType::SolidGray);
        EXPECT_FALSE(engineButton->Interactable());
    }
}

TEST_F(StorageEntryTest, TheEntryShowsItsItemWithoutBackgroundAndTakesOffOnlyItsOwnClickListeners) {
    entry.Icon(wood);
    entry.Count(3);
    entry.Show();
    EXPECT_EQ(item.Shown(), "Wood count 3");
    entry.SetCheckmark(false);
    EXPECT_FALSE(item.checkmark.Owner().ActiveSelf());
    entry.SetCheckmark(true);
    EXPECT_TRUE(item.checkmark.Owner().ActiveSelf());
    entry.ButtonLabel("Claim");
    EXPECT_EQ(entry.ButtonLabel(), "Claim");

    int asset = 0;
    int claims = 0;
    // This listener stands for one set up in the asset. It sits in the button's persistent event,
    // apart from those added through the entry, and Unsubscribe must not touch it.
    engineButton->OnClickPersistent().Subscribe([&] { ++asset; });
    entry.Subscribe([&] { ++claims; });
    // A second subscription adds to the first and does not replace it, so one click counts two
    // claims.
    entry.Subscribe([&] { ++claims; });
    engineButton->Click();
    EXPECT_EQ(claims, 2);
    // One call removes both of the entry's listeners. The second click leaves claims at 2 while
    // asset goes from 1 to 2.
    entry.Unsubscribe();
    engineButton->Click();
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(asset, 2) << "the asset's own listener stays";
}

} // namespace
