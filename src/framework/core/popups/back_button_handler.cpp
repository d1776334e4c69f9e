/*
 * Keeps handlers sorted so that one press of back reaches at most one of them. AddHandler places
 * each entry by its order, and OnFrame walks from the end of the list until a live handler
 * accepts.
 */
#include "framework/core/popups/back_button_handler.h"

#include "engine/platform/input.h"
#include "framework/utility/scene/persistent_component.h"

namespace Framework::Core {

REGISTER_TYPE(BackButtonHandler, "Framework.Core.BackButtonHandler");

BackButtonHandler& BackButtonHandler::Handler() { return EnsurePersistent(_handler, "BackButtonHandler"); }

void BackButtonHandler::AddHandler(Engine::Ref<IHandleBackButton> handler, int order) {
  // Entries of destroyed handlers stay until the next add, which is why OnFrame skips null ones.
  std::erase_if(handlers, [](const Entry& entry) { return !entry.handler; });
  // A newcomer goes behind its equals: order 1 added to orders 1, 1, 2 lands at index 2.
  handlers.insert(std::ranges::upper_bound(handlers, order, {}, &Entry::order), {handler, order});
}

void BackButtonHandler::RemoveHandler(Engine::Ref<IHandleBackButton> handler) {
  const auto found = std::ranges::find_if(handlers, [&](const Entry& entry) { return entry.handler == handler; });
  if (found != handlers.end()) handlers.erase(found);
}

void BackButtonHandler::OnFrame() {
  if (!Engine::Service<Engine::Input>().BackPressed()) return;
  const auto top = std::find_if(handlers.rbegin(), handlers.rend(),
                                [](const Entry& entry) { return entry.handler && entry.handler->HandlesBack(); });
  if (top == handlers.rend()) return;
#ifndef NDEBUG
  if (const auto object = top->handler.As<Engine::Object>()) Engine::Log::Info("Back handled by {}", object->Path());
#endif
  top->handler->HandleBackButton();
}

}  // namespace Framework::Core
