/*
 * Indexes the baked pictures, templates and title keys once, then draws object trees from them.
 * Expand merges an object with its template, CollectLayers flattens the tree into sprites sorted
 * by order, and Draw paints them with pictures that Picture cuts from their pages. Only the
 * picture caches change after construction, so only they need the mutex.
 */
#include "bake/guides/catalogue.h"

#include <cmath>
#include <numbers>

namespace bake {
namespace {

using Json = Catalogue::Json;

constexpr std::string_view kTemplateFolders[] = {"objects/", "figures/", "effects/"};
constexpr std::string_view kSpriteFolders[] = {"objects/", "characters/"};

bool IsIn(std::span<const std::string_view> folders, std::string_view name) {
  return std::ranges::any_of(folders, [&](std::string_view folder) { return name.starts_with(folder); });
}

// A single number stands for both axes: 2 gives (2, 2), [2, 3] gives (2, 3), and a missing key
// gives the fallback twice.
glm::dvec2 PairOf(const Json& object, const char* key, double fallback) {
  const Json value = object.value(key, Json(fallback));
  return value.is_array() ? glm::dvec2(value[0].get<double>(), value[1].get<double>())
                          : glm::dvec2(value.get<double>());
}

glm::dmat3 TransformOf(const Json& object) {
  const glm::dvec2 position = PairOf(object, "position", 0), scale = PairOf(object, "scale", 1);
  const double angle = object.value("rotation", 0.0) * std::numbers::pi / 180;
  const double cos = std::cos(angle), sin = std::sin(angle);
  // These are columns: scale, then rotation, then position. With scale [2, 1], rotation 90 and
  // position [5, 0], the point (1, 0) lands on (5, 2).
  return {{cos * scale.x, sin * scale.x, 0}, {-sin * scale.y, cos * scale.y, 0}, {position, 1}};
}

struct Layer {
  std::string sprite;
  glm::dmat3 placing;
};

// The object must come from Expand, since the const lookup of "children" needs the key to exist.
// placing is a copy, so siblings do not affect each other. Equal orders keep the order of
// insertion, which paints a parent before its children.
void CollectLayers(const Json& object, glm::dmat3 placing, std::multimap<int, Layer>& layers) {
  if (!object.value("active", true)) return;
  placing *= TransformOf(object);
  // Light adds to what is under it, which a flat picture cannot do.
  if (const Json renderer = object.value("SpriteRenderer", Json::object());
      renderer.contains("sprite") && !renderer.contains("material")) {
    layers.emplace(renderer.value("order", 0), Layer{Lower(renderer["sprite"]), placing});
  }
  for (const Json& child : object["children"]) CollectLayers(child, placing, layers);
}

}  // namespace

Catalogue::Catalogue(Path data) : data_(std::move(data)), sprites_(Json::object()) {
  std::string all;
  std::set<std::string> pages;
  const Json index = Json::parse(ReadFile(data_ / "Pictures/index.json"));
  for (const auto& [name, entry] : index.items()) {
    if (!IsIn(kSpriteFolders, name)) continue;
    sprites_[name] = entry;
    if (pages.insert(entry["page"]).second)
      all += ReadFile(data_ / "Pictures" / entry["page"].get<std::string>());
  }
  for (const Path& file : FilesUnder(data_ / "Templates", ".json")) {
    const std::string name = Lower(file.lexically_relative(data_ / "Templates").replace_extension());
    if (!IsIn(kTemplateFolders, name)) continue;
    // The dump of the parsed template leaves comments out, so editing one does not change the
    // fingerprint.
    all += (templates_[name] = Json::parse(ReadFile(file), nullptr, true, /*ignore_comments=*/true)).dump();
  }
  for (const std::string& line : Split(ReadFile(data_ / "Localization_en/localization.csv"), "\n")) {
    if (line.starts_with("title_")) all += *textKeys_.insert(line.substr(0, line.find(','))).first;
  }
  fingerprint_ = std::to_string(std::hash<std::string>()(all + sprites_.dump()));
}

Json Catalogue::Expand(const Json& object) const {
  Json merged = {{"children", Json::array()}, {"bases", Json::array()}};
  if (const std::string base = Lower(object.value("template", "")); HasTemplate(base)) {
    merged = Expand(templates_.at(base));
    // Bases are listed from the root down: if a extends b and b extends c, they read c, b, a.
    merged["bases"].push_back(base);
  }
  Json own = object;
  // merge_patch replaces arrays whole, so the children are taken out here and added after those of
  // the base.
  own.erase("children");
  merged.merge_patch(own);
  for (const Json& child : object.value("children", Json::array()))
    merged["children"].push_back(Expand(child));
  return merged;
}

const Image& Catalogue::Picture(const std::string& sprite) const {
  // The returned reference outlives the lock because a std::map does not move its elements on
  // insertion and nothing erases them. The sprite must exist, which Draw checks.
  const std::scoped_lock lock(mutex_);
  if (pictures_.contains(sprite)) return pictures_.at(sprite);
  const std::string page = sprites_[sprite]["page"];
  if (!pages_.contains(page)) pages_.emplace(page, Image::LoadPng(data_ / "Pictures" / page));
  const auto [x, y, width, height] = sprites_[sprite]["rect"].get<std::array<int, 4>>();
  Image& picture = pictures_.emplace(sprite, Image(width, height)).first->second;
  picture.Draw(pages_.at(page), -x, -y);
  return picture;
}

void Catalogue::Draw(const Json& object, const glm::dmat3& placing, Image& canvas) const {
  std::multimap<int, Layer> layers;
  CollectLayers(object, placing, layers);
  for (const auto& [order, layer] : layers) {
    if (!HasSprite(layer.sprite)) continue;
    const Image& picture = Picture(layer.sprite);
    const glm::dvec2 size = PairOf(sprites_[layer.sprite], "size", 0),
                     pivot = PairOf(sprites_[layer.sprite], "pivot", 0);
    // Picture rows run down but units run up, and the pivot is a fraction from the bottom left.
    // With size (2, 1) and pivot (0.5, 0), the top left corner lands on (-1, 1) and the bottom
    // edge on y = 0.
    const glm::dmat3 pixelsToUnits{{size.x / picture.Width(), 0, 0},
                                   {0, -size.y / picture.Height(), 0},
                                   {-pivot.x * size.x, (1 - pivot.y) * size.y, 1}};
    const glm::dmat3 m = layer.placing * pixelsToUnits;
    canvas.Draw(picture, {m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]});
  }
}

}  // namespace bake
