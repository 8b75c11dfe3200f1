/*
 * Draws one item cell and animates its glow, and builds the object tree the cell needs. The layout
 * function creates the parts and stores references to them in the behaviour; the factory then adds
 * the pooled cell to that same object, so moving the view's owner moves the whole cell. The pooled
 * cell looks up icons and places the object, while the behaviour changes the parts. Clear has to
 * run between two uses of a cell, because Build sets only what its item needs.
 */
#include "economy/offers/spinner/SlotMachineItem.h"

#include "platform/core/Exception.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <string>

namespace Ui::Offers {

namespace {

// A reference whose object is gone, or that was never set, is passed over; the setters below treat
// their parts the same way.
void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

float Fill(float maximum, float current) {
    // A bar without a maximum is empty rather than a division by zero.
    if (!(maximum > 0.0f)) return 0.0f;
    // With a maximum of 200, a current value of 50 gives 0.25, and 250 is held at 1.
    return std::clamp(current / maximum, 0.0f, 1.0f);
}

} // namespace

// The cell's view ------------------------------------------------------------------------------------

void SlotMachineItemBehaviour::SetIcon(const Platform::Ui::SpriteRef& sprite) {
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

void SlotMachineItemBehaviour::SetQuantity(std::int32_t count) {
    if (Platform::Ui::Label* text = _duration.Get()) text->Text(std::to_string(count));
}

void SlotMachineItemBehaviour::SetDurability(float maximum, float current) {
    if (Platform::Ui::Image* bar = _durability.Get()) {
        // Set on each call because the fill amount cuts the image along whatever method it has.
        bar->FillMethod(Platform::Ui::EFillMethod::Horizontal);
        bar->FillAmount(Fill(maximum, current));
    }
}

void SlotMachineItemBehaviour::SetActiveDurability(bool active) { Show(_durabilityParent, active); }

void SlotMachineItemBehaviour::ShowGlow() {
    Show(_checkMark, true);
    Show(_glow, true);
    // Without this a second ShowGlow would overwrite the handle of a turn still running, and
    // StopGlow could no longer end it.
    StopGlow();
    if (Platform::Engine::SceneObject* glow = _glow.Get()) {
        // 360 degrees in 20 seconds is 18 degrees a second.
        _glowTurn = Platform::Tween::LocalRotateEuler(_tweens, *glow, {0.0f, 0.0f, 360.0f}, GlowTurnSeconds,
                                                      Platform::Tween::ERotateMode::FastBeyond360);
        // The turn ends with the glow's object, even when the cell goes with its scene.
        _glowTurn.SetRelative(true).SetEase(Platform::Tween::EEase::Linear).SetLoops(-1).SetLink(_glow);
    }
}

// Colours the quantity text, since the layout puts the coloured behaviour on that label.
void SlotMachineItemBehaviour::SetBoardColor(bool active) {
    if (Styles::UiColoredBehaviour* colored = _uiColored.Get())
        colored->Set(active ? Styles::ETextType::Orange : Styles::ETextType::GrayC3C3C3);
}

// Returns the cell to the look the layout gives it, apart from icon, quantity and bar fill, which
// stay until they are set again.
void SlotMachineItemBehaviour::Clear() {
    Show(_checkMark, false);
    StopGlow();
    Show(_glow, false);
    SetBoardColor(false);
    SetActiveDurability(false);
}

void SlotMachineItemBehaviour::StopGlow() {
    if (_glowTurn.IsActive()) _glowTurn.Kill();
    // Drops the old handle, so IsGlowTurning doesn't depend on a killed tween.
    _glowTurn = {};
}

DuderoEntity* SlotMachineItemBehaviour::BuildHierarchy(DuderoContext&, DuderoEntity*) {
    throw Platform::Exception("[SlotMachineItemBehaviour] BuildHierarchy is not implemented",
                              "A slot-machine cell is no interface element");
}

// The pooled cell ------------------------------------------------------------------------------------

SlotMachineItem::SlotMachineItem(SlotMachineItemBehaviour& view, const IIconDatabase& iconDatabase,
                                 Platform::Engine::SceneObject* parent)
    : _view(view), _iconDatabase(iconDatabase) {
    _view.Owner().SetParent(parent);
}

void SlotMachineItem::SetParent(Platform::Engine::SceneObject* parent) {
    _view.Owner().SetParent(parent);
    // Needed for a cell that was hidden while unused; the constructor only sets the parent and
    // leaves visibility as it is.
    _view.Owner().SetActive(true);
}

// Leaves the durability bar alone, so a reused cell relies on Clear having hidden it.
void SlotMachineItem::Build(const Trade::TradeItemId& id, std::int32_t quantity) {
    _view.SetIcon(_iconDatabase.Find(id));
    _view.SetQuantity(quantity);
}

// Shows the bar, which stays visible until Clear.
void SlotMachineItem::Build(const Trade::TradeItemId& id, float maximumDurability, float currentDurability) {
    _view.SetIcon(_iconDatabase.Find(id));
    _view.SetDurability(maximumDurability, currentDurability);
    _view.SetActiveDurability(true);
}

void SlotMachineItem::SetFirstPosition() { _view.Owner().SetSiblingIndex(0); }

void SlotMachineItem::SetAsLastSibling() { _view.Owner().SetAsLastSibling(); }

void SlotMachineItem::SetPosition(float x, float y) {
    if (auto* rect = _view.Owner().GetBehaviour<Platform::Ui::RectTransform>()) rect->AnchoredPosition({x, y});
}

Platform::Vector2 SlotMachineItem::Position() const {
    const auto* rect = _view.Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // Without a rect the answer is a default vector, which a caller can't tell from a real
    // position of that value.
    return rect != nullptr ? rect->AnchoredPosition() : Platform::Vector2{};
}

void SlotMachineItem::SetSize(float size) {
    if (auto* rect = _view.Owner().GetBehaviour<Platform::Ui::RectTransform>()) rect->SizeDelta({size, size});
}

void SlotMachineItem::ForceAnchorCenter() {
    if (auto* rect = _view.Owner().GetBehaviour<Platform::Ui::RectTransform>()) {
        // With both anchors on the parent's middle, the anchored position is measured from there
        // and the size delta is the cell's actual size.
        rect->AnchorMin({0.5f, 0.5f});
        rect->AnchorMax({0.5f, 0.5f});
    }
}

SlotMachineItem& SlotMachineItem::Factory::Create(Platform::Engine::SceneObject* parent) {
    SlotMachineItemBehaviour& view = ProductContainer().Resolve<SlotMachineItemBehaviour>();
    const IIconDatabase& icons = ProductContainer().Resolve<IIconDatabase>();
    // The cell goes onto the view's own object, so the view reference it keeps lives as long as
    // that object.
    return view.Owner().AddBehaviour<SlotMachineItem>(view, icons, parent);
}

// The cell's layout ----------------------------------------------------------------------------------

SlotMachineItemBehaviour& BuildSlotMachineItemView(Platform::Engine::SceneObject& object,
                                                   Platform::Tween::TweenManager& tweens,
                                                   const Styles::StyleConfig* style) {
    using Platform::Engine::SceneObject;
    using Platform::Ui::TemplateParts::ChildRect;
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    // Position, size and anchors are set through this rect; without it those calls do nothing.
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<SlotMachineItemBehaviour>(tweens);
    SceneObject& glow = ChildRect(object, "Glow").Owner();
    glow.AddBehaviour<Platform::Ui::Image>();
    // Glow, durability bar and check mark start hidden, matching the state that Clear restores.
    glow.SetActive(false);
    view._glow = glow.GetRef();
    view._icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    Platform::Ui::Label& quantity = Part<Platform::Ui::Label>(object, "Quantity");
    view._duration = RefTo(quantity);
    SceneObject& durability = ChildRect(object, "Durability").Owner();
    durability.SetActive(false);
    view._durabilityParent = durability.GetRef();
    // The bar is a child of the durability object, so switching that parent shows or hides both.
    view._durability = RefTo(Part<Platform::Ui::Image>(durability, "Bar"));
    SceneObject& checkMark = ChildRect(object, "CheckMark").Owner();
    checkMark.AddBehaviour<Platform::Ui::Image>();
    checkMark.SetActive(false);
    view._checkMark = checkMark.GetRef();
    auto& colored = quantity.Owner().AddBehaviour<Styles::UiColoredBehaviour>();
    colored.Target = RefTo<Platform::Ui::AGraphic>(quantity);
    colored.Type = Styles::ETextType::GrayC3C3C3;
    // Without a style table the colour type is recorded but no table is handed over.
    if (style != nullptr) colored.Set(*style);
    view._uiColored = RefTo(colored);
    return view;
}

} // namespace Ui::Offers
