#pragma once

#include "engine/reflect/json.h"
#include "services/files/file_client.h"

namespace Services {

/// The whole file as UTF-8, without a byte-order mark. Throws if it can't be read. Any thread may call it.
std::string ReadTextFile(const std::filesystem::path& path);

/// The record in the JSON file of `key`; absent if there is no such file, or (logged) if it doesn't parse. The file is
/// read on a pooled thread unless `trySync`. The client's errors reach the caller.
template <class T>
Engine::Task<std::optional<T>> LoadObjectFromJsonAsync(IFileClient* client, std::string key,
                                                       Engine::CancellationToken token = {}, bool trySync = false) {
  const auto path = co_await client->GetFileAsync(GetFileParameters(key), token);
  if (!path) co_return std::nullopt;
  if (!trySync && Engine::IsMainThread()) co_await Engine::ResumeOnPool();
  token.ThrowIfCancelled();
  const std::string text = ReadTextFile(*path);
  token.ThrowIfCancelled();
  try {
    co_return Engine::Json::Read<T>(text);
  } catch (const Engine::JsonError& error) {
    Engine::Log::Error("Failed to parse json at location:{} value: {} exception : {}", key, text, error.what());
    co_return std::nullopt;
  }
}

}  // namespace Services
