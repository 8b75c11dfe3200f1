// An object coming into highlight is heard at its place; losing the highlight, or an object with no
// sound row or no visible sound, is silent.

#include "SelectionWorld.h"

#include "commands/selection/ActionVisibilitySoundSystem.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "support/sound/SoundRequests.h"
#include "support/sound/SoundRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace ActionVisibilitySoundTest {

using Audio::SoundId;
using Ecs::Sound::EActionSoundName;
using Ecs::Sound::EActionSoundType;

// Feeds a list of changed actions straight to the system's highlight handler and reads the sound
// requests that come out. Each action leads by its target id to a structure, whose sound kind
// picks a row in the table, and the row may or may not hold a visible sound. A request needs every
// link of that chain as well as the highlight flag itself.
struct VisibilitySounds : SelectionTest::SelectionWorld {
    VisibilitySounds() {
        structures.InitializeEntityIndices();
        rows.Add(EActionSoundType::FreeLoot, {{EActionSoundName::Visible, SoundId("Loot.Glint")}});
        rows.Add(EActionSoundType::Tree, {{EActionSoundName::Destroy, SoundId("Tree.Fall")}});
    }

    // An action on a structure of the sound kind at the place.
    ActionsEntity& On(std::optional<EActionSoundType> type, const Platform::Vector3& at) {
        // The structure and its action share one place, and the id links them. Without a kind the
        // structure is still made, so the lookup by id succeeds and only the sound kind is
        // missing.
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddPosition(at);
        if (type) structure.AddActionSoundType(*type);
        ActionsEntity& action = Offered(at);
        action.AddActionTarget(structure.id().Value);
        return action;
    }

    StructureContext structures;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::ByHand{}, sound};
    Ecs::Sound::SoundDatabaseAsset asset;
    Ecs::Sound::ActionSounds sounds{{asset}};
    Support::Sound::SoundRows<Ecs::Sound::ActionSounds> rows{sounds};
    // Declared last because it is built from the members above it.
    Ecs::Structures::ActionVisibilitySoundSystem system{{structures, sounds, soundProvider}};
};

// One action passes and five fail, each at its own step: no flag, a row with only a destroy sound,
// a kind without a row, no kind, no structure.
TEST_F(VisibilitySounds, OnlyAnActionJustHighlightedOnAStructureWithAVisibleSoundIsHeardThere) {
    ActionsEntity& loot = On(EActionSoundType::FreeLoot, {3.0f, 0.0f, 4.0f});
    ActionsEntity& cleared = On(EActionSoundType::FreeLoot, {9.0f, 0.0f, 9.0f});
    ActionsEntity& tree = On(EActionSoundType::Tree, {5.0f, 0.0f, 5.0f});
    ActionsEntity& boar = On(EActionSoundType::Trap, {6.0f, 0.0f, 6.0f});
    ActionsEntity& plain = On(std::nullopt, {7.0f, 0.0f, 7.0f});
    ActionsEntity& orphan = Offered({8.0f, 0.0f, 8.0f});
    // A fresh id that no structure carries, so the lookup finds nothing.
    orphan.AddActionTarget(Gaming::InstanceIdGenerator::GetNext());
    for (ActionsEntity* action : {&loot, &tree, &boar, &plain, &orphan}) action->isHighlighted(true);

    // The unflagged action is listed too, as happens when a highlight is lost; the handler has to
    // check the flag itself.
    const std::vector<ActionsEntity*> changed{&loot, &cleared, &tree, &boar, &plain, &orphan};
    system.OnHighlight(changed);

    const auto requests = Support::Sound::Requests(sound);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Clip, SoundId("Loot.Glint"));
    EXPECT_EQ(requests[0].Position, (Platform::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(requests[0].Delay, 0.0f);
}

} // namespace ActionVisibilitySoundTest
