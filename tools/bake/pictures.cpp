/*
 * Turns the sprites in the SVG sheets into picture files and an index that tells where each one
 * is. Adding a sheet registers its sprites and submits drawing jobs: small sprites become tiles
 * that are packed into atlas pages later, big ones become pages at once, and loose ones skip the
 * index. Jobs that make tiles or pages leave a listing for the next stage to read. The last stage
 * waits for those jobs, so it must come after every sheet has been added.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/landscape/island.h"
#include "bake/steps.h"

namespace bake {
namespace {

using nlohmann::json;

// It is among the inputs of every job here, so a change to it sets new results apart from old
// ones.
constexpr std::string_view kVersion = "pictures 1";
constexpr int kPageSide = 2048;
// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
// In pixels: 1000 by 600 is still packed, 1000 by 601 is not.
constexpr double kLargestPackedArea = 600'000;
constexpr double kMagnifiedScale = 0.5;
// Each job leaves this beside its pictures: the page and rect of each sprite, and what is wrong with it.
constexpr std::string_view kListing = "listing.json";

// The side limit leaves room for the padding: a tile of 2044 pixels and its two edges of 2 fill a
// page of 2048. Arrange relies on this, since it doesn't check that a tile fits a blank page.
bool IsPacked(const Sprite& sprite) {
  const double width = sprite.box.width * sprite.scale, height = sprite.box.height * sprite.scale;
  return sprite.file.empty() && !sprite.ownPage && width * height <= kLargestPackedArea &&
         std::max(width, height) <= kPageSide - 2 * kPadding;
}

// Names hold slashes but the pages lie side by side in one folder, so "ui/icons/star" becomes
// "ui-icons-star".
std::string PageName(std::string name) {
  std::ranges::replace(name, '/', '-');
  return name;
}

json ReadListing(const Path& folder) { return json::parse(ReadFile(folder / kListing)); }

// A picture on its way into an atlas.
struct Tile {
  std::string name;
  Image image;
  int page = 0, x = 0, y = 0;
};

// Lays the tiles out in rows, tallest first, and returns the pages, still blank.
std::vector<Image> Arrange(std::vector<Tile>& tiles) {
  struct Row {
    int page, y, used;
  };
  struct Extent {
    int width = 0, height = 0;
  };
  std::vector<Row> rows;
  std::vector<Extent> pages;
  // A row is as high as its first tile, so this order ensures that later tiles fit it. The name
  // breaks ties, which keeps the layout the same from run to run.
  std::ranges::sort(tiles, {}, [](const Tile& tile) { return std::pair(-tile.image.Height(), tile.name); });
  for (Tile& tile : tiles) {
    const int width = tile.image.Width() + 2 * kPadding, height = tile.image.Height() + 2 * kPadding;
    // The first row with room wins, on whichever page it is. Tiles of 100 by 50 and 60 by 30 share
    // one: the first goes to (2, 2), the second to (106, 2), and the page becomes 168 by 54.
    auto row = std::ranges::find_if(rows, [&](const Row& row) { return row.used + width <= kPageSide; });
    if (row == rows.end()) {
      auto page = std::ranges::find_if(pages, [&](Extent page) { return page.height + height <= kPageSide; });
      if (page == pages.end()) page = pages.emplace(page);
      row = rows.insert(row, {static_cast<int>(page - pages.begin()), page->height, 0});
      page->height += height;
    }
    tile.page = row->page;
    tile.x = row->used + kPadding;
    tile.y = row->y + kPadding;
    row->used += width;
    pages[row->page].width = std::max(pages[row->page].width, row->used);
  }
  std::vector<Image> images;
  for (const Extent page : pages) images.emplace_back(page.width, page.height);
  return images;
}

void Stamp(const Tile& tile, Image& page) {
  const int width = tile.image.Width(), height = tile.image.Height();
  // Goes past the picture on every side and clamps the coordinates, so the border repeats the
  // nearest edge pixel.
  for (int y = -kPadding; y < height + kPadding; ++y) {
    for (int x = -kPadding; x < width + kPadding; ++x) {
      page.At(tile.x + x, tile.y + y) =
          tile.image.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }
  }
}

void PackAtlas(const std::string& folder, const std::vector<Path>& drawnSheets, const Path& out) {
  std::vector<Tile> tiles;
  json listing = json::object();
  for (const Path& sheet : drawnSheets) {
    const json drawn = ReadListing(sheet);
    // Keeps the problems of each sprite; its page still names the tile's own file until the loop
    // below replaces it.
    listing.update(drawn);
    for (const auto& [name, entry] : drawn.items()) {
      tiles.push_back({name, Image::LoadPng(sheet / entry["page"].get<std::string>())});
    }
  }
  const auto fileOf = [&](size_t page) { return fmt::format("{}-{}.png", PageName(folder), page); };
  std::vector<Image> pages = Arrange(tiles);
  for (const Tile& tile : tiles) {
    Stamp(tile, pages[tile.page]);
    listing[tile.name]["page"] = fileOf(tile.page);
    listing[tile.name]["rect"] = {tile.x, tile.y, tile.image.Width(), tile.image.Height()};
  }
  for (size_t page = 0; page < pages.size(); ++page) pages[page].Save(out / "Pictures" / fileOf(page));
  WriteFile(out / kListing, listing.dump());
}

// Draws each sheet's small sprites in one job and each big one in a job of its own, then packs the small ones
// folder by folder.
class PictureStep {
 public:
  explicit PictureStep(Bakery& bakery) : bakery_(bakery) {}

  void AddSheet(const Path& relative) {
    // Jobs keep references to the sheet and its sprites, so both must live on in the library until
    // the jobs are done.
    const Sheet& sheet = bakery_.Art().Load(relative);
    const std::string folder = Lower(relative.parent_path());
    const std::string source = "art/" + sheet.Name();
    for (const std::string& id : sheet.DoubledIds()) bakery_.Report(source, "#" + id + " is defined twice");

    // Pictures drawn at half their size or coarser go on pages of their own: a page is held as finely as the
    // finest of its pictures is shown, and one soft cloud would otherwise keep a page of sharp ones whole.
    std::map<std::string, const Sprite*> packed, magnified;
    for (const Sprite& sprite : sheet.Sprites()) {
      const std::string name = folder + "/" + Lower(sprite.id);
      if (!sprite.file.empty()) {
        AddLoose(sheet, sprite, source);
      } else if (!Register(name, sprite, source)) {
        continue;
      } else if (IsPacked(sprite)) {
        (sprite.scale <= kMagnifiedScale ? magnified : packed)[name] = &sprite;
      } else {
        AddBig(sheet, sprite, name, source);
      }
    }
    AddPacked(sheet, source, folder, packed);
    // The suffix names the atlas and its pages; the sprites keep the names of their folder.
    AddPacked(sheet, source, folder + "/magnified", magnified);
  }

  void AddPacked(const Sheet& sheet, const std::string& source, const std::string& atlas,
                 const std::map<std::string, const Sprite*>& packed) {
    if (packed.empty()) return;
    std::string names;
    // Both calls for a sheet pass the same sources, so the names tell the two jobs apart.
    for (const auto& [name, sprite] : packed) names += name + ' ';
    drawnSheets_[atlas].push_back(
        bakery_.Submit(source, {kVersion, sheet.Sources(), names}, [&sheet, packed](const Path& out) {
          json listing;
          for (const auto& [name, sprite] : packed) {
            const Drawing drawing = sheet.Draw(*sprite);
            const std::string file = PageName(name) + ".png";
            drawing.Render(sprite->scale).Save(out / file);
            // Problems travel in the listing and are reported when the pages are published.
            listing[name] = {{"page", file}, {"problems", drawing.problems}};
          }
          WriteFile(out / kListing, listing.dump());
        }));
  }

  void Finish() {
    // AddAtlas waits for the drawn sheets and adds to pages_, so this loop must be done before
    // pages_ is walked.
    for (const auto& [folder, jobs] : drawnSheets_) AddAtlas(folder, jobs);
    for (const Pending& job : pages_) {
      if (job.get()) PublishPages(*job.get());
    }
    // One sprite a line, so that the index can be searched.
    std::vector<std::string> lines;
    for (const auto& [name, entry] : index_.items()) {
      // A sprite whose job failed has a size and a pivot but no page, and is left out.
      if (entry.contains("page")) lines.push_back(json(name).dump() + ":" + entry.dump());
    }
    bakery_.PublishText("Pictures/index.json", fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
  }

 private:
  bool Register(const std::string& name, const Sprite& sprite, const std::string& source) {
    // The first to claim a name keeps it. Names are in lower case, so ids that differ only in case
    // clash too.
    if (const auto [first, isNew] = sourceOf_.emplace(name, source); !isNew) {
      bakery_.Report(source, fmt::format("{} is already in {}", name, first->second));
      return false;
    }
    const Box& box = sprite.box;
    // The pivot is the drawing's origin as a share of the box, measured from the lower left: a box
    // of -50 -80 100 100 gives (0.5, 0.2). Subtracting from 0 keeps a box.x of 0 from giving -0.
    // ReadSprite has refused boxes without size, so nothing is divided by zero.
    index_[name] = {{"size", {box.width, box.height}},
                    {"pivot", {(0 - box.x) / box.width, (box.y + box.height) / box.height}},
                    {"border", sprite.border}};
    return true;
  }

  void AddLoose(const Sheet& sheet, const Sprite& sprite, const std::string& source) {
    // Drawn at once, so that the job's inputs hold this sprite's SVG alone and not the whole
    // sheet.
    const Drawing drawing = sheet.Draw(sprite);
    for (const std::string& problem : drawing.problems) bakery_.Report(source, sprite.id + ": " + problem);
    bakery_.Publish(bakery_.Submit(
        source + "#" + sprite.id, {kVersion, drawing.svg, sprite.file, fmt::to_string(sprite.scale)},
        [drawing, &sprite](const Path& out) { drawing.Render(sprite.scale).Save(out / sprite.file); }));
  }

  void AddBig(const Sheet& sheet, const Sprite& sprite, const std::string& name, const std::string& source) {
    const Drawing drawing = sheet.Draw(sprite);
    const auto island = Island::Of(sprite, bakery_.Content(), bakery_.Art());
    pages_.push_back(bakery_.Submit(
        source + "#" + sprite.id,
        {kVersion, drawing.svg, fmt::to_string(sprite.scale) + (island ? island->Sources() : "")},
        [drawing, island, name, &sprite](const Path& out) {
          Image image = drawing.Render(sprite.scale);
          if (island) island->PaintOver(image);
          // JPEG has no transparency, so only an opaque picture may become one. This has to be
          // asked after PaintOver, which works on the same image.
          const std::string page = PageName(name) + (image.IsOpaque() ? ".jpg" : ".png");
          image.Save(out / "Pictures" / page);
          json listing;
          listing[name] = {{"page", page},
                           {"rect", {0, 0, image.Width(), image.Height()}},
                           {"problems", drawing.problems}};
          WriteFile(out / kListing, listing.dump());
        }));
  }

  void AddAtlas(const std::string& folder, const std::vector<Pending>& jobs) {
    std::vector<Path> sheets;
    std::string hashes;
    for (const Pending& job : jobs) {
      // A sheet that failed is skipped, and the others are still packed.
      if (const Result& sheet = job.get()) {
        sheets.push_back(*sheet);
        hashes += sheet->filename();
      }
    }
    pages_.push_back(bakery_.Submit("atlas of " + folder, {kVersion, hashes},
                                    [folder, sheets](const Path& out) { PackAtlas(folder, sheets, out); }));
  }

  void PublishPages(const Path& folder) {
    for (const Path& page : FilesUnder(folder / "Pictures")) {
      bakery_.PublishFile(page.lexically_relative(folder), page);
    }
    json listing = ReadListing(folder);
    for (auto& [name, entry] : listing.items()) {
      for (const std::string problem : entry["problems"])
        bakery_.Report(sourceOf_[name], fmt::format("{}: {}", name, problem));
      // Problems are for the report, so they are removed before the entry is merged into the
      // index.
      entry.erase("problems");
      index_[name].update(entry);
    }
  }

  Bakery& bakery_;
  json index_ = json::object();
  std::map<std::string, std::string> sourceOf_;
  std::map<std::string, std::vector<Pending>> drawnSheets_;
  std::vector<Pending> pages_;
};

}  // namespace

void BakePictures(Bakery& bakery) {
  PictureStep step(bakery);
  const Path art = bakery.Content() / "art";
  for (const Path& file : FilesUnder(art, ".svg")) {
    const Path relative = file.lexically_relative(art);
    // Scenery, like the sheets at the top, is only ever drawn into other pictures.
    if (!relative.has_parent_path() || *relative.begin() == "scenery") continue;
    bakery.Try(bakery.NameOf(file), [&] { step.AddSheet(relative); });
  }
  step.Finish();
}

}  // namespace bake
