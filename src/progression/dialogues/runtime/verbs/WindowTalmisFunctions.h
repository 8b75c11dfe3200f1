#pragma once

// The verbs over the dialogue window: the reply buttons' styling, the skip button, the text prompt,
// the speaker's photo and name, the visited nodes, and the windows scripts open.

#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Dialogs {

using WindowVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using WindowVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What ColorizeTalmisFunctions keeps.
struct ColorizeTalmisFunctionsNeeds {
    DialogueOptionColorizeHolder& _holder;
};

// "Colorize" (option, colour): the option's button style by the colour's name.
class ColorizeTalmisFunctions final : public ATalmisFunction,
                                      private Platform::Di::Keeps<ColorizeTalmisFunctionsNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit ColorizeTalmisFunctions(const ColorizeTalmisFunctionsNeeds& needs)
        : ATalmisFunction("Colorize"), Keeps(needs) {}

    // Exact names only: any other text is the default style.
    static Ui::Styles::EUiButtonType StyleOf(std::string_view colour);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What ColorizeIfElseTalmisFunctions keeps.
struct ColorizeIfElseTalmisFunctionsNeeds {
    DialogueOptionColorizeHolder& _holder;
};

// "ColorizeIfElse" (option, condition, colour if true, colour if false).
class ColorizeIfElseTalmisFunctions final : public ATalmisFunction,
                                            private Platform::Di::Keeps<ColorizeIfElseTalmisFunctionsNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit ColorizeIfElseTalmisFunctions(const ColorizeIfElseTalmisFunctionsNeeds& needs)
        : ATalmisFunction("ColorizeIfElse"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What IconTalmisFunctions keeps.
struct IconTalmisFunctionsNeeds {
    DialogueOptionIconsHolder& _holder;
};

// "Icon" (option, icon name); a third value is ignored.
class IconTalmisFunctions final : public ATalmisFunction, private Platform::Di::Keeps<IconTalmisFunctionsNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit IconTalmisFunctions(const IconTalmisFunctionsNeeds& needs) : ATalmisFunction("Icon"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What PointAtTalmisFunctions keeps.
struct PointAtTalmisFunctionsNeeds {
    DialogueOptionPointHolder& _holder;
};

// "PointAt" (option): the reply the window points at; -1 none.
class PointAtTalmisFunctions final : public ATalmisFunction, private Platform::Di::Keeps<PointAtTalmisFunctionsNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit PointAtTalmisFunctions(const PointAtTalmisFunctionsNeeds& needs)
        : ATalmisFunction("PointAt"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What SetSkipTalmisFunction keeps.
struct SetSkipTalmisFunctionNeeds {
    Platform::Di::SignalBus& _bus;
};

// "SetSkip" (dialogue, node): where the skip button jumps. Declares its signal, so it exists before a
// script fires it; a scene without a dialogue window hears nobody.
class SetSkipTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<SetSkipTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetSkipTalmisFunction(const SetSkipTalmisFunctionNeeds& needs);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What SetActiveSkipButtonTalmisFunction keeps.
struct SetActiveSkipButtonTalmisFunctionNeeds {
    Platform::Di::SignalBus& _bus;
};

// "SetActiveSkip" (active): shows or hides the skip button.
class SetActiveSkipButtonTalmisFunction final : public ATalmisFunction,
                                                private Platform::Di::Keeps<SetActiveSkipButtonTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetActiveSkipButtonTalmisFunction(const SetActiveSkipButtonTalmisFunctionNeeds& needs);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What ShowTextPromptFunction keeps.
struct ShowTextPromptFunctionNeeds {
    DialogueEnterNamePanel& _prompt;
    DialoguePhotoPanel& _photo;
    DialogueRepliesPanel& _replies;
};

// "ShowTextPrompt" (header, subheader, label, blocked label, default value): exactly five keys.
class ShowTextPromptFunction final : public ATalmisFunction, private Platform::Di::Keeps<ShowTextPromptFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit ShowTextPromptFunction(const ShowTextPromptFunctionNeeds& needs)
        : ATalmisFunction("ShowTextPrompt"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What GetTextPromptResultFunction keeps.
struct GetTextPromptResultFunctionNeeds {
    DialogueEnterNamePanel& _prompt;
};

// "GetTextPromptResult": the text typed into the prompt; takes no arguments.
class GetTextPromptResultFunction final : public ATalmisFunction,
                                          private Platform::Di::Keeps<GetTextPromptResultFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit GetTextPromptResultFunction(const GetTextPromptResultFunctionNeeds& needs)
        : ATalmisFunction("GetTextPromptResult"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What EnterNameVisibleCloseButtonFunction keeps.
struct EnterNameVisibleCloseButtonFunctionNeeds {
    DialogueEnterNamePanel& _prompt;
};

// "EnterNameVisibleCloseButton" (visible): shows or hides the prompt's close button.
class EnterNameVisibleCloseButtonFunction final
    : public ATalmisFunction,
      private Platform::Di::Keeps<EnterNameVisibleCloseButtonFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit EnterNameVisibleCloseButtonFunction(const EnterNameVisibleCloseButtonFunctionNeeds& needs)
        : ATalmisFunction("EnterNameVisibleCloseButton"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What SetPromptResultAsPlayerNameFunction keeps.
struct SetPromptResultAsPlayerNameFunctionNeeds {
    DialogueEnterNamePanel& _prompt;
    ::Shared::SharedContextProvider& _shared;
};

// "SetPromptResultAsPlayerName": the player character's name becomes the typed text.
class SetPromptResultAsPlayerNameFunction final
    : public ATalmisFunction,
      private Platform::Di::Keeps<SetPromptResultAsPlayerNameFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetPromptResultAsPlayerNameFunction(const SetPromptResultAsPlayerNameFunctionNeeds& needs)
        : ATalmisFunction("SetPromptResultAsPlayerName"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What SetPromptResultAsDogNameFunction keeps.
struct SetPromptResultAsDogNameFunctionNeeds {
    DialogueEnterNamePanel& _prompt;
    ::Shared::SharedContextProvider& _shared;
};

// "SetPromptResultAsDogName": the dog's name becomes the typed text.
class SetPromptResultAsDogNameFunction final : public ATalmisFunction,
                                               private Platform::Di::Keeps<SetPromptResultAsDogNameFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetPromptResultAsDogNameFunction(const SetPromptResultAsDogNameFunctionNeeds& needs)
        : ATalmisFunction("SetPromptResultAsDogName"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What PhotoTalmisFunction keeps.
struct PhotoTalmisFunctionNeeds {
    const Ui::IIconDatabase& _icons;
    DialoguePhotoPresenter& _presenter;
};

// "Photo" (icon name): the dialogue's photo.
class PhotoTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<PhotoTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit PhotoTalmisFunction(const PhotoTalmisFunctionNeeds& needs) : ATalmisFunction("Photo"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What MeetTalmisFunction keeps.
struct MeetTalmisFunctionNeeds {
    DialoguePhotoPresenter& _presenter;
};

// "Meet" (character id): the character shown as the speaker.
class MeetTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<MeetTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit MeetTalmisFunction(const MeetTalmisFunctionNeeds& needs) : ATalmisFunction("Meet"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What AcknowledgedTalmisFunction keeps.
struct AcknowledgedTalmisFunctionNeeds {
    DialogsKnowledgeDatabase& _knowledge;
    DialoguePhotoPresenter& _presenter;
};

// "Acknowledged" (character id, optional name): with a name, the player now knows the character by
// it; either way the character is shown as the speaker, as by "Meet".
class AcknowledgedTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<AcknowledgedTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit AcknowledgedTalmisFunction(const AcknowledgedTalmisFunctionNeeds& needs)
        : ATalmisFunction("Acknowledged"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What VisitedNodesTalmisFunction keeps.
struct VisitedNodesTalmisFunctionNeeds {
    const IVisitedNodesDatabase& _visited;
};

// "Visited" (node): whether the dialogue node was ever shown.
class VisitedNodesTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<VisitedNodesTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit VisitedNodesTalmisFunction(const VisitedNodesTalmisFunctionNeeds& needs)
        : ATalmisFunction("Visited"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What OpenDialogueTalmisFunction keeps.
struct OpenDialogueTalmisFunctionNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// "OpenDialogue" (scope, node): opens the dialogue window there; exactly two arguments.
class OpenDialogueTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<OpenDialogueTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit OpenDialogueTalmisFunction(const OpenDialogueTalmisFunctionNeeds& needs)
        : ATalmisFunction("OpenDialogue"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

// What OpenArenaWindowTalmisFunction keeps.
struct OpenArenaWindowTalmisFunctionNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// "OpenArenaWindow": the arena window replaces the current one.
class OpenArenaWindowTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<OpenArenaWindowTalmisFunctionNeeds> {
public:
    using Injection = WindowVerbInterfaces;

    explicit OpenArenaWindowTalmisFunction(const OpenArenaWindowTalmisFunctionNeeds& needs)
        : ATalmisFunction("OpenArenaWindow"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;
};

} // namespace Dialogs
