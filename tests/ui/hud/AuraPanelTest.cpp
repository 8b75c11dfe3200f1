// The aura row: icons follow the player's aura list in its order, one ended aura leaves per frame,
// auras without an icon never show, levelled auras pulse, pooled icons come back still and a tap
// names the aura the icon shows now.

#include "ui/hud/auras/AuraPanel.h"
#include "HudScene.h"
#include "RecordingAuraPopup.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/HudWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Umpire::AuraId;
using Ecs::Umpire::IAura;

// Checks the aura row by changing the player's list of auras and ticking the panel by hand. The
// aura class here only carries an id, a level and an icon flag; its hooks do nothing, because the
// tests edit the list directly. The fixture shares that list with the player, so an edit waits
// there until the next tick turns it into icons. Some tests then run scene frames, which move the
// pulse animation but are separate from the panel's tick.
class TestAura final : public IAura {
public:
    TestAura(std::string id, int level, bool hasIcon) : _id(std::move(id)), _level(level), _hasIcon(hasIcon) {}

    const AuraId& Id() const override { return _id; }
    bool IsUnique() const override { return false; }
    ::Storekeeper::EPropertyLevel Level() const override { return static_cast<::Storekeeper::EPropertyLevel>(_level); }
    bool HasIcon() const override { return _hasIcon; }
    void OnAdd(InstanceId, UmpireEntity&) override {}
    bool OnRefresh(UmpireEntity&) override { return true; }
    void OnRemove(UmpireEntity&) override {}

private:
    AuraId _id;
    int _level;
    bool _hasIcon;
};

class AuraRow : public ::testing::Test {
protected:
    // The player gets the shared list before the window opens, and the panel is fetched after
    // that. From then on the tests change the list through their own pointer and the player sees
    // the same one.
    AuraRow() {
        player = &hud.Player();
        player->AddAuras(auras);
        hud.Open<Ui::Hud::HudWindow>();
        panel = &hud.Get<Ui::Hud::AuraPanel>();
    }

    // Changes the list only; no icon appears before the panel ticks.
    void Aura(const std::string& id, int level = 0, bool hasIcon = true) {
        auras->push_back(std::make_shared<TestAura>(id, level, hasIcon));
    }
    void Remove(const std::string& id) {
        // Erases every aura with this id, and nothing at all when there is none.
        std::erase_if(*auras, [&id](const auto& aura) { return aura->Id().Value() == id; });
    }
    // Gives the order in the panel's own records. DrawnOrder reads the scene instead, and the two
    // can differ when a reused icon keeps its old place among the children.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& [id, icon] : panel->Icons()) ids.push_back(id);
        return ids;
    }
    Ui::Hud::AuraIcon& IconOf(const std::string& id) const {
        for (const auto& [shown, icon] : panel->Icons())
            if (shown == id) return *icon;
        throw std::runtime_error("no icon for " + id);
    }
    // The icons' objects under the row's container, in drawing order, the shown ones only.
    std::vector<std::string> DrawnOrder() const {
        std::vector<std::string> ids;
        auto* view = panel->GetView<Ui::Hud::AuraPanelView>();
        Platform::Engine::SceneObject& container = view->Container->Owner();
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            Platform::Engine::SceneObject& child = container.Child(i);
            // An icon given back to the pool is switched off, so inactive children are not part of
            // the visible row.
            if (!child.ActiveSelf()) continue;
            if (auto* icon = child.GetBehaviour<Ui::Hud::AuraIcon>()) ids.push_back(icon->AuraId.Value());
        }
        return ids;
    }

    HudTests::HudScene hud;
    UmpireEntity* player = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<IAura>>> auras =
        std::make_shared<std::vector<std::shared_ptr<IAura>>>();
    Ui::Hud::AuraPanel* panel = nullptr;
};

TEST_F(AuraRow, IconsFollowThePlayersAurasInTheirOrder) {
    ASSERT_TRUE(hud.Get<Ui::Hud::AuraPanelPresenter>().IsActive.Value());
    Aura("Aura.Bleeding", 1);
    Aura("Aura.Poison");
    panel->Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Aura.Bleeding", "Aura.Poison"}));
    EXPECT_EQ(DrawnOrder(), (std::vector<std::string>{"Aura.Bleeding", "Aura.Poison"}));
    // The element's name is the word Aura followed by the aura's id, which gives the doubled
    // AuraAura.
    ASSERT_NE(hud.Find("Root.Hud.AuraPanel.AuraAura.Bleeding"), nullptr);
    EXPECT_EQ(hud.Find("Root.Hud.AuraPanel.AuraAura.Bleeding")->uiType().Value, Ecs::Duderos::EUiType::Aura);
    // The style's colours.
    auto* view = IconOf("Aura.Bleeding").View();
    EXPECT_EQ(view->_icon->GetColor(), (Platform::Color{0.8f, 0.25f, 0.2f, 1.0f}));
    EXPECT_EQ(view->_background->GetColor(), (Platform::Color{0.2f, 0.2f, 0.2f, 1.0f}));

    // A new aura goes to the end of the row, even when the row's first one ended and its icon is
    // reused.
    Remove("Aura.Bleeding");
    Aura("Aura.Thirst");
    panel->Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Aura.Poison", "Aura.Thirst"}));
    EXPECT_EQ(DrawnOrder(), (std::vector<std::string>{"Aura.Poison", "Aura.Thirst"}));
    // An aura the style table lacks shows plain white instead of failing.
    EXPECT_EQ(IconOf("Aura.Thirst").View()->_icon->GetColor(), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(AuraRow, ThreeEndedAurasLeaveOverThreeFrames) {
    for (const char* id : {"A.1", "A.2", "A.3", "A.4"}) Aura(id);
    panel->Tick();
    ASSERT_EQ(Shown().size(), 4u);
    Remove("A.1");
    Remove("A.2");
    Remove("A.3");
    panel->Tick();
    // Three auras are missing from the list, but a tick lets only the first of them go: four icons
    // become three, then two, then one over the three ticks.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A.2", "A.3", "A.4"}));
    panel->Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A.3", "A.4"}));
    panel->Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A.4"}));
    EXPECT_EQ(DrawnOrder(), (std::vector<std::string>{"A.4"}));
    // Each of the three icons went back to the pool, and none was lost or returned twice.
    EXPECT_EQ(hud.Get<Ui::Hud::AuraIconPool>().FreeCount(), 3u);
}

TEST_F(AuraRow, AnAuraWithoutAnIconNeverShows) {
    Aura("Aura.Hidden", 2, false);
    // Several frames, so an icon that came late would be caught too.
    for (int frame = 0; frame < 5; ++frame) panel->Tick();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(hud.Find("Root.Hud.AuraPanel.AuraAura.Hidden"), nullptr);
}

TEST_F(AuraRow, ALevelledAuraPulsesAndALevelZeroOneStandsStill) {
    Aura("Aura.Still", 0);
    Aura("Aura.Pulse", 1);
    panel->Tick();
    Ui::Hud::AuraIconView& still = *IconOf("Aura.Still").View();
    Ui::Hud::AuraIconView& pulse = *IconOf("Aura.Pulse").View();
    EXPECT_FALSE(still.IsPulsing());
    EXPECT_TRUE(pulse.IsPulsing());
    // Five frames make a quarter second, so a frame is 0.05 seconds and the whole swing to 1.2
    // takes ten.
    hud.scene.Frames(5); // a quarter second of the half-second swing
    EXPECT_FLOAT_EQ(still.Owner().LocalScale().x, 1.0f);
    const float grown = pulse.Owner().LocalScale().x;
    // Halfway the scale is only bounded, which leaves the curve of the swing open; the exact
    // values are checked at its two ends.
    EXPECT_GT(grown, 1.0f);
    EXPECT_LT(grown, 1.2f);
    hud.scene.Frames(5);
    EXPECT_NEAR(pulse.Owner().LocalScale().x, 1.2f, 1e-4f);
    hud.scene.Frames(10); // back again: it swings for ever
    EXPECT_NEAR(pulse.Owner().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(pulse.IsPulsing());
}

TEST_F(AuraRow, APooledPulsingIconComesBackStillAtScaleOne) {
    Aura("Aura.Pulse", 3);
    panel->Tick();
    Ui::Hud::AuraIcon* first = &IconOf("Aura.Pulse");
    hud.scene.Frames(5);
    // The icon must be caught in mid-swing, or the return to scale one would prove nothing.
    ASSERT_GT(first->Owner().LocalScale().x, 1.0f);
    Remove("Aura.Pulse");
    panel->Tick();
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(first->Owner().LocalScale().x, 1.0f);
    // The animation must end when the icon is returned. If it went on, it would move the next aura
    // that gets this icon.
    EXPECT_FALSE(hud.scene.tweens.IsTweening(&first->Owner()));

    Aura("Aura.Still", 0);
    panel->Tick();
    Ui::Hud::AuraIcon& again = IconOf("Aura.Still");
    // The same address proves that the icon was really reused and that the checks below are not
    // made on a fresh one.
    EXPECT_EQ(&again, first);
    // Ten frames would bring a leftover pulse to its peak of 1.2, where it could not be missed.
    hud.scene.Frames(10);
    EXPECT_FLOAT_EQ(again.Owner().LocalScale().x, 1.0f);
    EXPECT_FALSE(again.View()->IsPulsing());
}

TEST_F(AuraRow, ATapAfterReuseShowsTheNewAuraAndTheOldElementIsRepointed) {
    auto& popup = hud.Get<HudTests::RecordingAuraPopup>();
    Aura("Aura.Bleeding");
    panel->Tick();
    Ui::Hud::AuraIcon* icon = &IconOf("Aura.Bleeding");
    // The first tap is made before the icon is reused, so the popup's record shows both ids from
    // one and the same button.
    icon->View()->Button->Click();
    Remove("Aura.Bleeding");
    panel->Tick();
    Aura("Aura.Poison");
    panel->Tick();
    ASSERT_EQ(&IconOf("Aura.Poison"), icon);
    // The button was set up while the icon showed the bleeding. The tap must read the id now on
    // the icon and not one remembered from then.
    icon->View()->Button->Click();
    EXPECT_EQ(popup.Shown(), (std::vector<AuraId>{AuraId("Aura.Bleeding"), AuraId("Aura.Poison")}));

    // The bleeding comes back on a new icon; its kept element now points at that icon.
    Aura("Aura.Bleeding");
    panel->Tick();
    Ui::Hud::AuraIcon& second = IconOf("Aura.Bleeding");
    // The poison still holds the first icon, so the bleeding cannot get it back.
    EXPECT_NE(&second, icon);
    DuderoEntity* element = hud.Find("Root.Hud.AuraPanel.AuraAura.Bleeding");
    ASSERT_NE(element, nullptr);
    // The cast brings the icon to the interface type that the reference holds, so the two
    // addresses compare like with like.
    EXPECT_EQ(element->uiElement().Reference.Get(), static_cast<Dudero::IUiElement*>(&second));
    EXPECT_EQ(element->rectTransform().Reference.Get(), second.Owner().GetBehaviour<Platform::Ui::RectTransform>());
}

TEST_F(AuraRow, NothingHappensWhileHiddenAndTheNextShownFrameCatchesUp) {
    auto& presenter = hud.Get<Ui::Hud::AuraPanelPresenter>();
    presenter.IsActive.Value(false);
    Aura("Aura.Bleeding");
    // The tick must leave the list unread while the row is inactive. The aura is not added again
    // later, so the next active tick has to find it in the list.
    panel->Tick();
    EXPECT_TRUE(Shown().empty());
    presenter.IsActive.Value(true);
    panel->Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Aura.Bleeding"}));
}

TEST_F(AuraRow, APulseWhoseIconIsDestroyedStopsWithIt) {
    Aura("Aura.Pulse", 1);
    panel->Tick();
    Ui::Hud::AuraIcon& icon = IconOf("Aura.Pulse");
    Platform::Engine::SceneObject& object = icon.Owner();
    // The object goes without the row being told, so the row still lists the icon. The references
    // taken above must not be used from here on.
    object.Destroy();
    // Twenty frames cover a full swing out and back, time enough for a surviving animation to
    // reach for the destroyed object.
    hud.scene.Frames(20);
    // The row lets the gone icon go without touching it.
    Remove("Aura.Pulse");
    panel->Tick();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AuraRow, APulseEndsWithThePanel) {
    Aura("Aura.Pulse", 1);
    panel->Tick();
    // Taken before the panel is disposed, because its list of icons is empty afterwards and could
    // no longer lead to the view.
    Ui::Hud::AuraIconView& view = *IconOf("Aura.Pulse").View();
    hud.scene.Frames(5);
    panel->Dispose();
    EXPECT_FALSE(view.IsPulsing());
    EXPECT_FALSE(hud.scene.tweens.IsTweening(&view.Owner()));
    // The scale need not return to one here; it must only stay where the pulse stopped.
    const float stopped = view.Owner().LocalScale().x;
    hud.scene.Frames(10);
    EXPECT_FLOAT_EQ(view.Owner().LocalScale().x, stopped);
    EXPECT_TRUE(panel->Icons().empty());
}

} // namespace
