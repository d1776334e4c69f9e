#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace Engine {

struct StateMachine;

/// The states, parameters and transitions of an animator as they were written, shared by its clones.
class AnimatorScript : public Asset {
 public:
  Node description;
};

/// Plays keyframed clips on its object and those around it, one for each state of a small state machine. See
/// docs/animators.md. Disabled, it writes nothing and leaves everything as it is; when its object is deactivated it
/// also forgets its state and parameters. An unknown name is logged and changes nothing.
class Animator : public Behaviour {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  Animator();
  ~Animator() override;

  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  bool GetBool(const std::string& name) { return GetFloat(name) != 0; }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);
  /// It stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetBool(name, true); }
  void ResetTrigger(const std::string& name) { SetBool(name, false); }

  /// Starts a state from its beginning.
  void Play(const std::string& state);
  std::string StateName();
  /// In seconds.
  float ClipLength(const std::string& state);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Check(Findings& findings) const override;

  StateMachine& Machine();
  float* FindParameter(const std::string& name);
  std::optional<int> FindState(const std::string& name);
  void Advance();
  void TakeTransition();
  void Enter(int state);
  void Apply();

  Ref<AnimatorScript> _script;
  float _speed = 1;
  bool _unscaledTime = false;

  std::unique_ptr<StateMachine> _machine;
  int _state = 0;
  std::uint64_t _entries = 0;  ///< Tells when an event has changed the state.
  bool _fresh = true;          ///< The state has yet to run a frame.
  float _time = 0;             ///< In the state, in seconds.
  /// For each animated value: its distance from rest now and when the state began.
  std::vector<float> _distances, _mixFrom;
  /// For each thing that changes in steps: the step that holds, or null at rest.
  std::vector<const std::function<void()>*> _steps;
};

}  // namespace Engine
