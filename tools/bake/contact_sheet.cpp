/*
 * Loads one sheet, renders the wanted sprites, lays them out in rows and composes a page from a
 * background, the pictures and an SVG of marks. Warnings are printed while the sprites are
 * rendered. The page's size is known only when the layout is done, so cells hold the finished
 * pictures until then.
 */
#include "bake/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/svg.h"

namespace bake {
namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 14;
constexpr int kLabelHeight = 20;
constexpr int kLetterWidth = 8;
constexpr int kOverflowMargin = 4;
constexpr int kVisibleAlpha = 48;

// The sprite is borrowed from the sheet, which must outlive the cells. x and y are the picture's
// top left corner on the page.
struct Cell {
  const Sprite* sprite;
  Image image;
  int x, y;
};

// The folder that holds the palette; a file that lies elsewhere uses the project's.
Path ArtFolderOf(const Path& file) {
  for (Path folder = file.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / "shared.svg")) return folder;
  }
  return std::filesystem::absolute("content/art");
}

// The sides on which the drawing runs past its box.
std::set<std::string_view> CutSides(const Sheet& sheet, const Sprite& sprite) {
  const Image image = sheet.Draw(sprite, kOverflowMargin).Render();
  // With a margin of 4 the inset is 3, so columns 0 to 2 count as overflow while column 3, next to
  // the box, is let off.
  const int inset = kOverflowMargin - 1;
  std::set<std::string_view> sides;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.AlphaAt(x, y) < kVisibleAlpha) continue;
      if (x < inset) sides.insert("left");
      if (y < inset) sides.insert("top");
      if (x >= image.Width() - inset) sides.insert("right");
      if (y >= image.Height() - inset) sides.insert("bottom");
    }
  }
  return sides;
}

Image DrawAndCheck(const Sheet& sheet, const Sprite& sprite, double zoom) {
  Drawing drawing = sheet.Draw(sprite);
  Image image = drawing.Render(zoom);
  // A backdrop is meant to run past its frame.
  if (!image.IsOpaque()) {
    if (const auto sides = CutSides(sheet, sprite); !sides.empty()) {
      drawing.problems.insert(fmt::format("cut off by its box: {}", fmt::join(sides, ", ")));
    }
  }
  for (const std::string& problem : drawing.problems) fmt::print("warning: {}: {}\n", sprite.id, problem);
  return image;
}

std::string Marks(const Cell& cell, double zoom) {
  // The half-pixel offset puts the frame's line just outside the picture. The cross marks the
  // origin of the sprite's coordinates: a box.x of -20 at zoom 2 puts it 40 pixels from the left.
  return fmt::format(
      R"(<g transform="translate({} {}) "><rect x="-.5" y="-.5" width="{}" height="{}" fill="none" stroke="#0003"/>)"
      R"(<path d="M{} {}m-4 0h8m-4-4v8" stroke="#f0f"/>)"
      R"(<text y="{}" font-family="Andika" font-size="15" fill="#14240c">{}</text></g>)",
      cell.x, cell.y, cell.image.Width() + 1, cell.image.Height() + 1, -cell.sprite->box.x * zoom,
      -cell.sprite->box.y * zoom, cell.image.Height() + kLabelHeight - 4, cell.sprite->id);
}

}  // namespace

void DrawContactSheet(const Path& file, const Path& output, double zoom,
                      const std::vector<std::string>& only) {
  const Path absolute = std::filesystem::absolute(file).lexically_normal();
  const Path art = ArtFolderOf(absolute);
  SvgLibrary library(art);
  const Sheet& sheet = library.Load(absolute.lexically_relative(art));
  for (const std::string& id : sheet.DoubledIds()) fmt::print("warning: #{} is defined twice\n", id);

  std::vector<Cell> cells;
  // height is the bottom of the lowest cell so far, label and gap included, and so also the top of
  // the next row.
  int x = kGap, y = kGap, width = 0, height = 0;
  for (const Sprite& sprite : sheet.Sprites()) {
    if (!only.empty() && std::ranges::find(only, sprite.id) == only.end()) continue;
    Image image = DrawAndCheck(sheet, sprite, zoom);
    const int cellWidth = std::max(image.Width(), static_cast<int>(sprite.id.size()) * kLetterWidth) + kGap;
    // A cell at 1700 that needs 150 would pass 1800 and wraps. The first in a row never does, so a
    // sprite wider than the row still gets a place.
    if (x > kGap && x + cellWidth > kRowWidth) {
      x = kGap;
      y = height;
    }
    width = std::max(width, x + cellWidth);
    height = std::max(height, y + image.Height() + kLabelHeight + kGap);
    cells.push_back({&sprite, std::move(image), x, y});
    x += cellWidth;
  }
  if (cells.empty()) Fail("{} has no such sprites", file.string());

  const auto document = [&](std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width,
                       height, body);
  };
  Image page(width, height);
  page.DrawSvg(document(R"(<rect width="100%" height="100%" fill="#8cba4c"/>)"));
  std::string marks;
  for (const Cell& cell : cells) {
    page.Draw(cell.image, cell.x, cell.y);
    marks += Marks(cell, zoom);
  }
  // Marks go on last, in one drawing, so that no picture covers them.
  page.DrawSvg(document(marks));
  page.Save(output);
  fmt::print("{}: {} sprites, {}x{}\n", output.string(), cells.size(), width, height);
}

}  // namespace bake
