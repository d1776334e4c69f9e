#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace Engine {

/// An open Ogg Vorbis file, read as interleaved 16-bit samples.
class Decoder {
 public:
  /// Throws, naming the file, if it is missing, empty, not Vorbis or has more than two channels.
  explicit Decoder(const std::filesystem::path& file);

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  int64_t Frames() const { return _frames; }
  double Seconds() const { return double(_frames) / _rate; }

  void Seek(double seconds);

  /// Returns how many samples were read: fewer than asked only at the end, which a loop never reaches.
  size_t Read(std::span<int16_t> samples, bool loop);

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Close> _file;
  int _channels = 0;
  int _rate = 0;
  int64_t _frames = 0;
};

}  // namespace Engine
