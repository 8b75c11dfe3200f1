// The shared panels' templates over their shipped view files: each address makes the panel's own
// view with every field on the child named after it, and a file that lacks a field is refused
// naming the panel and the field.

#include "ui/framework/windows/common/CommonPanelTemplates.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewTemplate.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// Checks the common panels' view templates from both ends: the shipped files must give complete
// views, and damaged ones must be refused with a message that names the fault. For the first, a
// scene loads the shipped files, registers their templates under the panels' addresses and
// instantiates them below one canvas, where a row's own check inspects the view. For the second,
// short JSON texts go straight to the panel builder without the asset system, and the exception's
// text is compared. The last test points the loader at a folder without view files.
const std::filesystem::path UiFolder = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui";

// Lets On take a field that refers to a scene object itself, such as EnergyContainer, through the
// same call as a field that refers to a behaviour.
const SceneObject* ObjectOf(const SceneObject* object) { return object; }
// A null part gives a null object, so an unbound field makes On return false and the row fails
// with a message instead of a crash.
const SceneObject* ObjectOf(const Platform::Engine::ABehaviour* part) {
    return part != nullptr ? &part->Owner() : nullptr;
}

// Whether the part sits on (or is) a child of that name below the view.
template <typename T>
bool On(const Platform::Engine::Ref<T>& part, const char* name) {
    // The overload is picked by what the reference points to: an object stands for itself, a
    // behaviour for the object that owns it.
    const SceneObject* object = ObjectOf(part.Get());
    // Compares the name of the direct owner, at whatever depth it sits. Energy passes with
    // "Energy" although its parent is EnergyContainer, which is why the currency row checks that
    // parent separately.
    return object != nullptr && object->Name() == name;
}

// Holds one scene with all shipped templates registered. Member order matters: canvas is created
// through scene, so scene has to be declared, and thereby built, first.
struct Shipped {
    Support::Windows::PanelScene scene;
    SceneObject& canvas = scene.engine.host.CreateObject("Under");

    Shipped() {
        // Registration has to come before the first Make, which finds a template by its address.
        // The scene's tweens and scheduler are handed over here because some panels are built with
        // them.
        Ui::Hud::RegisterCommonPanels(scene.engine.assets, Ui::Hud::LoadCommonPanelViews(UiFolder), scene.tweens,
                                      scene.scheduler);
    }
    // Instantiates the template registered under the address as a child of canvas and returns the
    // made object, which stays in the scene for the rest of the test.
    SceneObject& Make(std::string_view address) {
        auto handle = scene.engine.assets.InstantiateAsync(address, &canvas);
        // The instantiation is asynchronous, so two frames run between the request and the reading
        // of its result.
        scene.Frames(2);
        EXPECT_TRUE(handle.Succeeded()) << address;
        return *handle.Result().Get();
    }
};

TEST(CommonPanelTemplates, EachAddressMakesItsPanelsViewWithEveryFieldOnItsChild) {
    Shipped shipped;
    // Pairs an address with the check for its view. The checks are lambdas, so an ASSERT that
    // fails inside one leaves that lambda alone and the loop goes on to the next address.
    const struct {
        std::string_view address;
        std::function<void(SceneObject&)> check;
    } rows[] = {
        {Ui::Hud::OrganizerBackgroundPanelAddress,
         [](SceneObject& view) {
             // This row asks for the general PanelView and looks for the image on the view's own
             // object, not on a child.
             EXPECT_NE(view.GetBehaviour<Tarvesk::Windows::PanelView>(), nullptr);
             EXPECT_NE(view.GetBehaviour<Platform::Ui::Image>(), nullptr) << "the background itself";
         }},
        {Ui::Hud::BackgroundPanelAddress,
         [](SceneObject& view) {
             EXPECT_NE(view.GetBehaviour<Tarvesk::Windows::PanelView>(), nullptr);
             EXPECT_NE(view.GetBehaviour<Platform::Ui::Image>(), nullptr) << "the dimmed background itself";
         }},
        {Ui::Hud::TopBorderPanelAddress,
         [](SceneObject& view) { EXPECT_NE(view.GetBehaviour<Ui::Hud::TopBorderPanelView>(), nullptr); }},
        {Ui::Hud::TopLabelPanelAddress,
         [](SceneObject& view) {
             auto* title = view.GetBehaviour<Ui::Hud::TopLabelPanelView>();
             // Has to be fatal: the lines after it read fields through this pointer. The other
             // rows with fields guard themselves the same way.
             ASSERT_NE(title, nullptr);
             EXPECT_TRUE(On(title->Label, "Label"));
             EXPECT_TRUE(On(title->Icon, "Icon"));
             // The localized text writes into the label beside it.
             EXPECT_NE(title->Label.Get()->Owner().GetBehaviour<Platform::Ui::Label>(), nullptr);
         }},
        {Ui::Hud::TopLabelUnlocalizedPanelAddress,
         [](SceneObject& view) {
             auto* title = view.GetBehaviour<Ui::Hud::TopLabelUnlocalizedPanelView>();
             ASSERT_NE(title, nullptr);
             // The unlocalized title's text field is called Text, not Label, so its child in the
             // view file has to carry that name too.
             EXPECT_TRUE(On(title->Text, "Text"));
             EXPECT_TRUE(On(title->Icon, "Icon"));
         }},
        {Ui::Hud::BackgroundBackPanelAddress,
         [](SceneObject& view) {
             auto* back = view.GetBehaviour<Ui::Hud::BackgroundBackPanelView>();
             ASSERT_NE(back, nullptr);
             EXPECT_TRUE(On(back->Button, "Button"));
         }},
        {Ui::Hud::AnimatedBackgroundPanelAddress,
         [](SceneObject& view) {
             EXPECT_NE(view.GetBehaviour<Tarvesk::Windows::PanelView>(), nullptr);
             EXPECT_NE(view.GetBehaviour<Platform::Ui::Image>(), nullptr) << "the background itself";
         }},
        {Ui::Hud::CurrencyPanelAddress,
         [](SceneObject& view) {
             auto* currency = view.GetBehaviour<Ui::Hud::CurrencyPanelView>();
             ASSERT_NE(currency, nullptr);
             EXPECT_TRUE(On(currency->Coins, "Coins"));
             EXPECT_TRUE(On(currency->EnergyContainer, "EnergyContainer"));
             EXPECT_TRUE(On(currency->EnergyFreeContainer, "EnergyFreeContainer"));
             EXPECT_TRUE(On(currency->Energy, "Energy"));
             EXPECT_TRUE(On(currency->EnergyRemain, "EnergyRemain"));
             EXPECT_TRUE(On(currency->AddCoinsButton, "AddCoinsButton"));
             // Energy and its countdown sit in their container, which the panel shows and hides.
             EXPECT_EQ(currency->Energy.Get()->Owner().Parent(), currency->EnergyContainer.Get());
         }},
        {Ui::Hud::BackgroundRootPanelAddress,
         [](SceneObject& view) {
             auto* root = view.GetBehaviour<Ui::Hud::BackgroundRootPanelView>();
             ASSERT_NE(root, nullptr);
             EXPECT_TRUE(On(root->Button, "Button"));
         }},
        {Ui::Hud::StorageButtonPanelAddress,
         [](SceneObject& view) {
             auto* storage = view.GetBehaviour<Ui::Hud::StorageButtonPanelView>();
             ASSERT_NE(storage, nullptr);
             EXPECT_TRUE(On(storage->Button, "Button"));
             EXPECT_TRUE(On(storage->NewMark, "NewMark"));
         }},
        {Ui::Hud::OptionButtonPanelAddress,
         [](SceneObject& view) {
             auto* option = view.GetBehaviour<Ui::Hud::OptionButtonPanelView>();
             ASSERT_NE(option, nullptr);
             EXPECT_TRUE(On(option->OptionButton, "OptionButton"));
         }},
        {Ui::Hud::RootButtonPanelAddress,
         [](SceneObject& view) {
             // Compared with the simple root button below, this view has one more field to bind,
             // Transform, which refers to the view's own rectangle and not to a named child.
             auto* root = view.GetBehaviour<Ui::Organizers::RootButtonPanelView>();
             ASSERT_NE(root, nullptr);
             EXPECT_TRUE(On(root->RootButton, "RootButton"));
             // The close panel's element lies on the whole view.
             EXPECT_EQ(root->Transform.Get(), view.GetBehaviour<Platform::Ui::RectTransform>());
         }},
        {Ui::Hud::RootButtonSimplePanelAddress,
         [](SceneObject& view) {
             auto* root = view.GetBehaviour<Ui::Organizers::RootButtonSimplePanelView>();
             ASSERT_NE(root, nullptr);
             EXPECT_TRUE(On(root->RootButton, "RootButton"));
         }},
    };
    for (const auto& row : rows) {
        // Adds the address to the failures reported below, since the checks themselves don't say
        // which panel they look at.
        SCOPED_TRACE(std::string(row.address));
        SceneObject& view = shipped.Make(row.address);
        // Shows that the parent passed to InstantiateAsync was used.
        EXPECT_EQ(view.Parent(), &shipped.canvas);
        row.check(view);
    }
}

// Runs the builder on view files with one fault each and expects the exact message. The loop
// covers a missing child, a child without a component of the needed kind, and a localized label
// whose child has no label to write into.
TEST(CommonPanelTemplates, AFileWithoutAFieldsChildOrPartIsRefusedNamingThePanelAndTheField) {
    // A file may lack several fields, and the message names the first one the builder meets. The
    // CurrencyPanel row has Coins alone, so Coins binds and EnergyContainer is reported, although
    // Energy and AddCoinsButton are missing as well. In the StorageButtonPanel row Button binds
    // and NewMark is named.
    const struct {
        const char* panel;
        const char* json;
        const char* message;
    } rows[] = {
        {"BackgroundRootPanel", R"({"name": "BackgroundRootPanel", "components": [{"kind": "RectTransform"}]})",
         "[BackgroundRootPanel] The view's field \"Button\": no child of that name"},
        {"TopLabelPanel",
         R"({"name": "TopLabelPanel", "children": [
              {"name": "Label", "components": [{"kind": "Label"}]},
              {"name": "Icon", "components": [{"kind": "RectTransform"}]}]})",
         "[TopLabelPanel] The view's field \"Icon\": its child has no part of the field's kind"},
        {"TopLabelPanel",
         R"({"name": "TopLabelPanel", "children": [{"name": "Label"}, {"name": "Icon",
              "components": [{"kind": "Image"}]}]})",
         "[TopLabelPanel] The view's field \"Label\": its child has no label"},
        {"CurrencyPanel",
         R"({"name": "CurrencyPanel", "children": [{"name": "Coins", "components": [{"kind": "Label"}]}]})",
         "[CurrencyPanel] The view's field \"EnergyContainer\": no child of that name"},
        {"StorageButtonPanel",
         R"({"name": "StorageButtonPanel", "children": [{"name": "Button", "components": [{"kind": "Button"}]}]})",
         "[StorageButtonPanel] The view's field \"NewMark\": no child of that name"},
        {"OptionButtonPanel", R"({"name": "OptionButtonPanel", "children": [{"name": "OptionButton"}]})",
         "[OptionButtonPanel] The view's field \"OptionButton\": its child has no part of the field's kind"},
    };
    Support::Windows::PanelScene scene;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        // New for each row, because TopLabelPanel occurs twice with different JSON and must not
        // meet the earlier entry.
        Platform::Ui::ViewTemplates views;
        views.Add(row.panel, row.json);
        SceneObject& object = scene.engine.host.CreateObject("Made");
        try {
            Ui::Hud::BuildCommonPanel(row.panel, object, views, scene.tweens, scene.scheduler);
            // Reached when the builder returns without throwing. The failure is not fatal, so the
            // object below is still destroyed and the remaining rows run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            // Compares the whole text, so the panel in brackets, the quoted field and the reason
            // all have to match. An exception of another type isn't caught here and fails the
            // test.
            EXPECT_STREQ(error.what(), row.message);
        }
        // Placed after the catch so that the object goes away whether the file was refused or
        // accepted, before the next row makes its own "Made".
        object.Destroy();
    }
}

TEST(CommonPanelTemplates, AMissingViewFileIsRefusedNamingIt) {
    // A folder of its own below the test temp directory, into which the test puts no view file.
    // Creating it again on a later run is no error.
    const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "no_common_panels";
    std::filesystem::create_directories(empty);
    try {
        (void)Ui::Hud::LoadCommonPanelViews(empty);
        ADD_FAILURE() << "accepted";
    } catch (const Platform::DataException& error) {
        // None of the files exist, yet the message is expected to name this one. A search is used
        // because the rest of the text, such as the folder, differs between machines.
        EXPECT_NE(std::string(error.what()).find("OrganizerBackgroundPanel.json"), std::string::npos) << error.what();
    }
}

} // namespace
