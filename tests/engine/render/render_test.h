#pragma once

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/stage.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace Engine {

/// A black view from -4 to 4 both ways, 80 pixels square.
class RenderTest : public Testing::GameTest {
 protected:
  static constexpr const char *Black = "#000000ff", *White = "#ffffffff", *Red = "#ff0000ff", *Green = "#00ff00ff",
                              *Blue = "#0000ffff";

  void SetUp() override {
    options.screenSize = {80, 80};
    Restart();
    Load("[{name: Camera, position: [0, 0, -10], Camera: {size: 4}}]", "View");
  }

  /// Two units square, about its centre.
  static Ref<Picture> Square(std::array<std::uint8_t, 4> color = {255, 255, 255, 255}) {
    Bitmap pixels(1, 1);
    pixels.bytes.assign(color.begin(), color.end());
    return Picture::Create(Texture::Create(pixels), 0.5f);
  }

  /// Loads objects whose sprites and masks, unless they name a picture, are white squares.
  void Show(std::string_view objects) {
    Load(objects);
    const Ref<Picture> square = Square();
    const auto fill = [&](const auto& components) {
      for (const auto& component : components) {
        if (!component->GetPicture()) component->SetPicture(square);
      }
    };
    fill(Scenes::FindComponents<Sprite>(Inactive::Include));
    fill(Scenes::FindComponents<SpriteMask>(Inactive::Include));
  }

  /// The colours at points of the world.
  std::vector<std::string> ColorsAt(std::initializer_list<Vec2> points) {
    const Bitmap pixels = Service<Graphics>().Screenshot();
    std::vector<std::string> colors;
    for (Vec2 point : points) colors.push_back(Testing::PixelAt(pixels, Get<Camera>("Camera").WorldToScreen(point)));
    return colors;
  }
};

}  // namespace Engine
