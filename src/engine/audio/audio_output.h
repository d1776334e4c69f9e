#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

/// The sound device. Short files are decoded when first played and kept; long ones are streamed.
class AudioOutput {
 public:
  /// Names a sound that was started; 0 names none.
  using VoiceId = std::uint64_t;

  struct Controls {
    float gain = 1;
    float pitch = 1;
    /// From -1, left, to 1. Only for mono files.
    float pan = 0;
    bool loop = false;
    bool paused = false;
  };

  static constexpr int LoopbackRate = 48000;

  /// Null if the machine has no device.
  static std::unique_ptr<AudioOutput> OpenDevice();

  /// A device that plays only into `Render`.
  static std::unique_ptr<AudioOutput> OpenLoopback();

  virtual ~AudioOutput() = default;

  /// 0 if too many sounds are playing. Throws if the file can't be decoded.
  virtual VoiceId Start(const std::filesystem::path& file, double fromSeconds, const Controls& controls) = 0;
  virtual void Control(VoiceId voice, const Controls& controls) = 0;

  /// Fades it out just fast enough not to click.
  virtual void Cut(VoiceId voice) = 0;

  /// For a sound that has ended in game time. The device may be a little behind, so it is cut only after a moment.
  virtual void LetFinish(VoiceId voice) = 0;

  /// Once a frame: feeds the streams and forgets voices that have played out.
  virtual void Update() = 0;
  virtual void SetPaused(bool paused) = 0;

  /// Frees decoded files that aren't playing.
  virtual void ReleaseUnused() = 0;

  /// Of a loopback device: the next `frames` pairs of left and right samples.
  virtual std::vector<float> Render(int frames) = 0;
};

}  // namespace Engine
