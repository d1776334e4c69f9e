/*
 * Puts a C FILE on top of a shared descriptor, so that reads, writes and seeks share one buffer
 * and one position. The constructor opens it, the operations reach it through File(), and Dispose
 * gives up both the FILE and the descriptor object.
 */
#include "services/fileservice/parcel_stream.h"

#include <unistd.h>

#include "engine/platform/files.h"

namespace Services {
namespace {

[[noreturn]] void Fail(std::string_view action, int error = errno) {
  throw Engine::IoError(fmt::format("Could not {} a shared file: {}", action, std::generic_category().message(error)));
}

}  // namespace

ParcelStream::ParcelStream(std::unique_ptr<ParcelFileDescriptor> parcelDescr, const char* mode)
    : _parcelDescr(std::move(parcelDescr)) {
  if (!_parcelDescr) throw Engine::ArgumentNull("parcelDescr");
  // The FILE and the ParcelFileDescriptor each close what they hold, so each needs its own number.
  // Duplicates share one file offset, though, which is why the stream is rewound below.
  const int duplicate = dup(_parcelDescr->GetFd());
  _filePointer.reset(fdopen(duplicate, mode));
  if (!_filePointer) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    if (duplicate >= 0) close(duplicate);
    Fail("open", error);
  }
  std::rewind(File());
}

std::FILE* ParcelStream::File() const {
  if (!_filePointer) throw std::logic_error("Already disposed!");
  return _filePointer.get();
}

std::int64_t ParcelStream::Length() {
  const std::int64_t position = Position(), length = Seek(0, Whence::End);
  SetPosition(position);
  return length;
}

void ParcelStream::SetLength(std::int64_t length) {
  if (const int result = ftruncate(fileno(File()), length)) {
    throw Engine::IoError(fmt::format("Truncate failed {}", result));
  }
}

std::int64_t ParcelStream::Seek(std::int64_t offset, Whence origin) {
  std::fseek(File(), offset, static_cast<int>(origin));
  return Position();
}

std::size_t ParcelStream::Read(std::span<char> buffer) {
  std::FILE* file = File();
  return buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), file);
}

void ParcelStream::Write(std::string_view bytes) {
  std::FILE* file = File();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) Fail("write");
}

void ParcelStream::Flush() {
  if (std::fflush(File()) != 0) Fail("flush");
}

void ParcelStream::Dispose() {
  if (!_filePointer) return;
  const auto parcel = std::move(_parcelDescr);
  // A seek flushes too, and keeps quiet about a failure except for this mark.
  const bool failedEarlier = std::ferror(File()) != 0;
  // Released before closing, since fclose ends the FILE even when it fails and the deleter must
  // not close it again.
  if (std::fclose(_filePointer.release()) != 0) Fail("close");
  if (failedEarlier) Fail("finish", EIO);
}

}  // namespace Services
