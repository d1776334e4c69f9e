/*
 * Carries work from other threads to the main thread: actions join one shared, locked queue, and a
 * persistent component drains it in order every frame.
 */
#include "services/fileservice/action_queue_runner.h"

namespace Services {

REGISTER_TYPE(ActionQueueRunner, "ActionQueueRunner");

void ActionQueueRunner::Queue::Add(std::function<void()> action) {
  const std::scoped_lock lock(_mutex);
  _actions.push_back(std::move(action));
}

std::function<void()> ActionQueueRunner::Queue::Take() {
  const std::scoped_lock lock(_mutex);
  if (_actions.empty()) return nullptr;
  std::function<void()> action = std::move(_actions.front());
  _actions.pop_front();
  return action;
}

void ActionQueueRunner::InitializeOnLoad() {
  Engine::GameObject::CreatePersistent("ActionQueueRunner")->AddComponent<ActionQueueRunner>();
}

std::shared_ptr<ActionQueueRunner::Queue> ActionQueueRunner::Actions() {
  auto& queue = Engine::Service<std::shared_ptr<Queue>>();
  if (!queue) queue = std::make_shared<Queue>();
  return queue;
}

// An action has left the queue before it runs, so one that throws is not tried again. The lock is
// free by then, so an action may queue more.
void ActionQueueRunner::OnFrame() {
  const std::shared_ptr<Queue> queue = Actions();
  while (const std::function<void()> action = queue->Take()) action();
}

}  // namespace Services
