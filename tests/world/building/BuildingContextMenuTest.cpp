// The floating menu over the piece under the cursor: its buttons by piece and mode, the ground
// line, and each action's sound and refusal message.

#include "BuildingWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/nav/ActiveNavigation.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/keys/ERemoveBuildingType.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingContextMenuModel.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BuildingContextMenuTest {
namespace {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Platform::Vector3;
using Support::Building::BuildingWorld;

struct NoSaves final : Saves::ISaveBridge {
    void Save(bool) override {}
};

struct Upgrades final : IBuildingUpgradeController {
    bool Upgrade(BuildingEntity& piece) override {
        // Clearing the flag imitates a piece that has no further upgrade. The upgrade test relies
        // on it to see the Upgrade button vanish.
        piece.isUpgradeable(false);
        ++count;
        return true;
    }
    int count = 0;
};

// Only the upgrade verdict can be set. The other two answers are fixed, so a refusal to apply in
// these tests comes from the failing reasons put on the piece itself.
struct Verdicts final : IBuildingResourcesChecker {
    EBuildingFailingReason CanUpgrade(const BuildingId&) override { return upgrade; }
    EBuildingFailingReason Check(const BuildingId&) override { return EBuildingFailingReason::Success; }
    EBuildingSource GetSource(const BuildingId&) override { return EBuildingSource::Resources; }
    EBuildingFailingReason upgrade = EBuildingFailingReason::Success;
};

struct Menu : ::testing::Test, BuildingWorld {
    Menu() {
        // The two elements were already created by the member initialisers, but they get their
        // names only after the indices are set up here.
        dudero.InitializeEntityIndices();
        BuildingExtensions::CreateEarth(building);
        // The mode and the representation table both sit on the octree entity, so CreateEarth has
        // to come first.
        building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
        Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
        table.Set(EBuildingType::Structure, EBuildingRepresentationMode::Normal);
        building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
        menuElement.AddName(BuildingContextMenuModel::MenuElement);
        message.AddName(BuildingMessageElement);
        // Counts how often the list is asked to recount. Tests use it to tell an action that went
        // through from one that was refused.
        list.RefreshCounters.Subscribe(Dudero::Delegate<void()>::Of(recounts, [this] { ++recounts; }));
        // Entered last, when the earth, the mode, the table and the named elements are in place.
        mode.Enter();
    }
    ~Menu() override {
        // The subscribed lambda captures this, so the subscription is dropped before any entity
        // goes. The entities are then destroyed while the members they may still reach are alive.
        list.RefreshCounters.Dispose();
        building.DestroyAllEntities();
        dudero.DestroyAllEntities();
    }

    // The piece comes out under the cursor and free of failing reasons, so every menu action
    // starts from a piece that can be applied, moved or deleted. A test then spoils the one
    // property it is about. The position (1, 0, 0) differs from the origin, which lets the button
    // test see that the menu follows the piece.
    BuildingEntity& NewPiece(const char* id) {
        BuildingEntity& piece = factory.CreateBulked(BuildingId(id), Vector3{1.0f, 0.0f, 0.0f}, 0.0f);
        piece.isDisplaceable(true);
        BuildingExtensions::SetFailingReason(piece, EBuildingFailingReason::Success);
        return piece;
    }
    // Sound entities stay until ClearSounds(), so the result lists everything played since then
    // and not just the last action.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (SoundEntity* entity : sound.GetEntities())
            if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
        return clips;
    }
    // Gives an empty string while no message has been set. ClearSounds() does not touch the
    // message, so an earlier text stays readable after a later action.
    std::string Message() { return message.hasLocalizationKey() ? message.localizationKey().Value : std::string{}; }
    void ClearSounds() { sound.DestroyAllEntities(); }

    DuderoContext dudero;
    DuderoEntity& menuElement = *dudero.CreateEntity();
    DuderoEntity& message = *dudero.CreateEntity();
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    // The command list is empty: applying a piece here costs nothing and cannot be refused by a
    // command.
    ApplyBuildingProvider provider{{{}}};
    BuildingFilterPresenter filter;
    Upgrades upgrades;
    BuildingDescriptionPresenter description;
    NoSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    BuildingModeModel mode{{building, provider, filter, upgrades, description, saves, navigation, layers}};
    BuildingContextMenuPresenter presenter;
    BuildingListPresenter list;
    Verdicts verdicts;
    // Takes references to the presenter, the mode, the list and the verdicts, all of which have to
    // be declared above it.
    BuildingContextMenuModel model{{building, soundProvider, dudero, presenter, mode, list, verdicts}};
    int recounts = 0;
};

// Three situations decide the buttons. A piece not yet placed offers Cancel, Rotate if rotatable,
// and Apply, whatever its other flags say. A placed one offers Upgrade, Delete and Move, each by
// its own flag and never Rotate. A placed one being moved is treated like a new one.
TEST_F(Menu, TheButtonTable) {
    struct Case {
        bool placed;
        bool moving;
        bool rotatable, upgradeable, movable, cheats;
        ERemoveBuildingType remove;
        std::vector<std::string> buttons;
    };
    using S = std::vector<std::string>;
    const ERemoveBuildingType keep = ERemoveBuildingType::Undestructable;
    const ERemoveBuildingType destroy = ERemoveBuildingType::Destroy;
    for (const Case& c : {
             // The fourth and fifth placed rows differ only in cheats: an undestructable piece has
             // no buttons at all, and cheats alone add Delete.
             Case{false, false, true, false, false, false, keep, S{"Cancel", "Rotate", "Apply"}},
             Case{false, false, false, true, true, false, destroy, S{"Cancel", "Apply"}},
             Case{true, false, true, true, true, false, destroy, S{"Upgrade", "Delete", "Move"}},
             Case{true, false, false, false, false, false, keep, S{}},
             Case{true, false, false, false, false, true, keep, S{"Delete"}},
             Case{true, true, true, false, true, false, keep, S{"Cancel", "Rotate", "Apply"}},
             Case{true, true, false, false, true, false, keep, S{"Cancel", "Apply"}},
         }) {
        BuildingEntity& piece = NewPiece("Door");
        // The snapshot is what marks a piece as placed. The first two rows run in Edit mode as
        // well, yet get the buttons of a new piece because they have none.
        if (c.placed) piece.AddSnapshot(BuildingSnapshot{});
        piece.isRotatable(c.rotatable);
        piece.isUpgradeable(c.upgradeable);
        piece.isMovable(c.movable);
        piece.ReplaceRemoveType(c.remove);
        building.isCheatsEnabled(c.cheats);
        building.ReplaceBuildingMode(c.moving ? EBuildingMode::Move : EBuildingMode::Edit);
        model.Refresh();
        EXPECT_EQ(presenter.ButtonsVisibility.Value(), c.buttons) << c.placed << c.moving << c.cheats;
        EXPECT_TRUE(menuElement.isVisible());
        EXPECT_EQ(menuElement.worldPosition().Position, (Vector3{1.0f, 0.0f, 0.0f}));
        // Takes the piece out of the way, so that the next row's piece is the only one under the
        // cursor.
        piece.RemoveCursor();
        piece.isDestroyed(true);
    }
    building.isCheatsEnabled(false);
    model.Refresh(); // no cursor piece
    EXPECT_FALSE(menuElement.isVisible());
}

TEST_F(Menu, TheGroundLine) {
    BuildingEntity& piece = NewPiece("Door");
    // For a placement failure the line names the ground that is needed, so the Wall mask ends the
    // key with "Wall". A plain collision, tested next, must empty the line again instead of
    // leaving the old text.
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDuePlacement, EGroundMask::Wall);
    model.Refresh();
    EXPECT_EQ(presenter.ErrorMessage.Value(), "Ui.Building.Need.Wall");
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDueCollision, EGroundMask::Air);
    model.Refresh();
    EXPECT_EQ(presenter.ErrorMessage.Value(), "");
}

TEST_F(Menu, ApplyShowsTheResourcesReasonBeforeTheCollision) {
    BuildingEntity& piece = NewPiece("Door");
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDueCollision, EGroundMask::Air);
    // The two reasons are kept apart on the piece. Both are set here and the resources one wins;
    // once it is cleared below, the collision shows through.
    BuildingExtensions::SetResourceFailingReason(piece, EBuildingFailingReason::FailedDueTheResources);
    model.OnApply();
    EXPECT_EQ(Message(), "Ui.Building.FailedDueTheResources");
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});
    // A refused piece stays under the cursor, so the player can move it and try again.
    EXPECT_TRUE(piece.hasCursor());

    BuildingExtensions::SetResourceFailingReason(piece, EBuildingFailingReason::Success);
    model.OnApply();
    EXPECT_EQ(Message(), "Ui.Building.FailedDueCollision");

    ClearSounds();
    BuildingExtensions::SetFailingReason(piece, EBuildingFailingReason::Success);
    model.OnApply();
    EXPECT_FALSE(piece.hasCursor());
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::AcceptSound});
    // The two refused attempts before did not recount, only the accepted one did.
    EXPECT_EQ(recounts, 1);

    ClearSounds();
    // Apply without a piece answers with the error sound, whereas the other actions stay silent in
    // that case.
    model.OnApply(); // nothing under the cursor
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});
}

TEST_F(Menu, DeleteAndMoveRefuseAPieceThatCarriesOthers) {
    BuildingEntity& piece = NewPiece("Floor");
    piece.AddSnapshot(BuildingSnapshot{});
    // Not displaceable stands for a piece that others rest on. Its failing reasons are still
    // Success, so the collision message below comes from this flag alone.
    piece.isDisplaceable(false);
    model.OnDelete();
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});
    EXPECT_EQ(Message(), "Ui.Building.FailedDueCollision");
    EXPECT_FALSE(piece.isDestroyed());
    ClearSounds();
    model.OnMove();
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});
    ClearSounds();
    model.OnRotate();
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});
    // None of the three refusals may trigger a recount, as nothing has changed in the world.
    EXPECT_EQ(recounts, 0);
}

TEST_F(Menu, DeletePlaysBySortOfRemoval) {
    // Both pairs have to be of the same type, or the braced list could not be deduced for the
    // loop.
    for (const auto& [type, clip] :
         {std::pair{ERemoveBuildingType::Destroy, BuildingContextMenuModel::RemoveSound},
          std::pair{ERemoveBuildingType::PutInInventory, BuildingContextMenuModel::KeepSound}}) {
        ClearSounds();
        BuildingEntity& piece = NewPiece("Door");
        piece.ReplaceRemoveType(type);
        model.OnDelete();
        EXPECT_TRUE(piece.isDestroyed());
        EXPECT_EQ(Sounds(), std::vector<std::string>{clip});
    }
    // One recount for each of the two deletions, whichever way the piece was removed.
    EXPECT_EQ(recounts, 2);
}

TEST_F(Menu, UpgradeAsksTheCheckerAndRefreshesAtOnce) {
    BuildingEntity& piece = NewPiece("Wall");
    piece.AddSnapshot(BuildingSnapshot{});
    piece.isUpgradeable(true);
    building.ReplaceBuildingMode(EBuildingMode::Edit);
    verdicts.upgrade = EBuildingFailingReason::FailedDueTheResources;
    model.OnUpgrade();
    // The checker is asked first, so on a refusal the upgrade controller is not called at all.
    EXPECT_EQ(upgrades.count, 0);
    EXPECT_EQ(Message(), "Ui.Building.FailedDueTheResources");
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::ErrorSound});

    ClearSounds();
    verdicts.upgrade = EBuildingFailingReason::Success;
    model.Refresh();
    EXPECT_EQ(presenter.ButtonsVisibility.Value().front(), "Upgrade");
    model.OnUpgrade();
    EXPECT_EQ(upgrades.count, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingContextMenuModel::UpgradeSound});
    // Refresh() is not called after OnUpgrade(), so the model must have refreshed itself for the
    // button to be gone. The empty check comes first because front() needs an element.
    EXPECT_TRUE(presenter.ButtonsVisibility.Value().empty() ||
                presenter.ButtonsVisibility.Value().front() != "Upgrade");
}

TEST_F(Menu, CancelAndRotateWithAndWithoutAPiece) {
    // With nothing under the cursor these five calls must neither crash nor make a sound.
    model.OnCancel();
    model.OnRotate();
    model.OnMove();
    model.OnDelete();
    model.OnUpgrade();
    EXPECT_TRUE(Sounds().empty());
    BuildingEntity& piece = NewPiece("Door");
    piece.isRotatable(true);
    model.OnRotate();
    // The piece was made at angle 0, so a single call turns it by 90 degrees.
    EXPECT_FLOAT_EQ(piece.rotation().Angle, 90.0f);
    model.OnCancel();
    EXPECT_EQ(Sounds(),
              (std::vector<std::string>{BuildingContextMenuModel::RotateSound, BuildingContextMenuModel::CancelSound}));
    // Cancelling a new piece leaves nothing under the cursor.
    EXPECT_EQ(building.cursorEntity(), nullptr);
}

} // namespace

} // namespace BuildingContextMenuTest
