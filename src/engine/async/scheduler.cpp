/*
 * Holds everything that waits for a later frame or another thread, and resumes it from the frame
 * loop. A wait passes through Wait::Schedule and Suspend into one of three sleeper lists, and Wake
 * resumes the strand when IsDue says so. Delayed calls have their own list, and work from other
 * threads arrives through a queue that RunFrame empties last. The sleeper lists and calls have no
 * lock and belong to the main thread; PostToMain, PostToPool and Track take the mutex.
 */
#include "engine/async/scheduler.h"

#include "engine/core/frame_clock.h"

namespace Engine {
namespace {

/// Jobs mostly block on files and sockets, so this isn't tied to the number of cores.
constexpr std::size_t MaxThreads = 12;

// A cancelled call has a null owner, so it matches nothing.
bool Matches(const Scheduler::Call& call, const Tracked& owner, std::optional<std::string_view> name) {
  return call.owner == &owner && (!name || call.name == *name);
}

}  // namespace

// A finished or orphaned strand counts as due so that it leaves the list; Resume then ignores or
// abandons it. The frame check precedes the token and the timers, so even a wait of zero seconds
// or a cancelled one lasts until the frame number changes.
bool Scheduler::Sleeper::IsDue() const {
  if (strand->IsFinished() || strand->IsOrphaned()) return true;
  if (wait.kind == Wait::Kind::FixedStep || wait.kind == Wait::Kind::EndOfFrame) return true;
  if (frame == Time::FrameCount()) return false;
  if (wait.token.IsCancelled()) return true;
  switch (wait.kind) {
    case Wait::Kind::Seconds: return Time::PreciseNow() >= due;
    case Wait::Kind::UnscaledSeconds: return Time::PreciseUnscaledNow() >= due;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
  }
}

void Scheduler::Track(std::shared_ptr<Detail::Strand> strand) {
  const std::scoped_lock lock(_mutex);
  _strands.push_back(std::move(strand));
}

void Scheduler::Suspend(std::shared_ptr<Detail::Strand> strand, Wait wait) {
  // The lists have no lock, so other threads post the request. Their delay counts from when the
  // main thread handles it.
  if (!IsMainThread()) return PostToMain([this, strand, wait] { Suspend(strand, wait); });
  const double now = wait.kind == Wait::Kind::Seconds ? Time::PreciseNow() : Time::PreciseUnscaledNow();
  const double due = now + wait.seconds - FrameClock::Tolerance;
  auto& sleepers = wait.kind == Wait::Kind::FixedStep    ? _fixedSleepers
                   : wait.kind == Wait::Kind::EndOfFrame ? _endSleepers
                                                         : _frameSleepers;
  sleepers.push_back({std::move(strand), std::move(wait), Time::FrameCount(), due});
}

void Scheduler::PostToMain(std::function<void()> action) {
  const std::scoped_lock lock(_mutex);
  _posted.push_back(std::move(action));
}

void Scheduler::PostToPool(std::function<void()> job) {
  const std::scoped_lock lock(_mutex);
  // A job posted by a pool thread is still accepted while closing, because that thread returns to
  // the queue before it exits.
  if (_closing && IsMainThread()) return;
  _jobs.push_back(std::move(job));
  // Queued and running jobs both count: with two threads busy, a third job makes 3 > 2 and starts
  // a third thread.
  if (++_unfinishedJobs > _threads.size() && _threads.size() < MaxThreads && !_closing) {
    _threads.emplace_back(&Scheduler::Work, this);
  }
  // Workers and WaitForPool share this condition, so waking just one could wake the wrong one.
  _jobsChanged.notify_all();
}

void Scheduler::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _jobsChanged.wait(lock, [this] { return _closing || !_jobs.empty(); });
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    Guarded(nullptr, job);
    // Destroys the captures without the lock, since their destructors may post again, and before
    // the job counts as finished.
    job = nullptr;
    lock.lock();
    --_unfinishedJobs;
    _jobsChanged.notify_all();
  }
}

// A running job counts as unfinished, so calling this from a pool thread would never return.
void Scheduler::WaitForPool() {
  std::unique_lock lock(_mutex);
  _jobsChanged.wait(lock, [this] { return _unfinishedJobs == 0; });
}

void Scheduler::StopThreads() {
  // Comes before the join so that jobs watching the token can end early.
  _stop.Cancel();
  {
    const std::scoped_lock lock(_mutex);
    _closing = true;
    _jobsChanged.notify_all();
  }
  // Joined without the lock, which the workers need in order to leave. Once _closing is set,
  // PostToPool adds no threads.
  for (std::thread& thread : _threads) thread.join();
  _threads.clear();
}

void Scheduler::CancelCalls(const Tracked& owner, std::optional<std::string_view> name) {
  for (const auto& call : _calls) {
    // Only marks the call; RunCalls skips it and erases it at the end.
    if (Matches(*call, owner, name)) call->owner = nullptr;
  }
}

bool Scheduler::HasCall(const Tracked& owner, std::optional<std::string_view> name) const {
  return std::ranges::any_of(_calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::RunCalls() {
  const double now = Time::PreciseNow() + FrameClock::Tolerance;
  const std::int64_t frame = Time::FrameCount();
  // Earliest first; a call may add and cancel others.
  while (true) {
    std::shared_ptr<Call> next;
    for (const auto& call : _calls) {
      // The frame check lets a call run once a frame at most. One due at 1.0 with an interval of
      // 0.1 runs at 1.35, becomes due at 1.1 and catches up over the next frames.
      if (call->due <= now && call->frame != frame && call->owner && (!next || call->due < next->due)) next = call;
    }
    if (!next) break;
    const Tracked* owner = next->owner;
    next->frame = frame;
    // Rescheduled before the action runs, so the action can cancel its own repeats, and a single
    // call no longer shows up in HasCall.
    if (next->interval < 0)
      next->owner = nullptr;
    else
      next->due += next->interval;
    Guarded(owner, next->action);
  }
  std::erase_if(_calls, [](const auto& call) { return !call->owner; });
}

// The count is taken first: fixed-step sleepers are due at any time, so one that sleeps again
// would otherwise be woken forever.
void Scheduler::Wake(std::vector<Sleeper>& sleepers) {
  // By index, because whoever wakes may go to sleep again at the end of the list.
  for (std::size_t i = 0, count = sleepers.size(); i < count; ++i) {
    bool due = true;
    try {
      due = sleepers[i].IsDue();
    } catch (...) {
      ReportFailure(nullptr);
      // A condition that throws ends its strand: Resume sees the request and abandons it.
      sleepers[i].strand->RequestStop();
    }
    // Emptied before resuming, because Resume may grow the vector and move its elements.
    if (due) std::exchange(sleepers[i].strand, nullptr)->Resume();
  }
  std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.strand; });
}

void Scheduler::RunFrame() {
  RunCalls();
  Wake(_frameSleepers);
  std::vector<std::function<void()>> posted;
  {
    const std::scoped_lock lock(_mutex);
    // Swapped out so that actions run without the lock and may post more, which then waits for the
    // next frame.
    posted.swap(_posted);
  }
  for (const auto& action : posted) Guarded(nullptr, action);
}

void Scheduler::RunFixedStep() { Wake(_fixedSleepers); }
void Scheduler::RunEndOfFrame() { Wake(_endSleepers); }

void Scheduler::AbandonOrphans() {
  // Abandoning one resumes its awaiters, which may destroy further owners.
  for (bool again = true; again;) {
    // Released outside the lock: the last owner of a result may run any destructor.
    std::vector<std::shared_ptr<Detail::Strand>> ended;
    {
      const std::scoped_lock lock(_mutex);
      for (auto& strand : _strands) {
        if (strand->IsFinished())
          ended.push_back(std::move(strand));
        else if (strand->IsOrphaned() && !strand->IsStopped())
          ended.push_back(strand);
      }
      std::erase(_strands, nullptr);
    }
    again = false;
    for (const auto& strand : ended) {
      // Orphans that are already stopped aren't collected again, so a busy one can't keep this
      // loop going.
      again = again || !strand->IsFinished();
      strand->Stop();
    }
  }
}

// Takes no lock, so the pool must have stopped. Repeats because destroying frames may start new
// strands.
void Scheduler::AbandonAll() {
  while (!_strands.empty()) {
    const auto strands = std::exchange(_strands, {});
    // All are marked first, so that an awaiter resumed by one ending is abandoned instead of
    // carrying on.
    for (const auto& strand : strands) strand->RequestStop();
    for (const auto& strand : strands) strand->Abandon();
  }
  _frameSleepers.clear();
  _fixedSleepers.clear();
  _endSleepers.clear();
  _calls.clear();
  _posted.clear();
}

bool IsMainThread() { return !Runtime::Exists() || Service<Scheduler>().IsMainThread(); }
void PostToMain(std::function<void()> action) { Service<Scheduler>().PostToMain(std::move(action)); }

void Wait::Schedule(std::shared_ptr<Detail::Strand> strand) {
  // The token is copied, not moved, because await_resume still checks it afterwards.
  Service<Scheduler>().Suspend(std::move(strand), {kind, seconds, token, std::move(condition)});
}

Wait NextFrame(CancellationToken token) { return {Wait::Kind::Frame, 0, std::move(token)}; }
Wait Seconds(float seconds, CancellationToken token) { return {Wait::Kind::Seconds, seconds, std::move(token)}; }
Wait UnscaledSeconds(float seconds, CancellationToken token) {
  return {Wait::Kind::UnscaledSeconds, seconds, std::move(token)};
}
Wait Milliseconds(std::int64_t milliseconds, CancellationToken token) {
  // Divided as a double, so 1500 gives 1.5 and not 1.
  return {Wait::Kind::UnscaledSeconds, static_cast<double>(milliseconds) / 1000, std::move(token)};
}
Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition, CancellationToken token) {
  return {Wait::Kind::Condition, 0, std::move(token), std::move(condition)};
}

}  // namespace Engine
