#include "engine/audio/sound_group.h"
#include "engine/ui/controls.h"

namespace Framework::Core {

/// Sounds when the control beside it is pressed, and plays out even if that takes the control away.
class PressSound : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PressSound>& type) {
    type.Base<Engine::Behaviour>()
        .Field("_control", &PressSound::_control, Engine::FromSelf | Engine::Required)
        .Field("_sound", &PressSound::_sound, Engine::Required)
        .Field("_output", &PressSound::_output);
  }

 private:
  void OnCreate() override {
    _control->onPress.Subscribe(this, [this] { _sound->Play(nullptr, _output); });
  }

  Engine::Ref<Engine::Control> _control;
  Engine::Ref<Engine::SoundGroup> _sound;
  Engine::Ref<Engine::MixerGroup> _output;
};

REGISTER_TYPE(PressSound, "Framework.Core.PressSound");

}  // namespace Framework::Core
