#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Carries out draw lists with OpenGL ES 3.
class Gpu {
 public:
  /// A page that has not been drawn for this long gives its memory back until it is next drawn. It is counted on the
  /// clock rather than in pictures, which a software rasteriser may show a dozen a second of.
  static constexpr double PageIdleSeconds = 10;
  /// While the pages take more than the budget, those not drawn for this long go sooner, the longest unseen first,
  /// so that moving between scenes and rooms doesn't hold all that was seen in the last ten seconds, nor, for a
  /// moment, what the last scene showed beside what the next one does.
  static constexpr double PageSpareSeconds = 0.1;
  /// A picture that brings in this share of the budget in new pages or more has moved to another scene: over the
  /// budget, the pages that it doesn't show go before it loads its own, however recently they were seen.
  static constexpr double NewSceneShare = 0.25;
  /// A software rasteriser keeps pages in the game's own memory.
  static constexpr size_t DefaultPageBudget = 40'000'000;

  /// Needs a current context, and leaves its GL objects to end with that.
  Gpu();

  /// Passes without a target of their own go to `screen`, or to the window, of `windowSize` pixels, if that is null.
  void Draw(const DrawList& list, Texture* screen, Vec2 windowSize = {});
  Bitmap Read(Texture& texture);

  /// Frees the atlas pages that the last frame did not show. They come back when next drawn.
  void ReleaseIdlePages();
  size_t TextureBytes() const;
  void SetPageBudget(size_t bytes) { _pageBudget = bytes; }

 private:
  struct Resident {
    unsigned name = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    size_t bytes = 0;
    uint64_t lastPicture = 0;
    TimeSpan lastDrawn;
  };

  struct Program {
    unsigned name = 0;
    int worldToClip = 0;
    int alphaCutoff = 0;
  };

  Resident& Upload(Texture& texture);
  void UploadPage(const Texture& page, Resident& resident);
  void BindTarget(Texture& texture);
  const Program& ProgramFor(const DrawList::Batch& batch);
  void DrawPass(const DrawList::Pass& pass, Texture* target, Vec2 windowSize);
  void KeepWithinBudget(const DrawList& list);
  /// Frees what destroyed textures left, and the pages for which `idle` is true.
  void Release(const std::function<bool(const Resident&)>& idle);

  std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> _residents;
  /// By number of samplers and whether it is for masks.
  std::map<std::pair<size_t, bool>, Program> _programs;
  size_t _pageBudget = DefaultPageBudget;
  uint64_t _picture = 0;
  TimeSpan _now;
};

}  // namespace Engine
