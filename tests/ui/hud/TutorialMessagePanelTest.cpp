// The tutorial's message line in a window: the step runner's key shown and faded in when it has a
// text, hidden when it has none, its icon by the same key, the tap handed to the step only while the
// step takes one, and the line built once for every window that holds it.

#include "ui/hud/hints/TutorialMessagePanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Tarvesk::Windows::EOpenWindowType;
using Ui::Hints::MessageBehaviour;
using Ui::Hints::TutorialMessagePanel;
using Ui::Hints::TutorialMessagePanelPresenter;
using Ui::Hints::TutorialMessagePanelView;

// Rows by key; a key maps to an id of the same name.
class Texts final : public Zelk::Localization::ILocalizationProvider {
public:
    // A row holding an empty string still counts as present: "Tutorial.Empty" answers true here
    // and "Tutorial.Unknown" false. The two ways of having no text thus stay apart in the tests.
    bool Has(std::string_view key) const override { return texts.contains(std::string(key)); }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    std::string GetId(std::string_view domain, std::string_view key) const override {
        return std::string(domain) + "." + std::string(key);
    }
    // A missing row throws instead of giving back a blank, so code that fetches an unknown id
    // stops the test rather than passing with an empty line.
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        auto it = texts.find(std::string(id));
        if (it == texts.end()) throw std::runtime_error("no row " + std::string(id));
        return Zelk::Localization::LocalizedText::Stored(it->second);
    }
    std::map<std::string, std::optional<std::string>> texts;
};

// Only the lookups by name can succeed. The item and trade overloads answer null or false whatever
// they are given, so an icon can reach the line only through its message key.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
    std::map<std::string, Ui::IconSprite> sprites;
};

// Remembers the key its label was last given.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    // Does nothing, so the remembered key changes only when the line is given one.
    void Refresh() override {}
    // The domain is dropped. A test that checks Key sees the bare key, without what came before
    // it.
    void Set(std::string, std::string key) override { Key = std::move(key); }
    void SetKey(std::string_view, std::string_view key) override { Key = key; }
    void SetKey(std::string_view domainKey) override { Key = domainKey; }
    std::string Key;
};
class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string, std::string) override {
        // Keeps a second owner of the new writer, so the fixture can still read its Key after the
        // label has taken the returned pointer. Another call replaces it, so just the latest
        // label's writer can be read.
        return last = std::make_shared<KeyWriter>();
    }
    std::shared_ptr<KeyWriter> last;
};

// The name is a template argument so that two windows with the same content are two distinct
// types. The container binds by type and the controller opens by type key, so two objects of one
// class would not do.
template <const char* TName>
class LineWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    // Both windows ask for the same panel type, and that is what lets one line be shared between
    // them.
    void AddControllers() override { AddController<TutorialMessagePanel>(); }

private:
    std::string _name = TName;
};
// Named arrays are needed because a string literal cannot itself be a template argument.
constexpr char HudName[] = "Hud";
constexpr char MapName[] = "Map";
using HudLine = LineWindow<HudName>;
using MapLine = LineWindow<MapName>;

// Wires the real presenter, panel and window controller to the fake texts, icons and label
// writers. A test opens a window, writes to the presenter and reads the result back from the view.
// View, Message, Alpha and Writer all need the panel's view, so a window has to be opened before
// they are used.
class TutorialMessageLine : public ::testing::Test {
protected:
    TutorialMessageLine() {
        // Covers two rows with text and one whose text is empty. A key left out of this table,
        // such as "Tutorial.Unknown", has no row at all.
        texts.texts = {{"Tutorial.Step1", "Open the chest"}, {"Tutorial.Step2", "Go outside"}, {"Tutorial.Empty", ""}};
        // The builder is registered before any window opens, since opening one is what loads the
        // panel from this address. It captures the fixture, so it must not run after the fixture
        // is gone.
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Hud::TutorialMessagePanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Hud::BuildTutorialMessagePanel(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Zelk::Localization::ILocalizationProvider>(texts);
        container.Bind<TutorialMessagePanelPresenter>();
        scene.BindPanel<TutorialMessagePanel>(std::string(Ui::Hud::TutorialMessagePanelAddress));
        // Both windows are bound before ResolveAll below collects them. A window bound after that
        // call would be missing from the list handed to the initializer.
        container.Bind<HudLine>();
        container.Bind<MapLine>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
    }
    // Ends the scene while the texts, icons and writers are still alive, because members are
    // destroyed only after this body has run.
    ~TutorialMessageLine() override { scene.EndScene(); }

    template <typename TWindow>
    void Open() {
        auto transition = controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(), EOpenWindowType::Default,
                                                  Tarvesk::Windows::WindowArgument());
        // Runs the transition first, so that the fault check below looks at its outcome. A fault
        // is thrown on as a runtime_error with its description, which stops the test here and not
        // at some later, less telling check.
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
        // The tests below see a fade finish within 10 frames, so after 40 a message that was set
        // before opening is already fully shown.
        scene.Frames(40);
    }
    TutorialMessagePanelPresenter& Presenter() { return scene.container.Resolve<TutorialMessagePanelPresenter>(); }
    TutorialMessagePanel& Panel() { return scene.container.Resolve<TutorialMessagePanel>(); }
    // Throws where the panel has no view, so callers get a clear error in place of a null
    // dereference. The view's own parts are not checked: Message() may not be called while that
    // part is cleared.
    TutorialMessagePanelView& View() {
        auto* view = Panel().GetView<TutorialMessagePanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    MessageBehaviour& Message() { return *View().Message; }
    float Alpha() { return Message()._group->Alpha(); }
    // The line's writer, as the scene's localization set-up constructs it.
    KeyWriter& Writer() {
        // Builds the writer on the first call and hands back the same one afterwards. That first
        // call must come before the message is written if the test wants to read the key from it.
        if (!writers.last) Message()._message->Construct(writers);
        return *writers.last;
    }
    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }

    // Texts and icons are declared before the scene whose container is bound to them. Members are
    // destroyed in reverse order, so both outlive it; keep this order.
    Texts texts;
    Icons icons;
    KeyWriters writers;
    Support::Windows::PanelScene scene{0.05};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(TutorialMessageLine, AKeyWithATextFadesInItsLineAndAnotherKeyStartsTheFadeAgain) {
    Open<HudLine>();
    // Called for its effect alone: the label gets its writer before the first key arrives, so that
    // the write can be read back.
    Writer();
    Presenter().Message.Value("Tutorial.Step1");
    EXPECT_EQ(Writer().Key, "Tutorial.Step1");
    EXPECT_EQ(Message()._key, "Tutorial.Step1");
    // No frame has run since the key was written, so the fade still stands at its start.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    scene.Frames(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The same key again while shown changes nothing.
    Presenter().Message.Value("Tutorial.Step1");
    // Read without running a frame: had the repeated key restarted the fade, this would be 0.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Another one starts from transparent.
    Presenter().Message.Value("Tutorial.Step2");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Writer().Key, "Tutorial.Step2");
    scene.Frames(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A line destroyed while it fades takes its fade with it: the tween stops by itself at the next
// frame, and nothing of the line is reached again (the scene's tweens may end before its objects).
TEST_F(TutorialMessageLine, ALineDestroyedWhileFadingStopsItsFade) {
    Open<HudLine>();
    Writer();
    Presenter().Message.Value("Tutorial.Step1");
    // Makes sure that the fade is really under way. Without this, a count of zero at the end would
    // prove nothing.
    ASSERT_EQ(scene.tweens.PlayingCount(), 1u);
    // From here on only the tween count is read, because Message() and Alpha() would reach into
    // the destroyed object.
    Message().Owner().Destroy();
    scene.Frames(2);
    EXPECT_EQ(scene.tweens.PlayingCount(), 0u);
}

// A key with no text hides the line, yet its icon still shows; an empty key fades the line out.
TEST_F(TutorialMessageLine, AKeyWithoutTextHidesTheLineButKeepsItsIcon) {
    const auto chest = std::make_shared<Platform::Ui::Sprite>("icon_chest", 32.0f, 32.0f);
    // The sprite is given to the key whose text is empty, so one key can hide the line and show an
    // icon at the same time.
    icons.sprites["Tutorial.Empty"] = chest;
    Open<HudLine>();
    Presenter().Message.Value("Tutorial.Step1");
    scene.Frames(10);
    ASSERT_FLOAT_EQ(Alpha(), 1.0f);
    // "Tutorial.Step1" has a text but no sprite, so the icon's object stays inactive while the
    // line is visible.
    EXPECT_FALSE(View().Icon->Owner().ActiveSelf());

    // The first key has a row with an empty text and a sprite, the second has neither row nor
    // sprite, and the third is the empty key. All three must end at alpha 0; only the first leaves
    // the icon active.
    const struct {
        const char* key;
        bool icon;
    } keys[] = {{"Tutorial.Empty", true}, {"Tutorial.Unknown", false}, {"", false}};
    for (const auto& row : keys) {
        SCOPED_TRACE(row.key);
        // Each round starts again from a fully shown line without an icon. Otherwise the 0 left by
        // the round before would satisfy the check.
        Presenter().Message.Value("Tutorial.Step1");
        scene.Frames(10);
        Presenter().Message.Value(row.key);
        scene.Frames(10);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_EQ(View().Icon->Owner().ActiveSelf(), row.icon);
        if (row.icon) {
            // Compares the pointers, so it must be the very sprite that was registered, not an
            // equal one.
            EXPECT_EQ(View().Icon->GetSprite(), chest);
        }
    }
}

TEST_F(TutorialMessageLine, ATapReachesTheStepOnlyWhileTheLineTakesOne) {
    Open<HudLine>();
    int taps = 0;
    Platform::Ui::CanvasGroup& group = *View().Group;
    // Before the step asks for a tap, the line neither reacts nor blocks what lies behind it. Both
    // flags follow Clickable together, in both directions.
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    View().Button->Click(); // no callback yet: nothing happens
    Presenter().Callback.Value([&taps] { ++taps; });
    Presenter().Clickable.Value(true);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    View().Button->Click();
    EXPECT_EQ(taps, 1);
    Presenter().Clickable.Value(false);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());

    // Disposed, the button no longer reaches the step.
    Panel().Dispose();
    View().Button->Click();
    EXPECT_EQ(taps, 1);
}

// The line is the first window's element for every window that holds it, and each showing puts the
// current message up again.
TEST_F(TutorialMessageLine, TheLineIsBuiltOnceAndShowsTheMessageAgainInEachWindow) {
    // Written before any window exists, so the presenter has to keep the message until the panel
    // is built and shown.
    Presenter().Message.Value("Tutorial.Step1");
    Open<HudLine>();
    DuderoEntity* line = Find("Root.Hud.TutorialMessagePanel");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Panel().UiElement(), line);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Hides the line directly and leaves the presenter's message as it was. The next showing can
    // therefore bring it back only by reading the presenter again.
    Message().Hide();
    scene.Frames(10);
    ASSERT_FLOAT_EQ(Alpha(), 0.0f);
    Open<MapLine>();
    // The second window gets no copy under its own root; the panel still points at the object
    // built under "Root.Hud".
    EXPECT_EQ(Find("Root.Map.TutorialMessagePanel"), nullptr);
    EXPECT_EQ(Panel().UiElement(), line);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A view that lost a part the line writes fails naming the panel and the field.
TEST_F(TutorialMessageLine, AViewWithoutAPartFailsNamingThePanelAndTheField) {
    Open<HudLine>();
    // Each row pairs the part to take away with a presenter write that makes the panel reach for
    // it. The Icon and Message rows write different keys, so the later write is not a repeat of
    // the earlier one.
    const struct {
        const char* field;
        void (*clear)(TutorialMessagePanelView&);
        void (*write)(TutorialMessagePanelPresenter&);
    } cases[] = {
        {"Group", [](TutorialMessagePanelView& v) { v.Group = {}; },
         [](TutorialMessagePanelPresenter& p) { p.Clickable.Value(true); }},
        {"Icon", [](TutorialMessagePanelView& v) { v.Icon = {}; },
         [](TutorialMessagePanelPresenter& p) { p.Message.Value("Tutorial.Step2"); }},
        {"Message", [](TutorialMessagePanelView& v) { v.Message = {}; },
         [](TutorialMessagePanelPresenter& p) { p.Message.Value("Tutorial.Step1"); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.field);
        TutorialMessagePanelView& view = View();
        // Keeps all three parts, so that whichever one the row clears can be put back without
        // knowing which it was.
        const auto group = view.Group;
        const auto icon = view.Icon;
        const auto message = view.Message;
        row.clear(view);
        try {
            row.write(Presenter());
            // Records the failure without leaving the test, so the parts are still restored and
            // the remaining rows still run.
            ADD_FAILURE() << "went on without " << row.field;
        } catch (const Platform::Exception& error) {
            // The whole message has to match, for example "[TutorialMessagePanel] the view has no
            // Icon".
            EXPECT_EQ(error.Message(), std::string("[TutorialMessagePanel] the view has no ") + row.field);
        }
        // Restored before the next round, so that each row fails for its own missing part and not
        // for one cleared earlier.
        view.Group = group;
        view.Icon = icon;
        view.Message = message;
    }
}

} // namespace
