// Highlight changes reach the listeners in binding order and, through the icon listener, each
// action's icon view; the whole road from the player's choice to the views.

#include "SelectionWorld.h"

#include "commands/selection/ActionVisionSystem.h"
#include "commands/selection/HighlightIconUi.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace SelectionTest {
namespace {

using Ecs::Structures::HighlightIconUiListener;
using Ecs::Structures::HighlightIconUiSystem;
using Ecs::Structures::IHighlightBehaviour;
using Ecs::Structures::IHighlightedActionListener;

// Stands for the action icon's view: remembers what it was told.
class IconView final : public Platform::Engine::ABehaviour, public IHighlightBehaviour {
public:
    void SetHighlight(bool value) override { told.push_back(value); }
    // Keeps every call in order, so tests can tell a view that was told false from one that was
    // never told.
    std::vector<bool> told;
};

// An icon view of some other kind.
class PlainView final : public Platform::Engine::ABehaviour {};

// The log is shared between recorders and shows who was called in what order. The heard list is
// each recorder's own and holds only the last call, copied because a span does not own what it
// points to.
struct Recorder final : IHighlightedActionListener {
    Recorder(std::vector<std::string>& order, std::string name) : log(order), who(std::move(name)) {}
    void OnHighlight(std::span<ActionsEntity* const> actions) override {
        log.push_back(who);
        heard.assign(actions.begin(), actions.end());
    }
    std::vector<std::string>& log;
    std::string who;
    std::vector<ActionsEntity*> heard;
};

class Highlights : public SelectionWorld {
protected:
    Highlights() { host.AddScene("Gameplay"); }

    // The host owns the object and its view; the action only gets a reference to the behaviour,
    // which can outlive it. The view's type is a parameter so that a test can attach one that does
    // not implement IHighlightBehaviour.
    template <typename TView = IconView>
    TView& WithIcon(ActionsEntity& action) {
        Platform::Engine::SceneObject& object = host.CreateObject("Icon");
        TView& view = object.AddBehaviour<TView>();
        action.AddIconBehaviour(object.GetBehaviourRef<TView>(), {});
        return view;
    }

    Platform::Engine::SceneHost host;
    std::vector<std::string> order;
    Recorder sound{order, "sound"};
    Recorder weapons{order, "weapons"};
    HighlightIconUiListener icons;
};

TEST_F(Highlights, EveryListenerHearsTheChangedActionsWithAnIconInBindingOrder) {
    ActionsEntity& shelf = Offered({});
    ActionsEntity& bare = Offered({});
    WithIcon(shelf);
    // The order of this list is the order in which listeners are called.
    HighlightIconUiSystem system({{&sound, &weapons}}, actions);
    shelf.isHighlighted(true);
    system.Execute();
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "weapons"}));
    EXPECT_EQ(weapons.heard, std::vector<ActionsEntity*>{&shelf});

    // The flag moves to an action without an icon: only the one that lost it is told.
    order.clear();
    shelf.isHighlighted(false);
    bare.isHighlighted(true);
    system.Execute();
    // Both flags changed, but the bare action has no icon and is filtered out before the listeners
    // are called.
    EXPECT_EQ(sound.heard, std::vector<ActionsEntity*>{&shelf});

    order.clear();
    system.Execute();
    EXPECT_TRUE(order.empty()) << "nothing changed, nobody is told";
}

// Calls the listener directly, without the system. It passes on the current flag of each action it
// is given, so the shelf's view hears false although the shelf was never highlighted.
TEST_F(Highlights, TheIconListenerTellsEachViewItsActionsFlag) {
    ActionsEntity& shelf = Offered({});
    ActionsEntity& crate = Offered({});
    IconView& shelfView = WithIcon(shelf);
    IconView& crateView = WithIcon(crate);
    crate.isHighlighted(true);
    std::vector<ActionsEntity*> changed{&shelf, &crate};
    icons.OnHighlight(changed);
    EXPECT_EQ(shelfView.told, std::vector<bool>{false});
    EXPECT_EQ(crateView.told, std::vector<bool>{true});
}

TEST_F(Highlights, AViewThatIsGoneIsSkippedAndOneThatCannotHighlightIsAnError) {
    ActionsEntity& gone = Offered({});
    WithIcon(gone);
    // Destroys the object that carries the view while the action keeps its icon component, so the
    // listener meets a reference whose target is gone.
    gone.iconBehaviour().Component.Get()->Owner().Destroy();
    std::vector<ActionsEntity*> changed{&gone};
    EXPECT_NO_THROW(icons.OnHighlight(changed));

    ActionsEntity& plain = Offered({});
    plain.AddName("Shelf#SearchShelf");
    WithIcon<PlainView>(plain);
    changed = {&plain};
    try {
        icons.OnHighlight(changed);
        // FAIL() returns from the test rather than throwing, so the handler below does not catch
        // it.
        FAIL() << "expected an error";
    } catch (const Platform::Exception& e) {
        // The message has to name the action, so that a wrongly set up icon can be found among
        // many.
        EXPECT_NE(std::string(e.what()).find("Shelf#SearchShelf"), std::string::npos) << e.what();
    }
}

TEST_F(Highlights, ThePlayersChoiceLightsUpOneIconAtATime) {
    GameEntity& player = Player();
    ActionsEntity& ahead = Offered({0.0f, 0.0f, 1.0f});
    ActionsEntity& behind = Offered({0.0f, 0.0f, -1.0f});
    IconView& aheadView = WithIcon(ahead);
    IconView& behindView = WithIcon(behind);
    Ecs::Structures::ActionVisionSystem vision({game, actions, *database});
    HighlightIconUiSystem system({{&icons, &sound}}, actions);
    // The choice runs before the highlight system, so a changed flag reaches the views within the
    // same frame.
    auto frame = [&] {
        vision.Execute();
        system.Execute();
    };

    frame();
    // Nothing moved since the first frame, so this one must tell the views nothing; a repeated
    // true would show in the lists below.
    frame();
    // Half a turn makes the player face negative z, where the other action stands.
    player.ReplaceRotation(180.0f);
    frame();
    EXPECT_EQ(aheadView.told, (std::vector<bool>{true, false}));
    // Only true, with no false before it: while the action ahead was chosen, this one's flag never
    // changed, so its view was not told.
    EXPECT_EQ(behindView.told, std::vector<bool>{true});
}

} // namespace
} // namespace SelectionTest
