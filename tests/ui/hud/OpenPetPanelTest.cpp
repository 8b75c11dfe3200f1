// The pet button: shown exactly while the dog follows the player; a click opens the window named
// "Pet", and a scene without one says so.

#include "ui/hud/panels/OpenPetPanel.h"
#include "HudScene.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/EPetStateDuringMutantAttack.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/core/LogSink.h"
#include "ui/hud/HudWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::EPetStateDuringMutantAttack;

// Sets up the HUD without opening its window, so each test chooses whether the dog exists before
// the panel is built.
class OpenPetButton : public ::testing::Test {
protected:
    void Dog(ENpcState state, std::optional<EPetStateDuringMutantAttack> attack = std::nullopt) {
        NpcEntity* dog = hud.contexts.npc().CreateEntity();
        dog->AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
        dog->AddNpcState(state);
        // The attack state is added only when given. A dog without it is a case of its own, and it
        // is the one that counts as following.
        if (attack) dog->AddPetStateDuringMutantAttack(*attack);
    }

    HudTests::HudScene hud;
};

TEST_F(OpenPetButton, TheButtonShowsExactlyWhileTheDogFollowsAndHelpsInNoMutantAttack) {
    struct Row {
        const char* name;
        std::optional<ENpcState> state;
        std::optional<EPetStateDuringMutantAttack> attack;
        bool following;
    };
    // The two Follow rows differ in the attack state alone, which shows that helping in an attack
    // is enough to turn the answer to false.
    for (const Row& row :
         std::vector<Row>{{"no dog", std::nullopt, std::nullopt, false},
                          {"waits at the base", ENpcState::Stay, std::nullopt, false},
                          {"helps in an attack", ENpcState::Follow, EPetStateDuringMutantAttack::Helps, false},
                          {"follows", ENpcState::Follow, std::nullopt, true}}) {
        SCOPED_TRACE(row.name);
        // Removes the dog of the row before; otherwise the rows would pile up dogs and the answer
        // could come from the wrong one.
        hud.contexts.npc().DestroyAllEntities();
        if (row.state) Dog(*row.state, row.attack);
        // Asks the model directly with no window open, so the rule is tested apart from the button
        // that draws it.
        EXPECT_EQ(hud.Get<Ui::Hud::OpenPetPanelModel>().IsPetFollowing(), row.following);
    }
}

TEST_F(OpenPetButton, AFollowingDogShowsTheButtonAndAClickWithoutThePetWindowIsAnError) {
    // The dog is there before the window opens, so the button has to be right from its first
    // build, without waiting for a change.
    Dog(ENpcState::Follow);
    hud.Open<Ui::Hud::HudWindow>();
    DuderoEntity* button = hud.Find("Root.Hud.OpenPet.PetButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(hud.Get<Ui::Hud::OpenPetPanelPresenter>().PetIconVisible.Value());
    // Must exist before the event fires, or the message would be logged with nobody listening.
    Platform::LogCapture capture;
    hud.Get<Ui::Hud::OpenPetPanelPresenter>().OnOpenPet.Fire();
    bool told = false;
    // Searches for a part of the text, so other lines in the log and words around the message do
    // not matter.
    for (const auto& line : capture.Lines())
        if (line.text.find("no window \"Pet\"") != std::string::npos) told = true;
    EXPECT_TRUE(told);
}

TEST_F(OpenPetButton, TheVisibilityFollowsThePresenter) {
    hud.Prebuild();
    auto& presenter = hud.Get<Ui::Hud::OpenPetPanelPresenter>();
    // Set by hand with no dog in the scene, so what is checked is the link from presenter to
    // element and not the model's rule.
    presenter.PetIconVisible.Value(true);
    EXPECT_TRUE(hud.Find("Root.Hud.OpenPet.PetButton")->isVisible());
    presenter.PetIcon.Value("Icon.Dog");
    EXPECT_EQ(hud.Find("Root.Hud.OpenPet.PetIcon")->iconId().Value, "Icon.Dog");
    presenter.PetIconVisible.Value(false);
    EXPECT_FALSE(hud.Find("Root.Hud.OpenPet.PetButton")->isVisible());
}

} // namespace
