/*
 * Keeps an enabled mask on the stage and tells which places in the drawing order it reaches.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(SpriteMask, "SpriteMask");

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
  type.Base<Behaviour>()
      .Field("picture", &SpriteMask::_picture)
      .Field("alphaCutoff", &SpriteMask::_alphaCutoff)
      .Field("customRange", &SpriteMask::_customRange)
      .Field("backLayer", &SpriteMask::_backLayer)
      .Field("backOrder", &SpriteMask::_backOrder)
      .Field("frontLayer", &SpriteMask::_frontLayer)
      .Field("frontOrder", &SpriteMask::_frontOrder)
      .Method("set_picture", &SpriteMask::SetPicture);
}

bool SpriteMask::Reaches(const Sortable& member) const {
  const std::pair place(member.GetSortingLayer(), member.SortingOrder());
  // Pairs compare the layer first and then the order. From layer 0, order 2 to layer 1, order 0,
  // order 2 in layer 0 is out, order 3 is in, and so is order 0 in layer 1.
  return !_customRange || (place > std::pair(_backLayer, _backOrder) && place <= std::pair(_frontLayer, _frontOrder));
}

void SpriteMask::OnEnable() { Service<Stage>().Add(*this); }

void SpriteMask::OnDisable() { Service<Stage>().Remove(*this); }

}  // namespace Engine
