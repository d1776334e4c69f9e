#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "engine/async/wait.h"

namespace Engine {

/// Everything that waits for a later frame or another thread. Game code reaches it through `Wait`, `Task` and
/// `Behaviour`.
class Scheduler {
 public:
  struct Call {
    Ref<const Tracked> owner;
    std::string name;
    double due;
    /// Negative if it doesn't repeat.
    float interval;
    std::int64_t frame;
    std::function<void()> action;
  };

  ~Scheduler() { StopThreads(); }

  // From any thread.
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
  void Track(std::shared_ptr<Detail::Strand> strand);
  void Suspend(std::shared_ptr<Detail::Strand> strand, Wait wait);
  void PostToMain(std::function<void()> action);
  void PostToPool(std::function<void()> job);
  const CancellationToken& StopToken() const { return _stop.Token(); }

  void AddCall(Call call) { _calls.push_back(std::make_shared<Call>(std::move(call))); }
  /// No name stands for any.
  void CancelCalls(const Tracked& owner, std::optional<std::string_view> name);
  bool HasCall(const Tracked& owner, std::optional<std::string_view> name) const;

  void RunFrame();
  void RunFixedStep();
  void RunEndOfFrame();
  void AbandonOrphans();
  void WaitForPool();
  /// Cancels the stop token and lets the pool finish what it has.
  void StopThreads();
  void AbandonAll();

 private:
  struct Sleeper {
    std::shared_ptr<Detail::Strand> strand;
    Wait wait;
    std::int64_t frame;
    double due;

    bool IsDue() const;
  };

  void RunCalls();
  void Wake(std::vector<Sleeper>& sleepers);
  void Work();

  const std::thread::id _mainThread = std::this_thread::get_id();
  CancellationSource _stop;
  std::vector<Sleeper> _frameSleepers, _fixedSleepers, _endSleepers;
  std::vector<std::shared_ptr<Call>> _calls;

  std::mutex _mutex;
  std::vector<std::shared_ptr<Detail::Strand>> _strands;
  std::vector<std::function<void()>> _posted;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::condition_variable _jobsChanged;
  std::size_t _unfinishedJobs = 0;
  bool _closing = false;
};

}  // namespace Engine
