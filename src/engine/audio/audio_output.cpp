/*
 * Plays sound files through OpenAL. Start decodes a short file whole into a shared cache and opens
 * a longer one as a stream; either becomes a Voice with its own source. Nothing is heard until
 * Update runs, which starts, feeds, fades and removes voices, so it has to be called regularly.
 * Controls only reach a voice by its id, and ids of voices that have ended are ignored.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "engine/audio/decoder.h"

namespace Engine {
namespace {

constexpr size_t MostVoices = 64;
constexpr double StreamAboveSeconds = 5;

/// A stream runs two seconds ahead, which outlasts a scene load, but gets there a little at a time.
constexpr double ChunkSeconds = 0.125;
// 16 chunks of 0.125 seconds make the two seconds; at three per update, a new stream fills up in
// six updates.
constexpr size_t ChunksAhead = 16;
constexpr int ChunksPerUpdate = 3;

/// The mixer ramps a change of gain, so a silenced voice is left to it for a few frames.
constexpr int UpdatesToFade = 4;
constexpr int UpdatesToFinish = 30;

class Buffer {
 public:
  /// Of up to `frames` more of the file.
  Buffer(Decoder& decoder, size_t frames, bool loop) {
    // A frame holds one sample per channel. The resize then cuts the buffer to what was read,
    // which is nothing at the end of the file.
    std::vector<int16_t> samples(frames * decoder.Channels());
    samples.resize(decoder.Read(samples, loop));
    empty = samples.empty();
    mono = decoder.Channels() == 1;
    alGenBuffers(1, &id);
    alBufferData(id, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), decoder.Rate());
  }

  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &id); }

  ALuint id = 0;
  bool empty, mono;
};

// Owns one source and shares the buffers attached to it. The destructor deletes the source before
// the buffers are released, since OpenAL won't delete a buffer that is in use.
class Voice {
 public:
  Voice(std::shared_ptr<Buffer> whole, double fromSeconds) : Voice(whole->mono) {
    alSourcei(_source, AL_BUFFER, ALint(whole->id));
    alSourcef(_source, AL_SEC_OFFSET, float(fromSeconds));
    _buffers.push_back(std::move(whole));
  }

  Voice(Decoder stream, double fromSeconds) : Voice(stream.Channels() == 1) {
    if (fromSeconds > 0) stream.Seek(fromSeconds);
    _stream = std::move(stream);
  }

  Voice(const Voice&) = delete;
  ~Voice() { alDeleteSources(1, &_source); }

  void Control(const AudioOutput::Controls& controls) {
    // A centred mono sound is shared between two speakers; this makes it about as loud as a stereo one.
    alSourcef(_source, AL_GAIN, controls.gain * (_mono ? std::numbers::sqrt2_v<float> : 1));
    alSourcef(_source, AL_PITCH, controls.pitch);
    // A pan of 1 turns the sound by 30 degrees, to about (0.5, 0, -0.87), so its distance stays 1.
    const float angle = controls.pan * std::numbers::pi_v<float> / 6;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    // A looping source would repeat its queued chunks, so a stream loops in the decoder instead. A
    // change therefore shows only in chunks not yet queued.
    alSourcei(_source, AL_LOOPING, controls.loop && !_stream);
    _loop = controls.loop;
    _paused = controls.paused;
  }

  // Cut sets 4: the next update makes it 3 and silences the voice, and the fourth removes it.
  // LetFinish sets 34, which leaves 30 audible updates first, unless the sound ends sooner.
  void CutAfter(int updates) { _updatesLeft = updates + UpdatesToFade; }

  /// False when there is nothing more to hear.
  bool Update() {
    if (_updatesLeft && --*_updatesLeft < UpdatesToFade) {
      alSourcef(_source, AL_GAIN, 0);
      return *_updatesLeft > 0;
    }
    if (_stream) Feed();
    const ALint state = Get(AL_SOURCE_STATE);
    // A stream that stopped with chunks left only ran dry.
    if (_stream ? _buffers.empty() : state == AL_STOPPED) return false;
    if (_paused && state == AL_PLAYING) alSourcePause(_source);
    // Starts a new voice, resumes a paused one and restarts a stream that ran dry.
    if (!_paused && state != AL_PLAYING) alSourcePlay(_source);
    return true;
  }

 private:
  explicit Voice(bool mono) : _mono(mono) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The default limit of 1 would cancel the boost for mono sounds, which reaches 1.41 at full
    // gain.
    alSourcef(_source, AL_MAX_GAIN, 2);
    // Stereo goes straight to the speakers; only mono is placed by its position.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, !mono);
  }

  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void Feed() {
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint id;
      // OpenAL gives buffers back in queue order, so this one is the front of _buffers. It must
      // leave the queue before it is deleted.
      alSourceUnqueueBuffers(_source, 1, &id);
      _buffers.erase(_buffers.begin());
    }
    for (int i = 0; i < ChunksPerUpdate && _buffers.size() < ChunksAhead; ++i) {
      auto chunk = std::make_shared<Buffer>(*_stream, size_t(_stream->Rate() * ChunkSeconds), _loop);
      // The file has ended; the voice lives on until the queued chunks have played.
      if (chunk->empty) break;
      alSourceQueueBuffers(_source, 1, &chunk->id);
      _buffers.push_back(std::move(chunk));
    }
  }

  ALuint _source = 0;
  std::vector<std::shared_ptr<Buffer>> _buffers;
  std::optional<Decoder> _stream;
  std::optional<int> _updatesLeft;
  bool _mono, _loop = false, _paused = false;
};

class OpenAlOutput final : public AudioOutput {
 public:
  // Takes over the device and closes it if no context can be made.
  static std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The zero ends the list, so callers pass their pairs without one.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
      return std::make_unique<OpenAlOutput>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
  }

  ~OpenAlOutput() override {
    // Sources go before the cached buffers they use, and both before the context they live in.
    _voices.clear();
    _decoded.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  VoiceId Start(const std::filesystem::path& file, double fromSeconds, const Controls& controls) override {
    // Ids start at 1, so 0 can stand for no voice.
    if (_voices.size() >= MostVoices) return 0;
    Voice& voice = Add(++_lastId, file, fromSeconds);
    voice.Control(controls);
    return _lastId;
  }

  void Control(VoiceId id, const Controls& controls) override {
    if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.Control(controls);
  }

  void Cut(VoiceId id) override { CutAfter(id, 0); }

  void LetFinish(VoiceId id) override { CutAfter(id, UpdatesToFinish); }

  void Update() override {
    for (auto voice = _voices.begin(); voice != _voices.end();) {
      voice = voice->second.Update() ? std::next(voice) : _voices.erase(voice);
    }
  }

  void SetPaused(bool paused) override { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device); }

  void ReleaseUnused() override {
    // A count of one means that only the cache holds the buffer and no voice plays it.
    std::erase_if(_decoded, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  std::vector<float> Render(int frames) override {
    // Two floats per frame, as in the stereo format OpenLoopback asks for: 100 frames give 200
    // samples.
    std::vector<float> samples(2 * size_t(frames));
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
  }

 private:
  void CutAfter(VoiceId id, int updates) {
    if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.CutAfter(updates);
  }

  Voice& Add(VoiceId id, const std::filesystem::path& file, double fromSeconds) {
    if (!_decoded.contains(file)) {
      Decoder decoder(file);
      if (decoder.Seconds() > StreamAboveSeconds) {
        // Streams aren't cached: each voice needs a read position of its own.
        return _voices.try_emplace(id, std::move(decoder), fromSeconds).first->second;
      }
      // Decoded without looping, because the source itself repeats a whole buffer.
      _decoded[file] = std::make_shared<Buffer>(decoder, decoder.Frames(), false);
    }
    return _voices.try_emplace(id, _decoded[file], fromSeconds).first->second;
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::map<std::filesystem::path, std::shared_ptr<Buffer>> _decoded;
  std::map<VoiceId, Voice> _voices;
  VoiceId _lastId = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() { return OpenAlOutput::Open(alcOpenDevice(nullptr), {}); }

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  return OpenAlOutput::Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
}

}  // namespace Engine
