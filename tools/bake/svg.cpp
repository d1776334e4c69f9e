/*
 * Draws SVG documents into premultiplied pixels with libxml2, librsvg and cairo. Rasterize builds
 * a Drawing, which parses the text, merges in the palette and shapes of a SharedArt and checks the
 * links. It then makes one picture of the root's viewBox or, for a sheet, one of each top-level
 * group with an id, cropped to its ink unless the group gives a box. Each picture rewrites the
 * root's viewBox and loads the document into librsvg anew, so a Drawing changes as it is used and
 * belongs to one thread at a time. Faults in a drawing are reported as exceptions.
 */
#include "svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace Bake {
namespace {

/// Pixels per SVG unit: a little over what a 720-line window shows and a little under a 1080-line one.
constexpr double DefaultDensity = 1.25;
/// With its padding a picture must fit the 4096 pixels that every device allows a texture.
constexpr double LongestSide = 4080;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
bool Is(const xmlNode* node, const char* element) { return xmlStrEqual(node->name, Xml(element)); }

// Takes ownership of a string that libxml2 allocated; it must not be null.
std::string Take(xmlChar* text) {
  std::string copy = reinterpret_cast<const char*>(text);
  xmlFree(text);
  return copy;
}

// Frees the error, so the message is copied first. A null error gets a general message.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

Document Parse(const std::string& text, const char* what) {
  Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  throw std::runtime_error(error ? fmt::format("{}line {}: {}", what, error->line, g_strchomp(error->message))
                                 : "is empty");
}

std::vector<xmlNode*> Children(xmlNode* parent) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

// An absent attribute gives nullopt, an empty one an empty string. xmlGetProp ignores namespaces,
// so "href" finds xlink:href too.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, Xml(name));
  return value ? std::optional(Take(value)) : std::nullopt;
}

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const xmlNode* node, const char* name) {
  std::optional<std::string> text = Attribute(node, name);
  if (!text) return std::nullopt;
  // Lets "0,0 40,20" and "0 0 40 20" read alike. An absent attribute is no error, but one with too
  // few numbers is; numbers beyond Count are ignored.
  std::ranges::replace(*text, ',', ' ');
  std::istringstream in(*text);
  std::array<double, Count> numbers;
  for (double& number : numbers) in >> number;
  if (!in) throw std::runtime_error(fmt::format("line {}: {} needs {} numbers", node->line, name, Count));
  return numbers;
}

std::optional<RsvgRectangle> Box(const xmlNode* node, const char* name) {
  const auto numbers = Numbers<4>(node, name);
  if (!numbers) return std::nullopt;
  const auto [x, y, width, height] = *numbers;
  if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("line {}: {} is empty", node->line, name));
  return RsvgRectangle{x, y, width, height};
}

// Walks the node and everything below it. The prefix "#" turns ids into the form that links have,
// so the two sets can be compared.
void Collect(xmlNode* node, const char* attribute, const char* prefix, std::set<std::string>& values) {
  if (const auto value = Attribute(node, attribute)) values.insert(prefix + *value);
  for (xmlNode* child : Children(node)) Collect(child, attribute, prefix, values);
}

/// The rectangle of pixels that are not transparent; it has no width if there are none.
cairo_rectangle_int_t Ink(const Raster& raster) {
  int left = raster.entry.width, top = raster.entry.height, right = 0, bottom = 0;
  for (int y = 0; y < raster.entry.height; ++y) {
    for (int x = 0; x < raster.entry.width; ++x) {
      // Premultiplied colour makes a fully transparent pixel exactly 0.
      if (raster.At(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // Empty ink sits at 1, 1 so that it passes for clear of the border in DrawCropped, which then
  // copies rows and columns 0 to 1 and gives a clear 2 by 2 picture.
  return right == 0 ? cairo_rectangle_int_t{1, 1, 0, 0} : cairo_rectangle_int_t{left, top, right - left, bottom - top};
}

// SVG's y axis points down and the world's up, so the result starts at the lower edge: a box at 0,
// 0 of 200 by 100 becomes 0, -1, 2, 1.
std::array<float, 4> WorldBox(const RsvgRectangle& box) {
  return {static_cast<float>(box.x / SvgUnits), static_cast<float>(-(box.y + box.height) / SvgUnits),
          static_cast<float>(box.width / SvgUnits), static_cast<float>(box.height / SvgUnits)};
}

// Lowers the density for a box that would exceed LongestSide: 4000 units at 1.25 would be 5000
// pixels, so the density becomes 1.02 and the side 4080.
double Limited(double density, const RsvgRectangle& box) {
  return std::min(density, LongestSide / std::max(box.width, box.height));
}

/// A document with the shared palette and shapes merged in.
class Drawing {
 public:
  Drawing(const std::string& svg, const SharedArt& shared) : _document(Parse(svg, "")) {
    if (xmlNode* first = xmlFirstElementChild(Root())) {
      // The palette goes first so that equally specific rules in the drawing override it. It takes
      // the root's namespace, without which it would not be an SVG style element.
      xmlAddPrevSibling(first,
                        xmlNewDocRawNode(_document.get(), Root()->ns, Xml("style"), Xml(shared.palette.c_str())));
    }
    std::set<std::string> ids, links;
    // Gathered before the shapes are merged, so the check below covers the drawing's own links,
    // while the ids it looks in include the shared ones.
    Collect(Root(), "href", "", links);
    // They go last because the first of two equal ids wins.
    for (const std::string& text : shared.shapes) {
      const Document shapes = Parse(text, "shapes.svg: ");
      for (xmlNode* node : Children(xmlDocGetRootElement(shapes.get()))) {
        // Copied, since the parsed shapes are freed at the end of this pass. Nearer folders come
        // first in the list, so their ids win over those further up.
        if (Is(node, "defs") || Is(node, "style")) xmlAddChild(Root(), xmlDocCopyNode(node, _document.get(), 1));
      }
    }
    Collect(Root(), "id", "#", ids);
    for (const std::string& link : links) {
      // A link must equal "#" and an id in the merged document, so an href to a file is refused as
      // well.
      if (!ids.contains(link)) throw std::runtime_error(fmt::format("nothing has the id {}", link));
    }
  }

  xmlNode* Root() const { return xmlDocGetRootElement(_document.get()); }

  /// Stretched by under a pixel, so that the box's edges are the raster's and tiles meet exactly.
  Raster Draw(const char* id, const RsvgRectangle& box, double density) {
    density = Limited(density, box);
    Raster raster;
    raster.entry.box = WorldBox(box);
    // A box 33 units wide at 1.25 gives 41.25, so 41 pixels, while the entry's box stays 33 units
    // wide. The floor of 1 keeps a tiny box from having no pixels.
    const int width = raster.entry.width = std::max(1L, std::lround(box.width * density));
    const int height = raster.entry.height = std::max(1L, std::lround(box.height * density));
    raster.pixels.resize(static_cast<size_t>(width) * height);

    const Handle handle = Open(box);
    // Cairo draws straight into the vector, which must not be resized while the surface exists.
    // ARGB32 is the same premultiplied format that Raster holds.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    // A null id draws the whole document, otherwise the id is a link such as "#coin".
    const bool drawn = rsvg_handle_render_layer(handle.get(), context, id, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Checked after the cairo objects are released, so that throwing doesn't leak them.
    if (!drawn) Throw(error);
    return raster;
  }

  /// Keeps one clear pixel all round, so that edges stay smooth when turned or enlarged.
  Raster DrawCropped(const char* id, double wantedDensity) {
    const RsvgRectangle estimate = Measure(id);
    // The estimate misses mitres and blurs, so the margin widens until the ink is clear of the border.
    for (double margin = 4; margin < LongestSide; margin *= 4) {
      const double room = margin + 2 / wantedDensity;
      // Counts 4 rooms where the box below has 2. The slack takes up the rounding, so that Draw
      // doesn't lower the density again and shift the pixel grid.
      const double density = Limited(wantedDensity, {0, 0, estimate.width + 4 * room, estimate.height + 4 * room});
      // Whole pixels from the SVG origin, so the crop can be placed exactly. An estimate at x = 10
      // with density 1.25 and margin 4 has room 5.6, so left is floor(4.4 * 1.25) = 5 and the box
      // starts at 5 / 1.25 = 4.
      const double left = std::floor((estimate.x - room) * density), top = std::floor((estimate.y - room) * density);
      const Raster wide =
          Draw(id,
               {left / density, top / density, std::ceil((estimate.width + 2 * room) * density) / density,
                std::ceil((estimate.height + 2 * room) * density) / density},
               density);
      const cairo_rectangle_int_t ink = Ink(wide);
      // Ink on the border may have been cut off, so the next margin is tried.
      if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == wide.entry.width ||
          ink.y + ink.height == wide.entry.height) {
        continue;
      }
      Raster raster;
      raster.entry.width = ink.width + 2;
      raster.entry.height = ink.height + 2;
      raster.entry.box = WorldBox({(left + ink.x - 1) / density, (top + ink.y - 1) / density,
                                   raster.entry.width / density, raster.entry.height / density});
      // The check above leaves a pixel free on each side, so these indices stay inside `wide`. Ink
      // at x = 5 of width 10 copies columns 4 to 15, which are the 12 of the entry's width.
      for (int y = ink.y - 1; y <= ink.y + ink.height; ++y) {
        for (int x = ink.x - 1; x <= ink.x + ink.width; ++x) raster.pixels.push_back(wide.At(x, y));
      }
      return raster;
    }
    throw std::runtime_error(fmt::format("{} has no edge; give it a data-box", id));
  }

 private:
  /// The box has to be the document's own: librsvg cuts translucent groups off at the viewport.
  Handle Open(const RsvgRectangle& box) {
    // Without a size of its own the document fills the viewport, and without a fixed aspect ratio
    // it stretches to whole pixels as Draw needs.
    xmlUnsetProp(Root(), Xml("width"));
    xmlUnsetProp(Root(), Xml("height"));
    xmlSetProp(Root(), Xml("preserveAspectRatio"), Xml("none"));
    xmlSetProp(Root(), Xml("viewBox"), Xml(fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str()));
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(_document.get(), &bytes, &size);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(bytes, size, &error), g_object_unref);
    // librsvg has parsed the bytes by now and doesn't need them any longer.
    xmlFree(bytes);
    if (!handle) Throw(error);
    return handle;
  }

  RsvgRectangle Measure(const char* id) {
    // The same box as viewBox and viewport makes the scale 1, so the geometry comes back in SVG
    // units.
    constexpr RsvgRectangle Unscaled{0, 0, 100, 100};
    // Kept for later groups: Open changes nothing but the root's attributes, so the shapes
    // measured stay the same.
    if (!_measuring) _measuring = Open(Unscaled);
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(_measuring.get(), id, &Unscaled, &ink, nullptr, &error)) Throw(error);
    return ink;
  }

  Document _document;
  Handle _measuring{nullptr, g_object_unref};
};

// The node's own data-density wins over the inherited one, and zero or less is an error.
double Density(const xmlNode* node, double inherited) {
  const double density = Numbers<1>(node, "data-density").value_or(std::array{inherited})[0];
  if (density <= 0) throw std::runtime_error(fmt::format("line {}: data-density must be above 0", node->line));
  return density;
}

Raster Labelled(Raster raster, const xmlNode* node, const std::string& name) {
  raster.entry.name = name;
  raster.page = Attribute(node, "data-page").value_or("");
  // The borders are given in SVG units, so 20 becomes 0.2 world units.
  if (const auto slice = Numbers<4>(node, "data-slice")) {
    std::ranges::transform(*slice, raster.entry.slice.begin(), [](double border) { return border / SvgUnits; });
  }
  return raster;
}

}  // namespace

SharedArt::SharedArt(const std::filesystem::path& artFolder, const std::filesystem::path& drawing)
    : palette(ReadFile(artFolder / "palette.css")) {
  // libxml2 has to be set up before several threads parse. A bake creates its SharedArt objects
  // before it starts the threads.
  xmlInitParser();
  // For ui/shop/coin.svg this visits ui/shop, ui and then the empty path, which is the art folder
  // itself, and stops. Empty texts are left out.
  for (auto folder = drawing.lexically_relative(artFolder); !folder.empty();) {
    folder = folder.parent_path();
    if (std::string text = ReadFile(artFolder / folder / "shapes.svg"); !text.empty()) shapes.push_back(text);
  }
}

std::vector<Raster> Rasterize(const std::string& svg, const std::string& name, const SharedArt& shared,
                              double density) {
  Drawing drawing(svg, shared);
  xmlNode* root = drawing.Root();
  // The caller's density comes first, then the group's, the root's and the default.
  const auto densityOf = [&](const xmlNode* node) {
    return density > 0 ? density : Density(node, Density(root, DefaultDensity));
  };
  if (!Attribute(root, "data-sheet")) {
    // Read before drawing, because Draw overwrites the root's viewBox.
    const auto box = Box(root, "viewBox");
    if (!box) throw std::runtime_error("needs a viewBox or data-sheet");
    return {Labelled(drawing.Draw(nullptr, *box, densityOf(root)), root, name)};
  }

  std::vector<Raster> rasters;
  std::set<std::string> seen;
  for (const xmlNode* group : Children(root)) {
    const auto id = Attribute(group, "id");
    // Skips the merged styles and defs, and groups without an id, which can't be addressed as a
    // layer.
    if (!Is(group, "g") || !id) continue;
    // Layers are found by id, so a second group of the same id could not be drawn.
    if (!seen.insert(*id).second) throw std::runtime_error(fmt::format("line {}: a second {}", group->line, *id));
    const std::string link = "#" + *id;
    const auto box = Box(group, "data-box");
    rasters.push_back(Labelled(
        box ? drawing.Draw(link.c_str(), *box, densityOf(group)) : drawing.DrawCropped(link.c_str(), densityOf(group)),
        group, name + "/" + *id));
  }
  return rasters;
}

}  // namespace Bake
