#pragma once

#include "engine/render/picture.h"
#include "engine/render/sorting.h"

namespace Engine {

/// An unseen shape for renderers that show only inside or outside masks. Inside a sorting group it reaches only the
/// group's members, however deep.
class SpriteMask : public Behaviour {
 public:
  static void Describe(TypeBuilder<SpriteMask>& type);

  Ref<Picture> GetPicture() const { return _picture; }
  void SetPicture(Ref<Picture> picture) { _picture = picture; }
  float AlphaCutoff() const { return _alphaCutoff; }

  /// Whether it reaches something that is sorted directly among the members of its own group. With a custom range
  /// that takes a place in front of the back one, up to and including the front one.
  bool Reaches(const Sortable& member) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Picture> _picture;
  float _alphaCutoff = 0.5f;
  bool _customRange = false;
  SortingLayer _backLayer;
  SortingLayer _frontLayer;
  int _backOrder = 0;
  int _frontOrder = 0;
};

}  // namespace Engine
