/*
 * Replays a draw list through OpenGL ES. A draw first frees idle pages and trims the rest to the
 * budget, then fills one shared vertex and one index buffer and works through the passes and their
 * batches. Textures reach the driver only when a batch or a target needs them; their GL names sit
 * in a map keyed by weak pointers, so a texture that has ended is noticed at the next release. The
 * picture number and time set at the start of a draw are stamped on the textures it touches, and
 * the release rules compare against those stamps. The context must be current throughout.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <zstd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <bit>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/render/atlas_format.h"

namespace Engine {
namespace {

using Output = DrawList::State::Output;

constexpr const char* VertexShader = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in uint inSlot;
out vec2 uv;
out vec4 color;
flat out uint slot;
void main() {
  gl_Position = worldToClip * vec4(inPosition, 1.0);
  uv = inUv;
  color = inColor;
  slot = inSlot;
})";

/// The bias keeps the full-size level until a picture is shrunk by half, which is as far as it stays smooth.
std::string FragmentShader(size_t samplers, bool mask) {
  // GLSL ES 3.00 lets a sampler array be indexed only by constants, so each page gets a comparison
  // of its own. A slot that matches none leaves the texel white, and the vertex colour is drawn
  // plain.
  std::string sampling;
  for (size_t i = 0; i < samplers; ++i) {
    sampling += fmt::format("  if (slot == {0}u) texel = texture(pages[{0}], uv, -0.5);\n", i);
  }
  // Doubled braces come out single. In a mask, discarded pixels leave the stencil as it was, which
  // is how the picture's shape gets into it while colour writes are off.
  return fmt::format(R"(#version 300 es
precision highp float;
uniform sampler2D pages[{}];
uniform float alphaCutoff;
in vec2 uv;
in vec4 color;
flat in uint slot;
out vec4 result;
void main() {{
  vec4 texel = vec4(1.0);
{}
  result = texel * color;
  {}
}})",
                     samplers, sampling, mask ? "if (result.a <= alphaCutoff) discard;" : "");
}

// Deleting an attached shader only marks it, so it lasts as long as its program. A source that
// fails to compile shows up as a failed link, which `ProgramFor` checks.
void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetStencil(const DrawList::State& state) {
  const bool visible = state.output == Output::Color;
  glColorMask(visible, visible, visible, visible);
  // With the test off GL doesn't write the stencil either, so the operation and mask of an earlier
  // batch have no effect.
  if (visible && state.testedBits == 0) return glDisable(GL_STENCIL_TEST);

  glEnable(GL_STENCIL_TEST);
  // Only the tested bits are compared: with `testedBits` 3 and `stencil` 1, a pixel holding 5
  // passes, because 5 & 3 is 1. No tested bits means that every pixel passes.
  glStencilFunc(GL_EQUAL, state.stencil, state.testedBits);
  const auto write = [](GLenum operation, uint8_t bits) {
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glStencilMask(bits);
  };
  switch (state.output) {
    case Output::Color: return write(GL_KEEP, 0);
    // The count changes only where the test passes, so a nested mask counts only inside its
    // parent. The write mask keeps the count out of the sprite mask's bit.
    case Output::PushMask: return write(GL_INCR_WRAP, DrawList::SpriteMaskBit - 1);
    case Output::PopMask: return write(GL_DECR_WRAP, DrawList::SpriteMaskBit - 1);
    // Replacing writes `state.stencil` through the mask, so the list's own value decides whether
    // the bit is set or cleared.
    case Output::SetSpriteMask:
    case Output::ClearSpriteMask: return write(GL_REPLACE, DrawList::SpriteMaskBit);
  }
}

}  // namespace

Gpu::Gpu() {
#ifdef __GLIBC__
  // A software rasteriser keeps textures in this process's heap. Once a freed page has raised the C library's
  // threshold, the next ones would come from the heap's middle, which is never given back; below this size they still
  // do, and above it every page is mapped on its own and returned whole when freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  using Point = DrawList::Point;
  std::array<GLuint, 2> buffers;
  glGenBuffers(buffers.size(), buffers.data());
  // Both buffers stay bound from here on, and the attribute pointers remember the vertex buffer.
  // `Draw` relies on this and only refills them.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), Offset(offsetof(Point, color)));
  // The integer form is needed for the shader's `uint` input; the call above instead scales colour
  // bytes, so that 255 arrives as 1.0.
  glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(Point), Offset(offsetof(Point, slot)));
  for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
  glEnable(GL_BLEND);
  // Colours must come multiplied by their alpha: half-opaque red is (0.5, 0, 0, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Rows of one-channel pixels are as long as they are wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Gpu::Draw(const DrawList& list, Texture* screen, Vec2 windowSize) {
  ++_picture;
  _now = Service<Clock>().Monotonic();
  const TimeSpan since = _now - TimeSpan::FromSeconds(PageIdleSeconds);
  // This goes before the budget is reckoned, so that a page dropped here but shown by this list is
  // counted as one to load.
  Release([&](const Resident& resident) { return resident.lastDrawn < since; });
  KeepWithinBudget(list);
  // Giving the buffers new storage for each picture spares the driver from waiting for draws that
  // still read the old.
  glBufferData(GL_ARRAY_BUFFER, std::span(list.points).size_bytes(), list.points.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(), GL_STREAM_DRAW);
  for (const DrawList::Pass& pass : list.passes) DrawPass(pass, pass.target ? pass.target.get() : screen, windowSize);
}

void Gpu::DrawPass(const DrawList::Pass& pass, Texture* target, Vec2 windowSize) {
  const glm::ivec2 size = target ? glm::ivec2(target->Width(), target->Height()) : glm::ivec2(windowSize);
  Mat4 worldToClip = pass.worldToClip;
  if (target) {
    // This binds and unbinds a texture on whichever unit is active, so it has to come before the
    // batches bind theirs.
    BindTarget(*target);
    // GL fills a texture from its bottom row, and ours start at the top.
    for (int column = 0; column < 4; ++column) worldToClip[column].y *= -1;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, size.x, size.y);

  // `glClear` obeys the scissor and the write masks, which the last batch may have left narrowed.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glStencilMask(0xff);
  if (const auto& color = pass.clear) {
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Only batches that test the stencil depend on it. What other passes write there is cleared by
  // the next pass that tests it.
  if (std::ranges::any_of(pass.batches, [](const auto& batch) { return batch.state.testedBits != 0; })) {
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  for (const DrawList::Batch& batch : pass.batches) {
    for (size_t slot = 0; slot < batch.textures.size(); ++slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      // The unit must be chosen first, because the upload binds to the active one. The texture in
      // slot 2 thus becomes `pages[2]`.
      Upload(*batch.textures[slot]);
    }
    const Program& program = ProgramFor(batch);
    glUseProgram(program.name);
    // Uniforms belong to a program, so they are set again after each switch.
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
    glUniform1f(program.alphaCutoff, batch.state.alphaCutoff);
    SetStencil(batch.state);
    if (batch.state.clip) {
      const auto [left, bottom, right, top] = *batch.state.clip;
      glEnable(GL_SCISSOR_TEST);
      // GL counts from its bottom row, and a target is drawn upside down, so the rectangle is
      // mirrored: in a target 100 high, a clip from 10 to 30 starts at row 70.
      glScissor(left, target ? size.y - top : bottom, right - left, top - bottom);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * sizeof(uint32_t)));
  }
}

Bitmap Gpu::Read(Texture& texture) {
  // Targets hold their top row where GL has its bottom one, so the rows are read in the right
  // order and need no turning.
  BindTarget(texture);
  Bitmap pixels(texture.Width(), texture.Height());
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  return pixels;
}

/// Leaves the texture bound.
Gpu::Resident& Gpu::Upload(Texture& texture) {
  // A new entry has the name 0, which marks a first upload or a return after release. The weak key
  // doesn't keep the texture alive, and its place in the map stays the same once the texture has
  // ended.
  Resident& resident = _residents[texture.weak_from_this()];
  resident.lastPicture = _picture;
  resident.lastDrawn = _now;
  const bool isNew = resident.name == 0;
  if (isNew) glGenTextures(1, &resident.name);
  glBindTexture(GL_TEXTURE_2D, resident.name);

  const int width = texture._width, height = texture._height;
  if (isNew) {
    // A texture with a single level works with this filter too, because `glTexStorage2D` fixes how
    // many levels there are.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture._coverage) {
      // One channel, read as white with that opacity.
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, width, height);
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      // New storage has undefined contents, so it is cleared. Starting from a `size_t` keeps the
      // product from overflowing an `int`.
      const std::vector<uint8_t> clear(size_t{1} * width * height);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, clear.data());
      resident.bytes = clear.size();
    } else if (texture._pageFile.empty()) {
      const Bitmap blank = texture._pixels.bytes.empty() ? Bitmap(width, height) : Bitmap();
      const Bitmap& pixels = blank.bytes.empty() ? texture._pixels : blank;
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
      resident.bytes = pixels.bytes.size();
      // It lives on in the driver until the texture ends, and later writes go there as they come.
      texture._pixels = {};
    } else {
      UploadPage(texture, resident);
    }
    texture._uploaded = true;
  }
  const GLenum format = texture._coverage ? GL_RED : GL_RGBA;
  // Waiting writes go on top of the first contents in their order, so the later of two that
  // overlap wins. Emptying the queue keeps them from being sent twice.
  for (const auto& [at, size, bytes] : std::exchange(texture._writes, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, format, GL_UNSIGNED_BYTE, bytes.data());
  }
  return resident;
}

/// Unpacks a strip at a time, so that a page is never in memory twice. What cannot be read stays transparent.
void Gpu::UploadPage(const Texture& page, Resident& resident) {
  constexpr int StripRows = 64;
  std::ostringstream file;
  // Only the unpacked pixels go by strips; the packed file is held whole. A missing file reads as
  // empty, so the first strip falls short and counts as damage.
  file << std::ifstream(page._pageFile, std::ios::binary).rdbuf();
  ZSTD_inBuffer packed{file.view().data(), file.view().size(), 0};
  const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
  std::vector<uint8_t> strip(size_t{4} * page._width * StripRows);
  bool intact = true;

  glTexStorage2D(GL_TEXTURE_2D, AtlasFormat::Levels, GL_RGBA8, page._width, page._height);
  for (int level = 0; level < AtlasFormat::Levels; ++level) {
    const int width = page._width >> level, height = page._height >> level;
    for (int top = 0; top < height; top += StripRows) {
      // A level 150 rows high goes up in strips of 64, 64 and 22.
      const int rows = std::min(StripRows, height - top);
      ZSTD_outBuffer plain{strip.data(), size_t{4} * width * rows, 0};
      // A strip must be filled exactly. After one failure nothing more is unpacked, since the
      // stream has lost its place, and the remaining strips go up as zeros.
      intact = intact && !ZSTD_isError(ZSTD_decompressStream(stream.get(), &plain, &packed)) && plain.pos == plain.size;
      if (!intact) std::ranges::fill(strip, 0);
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
      // The full size counts even for a damaged page, as its storage is taken all the same.
      resident.bytes += plain.size;
    }
  }
  if (!intact) Log::Error("The atlas page {} is missing or damaged", page._pageFile.string());
}

void Gpu::BindTarget(Texture& texture) {
  Resident& resident = Upload(texture);
  // Drawing into a texture while sampling it is undefined in GL, so the target doesn't stay bound.
  glBindTexture(GL_TEXTURE_2D, 0);
  if (resident.framebuffer != 0) return glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);

  glGenFramebuffers(1, &resident.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
  glGenRenderbuffers(1, &resident.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, resident.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.Width(), texture.Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resident.stencil);
}

/// Sampler counts are rounded up to a power of two, because each new program stalls a frame.
const Gpu::Program& Gpu::ProgramFor(const DrawList::Batch& batch) {
  // Three textures use the program for four and five the one for eight; a batch without textures
  // gets one sampler.
  const std::pair key(std::bit_ceil(batch.textures.size()), batch.state.output != Output::Color);
  if (const auto found = _programs.find(key); found != _programs.end()) return found->second;

  const GLuint name = glCreateProgram();
  Attach(name, GL_VERTEX_SHADER, VertexShader);
  Attach(name, GL_FRAGMENT_SHADER, FragmentShader(key.first, key.second).c_str());
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
  }
  constexpr std::array<GLint, DrawList::TexturesPerBatch> Units{0, 1, 2, 3, 4, 5, 6, 7};
  glUseProgram(name);
  // Sampler n reads unit n, as `DrawPass` fills them. A program keeps its uniforms, so once is
  // enough.
  glUniform1iv(glGetUniformLocation(name, "pages"), key.first, Units.data());
  return _programs[key] = {name, glGetUniformLocation(name, "worldToClip"), glGetUniformLocation(name, "alphaCutoff")};
}

void Gpu::ReleaseIdlePages() {
  // Reading a texture stamps it too, so it counts as shown in the latest picture.
  Release([&](const Resident& resident) { return resident.lastPicture < _picture; });
}

void Gpu::Release(const std::function<bool(const Resident&)>& idle) {
  std::erase_if(_residents, [&](const auto& entry) {
    const auto& [handle, resident] = entry;
    const auto texture = handle.lock();
    // A living texture that has no page file must stay, because its pixels may exist only in the
    // driver. A page can be loaded from its file again.
    if (texture && (texture->_pageFile.empty() || !idle(resident))) return false;
    // GL ignores the name 0, which stands here for textures that were never targets.
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.stencil);
    glDeleteTextures(1, &resident.name);
    return true;
  });
}

void Gpu::KeepWithinBudget(const DrawList& list) {
  std::set<const Texture*> shown;
  size_t pages = 0;
  for (const DrawList::Pass& pass : list.passes) {
    for (const DrawList::Batch& batch : pass.batches) {
      for (const auto& texture : batch.textures) {
        // The insertion comes before the check for residents, so that `shown` also holds pages
        // already loaded. Only the others add to the total, once each.
        if (texture->_pageFile.empty() || !shown.insert(texture.get()).second || _residents.contains(texture)) continue;
        pages += AtlasFormat::Page{texture->_width, texture->_height}.Bytes();
      }
    }
  }
  // With the default budget, 10,000,000 bytes of new pages make a new scene.
  const bool newScene = static_cast<double>(pages) >= NewSceneShare * static_cast<double>(_pageBudget);

  std::vector<std::pair<TimeSpan, const Resident*>> spare;
  const TimeSpan unseenSince = _now - TimeSpan::FromSeconds(PageSpareSeconds);
  for (const auto& [handle, resident] : _residents) {
    const auto texture = handle.lock();
    if (!texture || texture->_pageFile.empty()) continue;
    pages += resident.bytes;
    if (resident.lastDrawn < unseenSince || (newScene && !shown.contains(texture.get()))) {
      spare.emplace_back(resident.lastDrawn, &resident);
    }
  }
  if (pages <= _pageBudget) return;
  std::ranges::sort(spare, {}, [](const auto& entry) { return entry.first; });
  std::set<const Resident*> freed;
  for (const auto& [lastDrawn, resident] : spare) {
    // At 50 MB against a budget of 40, with spare pages of 6 MB, the two longest unseen go. If the
    // spare ones run out, the total stays over budget.
    if (pages <= _pageBudget) break;
    pages -= resident->bytes;
    freed.insert(resident);
  }
  // Map entries keep their addresses while others are erased, so an address can identify them.
  Release([&](const Resident& resident) { return freed.contains(&resident); });
}

// Stencil buffers are left out, and ended textures count until the next release.
size_t Gpu::TextureBytes() const {
  size_t bytes = 0;
  for (const auto& [texture, resident] : _residents) bytes += resident.bytes;
  return bytes;
}

}  // namespace Engine
