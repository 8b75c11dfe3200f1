// Damage numbers: which hit shows and in which tag, the number's text, where it starts and which
// way it drifts (the zero way too), the immune structures, reuse of the elements, and the view's
// flight on game time until its tween ends. A frame of three hits on reused elements allocates
// nothing.

#include "ui/hud/worldcanvas/DamageLogWorldCanvasSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/worldcanvas/DamageLogBehaviour.h"
#include "ui/hud/worldcanvas/WorldCanvasLabelTemplates.h"
#include "ui/hud/worldcanvas/WorldCanvasListenerSystems.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DamageNumbersTest {

namespace {

namespace WC = Ecs::WorldCanvas;
using Ecs::Umpire::DamageApplied;
using Platform::Vector3;

// The indices are set up on construction, before there is any entity, so that lookups by id cover
// whatever a test adds later. The two contexts below do the same.
struct IndexedGame : GameContext {
    IndexedGame() { InitializeEntityIndices(); }
};
struct IndexedUmpire : UmpireContext {
    IndexedUmpire() { InitializeEntityIndices(); }
};
struct IndexedWorldCanvas : WorldCanvasContext {
    IndexedWorldCanvas() { InitializeEntityIndices(); }
};

// Hands the markup back as it stands, in place when asked to, as the game's formatter does.
class PlainMarkup final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    // Writes into the caller's string, which keeps its storage when that is large enough. The
    // allocation test at the end depends on this.
    void ParseInto(std::string_view value, std::string& into) override { into.assign(value); }
    std::string Localize(std::string_view key) override { return std::string(key); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// Answers each range with the next queued value (the middle of the range once they run out) and
// notes the ranges asked.
class QueuedRandom final : public Platform::IRandom {
public:
    int Range(int min, int) override { return min; }
    // With an empty queue a range of 0.5 to 0.9 gives 0.7. A queued value is returned as it
    // stands, without being held to the range asked.
    float Range(float min, float max) override {
        ranges.emplace_back(min, max);
        if (values.empty()) return (min + max) * 0.5f;
        const float value = values.front();
        values.pop_front();
        return value;
    }
    float Value() override { return 0.5f; }
    std::deque<float> values;
    // Also serves as proof of silence: an empty list means that no float range was drawn. The
    // integer overload and Value() are not noted.
    std::vector<std::pair<float, float>> ranges;
};

// The scene's templates: the play scenes hold the damage number's, the world map none.
class Templates final : public Ecs::IPrefabProvider {
public:
    // Throws for a name that is not held, so a caller has to ask Has first where the template may
    // be absent, as on the world map.
    const Ecs::AssetReference& Get(std::string_view name) const override {
        if (!Has(name)) throw Platform::Exception("No template \"" + std::string(name) + "\"");
        return _reference;
    }
    bool Has(std::string_view name) const override { return held.contains(std::string(name)); }
    std::set<std::string> held;

private:
    Ecs::AssetReference _reference{"key"};
};

// A creature lives in the game context and its sheet in the umpire context. Tests put hits on the
// sheet, run the system and read the numbers it leaves in the world canvas.
class DamageNumbers : public testing::Test {
protected:
    // Ids count up from 1 within a test. With neither flag set the creature is a mutant, whose
    // hits get the enemy tag.
    GameEntity& Creature(Vector3 at, bool player = false, bool structure = false) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(++lastId));
        body.AddPosition(at);
        body.isPlayer(player);
        body.isStructure(structure);
        return body;
    }
    // The shared id is what ties a sheet to its creature.
    UmpireEntity& Sheet(const GameEntity& body) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(body.id().Value);
        return sheet;
    }
    // Without an attacker the hit names id 999, which no creature here has, so looking the
    // attacker up finds nothing.
    static DamageApplied Hit(const GameEntity* attacker, float damage, bool critical = false) {
        DamageApplied hit;
        hit.Applicator = attacker != nullptr ? attacker->id().Value : InstanceId(999);
        hit.Damage = damage;
        hit.IsCritical = critical;
        return hit;
    }
    // Puts a new list in place of the old one, so a second call before the system runs drops the
    // hits of the first.
    void Take(UmpireEntity& sheet, std::vector<DamageApplied> hits) {
        sheet.ReplaceAppliedDamage(std::make_shared<std::vector<DamageApplied>>(std::move(hits)));
    }
    // Goes by the prefab's name alone, so free numbers are counted along with those in use.
    std::vector<WorldCanvasEntity*> Numbers() {
        std::vector<WorldCanvasEntity*> found;
        for (WorldCanvasEntity* element : worldCanvas.GetEntities()) {
            if (element->hasPrefab() && element->prefab().Name == "DamageMessage") found.push_back(element);
        }
        return found;
    }
    WorldCanvasEntity& Only() {
        const auto numbers = Numbers();
        EXPECT_EQ(numbers.size(), 1u);
        return *numbers.front();
    }

    int lastId = 0;
    IndexedGame game;
    IndexedUmpire umpire;
    IndexedWorldCanvas worldCanvas;
    PlainMarkup markup;
    Templates templates;
    // Declared last, as it is built over the contexts, the markup and the templates above.
    WC::DamageLogWorldCanvasSystem system{{game, worldCanvas, markup, templates}, umpire};
};

// A critical hit gets its tag whoever was struck; otherwise the player's hits read "Damage" and a
// mutant's "DamageEnemy".
TEST_F(DamageNumbers, TheTagSaysCriticalForAnyoneElseWhomTheHitStruck) {
    const struct Case {
        const char* name;
        bool player;
        bool critical;
        const char* label;
    } cases[] = {
        {"a critical hit on the player", true, true, "[Critical]7[/Critical]"},
        {"a critical hit on a mutant", false, true, "[Critical]7[/Critical]"},
        {"a hit on the player", true, false, "[Damage]7[/Damage]"},
        {"a hit on a mutant", false, false, "[DamageEnemy]7[/DamageEnemy]"},
    };
    GameEntity& attacker = Creature({-5.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case, and no number is freed in between, so each hit makes a new
        // one and the last in the list is the one to check.
        GameEntity& target = Creature({}, c.player);
        Take(Sheet(target), {Hit(&attacker, 7.0f, c.critical)});
        system.Execute();
        WorldCanvasEntity& number = *Numbers().back();
        EXPECT_EQ(number.label().Value, c.label);
        // The first of the three values is the critical flag, as 1 or 0; the other two give the
        // way to drift.
        EXPECT_EQ((*number.numbers().Values)[0], c.critical ? 1.0 : 0.0);
        EXPECT_TRUE(number.isVisible());
        EXPECT_EQ(number.layer().Value, WC::ELayer::First);
        EXPECT_FALSE(number.hasOwner()) << "the number does not follow the creature";
    }
}

TEST_F(DamageNumbers, TheNumberIsWholeWithHalvesRoundedAwayFromZero) {
    const struct Case {
        float damage;
        const char* text;
    } cases[] = {{12.5f, "13"}, {12.4f, "12"}, {2.5f, "3"}, {0.4f, "0"}, {1234.5f, "1235"}, {16777216.0f, "16777216"}};
    GameEntity& attacker = Creature({-1.0f, 0.0f, 0.0f});
    GameEntity& target = Creature({});
    UmpireEntity& sheet = Sheet(target);
    for (const Case& c : cases) {
        Take(sheet, {Hit(&attacker, c.damage)});
        system.Execute();
        EXPECT_EQ(Numbers().back()->label().Value, "[DamageEnemy]" + std::string(c.text) + "[/DamageEnemy]")
            << c.damage;
        // Frees the number so that the next case takes it again, which is why one element is left
        // at the end.
        Numbers().back()->isRecycle(true);
    }
    EXPECT_EQ(Numbers().size(), 1u) << "each number went back and was taken again";
}

TEST_F(DamageNumbers, TwoHitsInOneFrameShowOneNumberOfTheLast) {
    GameEntity& attacker = Creature({-1.0f, 0.0f, 0.0f});
    UmpireEntity& sheet = Sheet(Creature({}));
    Take(sheet, {Hit(&attacker, 3.0f)});
    // Takes the place of the list set just before, and of its own two hits the last one wins, with
    // its critical tag.
    Take(sheet, {Hit(&attacker, 3.0f), Hit(&attacker, 8.0f, true)});
    system.Execute();
    EXPECT_EQ(Only().label().Value, "[Critical]8[/Critical]");
    // An empty list shows nothing.
    Take(sheet, {});
    // The first number is still in use, so a hit shown by mistake would have made a second
    // element.
    system.Execute();
    EXPECT_EQ(Numbers().size(), 1u);
}

// Both conditions are needed: an immune creature and a structure without immunity each still get
// their number.
TEST_F(DamageNumbers, OnlyAStructureImmuneToNegativeEffectsShowsNone) {
    GameEntity& attacker = Creature({-1.0f, 0.0f, 0.0f});
    UmpireEntity& immuneStructure = Sheet(Creature({}, false, true));
    immuneStructure.isImmunityToNegativeEffect(true);
    Take(immuneStructure, {Hit(&attacker, 5.0f)});
    system.Execute();
    EXPECT_TRUE(Numbers().empty());

    UmpireEntity& immuneCreature = Sheet(Creature({}));
    immuneCreature.isImmunityToNegativeEffect(true);
    Take(immuneCreature, {Hit(&attacker, 5.0f)});
    UmpireEntity& structure = Sheet(Creature({}, false, true));
    Take(structure, {Hit(&attacker, 6.0f)});
    system.Execute();
    EXPECT_EQ(Numbers().size(), 2u);
}

// From the attacker at x -5 to the target at x 0 the way is (1, 0, 0), so the number starts at x
// 0.25. Its height is the target's plus 1.3, and z stays at 2.
TEST_F(DamageNumbers, TheNumberStartsAQuarterUnitAwayFromTheAttackerAndOneAndAHalfAbove) {
    GameEntity& attacker = Creature({-5.0f, 0.0f, 2.0f});
    GameEntity& target = Creature({0.0f, 0.0f, 2.0f});
    Take(Sheet(target), {Hit(&attacker, 5.0f)});
    system.Execute();
    WorldCanvasEntity& number = Only();
    const Vector3 start = number.worldPosition().Vector;
    EXPECT_FLOAT_EQ(start.x, 0.25f);
    EXPECT_FLOAT_EQ(start.y, 1.3f);
    EXPECT_FLOAT_EQ(start.z, 2.0f);
    // Not critical, then one unit of drift along x and none in the other direction.
    EXPECT_EQ(*number.numbers().Values, (std::vector<double>{0.0, 1.0, 0.0}));
}

// In each case no direction can be worked out, since a zero or infinite vector cannot be brought
// to length one. The number then starts straight above the target, at 2 + 1.3 = 3.3.
TEST_F(DamageNumbers, AHitWithNoWayToDriftRisesInPlace) {
    const struct Case {
        const char* name;
        bool attackerHere;
        Vector3 attackerAt;
    } cases[] = {
        {"the attacker on the target's point", true, {1.0f, 2.0f, 3.0f}},
        {"an attacker not in the Game context", false, {}},
        {"an attacker at no finite point", true, {INFINITY, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null attacker becomes the unknown id in Hit, which is the case of one who is not in
        // the context.
        GameEntity* attacker = c.attackerHere ? &Creature(c.attackerAt) : nullptr;
        GameEntity& target = Creature({1.0f, 2.0f, 3.0f});
        Take(Sheet(target), {Hit(attacker, 4.0f)});
        system.Execute();
        WorldCanvasEntity& number = *Numbers().back();
        const Vector3 start = number.worldPosition().Vector;
        // Compared exactly, as nothing may be added to x or z here. A NaN from a failed division
        // would fail too, since it equals nothing.
        EXPECT_EQ(start.x, 1.0f);
        EXPECT_FLOAT_EQ(start.y, 3.3f);
        EXPECT_EQ(start.z, 3.0f);
        EXPECT_EQ(*number.numbers().Values, (std::vector<double>{0.0, 0.0, 0.0}));
        // Freed for the next case, which takes the same element with its old values still on it.
        number.isRecycle(true);
    }
}

TEST_F(DamageNumbers, AFreeNumberIsTakenAgainAndOnlyNumbersAreTaken) {
    // A free element of another kind, made first so that it is at hand when the system looks for
    // one to reuse.
    WorldCanvasEntity& speech = *worldCanvas.CreateEntity();
    speech.AddPrefab("SpeakMessage");
    speech.isRecycle(true);
    GameEntity& attacker = Creature({-1.0f, 0.0f, 0.0f});
    UmpireEntity& sheet = Sheet(Creature({}));
    Take(sheet, {Hit(&attacker, 1.0f)});
    system.Execute();
    WorldCanvasEntity* first = &Only();
    EXPECT_TRUE(speech.isRecycle()) << "a free speech line is not a number";
    // In use, it is not taken: a second creature hit meanwhile gets a new one.
    Take(Sheet(Creature({})), {Hit(&attacker, 2.0f)});
    system.Execute();
    ASSERT_EQ(Numbers().size(), 2u);
    // Now one number is free and one in use, so the next hit must take this one: the count stays
    // at two and its free mark is cleared.
    first->isRecycle(true);
    Take(sheet, {Hit(&attacker, 3.0f)});
    system.Execute();
    EXPECT_EQ(Numbers().size(), 2u);
    EXPECT_FALSE(first->isRecycle());
    EXPECT_EQ(first->label().Value, "[DamageEnemy]3[/DamageEnemy]");
}

TEST_F(DamageNumbers, AtStartAPlaySceneMakesFreeNumbersThatHitsTakeBeforeMakingOne) {
    // No template is held yet, so this must make nothing, and it must not ask for the template
    // either, since Get would throw.
    system.Initialize(); // the world map has no damage numbers
    EXPECT_TRUE(Numbers().empty());

    templates.held.insert("DamageMessage");
    system.Initialize();
    const std::vector<WorldCanvasEntity*> ahead = Numbers();
    ASSERT_EQ(ahead.size(), WC::DamageLogWorldCanvasSystem::MadeAhead);
    for (const WorldCanvasEntity* number : ahead) {
        EXPECT_TRUE(number->isRecycle());
        EXPECT_FALSE(number->isVisible());
        // Room for the text is reserved ahead, so that writing a label later need not allocate.
        EXPECT_GE(number->label().Value.capacity(), WC::DamageLogWorldCanvasSystem::LabelCapacity);
    }

    GameEntity& attacker = Creature({-1.0f, 0.0f, 0.0f});
    Take(Sheet(Creature({})), {Hit(&attacker, 4.0f)});
    system.Execute();
    // The hit took one of the numbers made ahead, so the count does not grow.
    EXPECT_EQ(Numbers().size(), WC::DamageLogWorldCanvasSystem::MadeAhead);
    int shown = 0;
    for (const WorldCanvasEntity* number : Numbers()) {
        // The free ones are passed over; what is left must be the single number of this hit.
        if (number->isRecycle()) continue;
        ++shown;
        EXPECT_TRUE(number->isVisible());
        EXPECT_EQ(number->label().Value, "[DamageEnemy]4[/DamageEnemy]");
    }
    EXPECT_EQ(shown, 1);
}

// ---- the view

class DamageView : public testing::Test {
protected:
    // Frames of 0.05 s.
    DamageView() {
        engine.host.AddScene("Numbers");
        object = &engine.host.CreateObject("DamageMessage");
        // Built but not yet linked. Each test links it itself, because linking draws random values
        // and a test may want to queue them first.
        view = &WC::BuildDamageMessage(*object, engine.loop, random);
        element.AddPrefab("DamageMessage");
        element.AddWorldPosition(Vector3(0.0f, 1.3f, 0.0f));
        // The same three values the system writes for a normal hit with its drift along +x.
        element.AddNumbers(std::make_shared<std::vector<double>>(std::vector<double>{0.0, 1.0, 0.0}));
        element.AddLabel("[DamageEnemy]13[/DamageEnemy]");
        element.isVisible(true);
    }

    Support::Engine::HeadlessEngine engine{0.05};
    QueuedRandom random;
    IndexedWorldCanvas worldCanvas;
    // Owned by the context above, which therefore has to be declared before it.
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    Platform::Engine::SceneObject* object = nullptr;
    WC::DamageLogBehaviour* view = nullptr;
};

TEST_F(DamageView, LinkListensShowsTheTextOnAWiderBackgroundAndPlays) {
    // Queued before the link, which draws at once: 0.5 times the first factor 1.1 gives 0.55 along
    // x, the second factor meets a zero, and 4 is the starting gravity.
    random.values = {0.5f, 1.1f, 0.9f, 4.0f};
    view->Link(element);
    // Linking makes the view the element's listener for its label and its numbers; changes reach
    // it through these two.
    EXPECT_TRUE(element.onLabelChangedListener().Reference.Is(view));
    EXPECT_TRUE(element.onNumbersChangedListener().Reference.Is(view));
    const Platform::Ui::Label& text = *view->_text;
    EXPECT_EQ(text.Text(), "[DamageEnemy]13[/DamageEnemy]");
    // The background follows the text's preferred width with 20 added, so it depends on the text
    // being set first.
    EXPECT_FLOAT_EQ(view->_background->SizeDelta().x, text.PreferredSize().x + 20.0f);
    EXPECT_FALSE(view->_tween->IsComplete());
    // r, then one factor per axis, then the gravity.
    EXPECT_EQ(random.ranges,
              (std::vector<std::pair<float, float>>{{0.5f, 0.9f}, {0.9f, 1.1f}, {0.9f, 1.1f}, {2.5f, 4.0f}}));
    EXPECT_FLOAT_EQ(view->Direction().x, 0.55f);
    EXPECT_EQ(view->Direction().y, 0.0f);
    EXPECT_EQ(view->Direction().z, 0.0f);
    EXPECT_FLOAT_EQ(view->Gravity().y, 4.0f);
    // A longer text widens the background again.
    element.ReplaceLabel("[DamageEnemy]12345[/DamageEnemy]");
    // Called by hand, since no listener system runs in this fixture.
    view->OnLabelChanged(element);
    EXPECT_FLOAT_EQ(view->_background->SizeDelta().x, text.PreferredSize().x + 20.0f);
}

// A free element (made ahead at a scene's start) takes only its text when it links: it draws
// nothing from the shared random source and does not fly until it is taken for a hit.
TEST_F(DamageView, AFreeElementLinksItsTextButNeitherFliesNorDrawsUntilTaken) {
    element.isRecycle(true);
    view->Link(element);
    EXPECT_EQ(view->_text->Text(), "[DamageEnemy]13[/DamageEnemy]");
    EXPECT_TRUE(random.ranges.empty());
    // It listens all the same; otherwise it would not hear of the hit that takes it later.
    EXPECT_TRUE(element.onNumbersChangedListener().Reference.Is(view));

    element.isRecycle(false);
    // The values are the same as before. What starts the flight is being told of new numbers, not
    // a difference in them.
    element.ReplaceNumbers(std::make_shared<std::vector<double>>(std::vector<double>{0.0, 1.0, 0.0}));
    view->OnNumbersChanged(element);
    EXPECT_EQ(random.ranges.size(), 4u);
    EXPECT_TRUE(view->Enabled());
}

TEST_F(DamageView, TheNumberDriftsAwayRisesAndFallsUnderAGravityThatStopsAtTen) {
    // Speed 0.9, both factors 1 and a starting gravity of 2.5 keep the sums below simple.
    random.values = {0.9f, 1.0f, 1.0f, 2.5f};
    view->Link(element);
    // Toward +x only: the drift has no vertical part.
    view->Step(0.1f);
    Vector3 at = element.worldPosition().Vector;
    // The gravity drops before it is used: one step of 0.1 takes it from 2.5 to 2.05, so the
    // number rises by 0.205 and not by 0.25.
    EXPECT_FLOAT_EQ(view->Gravity().y, 2.5f - 0.45f);
    EXPECT_FLOAT_EQ(at.x, 0.09f);
    EXPECT_FLOAT_EQ(at.y, 1.3f + (2.5f - 0.45f) * 0.1f);
    EXPECT_EQ(at.z, 0.0f);
    // At 0.45 a step the bound of -10 is reached after fewer than thirty steps, so a hundred are
    // well past it.
    for (int i = 0; i < 100; ++i) view->Step(0.1f);
    EXPECT_FLOAT_EQ(view->Gravity().y, -10.0f);
    at = element.worldPosition().Vector;
    view->Step(0.1f);
    // At the bound each step of 0.1 lowers the number by 10 * 0.1 = 1, while the sideways drift
    // goes on unchanged.
    EXPECT_FLOAT_EQ(element.worldPosition().Vector.y, at.y - 1.0f);
    EXPECT_FLOAT_EQ(element.worldPosition().Vector.x, at.x + 0.09f);
}

TEST_F(DamageView, ItFliesOnGameTimeAndItsEndedTweenFreesTheElement) {
    // Nothing is queued, so each draw gives the middle of its range and the drift is sure to be
    // above zero.
    view->Link(element);
    engine.loop.RunFrames(2);
    const Vector3 moved = element.worldPosition().Vector;
    EXPECT_GT(moved.x, 0.0f);
    // Paused, the number holds still.
    engine.time.TimeScale(0.0f);
    engine.loop.RunFrames(2);
    // Exact equality: with the time scale at zero a frame must add nothing at all.
    EXPECT_EQ(element.worldPosition().Vector.x, moved.x);
    engine.time.TimeScale(1.0f);
    // The tween plays on real time and ends after its duration: the element is free, the view still.
    engine.loop.RunFrames(static_cast<int>(WC::DamageMessageDuration / 0.05f) + 2);
    // The end of the tween is what gives the element back for reuse; the view also switches itself
    // off, so it no longer moves an element that another hit may take.
    EXPECT_TRUE(element.isRecycle());
    EXPECT_FALSE(view->Enabled());
    const Vector3 rest = element.worldPosition().Vector;
    engine.loop.RunFrames(3);
    EXPECT_EQ(element.worldPosition().Vector.x, rest.x);
    EXPECT_EQ(element.worldPosition().Vector.y, rest.y);
    // Taken again, new numbers start it flying once more.
    element.isRecycle(false);
    // Clearing the free mark is not enough; the view starts again when it is told of the numbers,
    // as the listener system would do.
    view->OnNumbersChanged(element);
    EXPECT_TRUE(view->Enabled());
    engine.loop.RunFrames(1);
    EXPECT_NE(element.worldPosition().Vector.x, rest.x);
}

// The tween's tracks: the group is opaque at once and held until 60 %, then fades out; both scale
// axes pop to 1.3 at a tenth and are back at 1 by a quarter. All on the message object itself.
TEST_F(DamageView, ItsTweenHoldsTheNumberOpaqueThenFadesItAndPopsItsScale) {
    const auto& tracks = view->_tween->_curves;
    // Asserted first, as the cases index into the list by track: the alpha, then the two scales.
    ASSERT_EQ(tracks.size(), 3u);
    const struct Case {
        std::size_t track;
        WC::ETweenGetter target;
        // A fraction of the tween's length, from 0 at its start to 1 at its end.
        float at;
        float value;
    } cases[] = {
        {0, WC::ETweenGetter::CanvasGroupAlpha, 0.0f, 1.0f}, {0, WC::ETweenGetter::CanvasGroupAlpha, 0.6f, 1.0f},
        {0, WC::ETweenGetter::CanvasGroupAlpha, 1.0f, 0.0f}, {1, WC::ETweenGetter::ScaleX, 0.1f, 1.3f},
        {1, WC::ETweenGetter::ScaleX, 0.25f, 1.0f},          {2, WC::ETweenGetter::ScaleY, 0.1f, 1.3f},
        {2, WC::ETweenGetter::ScaleY, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const WC::TweenBehaviourCurve& track = tracks[c.track];
        EXPECT_EQ(track._target, c.target) << "track " << c.track;
        // Each track must drive the message object and not one of its children, so that text and
        // background fade and scale together.
        EXPECT_EQ(track._gameObject.Get(), object) << "track " << c.track;
        EXPECT_FLOAT_EQ(track._curve.Evaluate(c.at), c.value) << "track " << c.track << " at " << c.at;
    }
    // Past the hold the number is on its way out, not yet gone.
    const float fading = tracks[0]._curve.Evaluate(0.8f);
    // Strict bounds leave the shape of the fade open, as long as it has begun and not finished at
    // 0.8.
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
}

TEST_F(DamageView, AnElementGoneLeavesTheViewWithNothingToMove) {
    view->Link(element);
    element.Destroy();
    EXPECT_EQ(view->Element(), nullptr);
    // Runs past the tween's end, so that both the flight and the end of the tween come up without
    // an element. The test passes if neither touches it.
    engine.loop.RunFrames(static_cast<int>(WC::DamageMessageDuration / 0.05f) + 2);
}

// ---- allocation

TEST(DamageNumbersAllocation, AFrameOfThreeHitsOnReusedNumbersAllocatesNothing) {
    Support::Engine::HeadlessEngine engine{0.05};
    engine.host.AddScene("Numbers");
    IndexedGame game;
    IndexedUmpire umpire;
    IndexedWorldCanvas worldCanvas;
    PlainMarkup markup;
    Templates templates;
    QueuedRandom random;
    WC::DamageLogWorldCanvasSystem system({game, worldCanvas, markup, templates}, umpire);
    // These two systems carry a changed label and changed numbers from the elements to their
    // views, which the view tests above do by hand.
    WC::OnLabelChangedWorldCanvasSystem labels(worldCanvas);
    WC::OnNumbersChangedWorldCanvasSystem numbers(worldCanvas);
    GameEntity& attacker = *game.CreateEntity();
    // Well apart from the targets, which get the ids 1 to 3.
    attacker.AddId(InstanceId(100));
    attacker.AddPosition(Vector3(-3.0f, 0.0f, 0.0f));
    std::vector<UmpireEntity*> sheets;
    for (int i = 0; i < 3; ++i) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(i + 1));
        body.AddPosition(Vector3(0.0f, 0.0f, static_cast<float>(i)));
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(body.id().Value);
        // An empty list is put in place once, and each frame then writes into that same list.
        sheet.AddAppliedDamage(std::make_shared<std::vector<DamageApplied>>());
        sheets.push_back(&sheet);
    }
    // One frame in a fixed order: hits are written, the system turns them into numbers, the
    // listeners tell the views, and the loop moves them. Told the other way round, the views would
    // hear of a hit one frame late.
    const auto frame = [&](float damage) {
        for (UmpireEntity* sheet : sheets) {
            DamageApplied hit;
            hit.Applicator = attacker.id().Value;
            hit.Damage = damage;
            // The character rules write into the list and replace it.
            auto list = sheet->appliedDamage().List;
            // Clearing keeps the vector's storage, and the same shared list is put back below, so
            // from the second frame on a hit needs no new memory.
            list->clear();
            list->push_back(hit);
            sheet->ReplaceAppliedDamage(list);
        }
        system.Execute();
        labels.Execute();
        numbers.Execute();
        engine.loop.RunFrames(1);
    };
    // Warm-up: three numbers made and linked, shown to the end and shown again.
    frame(1234.0f);
    // The views come after the first frame, because the elements they link to are made by the
    // system in it.
    std::vector<WC::DamageLogBehaviour*> views;
    for (WorldCanvasEntity* element : worldCanvas.GetEntities()) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("DamageMessage");
        views.push_back(&WC::BuildDamageMessage(object, engine.loop, random));
        views.back()->Link(*element);
    }
    ASSERT_EQ(views.size(), 3u);
    for (int round = 0; round < 2; ++round) {
        engine.loop.RunFrames(static_cast<int>(WC::DamageMessageDuration / 0.05f) + 2);
        // If an element were still in use, the next frame would make a new one that has no view,
        // and the storage of the old ones would not be tried.
        for (WorldCanvasEntity* element : worldCanvas.GetEntities()) ASSERT_TRUE(element->isRecycle());
        frame(4321.0f);
    }
    // Plays the last warm-up hit to its end, so the counted frame finds three free elements.
    engine.loop.RunFrames(static_cast<int>(WC::DamageMessageDuration / 0.05f) + 2);

    // A number of as many digits, on every reused element: its text, label and background width
    // are written over the storage they already have.
    std::size_t counted = 0;
    {
        // Counts while it lives, so the block holds the frame and nothing else. The result is
        // copied out before the checks, whose own allocations must not be counted.
        const Support::Counting::Scope scope;
        frame(2345.0f);
        counted = scope.Count();
    }
    EXPECT_EQ(worldCanvas.GetEntities().size(), 3u) << "the free numbers were taken again";
    for (WorldCanvasEntity* element : worldCanvas.GetEntities()) EXPECT_FALSE(element->isRecycle());
    for (const WC::DamageLogBehaviour* view : views) {
        ASSERT_NE(view->_text.Get(), nullptr);
        // Shows that the counted frame did its work: a count of zero would mean little if the new
        // text had not reached the views.
        EXPECT_EQ(view->_text.Get()->Text(), "[DamageEnemy]2345[/DamageEnemy]");
    }
    EXPECT_EQ(counted, 0u);
}

} // namespace

} // namespace DamageNumbersTest
