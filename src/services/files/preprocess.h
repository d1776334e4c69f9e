#pragma once

#include "services/files/file_client.h"

namespace Services {

/// Runs `preprocess` on a file, and moves the result to the file's place if it is a new one.
inline Engine::Task<> PreprocessInPlace(std::filesystem::path file, PreprocessDelegate preprocess,
                                        Engine::CancellationToken token) {
  const std::filesystem::path result = co_await preprocess(file, token);
  if (result != file) std::filesystem::rename(result, file);
}

}  // namespace Services
