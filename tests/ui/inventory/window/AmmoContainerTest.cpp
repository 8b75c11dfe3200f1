// The character panel's ammunition box: each count coloured by its own value, the picture or its
// placeholder, and the plain label while no weapon with ammunition is shown.

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/inventory/keys/AmmoContainerBehaviour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using Platform::Engine::SceneObject;
using Ui::Organizers::AmmoContainerBehaviour;
using Ui::Styles::ETextType;

// The tests expect exactly these two values back from the labels, so the fixture enters the same
// constants in its style table under the Red and GrayB7B7B7 text types.
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color Gray{0.72f, 0.72f, 0.72f, 1.0f};

// Gets the reference from the scene object that owns the behaviour, in the form the box's fields
// take. T may be named explicitly to get a reference to a base class.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Builds the box by hand under one AmmoContainer object: the Ammo block holds both counters, the
// icon and the placeholder, while AmmoLabel is its sibling, so hiding the block leaves the label
// free to show.
class AmmoBox : public ::testing::Test {
protected:
    AmmoBox() {
        style.WindowStyle.LabelStyles = {
            {ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}}, {ETextType::Red, Red}, {ETextType::GrayB7B7B7, Gray}};
        SceneObject& object = engine.host.CreateObject("AmmoContainer");
        box = &object.AddBehaviour<AmmoContainerBehaviour>();
        SceneObject& block = object.CreateChild("Ammo");
        // The box gets references to its parts, while the fixture keeps raw pointers to the same
        // behaviours for checking. Those pointers are good only as long as the parts exist.
        box->_ammoContainer = block.GetRef();
        box->_ammoLabel = object.CreateChild("AmmoLabel").GetRef();
        clip = &Counter(block, "InClip", box->_inClipLabel, box->_inClipColor);
        total = &Counter(block, "Total", box->_totalLabel, box->_totalColor);
        icon = &block.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
        placeholder = &block.CreateChild("Placeholder").AddBehaviour<Platform::Ui::Image>();
        box->_itemIcon = RefTo(*icon);
        box->_placeholderIcon = RefTo(*placeholder);
    }

    // Makes one counter and fills two of the box's fields through the out parameters: the label
    // that takes the number and the behaviour that colours it.
    Platform::Ui::Label& Counter(SceneObject& parent, const std::string& name,
                                 Platform::Engine::Ref<Platform::Ui::Label>& label,
                                 Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour>& color) {
        Platform::Ui::Label& text = parent.CreateChild(name).AddBehaviour<Platform::Ui::Label>();
        auto& colored = text.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
        // Without the explicit base type, deduction would give a reference to a Label, while the
        // target is any graphic that can be coloured.
        colored.Target = RefTo<Platform::Ui::AGraphic>(text);
        colored.Set(style);
        label = RefTo(text);
        color = RefTo(colored);
        return text;
    }

    // Reads the object's own flag, not that of its parents, and dereferences the reference, so the
    // object must still exist.
    bool Shown(const Platform::Engine::Ref<SceneObject>& object) const { return object->ActiveSelf(); }

    Support::Engine::HeadlessEngine engine{0.1};
    Ui::Styles::StyleConfig style;
    AmmoContainerBehaviour* box = nullptr;
    Platform::Ui::Label* clip = nullptr;
    Platform::Ui::Label* total = nullptr;
    Platform::Ui::Image* icon = nullptr;
    Platform::Ui::Image* placeholder = nullptr;
    Platform::Ui::SpriteRef bullet = std::make_shared<Platform::Ui::Sprite>("Ammo.Pistol", 64.0f, 64.0f);
};

TEST_F(AmmoBox, EachCountIsRedAtZeroAndGreyOtherwise) {
    struct Case {
        std::int32_t inClip, total;
        Platform::Color clipColor, totalColor;
    };
    // Zero alone turns a count red: -1 stays grey. 0/12 and 3/0 show that neither count colours
    // the other. One box runs through all the cases, so the step from 0/0 to 3/0 also proves that
    // a red clip count turns grey again.
    for (const Case& c : {Case{7, 23, Gray, Gray}, Case{0, 12, Red, Gray}, Case{0, 0, Red, Red}, Case{3, 0, Gray, Red},
                          Case{-1, 5, Gray, Gray}}) {
        SCOPED_TRACE(std::to_string(c.inClip) + "/" + std::to_string(c.total));
        box->Refresh(bullet, c.inClip, c.total);
        EXPECT_EQ(clip->Text(), std::to_string(c.inClip));
        EXPECT_EQ(total->Text(), std::to_string(c.total));
        EXPECT_EQ(clip->GetColor(), c.clipColor);
        EXPECT_EQ(total->GetColor(), c.totalColor);
    }
}

TEST_F(AmmoBox, RefreshShowsTheBlockAndPictureAndClearShowsTheLabelAndPlaceholder) {
    // The first Clear runs on a box that was never refreshed, so the empty state must not depend
    // on an earlier Refresh. The second one, below, has to undo a shown picture.
    box->Clear();
    EXPECT_FALSE(Shown(box->_ammoContainer));
    EXPECT_TRUE(Shown(box->_ammoLabel));
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    EXPECT_TRUE(placeholder->Owner().ActiveSelf());

    box->Refresh(bullet, 5, 30);
    EXPECT_TRUE(Shown(box->_ammoContainer));
    EXPECT_FALSE(Shown(box->_ammoLabel));
    // The icon must carry the very sprite handed to Refresh.
    EXPECT_EQ(icon->GetSprite(), bullet);
    EXPECT_TRUE(icon->Owner().ActiveSelf());
    EXPECT_FALSE(placeholder->Owner().ActiveSelf());

    box->Clear();
    EXPECT_FALSE(Shown(box->_ammoContainer));
    EXPECT_TRUE(Shown(box->_ammoLabel));
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    EXPECT_TRUE(placeholder->Owner().ActiveSelf());
}

// An ammunition the icon database has no picture for shows the placeholder, not an empty image.
TEST_F(AmmoBox, AnAmmunitionWithoutAPictureShowsThePlaceholder) {
    // The first refresh makes the icon visible, so the second, without a sprite, has to hide it
    // and not merely leave it hidden.
    box->Refresh(bullet, 5, 30);
    box->Refresh(nullptr, 5, 30);
    EXPECT_TRUE(Shown(box->_ammoContainer));
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    EXPECT_TRUE(placeholder->Owner().ActiveSelf());
    // A missing picture changes only the image part; the counts are still written.
    EXPECT_EQ(clip->Text(), "5");
}

// The box's parts are scene objects that may go before it: a refresh then writes what is left.
TEST_F(AmmoBox, AGonePartIsSkipped) {
    total->Owner().Destroy();
    icon->Owner().Destroy();
    // Destroyed objects are collected before the refresh, so the box meets references whose
    // objects are gone. From here on the test must not touch total or icon.
    engine.host.CollectDestroyed();
    box->Refresh(bullet, 0, 4);
    EXPECT_EQ(clip->Text(), "0");
    EXPECT_EQ(clip->GetColor(), Red);
    // The bullet has a sprite, so the placeholder is hidden even though no icon is left to show
    // it.
    EXPECT_FALSE(placeholder->Owner().ActiveSelf());
    box->Clear();
    EXPECT_TRUE(placeholder->Owner().ActiveSelf());
}

} // namespace
