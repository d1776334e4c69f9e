/*
 * Runs one GET with libcurl on a pooled thread while the caller's coroutine waits on the main
 * thread. The two share a `Transfer`: the pool side feeds the body to the request's writer and
 * stores the byte counts, and the main side polls the counts each frame and reports them.
 * Cancellation reaches the pool through the linked token, and failures come back as the exception
 * of the pool task.
 */
#include "services/files/http.h"

#include <curl/curl.h>

namespace Services::Http {
namespace {

/// One request, shared by the thread that runs it and the main thread, which reports on it.
struct Transfer {
  Request request;
  Engine::CancellationToken token;
  std::atomic<std::uint64_t> received = 0, total = 0;
  // Set and read on the pooled thread alone, so it needs no lock.
  std::exception_ptr writeError;
};

/// A key may hold blanks and any script; an address may not.
std::string Escaped(std::string_view url) {
  std::string escaped;
  // "a b" becomes "a%20b". A percent sign is left as it is, so an escaped address isn't escaped
  // twice. The unsigned type keeps bytes above 0x7f from being formatted as negative numbers.
  for (const unsigned char c : url) escaped += c <= ' ' || c > '~' ? fmt::format("%{:02X}", c) : std::string(1, c);
  return escaped;
}

// An exception must not pass through libcurl's C code, so it is stored for `Perform`. Returning
// fewer bytes than were given makes libcurl stop.
std::size_t OnData(char* data, std::size_t, std::size_t size, void* state) {
  auto& transfer = *static_cast<Transfer*>(state);
  try {
    transfer.request.write({data, size});
    return size;
  } catch (...) {
    transfer.writeError = std::current_exception();
    return 0;
  }
}

int OnProgress(void* state, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is stored first and read last, so a reported count never comes with an older total.
  // It is 0 while the size is unknown.
  static_cast<Transfer*>(state)->total = total;
  static_cast<Transfer*>(state)->received = received;
  return 0;
}

void Configure(CURL* curl, Transfer& transfer) {
  const long timeout = transfer.request.timeoutSeconds;
  curl_easy_setopt(curl, CURLOPT_URL, Escaped(transfer.request.url).c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps the body of an error answer, such as a 404 page, from reaching the writer.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
  // Limits silence, not duration: a slow download may run on as long as it stays at one byte per
  // second or more.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeout);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // Without this libcurl doesn't call `OnProgress`.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

/// Through the polling interface, so that a silent server doesn't delay a cancellation.
void Perform(Transfer& transfer) {
  constexpr int PollMilliseconds = 20;
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!multi || !curl) throw Error("could not set up a request");
  Configure(curl.get(), transfer);
  curl_multi_add_handle(multi.get(), curl.get());
  int running = 1;
  while (!transfer.token.IsCancelled() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
    curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
  }
  // The order matters: a cancellation or a writer's exception is the real cause, and the status or
  // libcurl's code would hide it.
  transfer.token.ThrowIfCancelled();
  if (transfer.writeError) std::rethrow_exception(transfer.writeError);

  int remaining = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &remaining);
  // There is no message if the loop broke off early, and that must count as a failure.
  const CURLcode code = outcome ? outcome->data.result : CURLE_RECV_ERROR;
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  const std::string& url = transfer.request.url;
  // Status 0 means that no answer came, which the code below reports. A 200 whose body was cut
  // short passes here and fails there.
  if (status != 0 && status / 100 != 2) throw Error(fmt::format("GET {} was answered with status {}", url, status));
  if (code != CURLE_OK) throw Error(fmt::format("GET {} failed: {}", url, curl_easy_strerror(code)));
}

Engine::Task<> PerformOnPool(std::shared_ptr<Transfer> transfer) {
  co_await Engine::ResumeOnPool();
  Perform(*transfer);
}

}  // namespace

Engine::Task<> GetAsync(Request request, Engine::CancellationToken token) {
  [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  const auto transfer = std::make_shared<Transfer>();
  transfer->request = std::move(request);
  transfer->token = Engine::CancellationSource::Linked({token, Engine::CancellationToken::GameStopping()}).Token();

  const Engine::Task<> running = PerformOnPool(transfer);
  // Goes on until the last count is reported too: if 900 was reported and the request ends at
  // 1000, one more round follows. A cancellation doesn't leave this loop directly, so the pooled
  // thread has finished with the writer before the caller resumes.
  for (std::uint64_t reported = 0; !running.IsDone() || reported != transfer->received;) {
    co_await Engine::NextFrame();
    const std::uint64_t received = transfer->received;
    if (std::exchange(reported, received) == received || !transfer->request.progress) continue;
    Engine::Guarded(nullptr, [&] { transfer->request.progress(received, transfer->total); });
  }
  running.Result();
}

}  // namespace Services::Http
