#include "crosspromo/work.h"

#include "support/game_test.h"

namespace CrossPromo {
namespace {

class Work : public Testing::GameTest {};

TEST_F(Work, BusyObjectsFollowTheStateFromTheStartAndOnEveryChange) {
  Load(R"(
    - {name: Tile, CrossPromo.WorkingBehaviour: {}}
    - {name: Spinner, active: false}
    - {name: Picture}
    - name: Look
      CrossPromo.SceneObjectEnabledWork:
        _workingBehaviour: Tile
        _working: [{Target: Spinner, State: true}, {Target: Picture, State: false}]
        _notWorking: [{Target: Spinner, State: false}, {Target: Picture, State: true}])");
  auto& tile = Get<WorkingBehaviour>("Tile");
  int changes = 0;
  tile.StateChanged.Subscribe([&](WorkingBehaviour&, bool) { ++changes; });
  tile.SetIsWorking(true);
  tile.SetIsWorking(true);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Find("Spinner").ActiveSelf());
  Step();
  EXPECT_TRUE(Find("Spinner").ActiveSelf());
  EXPECT_FALSE(Find("Picture").ActiveSelf());
  tile.SetIsWorking(false);
  EXPECT_FALSE(Find("Spinner").ActiveSelf());
  EXPECT_TRUE(Find("Picture").ActiveSelf());
}

TEST_F(Work, ASlicerGivesEachWaitTheNextSlot) {
  TimeSlicer slicer(100);
  std::vector<double> ends;
  for (int i = 0; i < 3; ++i) {
    [](TimeSlicer& slicer, std::vector<double>& ends) -> Engine::Task<> {
      co_await slicer.WaitDrifting({});
      ends.push_back(slicer.ElapsedMilliseconds());
    }(slicer, ends);
  }
  Wait(0.5f);
  ASSERT_EQ(ends.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ends[i], 100 * (i + 1), 20) << i;

  Wait(0.2f);
  slicer.Reset();
  const auto atOnce = slicer.WaitPerfect({});
  EXPECT_TRUE(atOnce.IsDone());
  EXPECT_FALSE(atOnce.HasFailed());

  Engine::CancellationSource cancelled;
  cancelled.Cancel();
  slicer.Reset();
  EXPECT_TRUE(slicer.WaitDrifting(cancelled.Token()).HasFailed());
  const auto perfect = slicer.WaitPerfect(cancelled.Token());
  EXPECT_TRUE(perfect.HasFailed());
}

}  // namespace
}  // namespace CrossPromo
