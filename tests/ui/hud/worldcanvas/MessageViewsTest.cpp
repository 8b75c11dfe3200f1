// The speech line's and the loot icon's views on their shipped templates: what they take from the
// element when they link, the background's width, the delayed play, and the element freed once the
// tween has run; the icon's flight from the screen's middle to its button or the canvas target.

#include "ui/hud/worldcanvas/LogEntryBehaviour.h"
#include "ui/hud/worldcanvas/LootMessageBehaviour.h"
#include "ui/hud/worldcanvas/MessageTemplates.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MessageViewsTest {

namespace {

using Ecs::WorldCanvas::LogEntryBehaviour;
using Ecs::WorldCanvas::LootMessageBehaviour;
using Platform::Engine::SceneObject;

// The constructor runs InitializeEntityIndices, so a test can create elements straight away with
// no setup step of its own.
struct IndexedWorldCanvas : WorldCanvasContext {
    IndexedWorldCanvas() { InitializeEntityIndices(); }
};

// Each test builds a view from its shipped template on an object of the "Views" scene, gives it an
// element, and then either links the two or calls the view's handlers by hand. Time moves only
// through Run, so delays and tween ends fall on known frames.
class MessageViews : public ::testing::Test {
protected:
    // The scene has to exist before the test body, because the tests create their objects straight
    // on engine.host.
    MessageViews() { engine.host.AddScene("Views"); }

    // Seconds of frames of 0.1 s.
    void Run(double seconds) { engine.loop.RunFrames(static_cast<std::int64_t>(seconds * 10.0 + 0.5)); }

    // The contexts outlive the scene, whose views hold their elements, as in the game.
    IndexedWorldCanvas worldCanvas;
    DuderoContext dudero;
    // Members are destroyed in reverse order of declaration, so the engine and its scene go first
    // while both contexts still stand. Keep it last. The 0.1 is also the frame length that Run's
    // factor of 10 counts on; change both together.
    Support::Engine::HeadlessEngine engine{0.1};
};

TEST_F(MessageViews, ALineWithoutADurationTakesItsTemplatesAndShowsWhatWasSetBeforeItLinked) {
    SceneObject& object = engine.host.CreateObject("SpeakMessage");
    LogEntryBehaviour& view = Ecs::WorldCanvas::BuildSpeakMessage(object, engine.loop);
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    // Set before Link, and no handler is called by hand afterwards, so the text checked below can
    // come only from what the view reads while linking.
    element.AddLabel("Wood +5");

    view.Link(element);

    // No duration was added to the element, so the component found here was written back by Link
    // from the template's default.
    ASSERT_TRUE(element.hasFloat());
    EXPECT_FLOAT_EQ(element.float_().Value, Ecs::WorldCanvas::SpeakMessageDuration);
    EXPECT_TRUE(element.hasOnLabelChangedListener());
    EXPECT_TRUE(element.hasOnFloatChangedListener());
    const Platform::Ui::Label& text = *view._text;
    EXPECT_EQ(text.Text(), "Wood +5");
    // The background is the text's preferred width plus 50, so it has to be measured after the
    // text is set.
    EXPECT_FLOAT_EQ(view._background->SizeDelta().x, text.PreferredSize().x + 50.0f);
    EXPECT_FALSE(view._tween->IsComplete()) << "the label played the tween";
}

TEST_F(MessageViews, ALineShowsAfterItsDelayLivesItsDurationAndIsThenFreed) {
    SceneObject& object = engine.host.CreateObject("SpeakMessage");
    LogEntryBehaviour& view = Ecs::WorldCanvas::BuildSpeakMessage(object, engine.loop);
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    element.AddFloat(1.0f);
    // Delay and duration are on the element before the link, since linking with a label already
    // starts the tween.
    element.AddDelay(0.5f);
    element.AddLabel("Short");
    view.Link(element);
    EXPECT_FLOAT_EQ(element.float_().Value, 1.0f) << "a duration given is kept";
    EXPECT_FLOAT_EQ(view._tween->Duration(), 1.0f);
    const float shortWidth = view._background->SizeDelta().x;

    // With a delay of 0.5 s and a play of 1 s the end is due at 1.5 s. Three frames reach 0.3 s,
    // six more reach 0.9 s, which is 0.4 s into the play, and ten more reach 1.9 s, past the end.
    Run(0.3);
    EXPECT_FLOAT_EQ(object.GetBehaviourRef<Platform::Ui::CanvasGroup>()->Alpha(), 0.0f) << "still waiting";
    Run(0.6);
    EXPECT_GT(object.GetBehaviourRef<Platform::Ui::CanvasGroup>()->Alpha(), 0.5f) << "showing";
    EXPECT_FALSE(element.isRecycle());
    Run(1.0);
    EXPECT_TRUE(element.isRecycle()) << "free for the next line";

    // Reused: a longer text widens the background, a new duration lengthens the play.
    element.isRecycle(false);
    // The label comes last because its handler starts the play; the new duration and the zero
    // delay must be in place by then.
    element.ReplaceFloat(3.0f);
    view.OnFloatChanged(element);
    element.ReplaceDelay(0.0f);
    element.ReplaceLabel("A much longer line than before");
    view.OnLabelChanged(element);
    EXPECT_GT(view._background->SizeDelta().x, shortWidth);
    // Two seconds is past the old duration of 1 s, so a line still showing proves that the new 3 s
    // is in use. The next 1.5 s brings the total to 3.5 s, past the end.
    Run(2.0);
    EXPECT_FALSE(element.isRecycle());
    Run(1.5);
    EXPECT_TRUE(element.isRecycle());
}

TEST_F(MessageViews, AViewWhoseElementIsDestroyedMarksNeitherItNorTheElementMadeInItsPlace) {
    SceneObject& lineObject = engine.host.CreateObject("SpeakMessage");
    LogEntryBehaviour& line = Ecs::WorldCanvas::BuildSpeakMessage(lineObject, engine.loop);
    SceneObject& iconObject = engine.host.CreateObject("LootMessage");
    LootMessageBehaviour& icon = Ecs::WorldCanvas::BuildLootMessage(iconObject, engine.loop);
    WorldCanvasEntity& lineElement = *worldCanvas.CreateEntity();
    lineElement.AddFloat(0.5f);
    lineElement.AddLabel("Gone");
    line.Link(lineElement);
    WorldCanvasEntity& iconElement = *worldCanvas.CreateEntity();
    const auto wood = std::make_shared<Platform::Ui::Sprite>("Wood", 10.0f, 10.0f);
    iconElement.AddIcon(wood);
    icon.Link(iconElement);

    // Both tweens have been started and neither has ended, so their endings will run with the
    // elements already gone.
    lineElement.Destroy();
    iconElement.Destroy();
    // The destroyed elements' objects are free for the next ones.
    WorldCanvasEntity& first = *worldCanvas.CreateEntity();
    // Two are made because two were destroyed: if the context hands the old objects out again, a
    // view that kept a bare pointer would set the recycle flag on one of these.
    WorldCanvasEntity& second = *worldCanvas.CreateEntity();
    // Long enough for both views: the line needs 0.5 s, the icon its whole flight.
    Run(Ecs::WorldCanvas::LootMessageFlight + 1.0);

    // Without these two checks the flags below could be false merely because the tweens had not
    // ended yet.
    EXPECT_TRUE(line._tween->IsComplete());
    EXPECT_TRUE(icon._tween->IsComplete());
    EXPECT_FALSE(first.isRecycle());
    EXPECT_FALSE(second.isRecycle());
    EXPECT_TRUE(iconObject.ActiveSelf()) << "an icon without its element stays as it was";
}

TEST_F(MessageViews, AnIconIsOffWithoutAPictureAndFliesOnceItHasOne) {
    SceneObject& object = engine.host.CreateObject("LootMessage");
    LootMessageBehaviour& view = Ecs::WorldCanvas::BuildLootMessage(object, engine.loop);
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    // The icon component is present but holds no sprite, which is a different case from an element
    // without the component.
    element.AddIcon(::Ecs::Duderos::SpriteRef());
    view.Link(element);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(element.hasOnIconChangedListener());
    EXPECT_TRUE(element.hasOnDuderoTargetChangedListener());

    // The test holds this pointer to the end, so the sprite stays alive whatever kind of reference
    // the element keeps.
    const auto wood = std::make_shared<Platform::Ui::Sprite>("Wood", 10.0f, 10.0f);
    element.ReplaceIcon(wood);
    // Set before the handler is called, as the handler starts the flight.
    element.ReplaceDelay(0.25f);
    view.OnIconChanged(element);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(view._image->GetSprite(), wood);
    EXPECT_FALSE(view._tween->IsComplete());

    // The extra 0.5 s covers the delay of 0.25 s and leaves 0.25 s over for the landing.
    Run(Ecs::WorldCanvas::LootMessageFlight + 0.5);
    EXPECT_TRUE(element.isRecycle());
    EXPECT_FALSE(object.ActiveSelf()) << "landed and switched off";
}

TEST_F(MessageViews, AnIconFliesFromTheScreensMiddleToItsButtonOrToTheCanvasTarget) {
    Behaviours::HeadlessInput screen;
    // The middle of this screen is (640, 360), the start expected of both flights below.
    screen.SetScreenSize(1280, 720);
    SceneObject& root = engine.host.CreateObject("Canvas");
    root.AddBehaviour<Platform::Ui::RectTransform>();
    root.AddBehaviour<Platform::Ui::Canvas>().Refresh(screen);
    // The icon is a child of the canvas object, while the button further down stands outside it
    // and is reached by its world position.
    SceneObject& object = root.CreateChild("LootMessage");
    LootMessageBehaviour& view = Ecs::WorldCanvas::BuildLootMessage(object, engine.loop);
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    view.Link(element);

    SceneObject& buttonObject = engine.host.CreateObject("Inventory");
    auto& buttonRect = buttonObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Engine::SetWorldPosition(buttonObject, {1200.0f, 40.0f, 0.0f});
    DuderoEntity& button = *dudero.CreateEntity();
    button.AddRectTransform(buttonObject.GetBehaviourRefTo(buttonRect));

    view.OnDuderoTargetChanged(element, button);
    // A reference, not a copy, so the checks after the second call read the values that call
    // wrote.
    const auto& tween = *view._tween;
    EXPECT_EQ(tween.GetValue("A").Vector, (Platform::Vector3{640.0f, 360.0f, 0.0f}));
    EXPECT_EQ(tween.GetValue("B").Vector, (Platform::Vector3{1200.0f, 40.0f, 0.0f}));

    WorldCanvasEntity& target = *worldCanvas.CreateEntity();
    target.AddPosition(Platform::Vector3{300.0f, 200.0f, 0.0f});
    // This overload takes the canvas target alone, and its position becomes the end of the flight.
    view.OnDuderoTargetChanged(target);
    // The second flight starts from the middle again, not from the button where the first was to
    // end.
    EXPECT_EQ(tween.GetValue("A").Vector, (Platform::Vector3{640.0f, 360.0f, 0.0f}));
    EXPECT_EQ(tween.GetValue("B").Vector, (Platform::Vector3{300.0f, 200.0f, 0.0f}));
}

} // namespace

} // namespace MessageViewsTest
