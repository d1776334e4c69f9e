/*
 * Reads Ogg Vorbis through libvorbisfile, taking the format once on opening and then filling the
 * caller's buffer piece by piece, since ov_read may return less than asked.
 */
#include "engine/audio/decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace Engine {

Decoder::Decoder(const std::filesystem::path& file) {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), opened.get()) == 0) {
    // Only an opened file goes to _file, because its deleter calls ov_clear; after a failed open,
    // the plain pointer just frees the struct.
    _file.reset(opened.release());
    const vorbis_info& info = *ov_info(_file.get(), -1);
    _channels = info.channels;
    _rate = int(info.rate);
    _frames = ov_pcm_total(_file.get(), -1);
  }
  // A file that didn't open is caught here too, as _frames is still 0.
  if (_frames <= 0 || _channels > 2) {
    throw std::runtime_error("The sound " + file.string() + " can't be read as mono or stereo Ogg Vorbis");
  }
}

void Decoder::Close::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

void Decoder::Seek(double seconds) { ov_time_seek(_file.get(), seconds); }

size_t Decoder::Read(std::span<int16_t> samples, bool loop) {
  constexpr int BigEndian = std::endian::native == std::endian::big;
  size_t done = 0;
  bool justRewound = false;
  while (done < samples.size()) {
    const std::span rest = samples.subspan(done);
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), int(rest.size_bytes()), BigEndian,
                               sizeof(int16_t), /*sgned=*/1, nullptr);
    if (bytes > 0) {
      done += bytes / sizeof(int16_t);
      // A hole is a gap in the data, and reading goes on after it. Any other result without bytes
      // ends the read or rewinds a loop, but a second one straight after a rewind stops it, or it
      // would spin forever.
      justRewound = false;
    } else if (bytes != OV_HOLE) {
      if (!loop || justRewound || ov_pcm_seek(_file.get(), 0) != 0) break;
      justRewound = true;
    }
  }
  return done;
}

}  // namespace Engine
