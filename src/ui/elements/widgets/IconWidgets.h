#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/AsyncHandle.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "ui/elements/AWidget.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class Label;
}
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}

// The widgets that show pictures of an element: its Icon, with a change report, a caption, counts
// and labels, a before-and-after upgrade pair, a picture loaded by its address, and a mark with a
// multiplier.
namespace Ecs::Duderos {

using IconImageRef = Platform::Engine::Ref<Platform::Ui::Image>;
using IconLabelRef = Platform::Engine::Ref<Platform::Ui::Label>;

// What the icon-upgrade popup block writes into GenericObject: the picture and level before and
// after the upgrade.
struct IconUpgradeRecord {
    Platform::Ui::SpriteRef Sprite1;
    std::int32_t Level1 = 0;
    Platform::Ui::SpriteRef Sprite2;
    std::int32_t Level2 = 0;
};

// The image shows Icon.
class IconWidget : public Dudero::AWidget, public IOnIconChangedListener {
public:
    EUiType Type() const override { return EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;

    void SetIcon(Platform::Ui::Image& image);
    // Authoring: an empty image reference takes the image on the same object.
    void OnValidate();

protected:
    IconImageRef _icon;
};

// As IconWidget, and every Icon write, an equal one too, sets Changed for the change subscribers.
class IconWithChangedWidget final : public IconWidget {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
};

// Icon in the image, LocalizationValue in the caption.
class IconWithLocalizationTextWidget final : public Dudero::AWidget,
                                             public IOnIconChangedListener,
                                             public IOnLocalizationValueChangedListener {
public:
    EUiType Type() const override { return EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetIcon(Platform::Ui::Image& image);
    void SetText(Platform::Ui::Label& label);
    // Authoring: empty references take the first image and text among the object's children.
    void OnValidate();

private:
    IconImageRef _icon;
    IconLabelRef _text;
};

// A popup icon: Level in every count text, Label in every label text, Color tints the icon.
class IconPopupColorizableWidget final : public Dudero::APopupWidget,
                                         public IOnLevelChangedListener,
                                         public IOnIconChangedListener,
                                         public IOnColorChangedListener,
                                         public IOnLabelChangedListener {
public:
    EUiType Type() const override { return EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;

    void SetIcon(Platform::Ui::Image& image);
    void AddLabel(Platform::Ui::Label& label);
    void AddCount(Platform::Ui::Label& label);

private:
    IconImageRef _icon;
    std::vector<IconLabelRef> _labels;
    std::vector<IconLabelRef> _counts;
};

// The picture and level stars before and after an upgrade, from an IconUpgradeRecord.
class IconUpgradePopupWidget final : public Dudero::APopupWidget, public IOnGenericObjectChangedListener {
public:
    EUiType Type() const override { return EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but an IconUpgradeRecord is refused before anything changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void SetIcons(Platform::Ui::Image& before, Platform::Ui::Image& after);
    void SetStars(Ui::Blueprints::RecipeLevelStarBehaviour& before, Ui::Blueprints::RecipeLevelStarBehaviour& after);

private:
    IconImageRef _icon1;
    IconImageRef _icon2;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _stars1;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _stars2;
};

// What AddressableIconWidget keeps.
struct AddressableIconWidgetNeeds {
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A picture loaded from the asset system by the address in String; an empty String clears it.
// Starts Empty. Every finished load and every clear sets Changed, and Empty tells the change
// subscribers whether a picture is shown. It holds one load at a time: a newer address releases
// the load it supersedes, whose completion then changes nothing; a load that finishes after the
// widget went is only released.
class AddressableIconWidget final : public Dudero::AWidget,
                                    public IOnStringChangedListener,
                                    private Platform::Di::Keeps<AddressableIconWidgetNeeds> {
public:
    using Keeps::Keeps;

    EUiType Type() const override { return EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The object follows Visible; a hidden icon is cleared.
    void OnVisibleChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;

    // Hides the image and starts loading the picture at the address.
    void Show(const std::string& address);
    // Drops the picture and its load; nothing happens while no load is held.
    void Clear();

    void SetIcon(Platform::Ui::Image& image);

protected:
    void OnDestroy() override;

private:
    using Load = Platform::Engine::AsyncHandle<std::any>;

    // Waits for the load, then completes it while it is still the widget's own.
    static Platform::Tasks::Task<> AwaitLoad(Platform::Engine::Ref<AddressableIconWidget> self,
                                             Platform::Tasks::MainThreadScheduler& scheduler, Load load);
    void Complete();

    IconImageRef _icon;
    Load _handle;
};

// A mark and a multiplier: Boolean shows the mark, Level above 0 the multiplier text.
class MarkIconWidget final : public Dudero::AWidget, public IOnBooleanChangedListener, public IOnLevelChangedListener {
public:
    EUiType Type() const override { return EUiType::Mark; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

    // For a view that owns the widget without an element: the multiplier shows only above 1, and
    // the widget itself only with a mark or such a multiplier.
    void Set(bool isMark, std::int32_t level);

    // Scene assets set the parts.
    void SetParts(Platform::Engine::SceneObject& textContainer, Platform::Ui::Label& multiplierLabel,
                  Platform::Ui::Image& markIcon);

private:
    void ShowMark(bool isMark);

    Platform::Engine::Ref<Platform::Engine::SceneObject> _textContainer;
    IconLabelRef _multiplierLabel;
    IconImageRef _markIcon;
};

} // namespace Ecs::Duderos
