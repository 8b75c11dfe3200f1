/*
 * Ties the service's Step to the loop's frame end from construction to destruction; both must
 * outlive the hook, which keeps plain references.
 */
#include "platform/nav/NavigationFrameHook.h"

#include "platform/engine/FrameLoop.h"
#include "platform/nav/NavigationService.h"

namespace Platform::Nav {

NavigationFrameHook::NavigationFrameHook(Engine::FrameLoop& loop, NavigationService& service)
    : _loop(loop), _token(loop.OnFrameEnd().Subscribe([&service] { service.Step(); })) {}

NavigationFrameHook::~NavigationFrameHook() { _loop.OnFrameEnd().Unsubscribe(_token); }

} // namespace Platform::Nav
