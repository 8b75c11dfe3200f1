// Lifesteal: each queued amount heals the creature and shows a heal message over its body.

#include "character/auras/LifestealSystem.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Umpire::LifestealSystem;
using Support::Character::CharacterFrame;
using Support::Character::Sheet;

// Shows what it was given, so the test reads the markup the rule wrote.
class EchoFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    // The angle brackets mark text that went through the parser, so a label with exactly one pair
    // shows that the markup was parsed once.
    std::string Parse(std::string_view value) override { return std::string("<").append(value).append(">"); }
    std::string Localize(std::string_view key) override { return std::string(key); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

class Lifesteal : public testing::Test {
protected:
    // The entity is a reference to a creature inside the frame, so frame must stay declared before
    // it.
    Lifesteal() : entity(frame.Create(Sheet(100), 1)) {
        GetEntityWithId(frame.game, InstanceId(1))->AddPosition(Platform::Vector3{1, 0, 2});
        // Empties whatever creation left in the queue, so that what a test finds there was put in
        // by the rule.
        entity.healthModification().List->clear();
    }

    // Appending to the list is invisible to the context. Replacing the component with the same
    // list announces the change, and the rule then runs alone, so the queued healing is still
    // there to be read and is not yet folded into health.
    void Steal(std::vector<float> amounts) {
        auto list = entity.lifesteal().List;
        list->insert(list->end(), amounts.begin(), amounts.end());
        entity.ReplaceLifesteal(list);
        rule.Execute();
    }

    std::vector<WorldCanvasEntity*> Messages() { return worldCanvas.GetEntities(); }

    CharacterFrame frame;
    WorldCanvasContext worldCanvas;
    EchoFormatter formatter;
    UmpireEntity& entity;
    // Declared last because it is handed the contexts and the formatter above.
    LifestealSystem rule{{frame.game, worldCanvas, formatter}, frame.umpire};
};

// The healing keeps its fractions while the label shows the nearest whole number: 4.4 reads 4 and
// 6.6 reads 7, where cutting off the fraction would give 6.
TEST_F(Lifesteal, EachAmountHealsAndShowsItsWholeNumber) {
    Steal({4.4f, 6.6f});
    const std::vector<float> queued = *entity.healthModification().List;
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_FLOAT_EQ(queued[0], 4.4f);
    EXPECT_FLOAT_EQ(queued[1], 6.6f);
    EXPECT_TRUE(entity.lifesteal().List->empty());
    // Both amounts in one frame: the first message is not recycled yet, so there are two.
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    std::vector<std::string> labels;
    for (WorldCanvasEntity* message : messages) {
        labels.push_back(message->label().Value);
        EXPECT_EQ(message->prefab().Name, "DamageMessage");
        EXPECT_EQ(message->layer().Value, Ecs::WorldCanvas::ELayer::First);
        ASSERT_TRUE(message->hasNumbers());
        EXPECT_EQ(message->numbers().Values->size(), 3u);
        EXPECT_TRUE(message->isVisible());
        EXPECT_FALSE(message->isRecycle());
        // The body stands at (1, 0, 2), so the message is expected 0.25 along x and z and 1.3 up
        // from it.
        const Platform::Vector3 at = message->worldPosition().Vector;
        EXPECT_NEAR(at.x, 1.25f, 1e-5f);
        EXPECT_NEAR(at.y, 1.3f, 1e-5f);
        EXPECT_NEAR(at.z, 2.25f, 1e-5f);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"<[Heal]4[/Heal]>", "<[Heal]7[/Heal]>"}));
}

// A message is reused only if it carries the recycle flag and is of the same prefab. Reuse must
// also clear that flag, show the message again and write the new amount, or the old text would
// stay.
TEST_F(Lifesteal, ARecycledMessageIsReusedAndNoneRecycledMakesANewOne) {
    Steal({3});
    ASSERT_EQ(Messages().size(), 1u);
    WorldCanvasEntity* first = Messages()[0];
    // Stands in for the end of the message's display, which no rule in this fixture brings about.
    first->isVisible(false);
    first->isRecycle(true);
    // A recycled message of another kind is left alone.
    WorldCanvasEntity& other = *worldCanvas.CreateEntity();
    other.AddPrefab("OtherMessage");
    other.isRecycle(true);

    Steal({5});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_FALSE(first->isRecycle());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->label().Value, "<[Heal]5[/Heal]>");
    EXPECT_TRUE(other.isRecycle());

    // The first message is in use again and the recycled one has another prefab, so a new one is
    // made: first, other and this one make 3.
    Steal({2});
    EXPECT_EQ(Messages().size(), 3u);
}

// The last argument of false leaves out the Game entity, so there is no position to show a message
// at. The healing must be queued all the same.
TEST_F(Lifesteal, ACreatureWithoutABodyStillHealsWithoutAMessage) {
    UmpireEntity& bodiless = frame.Create(Sheet(100), 5, false);
    bodiless.healthModification().List->clear();
    auto list = bodiless.lifesteal().List;
    list->push_back(2.5f);
    bodiless.ReplaceLifesteal(list);
    rule.Execute();
    ASSERT_EQ(bodiless.healthModification().List->size(), 1u);
    EXPECT_FLOAT_EQ((*bodiless.healthModification().List)[0], 2.5f);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
