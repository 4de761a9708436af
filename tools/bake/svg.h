#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <set>

#include "bake/files.h"
#include "bake/image.h"

namespace bake {

// A rectangle in SVG units, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// A drawing that a sheet marks with data-box.
struct Sprite {
  std::string id;
  Box box;
  std::array<double, 4> border{};  // Left, top, right, bottom.
  double scale = 1;                // Pixels to a unit.
  std::string file;                // Set for a picture that is baked to a loose file.
  bool ownPage = false;  // It is shown without its neighbours, so sharing a page would load them too.
  pugi::xml_node node;
};

// A whole SVG document that needs no other file. It holds only the shapes it uses, so its text makes an exact
// cache key.
struct Drawing {
  std::string svg;
  Box box;
  std::set<std::string> problems;  // Dangling ids, and what the renderer would silently drop.

  Image Render(double scale = 1) const;
};

// One parsed SVG file with the files it imports. It never changes, so threads may share it.
class Sheet {
 public:
  const std::string& Name() const { return name_; }
  const std::vector<Sprite>& Sprites() const { return sprites_; }
  // The sprite with that id here or in an import, or null.
  const Sprite* FindSprite(std::string_view id) const;
  const std::vector<std::string>& DoubledIds() const { return doubledIds_; }
  pugi::xml_node Root() const { return document_.document_element(); }
  // This sheet, its imports and the palette.
  const std::vector<const Sheet*>& Scope() const { return scope_; }
  // The text of this file and of all it imports.
  std::string Sources() const;

  // One of this sheet's own sprites, with a margin round its box.
  Drawing Draw(const Sprite& sprite, double margin = 0) const;
  // Everything in the file, as far as it lies in the box.
  Drawing DrawAll(const Box& box) const;

 private:
  friend class SvgLibrary;
  class Linker;

  // A shape and a gradient may share an id: what refers to it tells which is meant.
  using Key = std::pair<std::string, bool /* is a shape */>;

  Sheet(std::string name, std::string text);
  void Index(pugi::xml_node parent, bool inDefs);

  std::string name_;
  std::string text_;
  pugi::xml_document document_;
  std::map<Key, pugi::xml_node> ids_;
  std::vector<pugi::xml_node> styles_;
  std::vector<Sprite> sprites_;
  std::vector<std::string> doubledIds_;
  std::vector<const Sheet*> scope_;  // Where ids are looked for, in order: itself, imports, the palette.
};

// The sheets of an art folder, each parsed once. Safe to use from several threads; sheets live as long as it.
class SvgLibrary {
 public:
  explicit SvgLibrary(Path artFolder) : folder_(std::move(artFolder)) {}

  // By its path from the art folder, such as "objects/trees.svg".
  const Sheet& Load(const Path& relative);
  // A sheet made in code: `<svg data-import="scenery/trees.svg"><use href="#oak"/></svg>`.
  std::unique_ptr<Sheet> Parse(std::string name, std::string text);

 private:
  Path folder_;
  std::recursive_mutex mutex_;
  std::map<Path, std::unique_ptr<Sheet>> sheets_;
  std::set<Path> loading_;
};

}  // namespace bake
