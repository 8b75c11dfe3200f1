#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <memory>
#include <vector>

namespace Platform::Ui {
class AGraphic;
class Image;
} // namespace Platform::Ui
namespace Ecs::Duderos {
class IconWidget;
}

// The widgets that show values of their element on images: a colour on any graphic, a fill amount,
// sprite and colour on one image, a list of icon ids over child icons, and a count shown by
// colouring the first images of a row.
namespace Dudero {

using GraphicRef = Platform::Engine::Ref<Platform::Ui::AGraphic>;
using ImageRef = Platform::Engine::Ref<Platform::Ui::Image>;

// Color is the graphic's colour.
class ColorWidget final : public AWidget, public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorChanged(DuderoEntity& element) override;

    void SetGraphic(Platform::Ui::AGraphic& graphic);
    // Authoring: an empty graphic reference takes the graphic on the same object.
    void OnValidate();

private:
    GraphicRef _graphic;
};

// Float is the image's fill amount, Icon its sprite (none without one), Color its colour.
class FilledImageWidget final : public AWidget,
                                public Ecs::Duderos::IOnFloatChangedListener,
                                public Ecs::Duderos::IOnIconChangedListener,
                                public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;

    void SetImage(Platform::Ui::Image& image);
    void OnValidate();

private:
    ImageRef _image;
};

// Float is the fill amount, Color the colour; both start as the image was authored, so a presenter
// that reads them before writing gets the authored look.
class ProgressImageWidget final : public AWidget,
                                  public Ecs::Duderos::IOnColorChangedListener,
                                  public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Progress; }
    // Refused before the element exists when the image is missing.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetImage(Platform::Ui::Image& image);
    void OnValidate();

private:
    ImageRef _image;
};

// A list of icon ids spread over the child icons, in order: a child past the list's end is hidden
// and stays hidden when a later, longer list reaches it again (only its id changes).
class ImageArrayWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a list of strings is refused before any child changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void AddWidget(Ecs::Duderos::IconWidget& widget);

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<Ecs::Duderos::IconWidget>> _widgets;
    // The children's elements in build order, each read as null once it went.
    std::vector<std::unique_ptr<ElementHandle>> _icons;
};

// Level n colours the first n images with the gradient's colour at 0 and the rest with its colour at 1.
class ImageCounterColorizeWidget final : public AWidget, public Ecs::Duderos::IOnLevelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;

    void AddImage(Platform::Ui::Image& image);
    void SetGradient(Platform::Tween::Gradient gradient) { _gradient = std::move(gradient); }

private:
    std::vector<ImageRef> _images;
    Platform::Tween::Gradient _gradient;
};

} // namespace Dudero
