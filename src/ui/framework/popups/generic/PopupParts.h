#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/popups/generic/APopupPart.h"

#include <vector>

namespace Zelk::Localization {
class ILocalization;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Ui::Guidance {
class AConditionBehaviour;
}

// The popup parts that only draw: each shows its slot's objects by whether the record carries its
// kind of content and fills their texts and pictures. The views' fields are set in the assets.
namespace Ui::Windows::PopupDrawers {

template <typename T>
using ViewRef = Platform::Engine::Ref<T>;
using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
using LabelRef = Platform::Engine::Ref<Platform::Ui::Label>;
using ImageRef = Platform::Engine::Ref<Platform::Ui::Image>;

class ImageBlockPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ObjectRef Container;
};

class TextBlockPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ObjectRef Container;
};

class IconPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ImageRef Icon;
    LabelRef Item;
    LabelRef Coins;
};

class PhotoPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ImageRef Photo;
    ObjectRef Container;
};

class TextPopupPartView final : public Platform::Engine::ABehaviour {
public:
    std::vector<LabelRef> Caption;
    std::vector<LabelRef> Description;
};

class BackgroundPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ImageRef Background;
};

class HeaderPopupPartView final : public Platform::Engine::ABehaviour {
public:
    LabelRef Text;
    ImageRef Icon;
};

class DialogueBlockPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ImageRef Image;
    LabelRef Text;
    ObjectRef Container;
};

class TaskListBlockPopupPartView final : public Platform::Engine::ABehaviour {
public:
    ObjectRef Container;
    std::vector<ViewRef<Ui::Guidance::AConditionBehaviour>> Conditions;
    LabelRef Header;
};

class RewardBlockPopupPartView final : public Platform::Engine::ABehaviour {
public:
    LabelRef Text;
    ObjectRef Container;
    ObjectRef ItemContainer;
    ImageRef Item;
    LabelRef ItemCount;
    ObjectRef XpContainer;
    LabelRef XpCount;
    ObjectRef CoinsContainer;
    LabelRef CoinsCount;
};

// The image block: shown when the record has an icon or a photo.
class ImageBlockPopupPart final : public APopupPart<ImageBlockPopupPartView, EPopupItemType::ImageBlock> {
public:
    using Injection = DrawerInterfaces;

protected:
    const char* ElementName() const override { return "Image"; }
    void Draw(ImageBlockPopupPartView& view, const PopupFillData& data) override;
};

// The text block: shown exactly when the image block is not.
class TextBlockPopupPart final : public APopupPart<TextBlockPopupPartView, EPopupItemType::TextBlock> {
public:
    using Injection = DrawerInterfaces;

protected:
    const char* ElementName() const override { return "TextBlock"; }
    void Draw(TextBlockPopupPartView& view, const PopupFillData& data) override;
};

// What IconPopupPart keeps.
struct IconPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
};

// The main icon and its count: an item count or a small coin count, only when not negative.
class IconPopupPart final : public APopupPart<IconPopupPartView, EPopupItemType::Icon>,
                            private Platform::Di::Keeps<IconPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Icon"; }
    void Draw(IconPopupPartView& view, const PopupFillData& data) override;
};

// What PhotoPopupPart keeps.
struct PhotoPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
};

class PhotoPopupPart final : public APopupPart<PhotoPopupPartView, EPopupItemType::Photo>,
                             private Platform::Di::Keeps<PhotoPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Photo"; }
    void Draw(PhotoPopupPartView& view, const PopupFillData& data) override;
};

// What TextPopupPart keeps.
struct TextPopupPartNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// The top and bottom texts, into every caption and description label.
class TextPopupPart final : public APopupPart<TextPopupPartView, EPopupItemType::Text>,
                            private Platform::Di::Keeps<TextPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Text"; }
    void Draw(TextPopupPartView& view, const PopupFillData& data) override;
};

// What BackgroundPopupPart keeps.
struct BackgroundPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
};

class BackgroundPopupPart final : public APopupPart<BackgroundPopupPartView, EPopupItemType::Background>,
                                  private Platform::Di::Keeps<BackgroundPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Background"; }
    void Draw(BackgroundPopupPartView& view, const PopupFillData& data) override;
};

// What HeaderPopupPart keeps.
struct HeaderPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
};

// The header: its text as given (never localized) and its icon.
class HeaderPopupPart final : public APopupPart<HeaderPopupPartView, EPopupItemType::Header>,
                              private Platform::Di::Keeps<HeaderPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Header"; }
    void Draw(HeaderPopupPartView& view, const PopupFillData& data) override;
};

// What DialogueBlockPopupPart keeps.
struct DialogueBlockPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

class DialogueBlockPopupPart final : public APopupPart<DialogueBlockPopupPartView, EPopupItemType::Dialogue>,
                                     private Platform::Di::Keeps<DialogueBlockPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Dialogue"; }
    void Draw(DialogueBlockPopupPartView& view, const PopupFillData& data) override;
};

// What TaskListBlockPopupPart keeps.
struct TaskListBlockPopupPartNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Styles::StyleConfig& _style;
};

// The task rows: one per condition row while tasks last, the progress green when done, gray else.
class TaskListBlockPopupPart final : public APopupPart<TaskListBlockPopupPartView, EPopupItemType::TaskList>,
                                     private Platform::Di::Keeps<TaskListBlockPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "TaskList"; }
    void Draw(TaskListBlockPopupPartView& view, const PopupFillData& data) override;
};

// What RewardBlockPopupPart keeps.
struct RewardBlockPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

// The reward line: coins and experience in their own slots with a "+", one item slot (the last
// item entry shows).
class RewardBlockPopupPart final : public APopupPart<RewardBlockPopupPartView, EPopupItemType::Reward>,
                                   private Platform::Di::Keeps<RewardBlockPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

protected:
    const char* ElementName() const override { return "Reward"; }
    void Draw(RewardBlockPopupPartView& view, const PopupFillData& data) override;
};

} // namespace Ui::Windows::PopupDrawers
