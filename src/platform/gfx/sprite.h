#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/gfx/texture.h"

class Data;

// A width for each edge of a rectangle, in units.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture: cheap to copy, and possibly empty. In scene files it is a name such as "ui/button".
class Sprite {
 public:
  struct Source {
    std::string name;
    std::shared_ptr<Texture> page;
    PixelRect area;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Border border;
  };

  Sprite() = default;
  explicit Sprite(Source data);

  // A baked picture; names ignore case. Named throws for an unknown name, Find gives an empty sprite.
  static Sprite Named(std::string_view name);
  static Sprite Find(std::string_view name);
  // The contents of a PNG or JPEG file, one pixel to a unit; empty when they are neither.
  static Sprite FromBytes(std::string bytes, std::string name = "");
  // A PNG or JPEG file of the game data folder; empty when it is missing or no picture.
  static Sprite FromFile(const std::string& path);
  // A transparent picture to be filled, again and again if need be, by SetPixels.
  static Sprite Blank(int width, int height);

  // Replaces all pixels of a Blank sprite: rows of RGBA bytes from the top, `pitch` bytes apart.
  void SetPixels(std::span<const std::uint8_t> rgba, int pitch) const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return Get().name; }
  Vec2 Size() const { return Get().size; }
  // From (0, 0) at the bottom left to (1, 1).
  Vec2 Pivot() const { return Get().pivot; }
  // The area it covers with its pivot at the origin.
  Rect Bounds() const;
  const Source& Get() const;

 private:
  std::shared_ptr<const Source> data_;
};

// A name; null or "" for none.
void Read(const Data& data, Sprite& sprite);
// [left, top, right, bottom], or one number for all.
void Read(const Data& data, Border& border);
