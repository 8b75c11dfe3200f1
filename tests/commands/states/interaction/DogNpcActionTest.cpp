// A tap on the dog: injured, it talks; otherwise its inventory opens on its Game entity.

#include "commands/states/interaction/DogNpcAction.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/inventory/pet/PetInventoryWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Npc::ENpcState;

// Each scene starts with empty contexts and an empty record of windows. The windows member must
// stay declared before the action, because members are built in that order and the action is
// initialised with it.
struct DogScene {
    GameContext game;
    NpcContext npcs;
    Support::Windows::RecordingWindowOpener windows;
    Ecs::Handlers::DogNpcAction action{{windows}};

    NpcEntity& Npc(const std::string& name, ENpcState state) {
        NpcEntity& npc = *npcs.CreateEntity();
        npc.AddName(name);
        npc.AddNpcState(state);
        return npc;
    }
};

TEST(DogNpcAction, OnlyTheDogIsAccepted) {
    DogScene s;
    EXPECT_TRUE(s.action.Accepts(s.Npc("Dog", ENpcState::None)));
    EXPECT_FALSE(s.action.Accepts(s.Npc("Dider", ENpcState::None)));
    // This entity has no name component at all, so Accepts has to refuse it without relying on a
    // name being present.
    NpcEntity& nameless = *s.npcs.CreateEntity();
    EXPECT_FALSE(s.action.Accepts(nameless));
}

TEST(DogNpcAction, AnInjuredDogTalksAndAnyOtherOpensItsInventory) {
    struct Case {
        ENpcState state;
        Ui::WindowTypeKey window;
        // A fragment to look for in the recorded argument type, not the full type name. The
        // injured case expects "std::", the others the dog's own entity type.
        std::string argument;
    };
    const Case cases[] = {
        {ENpcState::Injured, Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>(), "std::"},
        {ENpcState::None, Ui::WindowTypeKey::Of<Ui::Pet::PetInventoryWindow>(), "GameEntity"},
        {ENpcState::Follow, Ui::WindowTypeKey::Of<Ui::Pet::PetInventoryWindow>(), "GameEntity"},
        {ENpcState::Stay, Ui::WindowTypeKey::Of<Ui::Pet::PetInventoryWindow>(), "GameEntity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new scene for each case keeps the record at one request, so requests[0] belongs to the
        // state under test.
        DogScene s;
        GameEntity& dog = *s.game.CreateEntity();
        s.action.Run(dog, s.Npc("Dog", c.state));
        ASSERT_EQ(s.windows.requests.size(), 1u);
        EXPECT_EQ(s.windows.requests[0].type, c.window);
        EXPECT_NE(s.windows.requests[0].argumentType.find(c.argument), std::string::npos)
            << s.windows.requests[0].argumentType;
        EXPECT_EQ(s.windows.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    }
}

} // namespace
