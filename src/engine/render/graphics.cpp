/*
 * Joins the stage, which builds draw lists, to the `Gpu` that carries them out, and owns the GL
 * context of a headless run.
 */
#include "engine/render/graphics.h"

#include "engine/platform/gl_context.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/stage.h"

namespace Engine {

// The context is made first, because `Gpu` calls GL as soon as it is constructed.
Graphics::Graphics()
    : _offscreen(Runtime::Current().Options().headless ? GlContext::CreateOffscreen() : nullptr),
      _gpu(std::make_unique<Gpu>()) {
  Assets::Releasing().Subscribe(this, [this] { _gpu->ReleaseIdlePages(); });
}

// Defaulted here because the owning pointers need the complete types to delete them.
Graphics::~Graphics() = default;

void Graphics::DrawToWindow() { _gpu->Draw(Service<Stage>().BuildFrame(), nullptr, Service<Screen>().Size()); }

Bitmap Graphics::Screenshot() {
  const auto screen = Texture::Create(Service<Screen>().Width(), Service<Screen>().Height());
  // The picture goes to a texture, so the window's contents stay untouched.
  _gpu->Draw(Service<Stage>().BuildFrame(), screen.get());
  return Read(*screen);
}

void Graphics::Render(const Camera& camera) { _gpu->Draw(Service<Stage>().BuildView(camera), nullptr); }

Bitmap Graphics::Read(Texture& texture) { return _gpu->Read(texture); }

std::size_t Graphics::TextureBytes() const { return _gpu->TextureBytes(); }

void Graphics::SetPageBudget(std::size_t bytes) { _gpu->SetPageBudget(bytes); }

}  // namespace Engine
