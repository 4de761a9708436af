#pragma once

#include <glm/mat3x3.hpp>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/image.h"

namespace bake {

// What the baked game data says about level objects: their templates, pictures and titles. Threads may share
// it.
class Catalogue {
 public:
  using Json = nlohmann::json;

  explicit Catalogue(Path data);

  // Changes whenever anything does that the catalogue could draw or tell.
  const std::string& Fingerprint() const { return fingerprint_; }

  bool HasTemplate(const std::string& name) const { return templates_.contains(Lower(name)); }
  // The template with all that it extends merged in, and their names listed under "bases".
  Json Template(const std::string& name) const { return Expand({{"template", name}}); }
  bool HasSprite(const std::string& name) const { return sprites_.contains(Lower(name)); }
  bool HasText(const std::string& key) const { return textKeys_.contains(key); }

  // Paints the active sprites of an object's tree. `placing` leads from its units to the canvas's pixels.
  void Draw(const Json& object, const glm::dmat3& placing, Image& canvas) const;

 private:
  Json Expand(const Json& object) const;
  const Image& Picture(const std::string& sprite) const;

  Path data_;
  Json sprites_;
  std::map<std::string, Json> templates_;
  std::set<std::string> textKeys_;
  std::string fingerprint_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, Image> pages_, pictures_;
};

}  // namespace bake
