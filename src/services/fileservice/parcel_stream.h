#pragma once

#include <cstdio>

#include "services/fileservice/file_service.h"

namespace Services {

/// A seekable byte stream over a descriptor that the file service handed out. Failures throw `Engine::IoError`.
class ParcelStream {
 public:
  enum class Whence { Set = SEEK_SET, Current = SEEK_CUR, End = SEEK_END };

  /// `mode` as for `fdopen`. The stream starts at offset 0.
  ParcelStream(std::unique_ptr<ParcelFileDescriptor> parcelDescr, const char* mode);

  /// False once disposed; then every operation but `Dispose` throws.
  bool CanRead() const { return _filePointer != nullptr; }
  bool CanWrite() const { return CanRead(); }
  bool CanSeek() const { return CanRead(); }

  std::int64_t Length();
  void SetLength(std::int64_t length);
  std::int64_t Position() const { return std::ftell(File()); }
  void SetPosition(std::int64_t position) { Seek(position, Whence::Set); }
  /// Returns the position that the stream then has.
  std::int64_t Seek(std::int64_t offset, Whence origin);

  /// How many bytes it got; 0 at the end of the file.
  std::size_t Read(std::span<char> buffer);
  void Write(std::string_view bytes);
  void Flush();
  /// Closes it, and throws if what was written didn't reach the file. The destructor closes without telling.
  void Dispose();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::FILE* File() const;

  std::unique_ptr<ParcelFileDescriptor> _parcelDescr;
  std::unique_ptr<std::FILE, Closer> _filePointer;
};

}  // namespace Services
