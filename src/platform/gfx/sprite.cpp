/*
 * Makes sprites from the atlas, from encoded bytes or files, or as blank pages, and reads them
 * from scene data. A sprite's contents sit in one shared constant Source, so copies share a page
 * and compare equal, while two pictures built from the same bytes do not.
 */
#include "platform/gfx/sprite.h"

#include <stdexcept>
#include <utility>

#include "platform/gfx/atlas.h"
#include "platform/io/files.h"
#include "platform/scene/data.h"
#include "platform/service.h"

namespace {

Sprite WholePage(std::string name, std::shared_ptr<Texture> page, PixelSize size) {
  return Sprite({.name = std::move(name),
                 .page = std::move(page),
                 .area = {0, 0, size.width, size.height},
                 .size = Vec2(size.width, size.height),
                 .border = {}});
}

}  // namespace

Sprite::Sprite(Source data) : data_(std::make_shared<const Source>(std::move(data))) {}

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) throw std::runtime_error("unknown picture \"" + std::string(name) + '"');
  return sprite;
}

Sprite Sprite::Find(std::string_view name) { return Service<Atlas>().Find(name); }

Sprite Sprite::FromBytes(std::string bytes, std::string name) {
  const auto size = MeasurePicture(bytes);
  if (!size) return {};
  // The loader keeps the encoded bytes and gives out a copy on each call, so the page can ask for
  // them again.
  auto page = std::make_shared<Texture>(name, [bytes = std::move(bytes)] { return bytes; });
  Service<Atlas>().Watch(page);
  return WholePage(std::move(name), std::move(page), *size);
}

Sprite Sprite::FromFile(const std::string& path) {
  auto bytes = Files::ReadData(path);
  return bytes ? FromBytes(std::move(*bytes), path) : Sprite();
}

Sprite Sprite::Blank(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return WholePage("", std::make_shared<Texture>(PixelSize{width, height}), {width, height});
}

void Sprite::SetPixels(std::span<const std::uint8_t> rgba, int pitch) const {
  // Writes to the page itself, so every copy of the sprite shows the new pixels.
  if (data_) data_->page->Write(data_->area, rgba, pitch);
}

// A size of (40, 20) with the pivot at (0.5, 0.5) covers (-20, -10) to (20, 10).
Rect Sprite::Bounds() const { return {-Pivot() * Size(), (1.f - Pivot()) * Size()}; }

const Sprite::Source& Sprite::Get() const {
  static const Source kEmpty;
  return data_ ? *data_ : kEmpty;
}

void Read(const Data& data, Sprite& sprite) {
  // Cleared first, so that null or "" removes an earlier sprite.
  sprite = {};
  if (data.IsNull() || data.Text().empty()) return;
  sprite = Sprite::Find(data.Text());
  if (!sprite) data.Fail("there is no picture \"" + data.Text() + '"');
}

void Read(const Data& data, Border& border) {
  std::array<float, 4> edges{};
  if (data.IsNumber()) {
    edges.fill(data.Float());
  } else {
    Read(data, edges);
  }
  border = {edges[0], edges[1], edges[2], edges[3]};
}
