#pragma once

#include "framework/core/sound/sound_manager.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Extensions {

/// Plays a sound once, from a place. Nothing without a clip or a sound manager.
inline Engine::Ref<Core::AudioController> PlayAt(Engine::Ref<Engine::AudioClip> clip,
                                                 Engine::Ref<Engine::Transform> place, float volume = 1) {
  const auto sounds = Core::Managers::SoundManager::GetSoundManager();
  return clip && sounds ? sounds->Play(clip, {.volume = volume, .is3D = true, .target = place}) : nullptr;
}

/// A controller that nobody else is given. Null without a sound manager.
inline Engine::Ref<Core::AudioController> OwnSound(Engine::Ref<Engine::AudioClip> clip, Engine::Transform& place,
                                                   bool loop = true, bool is3D = true) {
  const auto sounds = Core::Managers::SoundManager::GetSoundManager();
  if (!sounds) return nullptr;
  const Engine::Ref<Core::AudioController> controller = sounds->Allocate(clip, true, is3D, place);
  controller->SetLoop(loop);
  return controller;
}

/// A draggable's first child, which holds its pictures. Null if it has none.
inline Engine::Ref<Engine::Transform> VisualRoot(const Engine::Component& draggable) {
  const Engine::Transform& transform = draggable.GetTransform();
  return transform.ChildCount() > 0 ? &transform.Child(0) : nullptr;
}

/// Raises a moment's two events, the one for code and the wired one, in the order given.
template <class... Args>
void Announce(const Engine::Event<Args...>& forCode, const FrameworkEvent<>& wired,
              std::type_identity_t<Args>... args) {
  forCode.Raise(args...);
  wired.Invoke();
}

template <class... Args>
void Announce(const FrameworkEvent<>& wired, const Engine::Event<Args...>& forCode,
              std::type_identity_t<Args>... args) {
  wired.Invoke();
  forCode.Raise(args...);
}

using TransformEvent = Engine::Event<Engine::Ref<Engine::Transform>>;

inline void Announce(const FrameworkEventTransform& wired, const TransformEvent& forCode,
                     Engine::Ref<Engine::Transform> subject) {
  wired.Invoke(subject);
  forCode.Raise(subject);
}

}  // namespace Framework::Extensions
