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

// "Colorize" (option, colour): the option's button style by the colour's name.
class ColorizeTalmisFunctions final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit ColorizeTalmisFunctions(DialogueOptionColorizeHolder& holder)
        : ATalmisFunction("Colorize"), _holder(holder) {}

    // Exact names only: any other text is the default style.
    static Ui::Styles::EUiButtonType StyleOf(std::string_view colour);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueOptionColorizeHolder& _holder;
};

// "ColorizeIfElse" (option, condition, colour if true, colour if false).
class ColorizeIfElseTalmisFunctions final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit ColorizeIfElseTalmisFunctions(DialogueOptionColorizeHolder& holder)
        : ATalmisFunction("ColorizeIfElse"), _holder(holder) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueOptionColorizeHolder& _holder;
};

// "Icon" (option, icon name); a third value is ignored.
class IconTalmisFunctions final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit IconTalmisFunctions(DialogueOptionIconsHolder& holder) : ATalmisFunction("Icon"), _holder(holder) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueOptionIconsHolder& _holder;
};

// "PointAt" (option): the reply the window points at; -1 none.
class PointAtTalmisFunctions final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit PointAtTalmisFunctions(DialogueOptionPointHolder& holder) : ATalmisFunction("PointAt"), _holder(holder) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueOptionPointHolder& _holder;
};

// "SetSkip" (dialogue, node): where the skip button jumps. Declares its signal, so it exists before a
// script fires it; a scene without a dialogue window hears nobody.
class SetSkipTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetSkipTalmisFunction(Platform::Di::SignalBus& bus);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    Platform::Di::SignalBus& _bus;
};

// "SetActiveSkip" (active): shows or hides the skip button.
class SetActiveSkipButtonTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit SetActiveSkipButtonTalmisFunction(Platform::Di::SignalBus& bus);

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    Platform::Di::SignalBus& _bus;
};

// "ShowTextPrompt" (header, subheader, label, blocked label, default value): exactly five keys.
class ShowTextPromptFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    ShowTextPromptFunction(DialogueEnterNamePanel& prompt, DialoguePhotoPanel& photo, DialogueRepliesPanel& replies)
        : ATalmisFunction("ShowTextPrompt"), _prompt(prompt), _photo(photo), _replies(replies) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueEnterNamePanel& _prompt;
    DialoguePhotoPanel& _photo;
    DialogueRepliesPanel& _replies;
};

// "GetTextPromptResult": the text typed into the prompt; takes no arguments.
class GetTextPromptResultFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit GetTextPromptResultFunction(DialogueEnterNamePanel& prompt)
        : ATalmisFunction("GetTextPromptResult"), _prompt(prompt) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueEnterNamePanel& _prompt;
};

// "EnterNameVisibleCloseButton" (visible): shows or hides the prompt's close button.
class EnterNameVisibleCloseButtonFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit EnterNameVisibleCloseButtonFunction(DialogueEnterNamePanel& prompt)
        : ATalmisFunction("EnterNameVisibleCloseButton"), _prompt(prompt) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueEnterNamePanel& _prompt;
};

// "SetPromptResultAsPlayerName": the player character's name becomes the typed text.
class SetPromptResultAsPlayerNameFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    SetPromptResultAsPlayerNameFunction(DialogueEnterNamePanel& prompt, ::Shared::SharedContextProvider& shared)
        : ATalmisFunction("SetPromptResultAsPlayerName"), _prompt(prompt), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueEnterNamePanel& _prompt;
    ::Shared::SharedContextProvider& _shared;
};

// "SetPromptResultAsDogName": the dog's name becomes the typed text.
class SetPromptResultAsDogNameFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    SetPromptResultAsDogNameFunction(DialogueEnterNamePanel& prompt, ::Shared::SharedContextProvider& shared)
        : ATalmisFunction("SetPromptResultAsDogName"), _prompt(prompt), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogueEnterNamePanel& _prompt;
    ::Shared::SharedContextProvider& _shared;
};

// "Photo" (icon name): the dialogue's photo.
class PhotoTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    PhotoTalmisFunction(const Ui::IIconDatabase& icons, DialoguePhotoPresenter& presenter)
        : ATalmisFunction("Photo"), _icons(icons), _presenter(presenter) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    const Ui::IIconDatabase& _icons;
    DialoguePhotoPresenter& _presenter;
};

// "Meet" (character id): the character shown as the speaker.
class MeetTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit MeetTalmisFunction(DialoguePhotoPresenter& presenter) : ATalmisFunction("Meet"), _presenter(presenter) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialoguePhotoPresenter& _presenter;
};

// "Acknowledged" (character id, optional name): with a name, the player now knows the character by
// it; either way the character is shown as the speaker, as by "Meet".
class AcknowledgedTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    AcknowledgedTalmisFunction(DialogsKnowledgeDatabase& knowledge, DialoguePhotoPresenter& presenter)
        : ATalmisFunction("Acknowledged"), _knowledge(knowledge), _presenter(presenter) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    DialogsKnowledgeDatabase& _knowledge;
    DialoguePhotoPresenter& _presenter;
};

// "Visited" (node): whether the dialogue node was ever shown.
class VisitedNodesTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit VisitedNodesTalmisFunction(const IVisitedNodesDatabase& visited)
        : ATalmisFunction("Visited"), _visited(visited) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    const IVisitedNodesDatabase& _visited;
};

// "OpenDialogue" (scope, node): opens the dialogue window there; exactly two arguments.
class OpenDialogueTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit OpenDialogueTalmisFunction(Tarvesk::Windows::IWindowOpener& opener)
        : ATalmisFunction("OpenDialogue"), _opener(opener) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    Tarvesk::Windows::IWindowOpener& _opener;
};

// "OpenArenaWindow": the arena window replaces the current one.
class OpenArenaWindowTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WindowVerbInterfaces;

    explicit OpenArenaWindowTalmisFunction(Tarvesk::Windows::IWindowOpener& opener)
        : ATalmisFunction("OpenArenaWindow"), _opener(opener) {}

    Orvantis::Languages::Talmis::Value Execute(const WindowVerbValues& values) override;

private:
    Tarvesk::Windows::IWindowOpener& _opener;
};

} // namespace Dialogs
