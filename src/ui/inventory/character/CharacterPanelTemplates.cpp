/*
 * Builds the character panel's object tree in code and ties each field of its view to the part
 * made for it. RegisterCharacterPanelTemplate gives the asset system a function that runs
 * BuildCharacterPanel on the object it is handed. That method calls small helpers, which take a
 * parent and mostly a child name, put the behaviour on that child, fill its references and return
 * a Ref for the view to hold. The panel classes later write through those Refs, so a field left
 * unset here has nothing to draw on.
 */
#include "ui/inventory/character/CharacterPanelTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/SlotDrawers.h"
#include "ui/inventory/character/CharacterPanelView.h"

#include <memory>
#include <string>

namespace Ui::Organizers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
namespace Behaviours = ::Ui::Hud::Behaviours;

Platform::Engine::Ref<Platform::Ui::Label> Text(SceneObject& parent, std::string_view name) {
    return RefTo(Part<Platform::Ui::Label>(parent, name));
}

// The texts and the slider are looked up under the bar's own object, not under the panel, so
// Health and Experience can both use the names Current, Maximum and Slider without clashing.
Platform::Engine::Ref<Behaviours::CurrentMaximumBarBehaviour> Bar(SceneObject& parent, std::string_view name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& bar = object.AddBehaviour<Behaviours::CurrentMaximumBarBehaviour>();
    bar.Current = Text(object, "Current");
    bar.Maximum = Text(object, "Maximum");
    bar.Slider = RefTo(Part<Platform::Ui::Slider>(object, "Slider"));
    return RefTo(bar);
}

Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> Need(SceneObject& parent, std::string_view name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& icon = object.AddBehaviour<Behaviours::StatusIconViewBehaviour>();
    // The image sits on the need's own object while the value text is on a child; the first part
    // is passed empty.
    icon.SetParts({}, Text(object, "Value"), RefTo(object.AddBehaviour<Platform::Ui::Image>()));
    return RefTo(icon);
}

Platform::Engine::Ref<PlayerCharacteristicBehaviour> Characteristic(SceneObject& parent, std::string_view name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& row = object.AddBehaviour<PlayerCharacteristicBehaviour>();
    row._value = Text(object, "Value");
    return RefTo(row);
}

Platform::Engine::Ref<InventoryUi::IconLabeledCellDrawerView> Cell(SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    // The cell template puts the drawer view on the child itself, so it has to run before the
    // lookup by type on the next line.
    InventoryUi::BuildIconLabeledCellDrawerView(object);
    return object.GetBehaviourRef<InventoryUi::IconLabeledCellDrawerView>();
}

// The ammunition box; its counts take their red and grey from the interface style when there is one.
Platform::Engine::Ref<AmmoContainerBehaviour> AmmoBox(SceneObject& parent, const ::Ui::Styles::StyleConfig* styles) {
    // The box holds two siblings, the Ammo block and AmmoLabel. Both counts and both icons live
    // inside the block, so switching the block's object switches them together.
    SceneObject& object = ChildRect(parent, "RangedAmmo").Owner();
    auto& box = object.AddBehaviour<AmmoContainerBehaviour>();
    SceneObject& block = ChildRect(object, "Ammo").Owner();
    box._ammoContainer = block.GetRef();
    box._ammoLabel = ChildRect(object, "AmmoLabel").Owner().GetRef();
    // Fills one count's label and, only with a style, its colour behaviour. The references are the
    // box's own fields, so without a style the colour Ref stays empty and the label keeps its
    // colour.
    const auto counter = [&](std::string_view name, Platform::Engine::Ref<Platform::Ui::Label>& label,
                             Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour>& color) {
        Platform::Ui::Label& text = Part<Platform::Ui::Label>(block, name);
        label = RefTo(text);
        if (styles == nullptr) return;
        auto& colored = text.Owner().AddBehaviour<::Ui::Styles::UiColoredBehaviour>();
        // The colour behaviour works on any graphic, so the label is passed as its AGraphic base.
        // The target is set before the style is handed over.
        colored.Target = text.Owner().GetBehaviourRefTo<Platform::Ui::AGraphic>(text);
        colored.Set(*styles);
        color = RefTo(colored);
    };
    counter("InClip", box._inClipLabel, box._inClipColor);
    counter("Total", box._totalLabel, box._totalColor);
    box._itemIcon = RefTo(Part<Platform::Ui::Image>(block, "Icon"));
    box._placeholderIcon = RefTo(Part<Platform::Ui::Image>(block, "Placeholder"));
    // Comes after all the references are filled and puts the box in the same state
    // CharacterAmmoPanel gives it when there is no weapon to show.
    box.Clear();
    return RefTo(box);
}

Platform::Engine::Ref<Hud::CharacterBonusSetPanelView> BonusSets(SceneObject& parent) {
    SceneObject& object = ChildRect(parent, "BonusSetPanel").Owner();
    auto& view = object.AddBehaviour<Hud::CharacterBonusSetPanelView>();
    view.EquipArmorGroup = ChildRect(object, "EquipArmorGroup").Owner().GetRef();
    SceneObject& group = ChildRect(object, "BuffsGroup").Owner();
    view.BuffsGroup = group.GetRef();
    // Makes Buff0 to Buff3 for the present row count of 4. The order matters:
    // CharacterBonusSetPanel draws element i of the sorted list on row i, and elements past the
    // last row are not drawn.
    for (std::size_t i = 0; i < CharacterBonusSetRows; ++i) {
        SceneObject& rowObject = ChildRect(group, "Buff" + std::to_string(i)).Owner();
        auto& row = rowObject.AddBehaviour<Hud::CharacterBonusSetBuffView>();
        row.CountItems = Text(rowObject, "CountItems");
        row.Label = Text(rowObject, "Label");
        row.Icon = RefTo(Part<Platform::Ui::Image>(rowObject, "Icon"));
        view.Buffs.push_back(RefTo(row));
    }
    return RefTo(view);
}

} // namespace

// Meant for an object that does not yet carry the panel's parts, as it adds the root rect and view
// without checking for existing ones. The style may be null and is used only for the ammunition
// counts.
void BuildCharacterPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                         const ::Ui::Styles::StyleConfig* styles) {
    // The root's rect is added here by hand; the children made through ChildRect come with theirs.
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CharacterPanelView>(tweens, scheduler);
    view.CharacterPreview =
        RefTo(ChildRect(object, "CharacterPreview").Owner().AddBehaviour<Controls::DragBehaviour>(loop));
    view.Health = Bar(object, "Health");
    view.PlayerName = Text(object, "PlayerName");
    view.Power = Text(object, "Power");
    view.AttackMelee = Text(object, "AttackMelee");
    view.AttackRanged = Text(object, "AttackRanged");
    view.Defense = Text(object, "Defense");
    view.ChangeNameButton = RefTo(Part<Platform::Ui::Button>(object, "ChangeNameButton"));
    view.Level = Text(object, "Level");
    view.Experience = Bar(object, "Experience");

    SceneObject& status = ChildRect(object, "StatusPanel").Owner();
    auto& needs = status.AddBehaviour<Hud::GraphicStatusPanelView>();
    // Needs no AddBehaviour, because ChildRect has already given the status object its rect.
    needs.Container = status.GetBehaviourRef<Platform::Ui::RectTransform>();
    needs.HungerViewBehaviour = Need(status, "Hunger");
    needs.ThirstViewBehaviour = Need(status, "Thirst");
    needs.ImmunityViewBehaviour = Need(status, "Immunity");
    needs.PsycheViewBehaviour = Need(status, "Psyche");
    view.StatusPanel = RefTo(needs);

    SceneObject& characteristics = ChildRect(object, "CharacteristicPanel").Owner();
    // The characteristic rows form a panel view of their own, nested in this one, so it takes the
    // same tweens and scheduler as the outer view.
    auto& rows = characteristics.AddBehaviour<PlayerCharacteristicPanelView>(tweens, scheduler);
    rows.BaseAttack = Characteristic(characteristics, "BaseAttack");
    rows.BaseArmor = Characteristic(characteristics, "BaseArmor");
    rows.AttackSpeed = Characteristic(characteristics, "AttackSpeed");
    rows.MovementSpeed = Characteristic(characteristics, "MovementSpeed");
    rows.Stealth = Characteristic(characteristics, "Stealth");
    rows.BackDamageMultiplier = Characteristic(characteristics, "BackDamageMultiplier");
    view.CharacteristicPanel = RefTo(rows);

    view.Head = Cell(object, "Head");
    view.Body = Cell(object, "Body");
    view.Legs = Cell(object, "Legs");
    view.Boots = Cell(object, "Boots");
    view.Melee = Cell(object, "Melee");
    view.Ranged = Cell(object, "Ranged");
    view.RangedAmmo = AmmoBox(object, styles);
    view.Belt = Cell(object, "Belt");
    view.Backpack = Cell(object, "Backpack");
    view.BonusSetPanelView = BonusSets(object);
}

// The tweens, scheduler and loop are captured by reference, so they must outlive the registered
// template. The style is captured as a shared pointer, which keeps it alive for as long as the
// template is held; a null one reaches the builder as a null pointer.
void RegisterCharacterPanelTemplate(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                    std::shared_ptr<const ::Ui::Styles::StyleConfig> styles) {
    assets.RegisterTemplate(std::string(CharacterPanelAddress),
                            [&tweens, &scheduler, &loop, styles](SceneObject& object) {
                                BuildCharacterPanel(object, tweens, scheduler, loop, styles.get());
                            });
}

} // namespace Ui::Organizers
