/*
 * Connects every verb to the collaborators it acts on, all drawn from one shared set, so state
 * that one verb leaves in the prompt can be read by another.
 */
#include "VerbFixture.h"

namespace VerbTests {

Collaborators::Collaborators() = default;
Collaborators::~Collaborators() = default;

// binaryOr, log and startAuto are absent from the list and are default-initialised.
Verbs::Verbs(Collaborators& c)
    : newScope({c.variables}), hasVariable({c.variables}), random({c.random}), randomRange({c.random}),
      localize({c.localization}), analytics({c.analytics}), colorize({c.colorize}), colorizeIfElse({c.colorize}),
      icon({c.icons}), pointAt({c.point}), setSkip({c.bus}), setActiveSkip({c.bus}),
      showTextPrompt({c.prompt, c.photo, c.replies}), getTextPromptResult({c.prompt}),
      enterNameVisibleCloseButton({c.prompt}), playerName({c.prompt, c.sharedProvider}),
      dogName({c.prompt, c.sharedProvider}), photo({c.iconDatabase, c.presenter}), meet({c.presenter}),
      acknowledged({c.knowledge, c.presenter}), visited({c.knowledge}), openDialogue({c.opener}),
      openArenaWindow({c.opener}) {}

Verbs::~Verbs() = default;

} // namespace VerbTests
