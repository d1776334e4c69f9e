#pragma once

namespace Engine {

/// While `Service<FrameFreeze>().frozen`, a frame only wakes what waits in the scheduler: no hook or module runs.
struct FrameFreeze {
  bool frozen = false;
};

}  // namespace Engine
