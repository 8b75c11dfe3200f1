// The help message panel's view as the interface asset ships it, built in code.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/guidance/help/window/HelpMessagePanel.h"

#include <array>
#include <string>
#include <utility>

namespace Ui::HelpMessage {

namespace HelpMessageTemplatesDetail {

using Ecs::Shared::EHelpMessageType;

// Each kind's background width and the picture shown only for it.
struct KindLayout {
    // Copied into the view's entry together with the width, so whoever holds the view can find the
    // layout for a message type.
    EHelpMessageType Type;
    // Serves as the child object's name under the background, so two kinds sharing a name would
    // ask for the same child name twice.
    const char* Picture;
    float Width;
};

// The array's size is written out: an eighth entry without raising the 7 fails to compile, while a
// removed one leaves a zeroed entry whose null Picture would still reach the build loop.
constexpr std::array<KindLayout, 7> Kinds{{
    {EHelpMessageType::Raids, "Raids", 900.0f},
    {EHelpMessageType::Radio, "Radio", 900.0f},
    {EHelpMessageType::Burglar, "Burglar", 1000.0f},
    {EHelpMessageType::Nests, "Nests", 900.0f},
    {EHelpMessageType::Convoy, "Convoy", 1000.0f},
    {EHelpMessageType::Pet, "Pet", 900.0f},
    {EHelpMessageType::StealthAttack, "StealthAttack", 900.0f},
}};

} // namespace HelpMessageTemplatesDetail

// Adds the rect and the view to the object it is given and fills the view's references as the
// children are made. The returned reference points at the behaviour on that object, so it is good
// only while the behaviour exists.
HelpMessagePanelView& BuildHelpMessagePanelView(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::ChildRect;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<HelpMessagePanelView>(tweens, scheduler);

    Platform::Ui::RectTransform& backgroundRect = ChildRect(object, "MainBackground");
    auto& background = backgroundRect.Owner().AddBehaviour<Ecs::Duderos::IconWidget>();
    background.SetIcon(Ui::Events::Picture(background.Owner()));
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(background));
    view.Background = RefTo(backgroundRect);
    // Each pass makes one picture under the background and one matching entry. Burglar, for
    // example, gives an inactive child named "Burglar" and an entry of width 1000 whose
    // ActiveObjects holds just that child.
    for (const auto& kind : HelpMessageTemplatesDetail::Kinds) {
        Platform::Engine::SceneObject& picture = ChildRect(background.Owner(), kind.Picture).Owner();
        Ui::Events::Picture(picture);
        // All kind pictures start switched off, so a newly built panel shows none of them until
        // one is activated through its entry.
        picture.SetActive(false);
        // The reference is used up before the next pass adds another entry; kept longer, it could
        // dangle once the container grows.
        DataByHelpMessageType& entry = view.Data.emplace_back();
        entry.Type = kind.Type;
        entry.Width = kind.Width;
        entry.ActiveObjects.push_back(picture.GetRef());
    }
    Ui::Events::Localized(view, object, "MainHeader");
    view.MessagesContainer = RefTo(ChildRect(object, "Messages"));
    Ui::Events::Button(view, object, "ContinueButton");
    return view;
}

void RegisterHelpMessageScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder keeps the tween manager and scheduler by reference, so both must outlive every
    // use of the registered template.
    assets.RegisterTemplate(std::string(HelpMessagePanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildHelpMessagePanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::HelpMessage
