/*
 * Moves the listed layers by a share of the camera's own movement, so that layers of different
 * depth slide past each other; the first frame sets their z and the camera position that later
 * frames measure from.
 */
#include "game/stations/layers_parallax.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(LayersParallax, "LayersParallax");

void LayersParallax::Layer::Describe(TypeBuilder<Layer>& type) {
  type.Field("transform", &Layer::transform, Required).Field("depth", &Layer::depth).Positional();
}

void LayersParallax::Describe(TypeBuilder<LayersParallax>& type) {
  // After whatever moves the camera late in the frame.
  type.Base<Behaviour>()
      .Priority(100)
      .Field("_camera", &LayersParallax::_camera, FromChildren)
      .Field("_layersAndZDepthDictionary", &LayersParallax::_layersAndZDepthDictionary)
      .Field("_smoothing", &LayersParallax::_smoothing);
}

void LayersParallax::OnFirstFrame() {
  if (!_camera) _camera = Camera::Main();
  for (const auto& [layer, depth] : _layersAndZDepthDictionary) layer->SetPosition(ToVec3(layer->Position(), depth));
  if (_camera) _previousCameraPosition = _camera->GetTransform().Position();
}

void LayersParallax::OnLateFrame() {
  if (!_camera) return;
  const Vec2 position = _camera->GetTransform().Position();
  const Vec2 moved = position - std::exchange(_previousCameraPosition, position);
  if (moved == Vec2(0)) return;
  // With a smoothing of 10 and a camera step of 2, a layer at depth 5 moves 1 and one at depth 10
  // moves 2, level with the camera; at depth 0 it stays put.
  for (const auto& [layer, depth] : _layersAndZDepthDictionary) layer->Translate(ToVec3(moved * depth / _smoothing));
}

}  // namespace Game
