#pragma once

#include "engine/render/camera.h"

namespace App {

/// The front-most of these cameras that draws this layer to the screen, or null.
Engine::Ref<Engine::Camera> DrawingCamera(int layer, std::span<const Engine::Ref<Engine::Camera>> cameras);

/// With VOSTREL_TRACE_PETS naming a file, writes there, for each picture shown, where every pet of the room was drawn,
/// so that a script driving the window's mouse can aim at them. Does nothing otherwise.
class PetTrace {
 public:
  PetTrace();
  ~PetTrace();
  PetTrace(const PetTrace&) = delete;
  PetTrace& operator=(const PetTrace&) = delete;

  /// After a picture is shown.
  void Shown();

 private:
  struct File;
  File* _file = nullptr;
};

}  // namespace App
