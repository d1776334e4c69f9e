/*
 * Pins down when routines, delayed calls and tasks run and how they end. A worker object notes
 * each event together with the frame number in a list kept by the fixture, so the tests compare
 * both the order and the exact frame. Time passes only through Step and Wait, with 60 frames to a
 * second. The endings covered are stopping by name, deactivation, destruction, cancellation and
 * the end of the game.
 */
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Worker : Behaviour {
  void Tell(std::string what) { story->push_back(fmt::format("{} {}", Time::FrameCount(), what)); }

  Routine Inner() {
    co_await Seconds(0.1f);
    Tell("inner");
  }
  Routine Outer() {
    Tell("start");
    co_await Seconds(0);
    Tell("zero");
    co_await Inner();
    co_await EndOfFrame();
    Tell("end");
  }
  Routine StopsItself() {
    co_await NextFrame();
    // Stopping does not cut the routine off in mid-step: it runs on to its next wait, so the line
    // after this is still told, and it is not resumed after that.
    StopRoutines("self");
    Tell("stopping");
    co_await NextFrame();
    Tell("never");
  }
  Task<int> Answer() {
    // Owns no object, but a shared pointer calls its deleter even for null. The note is therefore
    // written whenever the coroutine's frame is destroyed, also when it is abandoned at the wait.
    const std::shared_ptr<void> cleanUp(nullptr, [this](void*) { Tell("cleaned up"); });
    co_await Seconds(1);
    co_return 42;
  }

  // Has to be set before the first Tell, which the fixture's constructor takes care of.
  std::vector<std::string>* story = nullptr;
};

class Scheduling : public Testing::GameTest {
 protected:
  Scheduling() { worker->story = &story; }

  std::vector<std::string> story;
  Ref<Worker> worker = GameObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(Scheduling, ARoutineStartsAtOnceAndCountsWholeFrames) {
  worker->StartRoutine(worker->Outer());
  Step(10);
  // The routine runs up to its first wait inside StartRoutine, hence frame 0. A wait of 0 s still
  // costs a frame, 0.1 s costs six, and the end of the frame belongs to the same frame 7.
  EXPECT_THAT(story, ElementsAre("0 start", "1 zero", "7 inner", "7 end"));
}

TEST_F(Scheduling, ARoutineCanStopItselfAndDiesWithDeactivation) {
  worker->StartRoutine(worker->StopsItself(), "self");
  const RoutineHandle outer = worker->StartRoutine(worker->Outer());
  // Disabling the component leaves its routines running. Deactivating the object ends them, and
  // activating it again does not bring them back, so "7 inner" is missing from the story.
  worker->SetEnabled(false);
  Step(3);
  EXPECT_TRUE(outer.IsRunning());
  worker->GetGameObject().SetActive(false);
  worker->GetGameObject().SetActive(true);
  Step(10);
  EXPECT_THAT(story, ElementsAre("0 start", "1 stopping", "1 zero"));
}

TEST_F(Scheduling, DelayedCallsFireWhileInactiveAndCancelByName) {
  worker->GetGameObject().SetActive(false);
  worker->CallLater("once", 0, [&] { worker->Tell("once"); });
  worker->CallRepeating("tick", 0.05f, 0.05f, [&] { worker->Tell("tick"); });
  // Shares its name with the repeating call, so one cancellation removes both. The repeating one
  // runs every 0.05 s, which is three frames.
  worker->CallLater("tick", 1, [&] { worker->Tell("never"); });
  // Due after the worker is destroyed. It writes to the list directly, so a stray call would show
  // up there without touching the dead worker.
  worker->CallLater("late", 1.5f, [&] { story.push_back("never"); });
  Step(7);
  EXPECT_FALSE(worker->IsCallPending("once"));
  worker->CancelCalls("tick");
  Wait(1);
  Destroy(worker);
  Wait(1);
  EXPECT_THAT(story, ElementsAre("1 once", "3 tick", "6 tick"));
}

TEST_F(Scheduling, ATaskWhoseOwnerDiesIsUnwoundAndItsAwaitersAreCancelled) {
  const Task<int> answer = worker->Answer();
  // The inner task belongs to the worker and this one does not, yet it must end too, as its result
  // can no longer come.
  const Task<int> awaiter = [](Task<int> task) -> Task<int> { co_return co_await task; }(answer);
  Destroy(worker);
  Step();
  EXPECT_THAT(story, ElementsAre("1 cleaned up"));
  EXPECT_THROW(awaiter.Result(), Cancelled);
}

TEST_F(Scheduling, SeveralAwaitersShareAResultAndAnUnawaitedFailureIsLogged) {
  const auto plus = [](Task<int> task, int more) -> Task<int> { co_return co_await task + more; };
  const Task<int> answer = worker->Answer(), first = plus(answer, 1), second = plus(answer, 2);
  []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("nobody asked");
  }();
  Wait(1);
  // Both awaiters get the same 42, so 43 + 44 = 87. Awaiting the finished task again gives its
  // result without another frame.
  EXPECT_EQ(first.Result() + second.Result(), 87);
  EXPECT_EQ(plus(answer, 0).Result(), 42);
  EXPECT_TRUE(TakeError("nobody asked"));
}

TEST_F(Scheduling, WorkMovesToThePoolAndItsAwaiterComesBack) {
  // The options take effect with the restart. With this one the single Step below is enough for
  // the pool's work and the way back.
  options.waitForPool = true;
  Restart();
  const Task<bool> task = []() -> Task<bool> {
    // The inner task finishes on a pool thread, and the code that awaits it must continue on the
    // main thread.
    const bool pooled = co_await []() -> Task<bool> {
      co_await ResumeOnPool();
      co_return !IsMainThread();
    }();
    co_return pooled&& IsMainThread();
  }();
  Step();
  EXPECT_TRUE(task.Result());
}

TEST_F(Scheduling, CancellationPassesThroughLinksTimersAndTheEndOfTheGame) {
  const CancellationSource timed;
  timed.CancelAfter(0.5f);
  // The wait knows only the linked token, so the timer on the source has to pass through the link
  // to cut the 9 s short after 0.5 s.
  const CancellationToken linked = CancellationSource::Linked({timed.Token()}).Token();
  const Task<> waiting = [](CancellationToken token) -> Task<> { co_await Seconds(9, token); }(linked);
  Wait(0.4f);
  EXPECT_FALSE(waiting.IsDone());
  Wait(0.2f);
  EXPECT_THROW(waiting.Result(), Cancelled);

  bool told = false;
  const auto registration = CancellationToken::GameStopping().OnCancel([&] { told = true; });
  Restart();
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace Engine
