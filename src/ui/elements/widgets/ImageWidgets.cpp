/*
 * Lets an element drive the colour, fill and content of images. The single-graphic widgets listen
 * for Color, Float or Icon and pass the value straight to their image, skipping it if the image
 * has gone. The array widget does not draw: it hands icon ids to the elements of its child icons,
 * which show them. The counter widget colours a row of images by comparing their positions with
 * Level.
 */
#include "ui/elements/widgets/ImageWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Dudero {

// One graphic ---------------------------------------------------------------------------------------

DuderoEntity* ColorWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnColorChangedListener(this);
    return element;
}

void ColorWidget::OnColorChanged(DuderoEntity& element) {
    // The reference is to the graphic base type, so this widget can tint other graphics as well as
    // images.
    if (Platform::Ui::AGraphic* graphic = _graphic.Get()) graphic->SetColor(element.color().Value);
}

void ColorWidget::SetGraphic(Platform::Ui::AGraphic& graphic) { _graphic = WidgetParts::RefTo(graphic); }

void ColorWidget::OnValidate() { WidgetParts::TakeOwn(*this, _graphic); }

DuderoEntity* FilledImageWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    return element;
}

void FilledImageWidget::OnFloatChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* image = _image.Get()) image->FillAmount(element.float_().Value);
}

void FilledImageWidget::OnIconChanged(DuderoEntity& element) { WidgetParts::ShowIcon(_image, element); }

void FilledImageWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* image = _image.Get()) image->SetColor(element.color().Value);
}

void FilledImageWidget::SetImage(Platform::Ui::Image& image) { _image = WidgetParts::RefTo(image); }

void FilledImageWidget::OnValidate() { WidgetParts::TakeOwn(*this, _image); }

DuderoEntity* ProgressImageWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the base class builds anything, so a missing image is reported before an
    // element exists. The reference is also needed below for the starting values.
    const Platform::Ui::Image& image = WidgetParts::Required(_image, "ProgressImageWidget", Name(), "image");
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The starting colour and fill come from the image as set up in the scene, so the element
    // agrees with what is on screen before anything is written to it.
    element->AddColor(image.GetColor());
    element->AddFloat(image.FillAmount());
    element->AddOnColorChangedListener(this);
    element->AddOnFloatChangedListener(this);
    return element;
}

void ProgressImageWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* image = _image.Get()) image->SetColor(element.color().Value);
}

void ProgressImageWidget::OnFloatChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* image = _image.Get()) image->FillAmount(element.float_().Value);
}

void ProgressImageWidget::SetImage(Platform::Ui::Image& image) { _image = WidgetParts::RefTo(image); }

void ProgressImageWidget::OnValidate() { WidgetParts::TakeOwn(*this, _image); }

// Rows of images ------------------------------------------------------------------------------------

DuderoEntity* ImageArrayWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Fills _icons with one handle per widget in the same order, which lets OnGenericObjectChanged
    // match ids to icons by index.
    WidgetParts::BuildChildren(_widgets, _icons, context, element);
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void ImageArrayWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto ids = element.genericObject().Value.As<std::vector<std::string>>();
    if (!ids) {
        WidgetParts::ThrowWrongValue("ImageArrayWidget", element, "a list of icon ids",
                                     "Write a std::vector<std::string> into the element's GenericObject.");
    }
    // Runs over the icons, not the ids, so leftover icons are hidden: with 5 icons and 3 ids,
    // icons 0 to 2 get an id and 3 and 4 are hidden. Ids beyond the last icon are ignored without
    // an error, unlike in the condition list.
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        DuderoEntity* icon = _icons[i]->Get();
        if (icon == nullptr) continue;
        if (i < ids->size()) {
            icon->ReplaceIconId((*ids)[i]);
        } else {
            icon->isVisible(false);
        }
    }
}

// Must be called before BuildHierarchy, in display order, because the position here decides which
// id the icon receives.
void ImageArrayWidget::AddWidget(Ecs::Duderos::IconWidget& widget) { _widgets.push_back(WidgetParts::RefTo(widget)); }

void ImageArrayWidget::OnDestroy() {
    _icons.clear();
    AWidget::OnDestroy();
}

DuderoEntity* ImageCounterColorizeWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnLevelChangedListener(this);
    return element;
}

void ImageCounterColorizeWidget::OnLevelChanged(DuderoEntity& element) {
    const std::int32_t count = element.level().Value;
    // Only the two ends of the gradient are used; colours between them have no effect.
    const Platform::Color first = _gradient.Evaluate(0.0f);
    const Platform::Color rest = _gradient.Evaluate(1.0f);
    // With 5 images and a Level of 2, images 0 and 1 take the start colour and 2 to 4 the end
    // colour. A Level of 5 or more gives them all the start colour.
    for (std::size_t i = 0; i < _images.size(); ++i) {
        Platform::Ui::Image* image = _images[i].Get();
        // A missing image still uses up its position, so the images after it keep their colours.
        if (image == nullptr) continue;
        // Compared wide, so a negative count colours every image with the end colour.
        image->SetColor(static_cast<std::int64_t>(i) < count ? first : rest);
    }
}

void ImageCounterColorizeWidget::AddImage(Platform::Ui::Image& image) { _images.push_back(WidgetParts::RefTo(image)); }

} // namespace Dudero
