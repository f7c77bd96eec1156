/*
 * Loads an SVG with librsvg and renders any part of it, at any size, into an Image with straight
 * alpha. The constructor parses the file and then scans the root tag itself for size, pivot and
 * border; Render relies on that size for its viewport. Failures from GLib and from the checks here
 * all surface as std::runtime_error.
 */
#include "picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tavrin::bake {
namespace {

constexpr int kLongestSide = 2700;

// Takes ownership of `error`. The exception copies the message before unwinding frees it.
[[noreturn]] void Throw(GError* error) {
  const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
  throw std::runtime_error(error->message);
}

/// The `count` numbers of an attribute of `tag`, or none if it has no such attribute.
std::vector<double> NumbersOf(const std::string& tag, const std::string& attribute, std::size_t count) {
  // The leading space keeps " width=" from matching inside "stroke-width=". The 3 added below
  // skips that space, the equals sign and the opening quote. Numbers are separated by blanks:
  // "12,20" yields just one, so a pivot written that way throws.
  const std::size_t at = tag.find(fmt::format(" {}=", attribute));
  if (at == std::string::npos) return {};
  std::istringstream value(tag.substr(at + attribute.size() + 3));
  std::vector<double> numbers(std::istream_iterator<double>(value), {});
  if (numbers.size() != count) throw std::runtime_error(fmt::format("{} takes {} number(s)", attribute, count));
  return numbers;
}

Image::Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  // Avoids dividing by zero. Image::Bleed can give such pixels a colour later.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. With
    // alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128.
    return static_cast<std::uint8_t>(std::min((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255u));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

// The try block spans the whole constructor, so each message gets the file's name in front.
Picture::Picture(const std::filesystem::path& file) try {
  std::ifstream stream(file);
  const std::string svg(std::istreambuf_iterator<char>(stream), {});
  GError* error = nullptr;
  handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) Throw(error);
  ReadRoot(svg);
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

void Picture::ReadRoot(const std::string& svg) {
  const std::size_t start = svg.find("<svg");
  std::string tag = svg.substr(start, svg.find('>', start) - start);
  // NumbersOf looks for a space before the name, so attributes on a new line or after a tab would
  // be missed without this.
  std::ranges::replace_if(tag, [](char letter) { return g_ascii_isspace(letter); }, ' ');

  const auto sideOf = [&](const std::string& attribute) {
    const std::vector<double> side = NumbersOf(tag, attribute, 1);
    if (side.empty() || side[0] < 1 || side[0] > kLongestSide) {
      throw std::runtime_error(fmt::format("the root needs a {} from 1 to {}", attribute, kLongestSide));
    }
    // The range is checked before rounding, so the result also lies within 1 and kLongestSide.
    return static_cast<int>(std::lround(side[0]));
  };
  width = sideOf("width");
  height = sideOf("height");

  pivot = NumbersOf(tag, "data-pivot", 2);
  if (pivot.empty()) pivot = {width / 2.0, height / 2.0};
  border = NumbersOf(tag, "data-border", 4);
  // The first and third numbers share the width, the second and fourth the height: "10 4 10 4"
  // needs at least 20 by 8.
  if (!border.empty() && (border[0] + border[2] > width || border[1] + border[3] > height)) {
    throw std::runtime_error("data-border is larger than the picture");
  }
}

Image Picture::Render(const Box& part, int imageWidth, int imageHeight) const {
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, imageWidth, imageHeight), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
  // Cairo applies the later call first: a point is moved by the part's origin, then scaled. For a
  // part at (10, 20) of 50 by 40 drawn at 100 by 80, the point (35, 40) goes to (25, 20) and then
  // to (50, 40).
  cairo_scale(cairo.get(), static_cast<double>(imageWidth) / part.width,
              static_cast<double>(imageHeight) / part.height);
  cairo_translate(cairo.get(), -part.x, -part.y);
  // The viewport is the whole picture, not the part, so the drawing keeps its own units and the
  // surface cuts off the rest.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) Throw(error);
  cairo_surface_flush(surface.get());

  Image image(imageWidth, imageHeight);
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < imageHeight; ++y) {
    // The stride is in bytes and may exceed four times the width, so rows are stepped through as
    // bytes. Each pixel is one native-endian 32-bit number.
    const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * cairo_image_surface_get_stride(surface.get()));
    for (int x = 0; x < imageWidth; ++x) image.At(x, y) = Unpremultiplied(row[x]);
  }
  return image;
}

}  // namespace tavrin::bake
