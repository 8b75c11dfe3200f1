/*
 * Wires the character panel's parts together once and gives tests short ways to fill them with a
 * player, bonus-set tiers and weapons. The constructor goes in order: entity indices, style
 * colours, the bonus-set model, the two panels that draw, and last the scene object with its view.
 * Player creates its entity on first use, and AddTier goes through it, so the tiers and the tests
 * share one player.
 */
#include "CharacterPanelFixture.h"

#include "ecs/Items/ItemsEntity.h"
#include "ui/inventory/character/CharacterPanelTemplates.h"

namespace CharacterPanelTests {

CharacterPanelWorld::CharacterPanelWorld() {
    game.InitializeEntityIndices();
    umpire.InitializeEntityIndices();
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::GrayB7B7B7, {0.72f, 0.72f, 0.72f, 1.0f}},
                                     {Ui::Styles::ETextType::LightGreen, {0.4f, 0.9f, 0.4f, 1.0f}},
                                     {Ui::Styles::ETextType::Red, {1.0f, 0.2f, 0.2f, 1.0f}},
                                     {Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}}};
    // The styles go in by pointer, so rows that AddTier appends or a test clears later are seen by
    // the model.
    model = std::make_unique<Ecs::Storekeeper::BonusSetModel>(
        Ecs::Storekeeper::BonusSetModelNeeds{texts, world.storekeeper, umpire, bonusSets, buffs, {&setStyles}, icons});
    ammo = std::make_unique<Ui::Organizers::CharacterAmmoPanel>(
        Ui::Organizers::CharacterAmmoPanelNeeds{game, world.items, inventory, icons});
    bonus = std::make_unique<Ui::Organizers::CharacterBonusSetPanel>(
        Ui::Organizers::CharacterBonusSetPanelNeeds{*model, style});
    panelObject = &engine.host.CreateObject("CharacterPanel");
    Ui::Organizers::BuildCharacterPanel(*panelObject, tweens, scheduler, engine.loop, &style);
    // Found on the object that BuildCharacterPanel has just filled, so the order of these steps
    // matters.
    view = panelObject->GetBehaviour<Ui::Organizers::CharacterPanelView>();
}

CharacterPanelWorld::~CharacterPanelWorld() = default;

UmpireEntity& CharacterPanelWorld::Player() {
    if (player != nullptr) return *player;
    player = umpire.CreateEntity();
    player->isPlayer(true);
    player->AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    player->AddBaseCharacter(std::make_shared<Ecs::Umpire::Character>());
    auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
    // Fills the buffed sheet from a default character, so it starts from evaluated values.
    Ecs::Umpire::Character().Evaluate(*buffed);
    player->AddBuffedCharacter(buffed);
    player->AddBonusSets(std::make_shared<std::vector<Ecs::Umpire::BonusSetElementRef>>());
    return *player;
}

// Adds one tier to the player's list and, for a set not met before, one style. Two tiers of
// BonusSet.Scout give two list elements and a single style.
void CharacterPanelWorld::AddTier(const std::string& id, std::int32_t required, std::int32_t worn) {
    Storekeeper::BonusSet row;
    row.Id = Storekeeper::BonusSetId(id);
    row.CountRequired = required;
    auto element = std::make_shared<Ecs::Storekeeper::BonusSetElement>(row, nullptr);
    element->CountItems = worn;
    Player().bonusSets().List->push_back(element);
    bool styled = false;
    for (const auto& known : setStyles.styles) styled = styled || known.SetId == row.Id;
    if (!styled) setStyles.styles.push_back({row.Id, {0.1f, 0.2f, 0.3f, 1.0f}, icons.Find(id)});
}

ItemsEntity& CharacterPanelWorld::Gun(const std::string& ammoId, std::int32_t inClip) {
    ItemsEntity& gun = world.itemFactory.Make(Zelk::Storekeeper::ItemId("Weapon.Pistol"));
    gun.AddWeaponAmmo(Zelk::Storekeeper::ItemId(ammoId));
    gun.AddWeaponMagazine(inClip, 12);
    return gun;
}

} // namespace CharacterPanelTests
