#pragma once

#include "core/text/TimeFormatExtensions.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <vector>

namespace Ecs {
class IClock;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ecs::Duderos {
class LocalizedWidget;
}
namespace Ui::Windows {
struct PopupText;
}

// The widgets that show popup blocks. Each builds its element with its first values and listens to
// the components its block writes.
namespace Ui::Popup::View {

using LabelRef = Platform::Engine::Ref<Platform::Ui::Label>;
using ImageRef = Platform::Engine::Ref<Platform::Ui::Image>;
using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
using ETimeFormat = Zelk::Extensions::ETimeFormat;

// What TimerPopupWidget keeps.
struct TimerPopupWidgetNeeds {
    const Ecs::IClock& _clock;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A countdown with a label and a description of its own. At 00:00:00 with auto-close (Boolean) it
// clicks itself, so its block's close runs. Its waits end with it.
class TimerPopupWidget final : public Dudero::APopupWidget,
                               public Ecs::Duderos::IOnTimeChangedListener,
                               public Ecs::Duderos::IOnLocalizationValueChangedListener,
                               public Ecs::Duderos::IOnFloatChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnFlagChangedListener,
                               private Platform::Di::Keeps<TimerPopupWidgetNeeds> {
public:
    static constexpr double DefaultDuration = 180.0;

    // The clock starts the countdown; the scheduler times the font match. Both live for the run.
    using Keeps::Keeps;
    ~TimerPopupWidget() override { _lifetime.Cancel(); }

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Timer; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnTimeChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // The description's height cap; the headless layout has none, so nothing to set.
    void OnFloatChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    // Word wrapping of the description.
    void OnFlagChanged(DuderoEntity& element) override;

    // The description: shown only when the text is not empty.
    void SetText(const Ui::Windows::PopupText& text);
    // Two frames on, the countdown and the label take the description's font size.
    void TryAutosize();

    void SetParts(Platform::Ui::Label& timer, Platform::Ui::Label& label, Ecs::Duderos::LocalizedWidget& text);
    void Format(ETimeFormat format) { _format = format; }
    DuderoEntity* TextEntity() const { return _textEntity.Get(); }
    // What its block starts the countdown from.
    const Ecs::IClock& Clock() const { return _clock; }

protected:
    void OnDestroy() override;

private:
    Platform::Tasks::Task<> Autosizing();

    LabelRef _timer;
    LabelRef _label;
    Platform::Engine::Ref<Ecs::Duderos::LocalizedWidget> _text;
    ETimeFormat _format = ETimeFormat::FullDigital;
    Dudero::ElementHandle _textEntity;
    Platform::Tasks::CancellationSource _lifetime;
};

class TextPopupWidget final : public Dudero::APopupWidget,
                              public Ecs::Duderos::IOnColorChangedListener,
                              public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    LabelRef _label;
};

// An icon with one label and one count per label size; Index picks which pair shows (-1 none), and
// auto-hide (Boolean) hides them for a count of 1 or less.
class IconPopupWidget final : public Dudero::APopupWidget,
                              public Ecs::Duderos::IOnLevelChangedListener,
                              public Ecs::Duderos::IOnIconChangedListener,
                              public Ecs::Duderos::IOnColorChangedListener,
                              public Ecs::Duderos::IOnIndexChangedListener,
                              public Ecs::Duderos::IOnLabelChangedListener,
                              public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    // Throws when the asset has fewer counts than labels.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    ImageRef _icon;
    std::vector<LabelRef> _labels;
    std::vector<LabelRef> _counts;
};

class ItemPopupWidget final : public Dudero::APopupWidget,
                              public Ecs::Duderos::IOnLevelChangedListener,
                              public Ecs::Duderos::IOnIconChangedListener,
                              public Ecs::Duderos::IOnBooleanChangedListener,
                              public Ecs::Duderos::IOnFlagChangedListener,
                              public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    // The count shows.
    void OnBooleanChanged(DuderoEntity& element) override;
    // The border shows.
    void OnFlagChanged(DuderoEntity& element) override;
    // The image shows only above 0.
    void OnIndexChanged(DuderoEntity& element) override;

    ImageRef _item;
    LabelRef _count;
    ObjectRef _border;
};

class CountItemPopupWidget final : public Dudero::APopupWidget,
                                   public Ecs::Duderos::IOnLevelChangedListener,
                                   public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;

    ImageRef _item;
    LabelRef _count;
};

// Level is the side of the image's square.
class IconBackgroundPopupWidget final : public Dudero::APopupWidget,
                                        public Ecs::Duderos::IOnIconChangedListener,
                                        public Ecs::Duderos::IOnColorChangedListener,
                                        public Ecs::Duderos::IOnLevelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

    ImageRef _icon;
};

class IconPhotoPopupWidget final : public Dudero::APopupWidget, public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;

    ImageRef _icon;
};

class ImageBackgroundPopupWidget final : public Dudero::APopupWidget, public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;

    ImageRef _icon;
};

// "<color=#RRGGBB>current</color>/maximum" from the element's Color and IntRange.
std::string LimitedItemText(const Platform::Color& color, std::int32_t current, std::int32_t maximum);

// An item with a count out of a limit, the count in the element's colour. TBase is the popup
// widget base, or the plain widget base for the copy other screens place.
template <typename TBase>
class ALimitedItemWidget : public TBase,
                           public Ecs::Duderos::IOnIntRangeChangedListener,
                           public Ecs::Duderos::IOnIconChangedListener,
                           public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;

    ImageRef _item;
    LabelRef _count;
    Platform::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class LimitedItemPopupWidget final : public ALimitedItemWidget<Dudero::APopupWidget> {};
class LimitedItemWidget final : public ALimitedItemWidget<Dudero::AWidget> {};

class NamedCaptionPopupWidget final : public Dudero::APopupWidget,
                                      public Ecs::Duderos::IOnIconChangedListener,
                                      public Ecs::Duderos::IOnIndexChangedListener,
                                      public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                      public Ecs::Duderos::IOnStringChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    // Mark i shows only for i equal to Index.
    void OnIndexChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;

    ImageRef _item;
    LabelRef _label;
    LabelRef _caption;
    std::vector<ObjectRef> _marks;
};

// IntRange as "minimum/maximum".
class SeparatedIntWidget : public Dudero::AWidget, public Ecs::Duderos::IOnIntRangeChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIntRangeChanged(DuderoEntity& element) override;

    LabelRef _text;
};

class RadioCardPopupWidget final : public SeparatedIntWidget, public Ecs::Duderos::IOnIconChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;

    ImageRef _icon;
};

} // namespace Ui::Popup::View
