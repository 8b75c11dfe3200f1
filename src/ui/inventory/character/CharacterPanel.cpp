/*
 * Binds the character panel's view to the player's entities and redraws it on request. BindViews
 * runs first: it hooks up the input, publishes the equipment drawers through the presenter and
 * subscribes Refresh to OnRefresh. From then on a redraw of the figures goes through that event,
 * fired on show or by the status system. The presenter's IsActive flag, set on show and cleared on
 * hide, tells the systems and RefreshAmmoPanel whether drawing is worthwhile, so showing the panel
 * redraws everything that may have changed meanwhile. Labels, bars and rows missing from the view
 * are skipped, but a missing equipment cell throws.
 */
#include "ui/inventory/character/CharacterPanel.h"

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/RectTransform.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "services/localization/ILocalization.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/framework/windows/common/OrganizerColumns.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/inventory/cells/SlotDrawers.h"
#include "ui/inventory/character/CharacterFigures.h"
#include "ui/inventory/character/CharacterPanelView.h"

#include <optional>
#include <utility>

namespace Ui::Organizers {

namespace {

using Ecs::Storekeeper::EContainerType;

// The builder outlives this call, so it is cleared before the number is appended and again as the
// characters are taken.
void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::int32_t value) {
    Platform::Ui::Label* live = label.Get();
    if (live == nullptr) return;
    live->SetCharArray(Zelk::Extensions::TimeFormatExtensions::Builder().Clear().Append(value).ToCharArrayAndClear());
}

void SetBar(const Platform::Engine::Ref<Hud::Behaviours::CurrentMaximumBarBehaviour>& bar, float value, float maximum) {
    if (Hud::Behaviours::CurrentMaximumBarBehaviour* live = bar.Get()) live->SetValue(value, maximum);
}

// Needs are drawn from their value alone; the second argument of SetValue is 0 for all of them.
void SetNeed(const Platform::Engine::Ref<Hud::Behaviours::StatusIconViewBehaviour>& icon, float value) {
    if (Hud::Behaviours::StatusIconViewBehaviour* live = icon.Get()) live->SetValue(value, 0.0f);
}

void SetCharacteristic(const Platform::Engine::Ref<PlayerCharacteristicBehaviour>& row, float value) {
    if (PlayerCharacteristicBehaviour* live = row.Get()) live->SetValue(value);
}

// The view cell a drawer of the layout draws; a template without it cannot show the panel.
InventoryUi::IconLabeledCellDrawerView& Cell(const Platform::Engine::Ref<InventoryUi::IconLabeledCellDrawerView>& ref,
                                             const char* field) {
    if (InventoryUi::IconLabeledCellDrawerView* live = ref.Get()) return *live;
    throw Platform::Exception(std::string("[CharacterPanel] the view has no ") + field,
                              "Set every equipment cell in the panel's view asset");
}

// The Attack of the weapon in the first cell of the player's first container of that type; none
// for an empty cell or an item the weapon table does not know.
std::optional<std::int32_t> WeaponAttack(StorekeeperContext& storekeeper,
                                         const ::Storekeeper::Weapons::IWeaponDatabase& weapons,
                                         const InstanceId& owner, EContainerType type) {
    // The search ends at the first container of the type, so a second one is not consulted even
    // when the first is empty.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, owner)) {
        if (!container->hasContainerType() || container->containerType().Value != type) continue;
        // Only the first container of the type counts, whatever it holds.
        if (!container->hasCells() || !container->cells().Array || container->cells().Array->empty())
            return std::nullopt;
        const auto& cell = container->cells().Array->front();
        // A cell counts as empty in three ways: no cell object, a cell that says it is empty, or
        // one whose item id is None.
        if (!cell || cell->IsEmpty() || cell->Item() == Zelk::Storekeeper::ItemInstanceId::None()) return std::nullopt;
        const Zelk::Storekeeper::ItemId& item = cell->Item().Target;
        // Asked before Get so that an item outside the weapon table reads as no weapon. For the
        // ranged figure that means 0, for the melee one the level attack alone.
        if (!weapons.Has(item)) return std::nullopt;
        return weapons.Get(item)->Attack;
    }
    return std::nullopt;
}

} // namespace

// ---- Cell drawers

CellDrawerList& CellDrawerMap::Add(EContainerType type,
                                   std::vector<std::shared_ptr<InventoryUi::ACellDrawer>> drawers) {
    // A linear search is enough for a handful of types and keeps the insertion order. The returned
    // reference points into the vector, so a later Add that appends, or Clear, may invalidate it.
    for (CellDrawerList& list : _lists) {
        if (list.Type != type) continue;
        list.Drawers = std::move(drawers);
        return list;
    }
    return _lists.emplace_back(CellDrawerList{type, std::move(drawers)});
}

// The pointer leads into the map's own storage: use it at once and do not hold it across Add or
// Clear.
const CellDrawerList* CellDrawerMap::Find(EContainerType type) const {
    for (const CellDrawerList& list : _lists)
        if (list.Type == type) return &list;
    return nullptr;
}

void CellDrawerMap::Clear() {
    for (CellDrawerList& list : _lists) list.Drawers.clear();
    _lists.clear();
}

const CellDrawerMap& CharacterPanelCellDrawerFactory::Create(CharacterPanelView& view) {
    // Once built, the view passed in is ignored; drawers for another view need Dispose first.
    if (_built) return _cached;
    auto drawer = [this](const Platform::Engine::Ref<InventoryUi::IconLabeledCellDrawerView>& cell, const char* field) {
        return std::shared_ptr<InventoryUi::ACellDrawer>(
            std::make_shared<InventoryUi::EquipmentCellDrawer>(Cell(cell, field), _items, _upgradeHelper));
    };
    // Filled as a local map, because Cell throws on a missing cell. The cached map and the flag
    // then stay untouched, and the next call starts over.
    CellDrawerMap built;
    built.Add(EContainerType::MeleeWeapon, {drawer(view.Melee, "Melee")});
    built.Add(EContainerType::RangedWeapon, {drawer(view.Ranged, "Ranged")});
    built.Add(EContainerType::Spine, {drawer(view.Backpack, "Backpack")});
    built.Add(EContainerType::Belt, {drawer(view.Belt, "Belt")});
    // The order here is the cell order of the cloth container: head is cell 0, body 1, legs 2 and
    // boots 3. Swapping two entries would show items in the wrong places.
    built.Add(EContainerType::Cloth, {drawer(view.Head, "Head"), drawer(view.Body, "Body"), drawer(view.Legs, "Legs"),
                                      drawer(view.Boots, "Boots")});
    _cached = std::move(built);
    _built = true;
    return _cached;
}

void CharacterPanelCellDrawerFactory::Dispose() {
    // Both must be reset together: with the flag left set, Create would go on returning an empty
    // map.
    _cached.Clear();
    _built = false;
}

// ---- Panel

CharacterPanel::~CharacterPanel() { _subscriptions.Dispose(); }

CharacterPanelView* CharacterPanel::TypedView() const { return GetView<CharacterPanelView>(); }

// The index is padded to two digits: 3 ends the name in _03 and 12 in _12. Padding stops there, so
// 100 gives _100.
std::string CharacterPanel::CellElementName(const std::string& panel, EContainerType type, std::size_t index) {
    std::string name = panel;
    name += '.';
    name += Ecs::Storekeeper::ToString(type);
    name += '_';
    if (index < 10) name += '0';
    name += std::to_string(index);
    return name;
}

void CharacterPanel::BindViews(DuderoContext& context) {
    // The base class binds first; the code below relies on the view being loaded and looks up the
    // panel's element.
    APanelBuilder::BindViews(context);
    CharacterPanelView& view = Hud::Detail::LoadedView<CharacterPanelView>(*this);
    if (Controls::DragBehaviour* preview = view.CharacterPreview.Get())
        preview->Subscribe([this](const Hud::TouchEvent& touch) { Rotate(touch.Delta.x); });
    if (Platform::Ui::Button* rename = view.ChangeNameButton.Get())
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*rename, [this] {
            OpenRename();
        }).AddTo(_subscriptions);
    // Moves the view's object under the right-hand part of the organizer window; without that part
    // it stays where it was.
    if (Platform::Ui::RectTransform* right = _organizerPanelPresenter.PanelRight.Value().Get())
        view.Owner().SetParent(&right->Owner());
    // Publishing the map also wakes the drawer build system if it is already waiting, so drawers
    // may receive their cells before their elements are made below.
    _presenter.Cells.Value(_factory.Create(view));
    DuderoEntity* element = UiElement();
    // The cell names start with the panel's own name, so without a named element no cell hierarchy
    // is built.
    if (element != nullptr && element->hasName()) {
        const std::string panel = element->name().Value;
        for (const CellDrawerList& list : _presenter.Cells.Value()) {
            // The index restarts for each container type, and the type in the name keeps cells of
            // different types apart.
            for (std::size_t i = 0; i < list.Drawers.size(); ++i) {
                if (DuderoEntity* cell = list.Drawers[i]->BuildHierarchy(context, element))
                    cell->ReplaceName(CellElementName(panel, list.Type, i));
            }
        }
    }
    _presenter.OnRefresh.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { Refresh(); }));
}

void CharacterPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // Raised before the redraws so that the systems react to changes from here on; what they
    // skipped while the panel was hidden is caught up by the calls below.
    _presenter.IsActive->Value(true);
    _presenter.OnRefresh.Fire();
    for (const CellDrawerList& list : _presenter.Cells.Value())
        for (const auto& drawer : list.Drawers) drawer->Refresh();
    // This overload takes the active weapon by itself and leaves the remembered ammo weapon
    // unchanged.
    if (CharacterPanelView* view = TypedView()) _ammoPanel.Refresh(*view);
    SetCameraActive(true);
}

void CharacterPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    // From here the systems and RefreshAmmoPanel do nothing until the next show.
    _presenter.IsActive->Value(false);
    SetCameraActive(false);
}

void CharacterPanel::RefreshAmmoPanel(const ItemsEntity* weapon) {
    // A call while hidden is dropped entirely, so the remembered weapon keeps its earlier value.
    if (!_presenter.IsActive->Value()) return;
    // A weapon without an instance id is remembered as None, yet it is still handed to the
    // ammunition box below.
    _ammoWeapon = weapon != nullptr && weapon->hasItemInstanceId() ? weapon->itemInstanceId().Value
                                                                   : Zelk::Storekeeper::ItemInstanceId::None();
    if (CharacterPanelView* view = TypedView()) _ammoPanel.Refresh(*view, weapon);
}

void CharacterPanel::Rotate(float delta) {
    GameEntity* camera = _game.organizerCameraEntity();
    if (camera == nullptr) return;
    // The horizontal drag is added to the stored angle, with a missing rotation counted as 0. The
    // sum is not wrapped: 350 plus a drag of 20 is stored as 370.
    camera->ReplaceRotation((camera->hasRotation() ? camera->rotation().Angle : 0.0f) + delta);
}

void CharacterPanel::OpenRename() {
    _opener.OpenWindow<Dialogs::DialogueWindow>(std::pair<std::string, std::string>("Utility", "ChangeName"),
                                                Tarvesk::Windows::EOpenWindowType::Default);
}

void CharacterPanel::SetCameraActive(bool active) {
    if (GameEntity* camera = _game.organizerCameraEntity()) camera->isActive(active);
}

void CharacterPanel::Refresh() {
    UmpireEntity* player = _umpire.playerEntity();
    CharacterPanelView* view = TypedView();
    // All of these are needed for any figure, so the panel keeps its previous contents until they
    // exist.
    if (player == nullptr || view == nullptr || !player->hasCharacter() || !player->character().Reference) return;
    const Ecs::Umpire::Character& ch = *player->character().Reference;
    namespace Figures = CharacterFigures;

    // A component the player lacks is drawn as 0, here and for the needs and experience below.
    SetBar(view->Health, player->hasHealth() ? player->health().Value : 0.0f, ch.HealthMaximum);
    if (Platform::Ui::Label* name = view->PlayerName.Get())
        name->Text(Ecs::Shared::SharedContextExtensions::GetPlayerName(_shared.Context()).value_or(std::string()));

    const InstanceId owner = player->hasId() ? player->id().Value : InstanceId();
    // Weapon attacks are read from the containers on each redraw, so nothing has to be kept in
    // step when equipment changes.
    const auto melee = WeaponAttack(_storekeeper, _weapons, owner, EContainerType::MeleeWeapon);
    const auto ranged = WeaponAttack(_storekeeper, _weapons, owner, EContainerType::RangedWeapon);
    // The table is indexed from 0 while levels start at 1, so level 5 reads index 4.
    const float levelAttack = _characters.GetCharacterSafe(PlayerRow, Figures::LevelIndex(ch.Level))->Attack;
    Write(view->AttackMelee, Figures::MeleeAttack(ch, levelAttack, melee));
    Write(view->AttackRanged, Figures::RangedAttack(ch, levelAttack, ranged));
    Write(view->Power, Figures::Power(ch));
    Write(view->Defense, Figures::Defense(ch));

    if (Hud::GraphicStatusPanelView* status = view->StatusPanel.Get()) {
        SetNeed(status->HungerViewBehaviour, player->hasHunger() ? player->hunger().Value : 0.0f);
        SetNeed(status->ThirstViewBehaviour, player->hasThirst() ? player->thirst().Value : 0.0f);
        SetNeed(status->ImmunityViewBehaviour, player->hasImmunity() ? player->immunity().Value : 0.0f);
        SetNeed(status->PsycheViewBehaviour, player->hasPsyche() ? player->psyche().Value : 0.0f);
    }

    if (PlayerCharacteristicPanelView* rows = view->CharacteristicPanel.Get()) {
        const float baseAttack = player->hasBaseCharacter() && player->baseCharacter().Reference
                                     ? player->baseCharacter().Reference->Attack
                                     : 0.0f;
        // Starts from the base sheet's attack, unlike Power, which uses the current sheet's: a
        // base of 10 with a multiplier of 1.2 gives 12. Without a base sheet the row shows 0.
        SetCharacteristic(rows->BaseAttack, baseAttack * ch.AttackMultiplier);
        // Passed on as a fraction, while the Defense label above is rounded up: 6.2 reaches this
        // row as 6.2 and the label as 7.
        SetCharacteristic(rows->BaseArmor, ch.Defense);
        SetCharacteristic(rows->AttackSpeed, ch.AttackSpeedMultiplier);
        SetCharacteristic(rows->MovementSpeed, ch.MovementSpeed * ch.RunSpeedMultiplier);
        if (PlayerCharacteristicBehaviour* stealth = rows->Stealth.Get()) {
            // Without a buffed sheet the row shows 100%, the same result as a modifier of 0.
            const std::int32_t percent = player->hasBuffedCharacter() && player->buffedCharacter().Reference
                                             ? Figures::Stealth(*player->buffedCharacter().Reference)
                                             : 100;
            stealth->SetText(Zelk::Extensions::TimeFormatExtensions::Builder()
                                 .Clear()
                                 .Append(percent)
                                 .Append('%')
                                 .ToCharArrayAndClear());
        }
        SetCharacteristic(rows->BackDamageMultiplier, ch.StealthDamageMultiplier);
    }

    if (Platform::Ui::Label* level = view->Level.Get()) {
        // The whole text is put together in the builder, giving the localized word and the number
        // in brackets, such as (Level 7) where the word is Level.
        auto& text = Zelk::Extensions::TimeFormatExtensions::Builder().Clear();
        text.Append('(').Append(_localization.Find("Ui.Share.Level").View()).Append(' ').Append(ch.Level).Append(')');
        level->SetCharArray(text.ToCharArrayAndClear());
    }
    SetBar(view->Experience, player->hasExperience() ? player->experience().Value : 0.0f, ch.ExperienceMaximum);

    _bonusSetPanel.Refresh(*view, *player);
}

} // namespace Ui::Organizers
