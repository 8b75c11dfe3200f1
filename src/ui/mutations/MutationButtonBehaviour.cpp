/*
 * Shows a mutation's button from the values on its UI element, builds the object tree for such a
 * button, and serves the lines and rows drawn around it. BuildHierarchy registers the button as
 * listener, and each change of a value then repaints just the parts that depend on it. The
 * handlers work on references that SetParts stored, so BuildMutationButton must fill these before
 * a change can show. A reference whose object is gone is skipped.
 */
#include "ui/mutations/MutationButtonBehaviour.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/mutations/MutationDescriptionViews.h"
#include "ui/mutations/MutationSettingsDatabase.h"

namespace Ui::Mutations {

using Dudero::WidgetParts::RefTo;

namespace MutationButtonParts {

template <typename T>
void Colour(const Platform::Engine::Ref<T>& graphic, const Platform::Color& color) {
    if (T* live = graphic.Get()) live->SetColor(color);
}

} // namespace MutationButtonParts

// --- Button ---

DuderoEntity* MutationButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base makes the element, so it has to run before the listeners can be added. Each
    // registration below feeds the handler of the same name; a new handler needs its own line
    // here.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnGenericObjectChangedListener(this);
    element->AddOnIntRangeChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    return element;
}

// The index chooses the button's outline: a shape whose type equals it is shown and the others are
// hidden. With the index at Circle's value, the circle appears and the rectangle goes. An index
// that fits no shape hides them all and leaves no current type.
void MutationButtonBehaviour::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t type = element.index().Value;
    _currentType = {};
    for (const auto& shape : _types) {
        MutationTypeBehaviour* live = shape.Get();
        if (live == nullptr) continue;
        const bool shown = static_cast<std::int32_t>(live->Type) == type;
        ShowObject(&live->Owner(), shown);
        // The first live shape that fits becomes the current one; a later shape of the same type
        // is shown but does not replace it.
        if (shown && _currentType.Get() == nullptr) _currentType = shape;
    }
}

void MutationButtonBehaviour::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

// True means open: the lock is hidden and the level text shown. False does the reverse, so the two
// are not seen together.
void MutationButtonBehaviour::OnBooleanChanged(DuderoEntity& element) {
    const bool open = element.boolean().Value;
    ShowPart(_lockImage, !open);
    if (Platform::Ui::Label* level = _currentLevel.Get()) ShowObject(&level->Owner(), open);
}

// Paints the hidden shapes' backgrounds as well, so a later change of index brings up a shape
// already in the right colour.
void MutationButtonBehaviour::OnColorChanged(DuderoEntity& element) {
    for (const auto& shape : _types)
        if (MutationTypeBehaviour* live = shape.Get())
            MutationButtonParts::Colour(live->Background, element.color().Value);
}

// An object of another type, or none, gives an empty pointer here and the button keeps its look.
void MutationButtonBehaviour::OnGenericObjectChanged(DuderoEntity& element) {
    if (const std::shared_ptr<MutationSettingsEntry> settings =
            element.genericObject().Value.As<MutationSettingsEntry>())
        settings->Apply(*this);
}

// The minimum is written as the level reached and the maximum as the limit: a range of 2 to 5
// reads "2/5".
void MutationButtonBehaviour::OnIntRangeChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_currentLevel, std::to_string(element.intRange().Minimum) + "/" +
                                                      std::to_string(element.intRange().Maximum));
}

void MutationButtonBehaviour::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_label, element.localizationValue().Value);
}

// Dims through each shape's canvas group, which carries its background, border and selector
// together. The icon, label and level text are children of the button, not of a shape, and keep
// their strength.
void MutationButtonBehaviour::OnSelectedChanged(DuderoEntity& element) {
    const float alpha = element.isSelected() ? 1.0f : MutationTypeBehaviour::UnselectedAlpha;
    for (const auto& shape : _types) {
        MutationTypeBehaviour* live = shape.Get();
        if (live == nullptr) continue;
        if (Platform::Ui::CanvasGroup* group = live->Group.Get()) group->Alpha(alpha);
    }
}

// Takes style roles, not colours, so without a style there is nothing to look them up in and the
// call does nothing. The shapes' backgrounds are left out: they get their colour from the element
// in OnColorChanged.
void MutationButtonBehaviour::SetColors(Ui::Styles::ETextType icon, Ui::Styles::ETextType border,
                                        Ui::Styles::ETextType level, Ui::Styles::ETextType label) {
    if (_style == nullptr) return;
    MutationButtonParts::Colour(_icon, _style->GetColor(icon));
    for (const auto& shape : _types)
        if (MutationTypeBehaviour* live = shape.Get())
            MutationButtonParts::Colour(live->Border, _style->GetColor(border));
    MutationButtonParts::Colour(_currentLevel, _style->GetColor(level));
    MutationButtonParts::Colour(_label, _style->GetColor(label));
}

// A null part leaves the reference held before. Shapes are added to the list, not put in place of
// it, so a second call extends what the first one gave.
void MutationButtonBehaviour::SetParts(const Parts& parts) {
    if (parts.Icon != nullptr) _icon = RefTo(*parts.Icon);
    if (parts.Label != nullptr) _label = RefTo(*parts.Label);
    if (parts.LockImage != nullptr) _lockImage = parts.LockImage->GetRef();
    if (parts.CurrentLevel != nullptr) _currentLevel = RefTo(*parts.CurrentLevel);
    for (MutationTypeBehaviour* type : parts.Types)
        if (type != nullptr) _types.push_back(RefTo(*type));
    if (parts.ConnectionPoint != nullptr) _connectionPoint = parts.ConnectionPoint->GetRef();
    if (parts.LinePoint != nullptr) _linePoint = parts.LinePoint->GetRef();
}

void MutationButtonsPool::Return(DuderoEntity& element) {
    // Parked first, so the element is already put away when the base pool takes it back.
    Park(element);
    ACanvasParkedPool::Return(element);
}

// Builds the button from code: the root with its image, button and style, then a child for each
// part, and last the hand-over through SetParts. The children added first are the two shapes,
// before the icon and the texts.
void BuildMutationButton(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style) {
    using Platform::Ui::TemplateParts::ChildRect;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& button = object.AddBehaviour<MutationButtonBehaviour>();
    button.SetName("MutationButton");
    object.AddBehaviour<Platform::Ui::Image>();
    button.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    button.SetStyle(style);
    // Only the button itself takes touches.
    const auto picture = [](Platform::Engine::SceneObject& parent, const char* name) -> Platform::Ui::Image& {
        auto& image = ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Image>();
        image.RaycastTarget(false);
        return image;
    };
    const auto text = [](Platform::Engine::SceneObject& parent, const char* name) -> Platform::Ui::Label& {
        auto& label = ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Label>();
        label.RaycastTarget(false);
        return label;
    };
    // Holds plain pointers to behaviours and objects of the tree under construction. It is needed
    // only until SetParts turns them into references.
    MutationButtonBehaviour::Parts parts;
    for (const auto& [name, type] :
         {std::pair{"Rectangle", EMutationIconType::Rectangle}, std::pair{"Circle", EMutationIconType::Circle}}) {
        Platform::Engine::SceneObject& shapeObject = ChildRect(object, name).Owner();
        auto& shape = shapeObject.AddBehaviour<MutationTypeBehaviour>();
        // OnIndexChanged compares this value with the element's index, so a shape left without its
        // own type would not be chosen correctly.
        shape.Type = type;
        shape.Group = RefTo(shapeObject.AddBehaviour<Platform::Ui::CanvasGroup>());
        shape.Background = RefTo<Platform::Ui::AGraphic>(picture(shapeObject, "Background"));
        shape.Border = RefTo<Platform::Ui::AGraphic>(picture(shapeObject, "Border"));
        Platform::Engine::SceneObject& selector = ChildRect(shapeObject, "Selector").Owner();
        // Made by hand and not through the picture helper, because the shape keeps a reference to
        // the object itself, not to its image.
        selector.AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
        shape.SelectorImage = selector.GetRef();
        parts.Types.push_back(&shape);
    }
    parts.Icon = &picture(object, "Icon");
    parts.Label = &text(object, "Label");
    parts.LockImage = &picture(object, "Lock").Owner();
    parts.CurrentLevel = &text(object, "CurrentLevel");
    parts.ConnectionPoint = &ChildRect(object, "ConnectionPoint").Owner();
    parts.LinePoint = &ChildRect(object, "LinePoint").Owner();
    button.SetParts(parts);
}

// --- Line ---

void MutationLineView::SetColor(const Platform::Color& color) {
    // The colour is kept along with the flag as well as painted, so the line still knows it was
    // coloured, and how, after this call.
    _colored = true;
    _color = color;
    for (const auto& graphic : Graphics) MutationButtonParts::Colour(graphic, color);
}

// --- Branch ---

Platform::Engine::SceneObject& MutationBranchBehaviour::CreateLine() {
    // Without a live container the row goes straight under the branch's own object.
    Platform::Engine::SceneObject* container = Container.Get();
    Platform::Engine::SceneObject& parent = container != nullptr ? *container : Owner();
    // Counted before the row is made, whichever of the two ways below makes it.
    ++_rows;
    // A sample, when set, supplies the whole row and gets the parent to put it under; otherwise
    // the row is a bare child named "Row".
    if (RowSample) return RowSample(parent);
    return Platform::Ui::TemplateParts::ChildRect(parent, "Row").Owner();
}

// Takes a localization key, not finished text. A branch without a live name component ignores the
// call.
void MutationBranchBehaviour::SetName(const std::string& key) {
    if (Zelk::Localization::LocalizationBehaviour* name = Name.Get()) name->SetKey(key);
}

// Passes the factory on to the name component, the only localized part this branch sets up here.
void MutationBranchBehaviour::InitializeLocalization(Zelk::Localization::ILocalizedBehaviourFactory& factory) {
    if (Zelk::Localization::LocalizationBehaviour* name = Name.Get()) name->Construct(factory);
}

} // namespace Ui::Mutations
