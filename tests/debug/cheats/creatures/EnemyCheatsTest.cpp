// The enemies' cheat over a small location: which creatures count as hostile, the kill popup and
// the health buttons, the attack orders, the spawns, the report, and the missing parts it skips.

#include "CreatureCheatsWorld.h"

#include "ai/npc/keys/LastKnown.h"
#include "character/Character.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/views/skins/CharacterAppearanceBuilder.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace EnemyCheatsTest {

using CheatFixture::Must;
using CreatureCheatsWorld::ETeam;
using Platform::Engine::SceneObject;

class EnemyCheats : public ::testing::Test, protected CreatureCheatsWorld::World {
protected:
    // Two crazies and a fat mutant hostile to the player, a boar the player hunts, and a survivor
    // nobody quarrels with.
    EnemyCheats()
        : crazyA(Npc("Crazy", ETeam::Mutants, {ETeam::Player})), fat(Npc("Fat", ETeam::Mutants, {ETeam::Player})),
          crazyB(Npc("Crazy", ETeam::Mutants, {ETeam::Player})),
          survivor(Npc("Crazy", ETeam::Survivors, {ETeam::Animals})), boar(Npc("Boar", ETeam::Animals, {})) {
        // The player lists only the mutants: a boar counts once the player hunts its team.
        player->ReplaceHostileTeams({ETeam::Mutants, ETeam::Animals});
        cheats->Create(drawer);
    }

    // The drawn control that reads that label (its object's name), searched through every group.
    SceneObject* Find(const SceneObject& parent, const std::string& name) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            SceneObject& child = parent.Child(i);
            if (child.Name() == name) return &child;
            if (SceneObject* found = Find(child, name)) return found;
        }
        return nullptr;
    }
    void Press(const std::string& label) { Click(Must(Find(root, label))); }

    // The popup buttons' labels, and pressing one of them.
    std::vector<std::string> PopupButtons() const {
        std::vector<std::string> labels;
        for (const auto& block : Must(popups.flushed.back().data.get()).Blocks)
            if (auto* shown = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
                labels.push_back(shown->Label.Text);
        return labels;
    }
    void PressPopup(const std::string& label) {
        for (const auto& block : Must(popups.flushed.back().data.get()).Blocks)
            if (auto* shown = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get());
                shown && shown->Label.Text == label)
                for (const auto& action : shown->Actions) action();
    }

    GameEntity& crazyA;
    GameEntity& fat;
    GameEntity& crazyB;
    GameEntity& survivor;
    GameEntity& boar;
};

TEST_F(EnemyCheats, HostileMeansEitherSideListsTheOthersTeamInTheGroupsOrder) {
    EXPECT_EQ(cheats->GetEnemies(Ecs::Npc::NpcId::None()), (std::vector<GameEntity*>{&crazyA, &fat, &crazyB, &boar}));
    // The survivor shares the crazies' id but not their quarrel.
    EXPECT_EQ(cheats->GetEnemies(Ecs::Npc::NpcId("Crazy")), (std::vector<GameEntity*>{&crazyA, &crazyB}));
    // One list for every enemies' cheat: the last search stays in it.
    EXPECT_EQ(enemyList.Entities, (std::vector<GameEntity*>{&crazyA, &crazyB}));
    cheats->Dispose();
    EXPECT_TRUE(enemyList.Entities.empty());
}

TEST_F(EnemyCheats, TheKillPopupKillsTheChosenKindOrAllAfterGoingBackAWindow) {
    Press("Kill [...]");
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_TRUE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    EXPECT_EQ(PopupButtons(), (std::vector<std::string>{"Crazy", "Mechanic", "Fat", "All"}));
    PressPopup("Crazy");
    EXPECT_EQ(popups.opener.calls, (std::vector<std::string>{"Back"}));
    EXPECT_EQ(Queued(crazyA), (std::vector<float>{-10000.0f}));
    EXPECT_EQ(Queued(crazyB), (std::vector<float>{-10000.0f}));
    EXPECT_TRUE(Queued(fat).empty());
    PressPopup("All");
    for (GameEntity* enemy : {&crazyA, &crazyB}) EXPECT_EQ(Queued(*enemy), (std::vector<float>{-10000.0f, -10000.0f}));
    EXPECT_EQ(Queued(fat), (std::vector<float>{-10000.0f}));
    EXPECT_EQ(Queued(boar), (std::vector<float>{-10000.0f}));
    EXPECT_TRUE(Queued(survivor).empty());
    EXPECT_TRUE(Queued(*player).empty());
}

struct HealthRow {
    const char* label;
    float queued;
};

TEST_F(EnemyCheats, TheHealthButtonsQueueOnEveryEnemyAndOnNobodyElse) {
    for (const HealthRow& row : {HealthRow{"Heal All", 100.0f}, HealthRow{"Damage", -50.0f}}) {
        SCOPED_TRACE(row.label);
        Press(row.label);
        for (GameEntity* enemy : {&crazyA, &fat, &crazyB, &boar}) EXPECT_EQ(Queued(*enemy).back(), row.queued);
    }
    EXPECT_TRUE(Queued(survivor).empty());
    EXPECT_TRUE(Queued(*player).empty());
}

TEST_F(EnemyCheats, TheImmunityToggleSetsTheEnemiesSheetsToItsNewState) {
    // The previous toggle drawn was off, so this one starts off and its first press turns it on.
    Press("Immune\nOFF");
    for (GameEntity* enemy : {&crazyA, &fat, &crazyB, &boar}) EXPECT_TRUE(SheetOf(*enemy).isImmunityToNegativeEffect());
    EXPECT_FALSE(SheetOf(survivor).isImmunityToNegativeEffect());
    Press("Immune\nOFF");
    EXPECT_FALSE(SheetOf(crazyA).isImmunityToNegativeEffect());
}

TEST_F(EnemyCheats, AnEnemyWithoutACharacterSheetIsSkippedAndNamed) {
    GameEntity& ghost = Npc("Fat", ETeam::Mutants, {ETeam::Player}, false);
    capture.Clear();
    Press("Heal All");
    EXPECT_EQ(Queued(fat), (std::vector<float>{100.0f}));
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(Ecs::Games::GameContextExtensions::GetAgentId(&ghost)), std::string::npos);
}

TEST_F(EnemyCheats, AttackOrdersSetTheTargetAndAddItsTeamOnce) {
    GameEntity& dog = Npc("Dog", ETeam::Pet, {ETeam::Mutants});
    // Without a target of the player's nothing changes.
    Press("Attack\nMy target");
    EXPECT_FALSE(crazyA.hasAttackTarget());
    Press("Attack\nDog");
    Press("Attack\nDog");
    for (GameEntity* enemy : {&crazyA, &fat, &crazyB, &boar}) {
        EXPECT_EQ(enemy->attackTarget().Id, dog.id().Value);
        EXPECT_EQ(std::count(enemy->hostileTeams().List.begin(), enemy->hostileTeams().List.end(), ETeam::Pet), 1);
    }
    EXPECT_EQ(crazyA.hostileTeams().List, (std::vector<ETeam>{ETeam::Player, ETeam::Pet}));
    EXPECT_FALSE(survivor.hasAttackTarget());
    // The player's target: the survivor, whose team the enemies take up.
    player->AddAttackTarget(survivor.id().Value);
    Press("Attack\nMy target");
    EXPECT_EQ(fat.attackTarget().Id, survivor.id().Value);
    EXPECT_EQ(fat.hostileTeams().List, (std::vector<ETeam>{ETeam::Player, ETeam::Pet, ETeam::Survivors}));
    Press("Attack\nMe");
    EXPECT_EQ(boar.attackTarget().Id, player->id().Value);
    // The boar hunted nobody; now it lists the player once.
    EXPECT_EQ(boar.hostileTeams().List, (std::vector<ETeam>{ETeam::Pet, ETeam::Survivors, ETeam::Player}));
}

TEST_F(EnemyCheats, TheReplacedHostileTeamsReachTheirWatchers) {
    auto collector = game.CreateCollector(GameMatcher::HostileTeams());
    Npc("Dog", ETeam::Pet, {});
    collector->ClearCollectedEntities();
    Press("Attack\nDog");
    EXPECT_EQ(collector->count(), 4);
}

TEST_F(EnemyCheats, AttackingAMissingDogLogsAndChangesNothing) {
    capture.Clear();
    Press("Attack\nDog");
    EXPECT_FALSE(crazyA.hasAttackTarget());
    EXPECT_EQ(crazyA.hostileTeams().List, (std::vector<ETeam>{ETeam::Player}));
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(EnemyCheats, WithoutAPlayerNothingIsHostileAndNothingIsOrdered) {
    player->isPlayer(false);
    EXPECT_TRUE(cheats->GetEnemies(Ecs::Npc::NpcId::None()).empty());
    Press("Attack\nMe");
    Press("Heal All");
    EXPECT_FALSE(crazyA.hasAttackTarget());
    EXPECT_TRUE(Queued(crazyA).empty());
}

TEST_F(EnemyCheats, CreateFromScriptableRemakesTheAssetsMaskAndWithoutAnAssetSaysSo) {
    capture.Clear();
    Press("Create From Scriptable");
    EXPECT_EQ(Warnings().size(), 1u);
    // An asset whose cloth ids name no item hides nothing, whatever its mask was.
    Ui::CharacterAppearanceBuilder asset;
    asset.BodyMask = Ecs::Shared::EBodyMask::HairDisabled;
    Ui::Cheats::EnemyCheats withAsset{{game,
                                       *npcBuilder,
                                       {&asset},
                                       umpire,
                                       structure,
                                       structureBuilder,
                                       popups,
                                       popupDrawer,
                                       popups.opener,
                                       *spawn,
                                       enemyList}};
    withAsset.CreateFromScriptable();
    EXPECT_EQ(asset.BodyMask, Ecs::Shared::EBodyMask::None);
}

TEST_F(EnemyCheats, TheEnemiesFolderDrawsItsGroupsInOrder) {
    SceneObject& folder = Must(Find(root, "Enemies.Group"));
    std::vector<std::string> drawn;
    for (std::size_t i = 0; i < folder.ChildCount(); ++i) drawn.push_back(folder.Child(i).Name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Health.Group", "Death.Group", "MutantsScared.Group",
                                               "MutantsMechanicVersions.Group", "MutantsFatVersions.Group",
                                               "Animals.Group", "Nests.Group", "AttackTarget.Group",
                                               "Create From Scriptable", "Normal spawn"}));
    EXPECT_EQ(Must(Find(root, "Animals.Group")).ChildCount(), 5u);
    const std::vector<std::pair<std::string, int>> fonts = {{"Immune\nOFF", 30}, {"Attack\nMe", 20}, {"Nest_2", 30}};
    for (const auto& [label, font] : fonts) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Must(ViewOf(Must(Find(root, label)))._buttonText.Get()).FontSize(), font);
    }
}

TEST_F(EnemyCheats, ASpawnLandsBesideThePlayerWithItsRowsTeamAndAnUnknownIdMakesNothing) {
    // No row for the nest: the look-up fails before anything is made.
    const int before = game.GetGroup(GameMatcher::Npc()).count();
    try {
        Press("Nest");
        ADD_FAILURE() << "an id the table lacks spawned";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Character for id \"Nest\" was not found!");
    }
    EXPECT_EQ(game.GetGroup(GameMatcher::Npc()).count(), before);
    EXPECT_EQ(game.count(), 1 + before);
    GameEntity& made = Must(spawn->CreateEnemy("Boar"));
    EXPECT_EQ(made.team().Value, ETeam::Animals);
    EXPECT_FLOAT_EQ(made.rotation().Angle, 45.0f);
    const Platform::Vector3 at = made.position().Vector;
    EXPECT_GE(at.x, 10.0f);
    EXPECT_LE(at.x, 10.02f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_GE(at.z, 20.0f);
    EXPECT_LE(at.z, 20.02f);
    // The enemies' own spawn puts the creature among the mutants at the player's very spot.
    GameEntity& enemy = Must(cheats->CreateEnemy("Boar"));
    EXPECT_EQ(enemy.team().Value, ETeam::Mutants);
    EXPECT_EQ(enemy.position().Vector.x, 10.0f);
}

} // namespace EnemyCheatsTest
