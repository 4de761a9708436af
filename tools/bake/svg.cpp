/*
 * Parses SVG sheets, finds the sprites in them and cuts out each one as an SVG document that
 * stands on its own. The library loads a sheet once, together with its imports, and gives it a
 * scope: itself, then the imported sheets, then the palette. Drawing copies elements into a new
 * document and follows their references through that scope, pulling in each definition once. A
 * link that leads nowhere becomes a problem noted in the drawing, while a malformed sheet fails at
 * loading.
 */
#include "bake/svg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kPalette = "shared.svg";

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// Ids are kept apart by kind: a shape and a gradient may share one, since a use element points to
// shapes and url() to the kinds listed here.
bool IsShape(pugi::xml_node node) {
  return !IsOneOf(node.name(),
                  {"linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"});
}

// Takes commas or blanks between the numbers and fails on too few; numbers beyond kCount are
// ignored.
template <size_t kCount>
std::array<double, kCount> Numbers(pugi::xml_node node, const char* attribute) {
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::array<double, kCount> numbers{};
  for (double& number : numbers) {
    if (!(stream >> number))
      Fail("{} of #{} needs {} numbers", attribute, node.attribute("id").value(), kCount);
  }
  return numbers;
}

Sprite ReadSprite(pugi::xml_node node) {
  const auto [x, y, width, height] = Numbers<4>(node, "data-box");
  Sprite sprite{.id = node.attribute("id").value(),
                .box = {x, y, width, height},
                .scale = node.attribute("data-scale").as_double(1),
                .file = node.attribute("data-file").value(),
                .ownPage = std::string_view(node.attribute("data-page").value()) == "own",
                .node = node};
  if (node.attribute("data-border")) sprite.border = Numbers<4>(node, "data-border");
  if (sprite.id.empty()) Fail("a drawing with a data-box has no id");
  if (width <= 0 || height <= 0 || sprite.scale <= 0) Fail("#{} has no size", sprite.id);
  if (!sprite.file.empty() && !StaysInside(sprite.file))
    Fail("data-file of #{} leaves its folder", sprite.id);
  return sprite;
}

// Gives a copy the paint that its source takes from the elements round it.
void InheritPaint(pugi::xml_node copy, pugi::xml_node from) {
  // Goes outwards from the nearest parent and never overwrites, so the closest setting wins, as it
  // does in SVG.
  for (; from; from = from.parent()) {
    for (pugi::xml_attribute attribute : from.attributes()) {
      const std::string_view name = attribute.name();
      const bool inherited = name.starts_with("fill") || name.starts_with("stroke") ||
                             name.starts_with("font") ||
                             IsOneOf(name, {"color", "paint-order", "color-interpolation-filters"});
      if (inherited && !copy.attribute(attribute.name())) copy.append_copy(attribute);
    }
  }
}

}  // namespace

// Builds a Drawing: copies elements and, under fresh ids, whatever they refer to. The fresh ids let two
// imported files use one id for different things.
class Sheet::Linker {
 public:
  Linker(const Sheet& root, const Box& box) : root_(root), box_(box) {
    svg_ = document_.append_child("svg");
    svg_.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg_.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg_.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    svg_.append_attribute("preserveAspectRatio") = "none";
    defs_ = svg_.append_child("defs");
    // Palette first and the sheet itself last, because the later of two equal CSS rules wins.
    for (auto sheet = root.scope_.rbegin(); sheet != root.scope_.rend(); ++sheet) {
      for (pugi::xml_node style : (*sheet)->styles_) {
        defs_.append_child("style").text() = LinkUrls(style.text().get(), **sheet).c_str();
      }
    }
  }

  void Add(pugi::xml_node node) {
    pugi::xml_node copy = svg_.append_copy(node);
    InheritPaint(copy, node.parent());
    Link(copy, root_);
  }

  Drawing Finish() {
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return {std::move(text).str(), box_, std::move(problems_)};
  }

 private:
  void Link(pugi::xml_node node, const Sheet& home) {
    const std::string_view element = node.name();
    if (element == "feDropShadow") problems_.insert("feDropShadow is not drawn: use blur, offset and merge");
    // The constructor has already put the styles of the whole scope into defs, with their links
    // resolved.
    if (element == "style") node.remove_children();
    // The old id could clash with the same id from another sheet. Define adds a new one
    // afterwards.
    node.remove_attribute("id");
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) {
        // The kind of the referring element picks the kind of the target: a use looks for a shape,
        // a gradient for another gradient.
        attribute = ("#" + Resolve({std::string(value.substr(1)), IsShape(node)}, home)).c_str();
      } else if (value.find("url(#") != value.npos) {
        attribute = LinkUrls(std::string(value), home).c_str();
      }
    }
    for (pugi::xml_node child : node.children()) Link(child, home);
  }

  std::string LinkUrls(std::string text, const Sheet& home) {
    constexpr std::string_view kOpening = "url(#";
    // The search goes on from the new id, so one attribute or stylesheet can hold many links.
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      at += kOpening.size();
      const size_t length = text.find(')', at) - at;
      text.replace(at, length, Resolve({text.substr(at, length), false}, home));
    }
    return text;
  }

  std::string Resolve(const Key& key, const Sheet& home) {
    // The sheet being drawn comes first even for links inside imported sheets, so it can replace
    // what they define by using the same id.
    if (root_.ids_.contains(key)) return Define(root_.ids_.at(key), root_);
    for (const Sheet* viewpoint : {&home, &root_}) {
      for (const Sheet* sheet : viewpoint->scope_) {
        if (sheet->ids_.contains(key)) return Define(sheet->ids_.at(key), *sheet);
      }
    }
    problems_.insert(fmt::format("#{} is not defined", key.first));
    return "undefined";
  }

  std::string Define(pugi::xml_node node, const Sheet& home) {
    // The entry is made before the copy is linked, so definitions that refer to each other end
    // here instead of going round forever. Ids run d0, d1 and so on in order of first use.
    const auto [entry, isNew] = defined_.try_emplace(node, fmt::format("d{}", defined_.size()));
    if (isNew) {
      pugi::xml_node copy = defs_.append_copy(node);
      // A sprite keeps the look of its own place in the sheet; other shapes take their paint from
      // the element that uses them.
      if (node.attribute("data-box")) InheritPaint(copy, node.parent());
      Link(copy, home);
      copy.append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
  }

  const Sheet& root_;
  Box box_;
  pugi::xml_document document_;
  pugi::xml_node svg_;
  pugi::xml_node defs_;
  std::map<pugi::xml_node, std::string> defined_;
  std::set<std::string> problems_;
};

Image Drawing::Render(double scale) const {
  // Rounds up, so that a width of 10.2 at scale 0.5 becomes 6 pixels; the viewBox is stretched to
  // fill them.
  Image image(static_cast<int>(std::ceil(box.width * scale)),
              static_cast<int>(std::ceil(box.height * scale)));
  image.DrawSvg(svg);
  return image;
}

// The scope starts with a pointer to the sheet itself, so a sheet must stay where it was made.
Sheet::Sheet(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)), scope_{this} {
  if (const pugi::xml_parse_result result = document_.load_string(text_.c_str()); !result) {
    const auto end = text_.begin() + std::min(result.offset, std::ssize(text_));
    Fail("line {}: {}", std::count(text_.begin(), end, '\n') + 1, result.description());
  }
  Index(document_.document_element(), false);
}

// Ids count everywhere, but a drawing inside defs is no sprite of its own. The first element with
// an id keeps it; later ones are listed as doubled.
void Sheet::Index(pugi::xml_node parent, bool inDefs) {
  for (pugi::xml_node node : parent.children()) {
    const std::string_view element = node.name();
    if (const pugi::xml_attribute id = node.attribute("id")) {
      if (!ids_.try_emplace({id.value(), IsShape(node)}, node).second) doubledIds_.emplace_back(id.value());
    }
    if (element == "style") styles_.push_back(node);
    if (!inDefs && node.attribute("data-box")) sprites_.push_back(ReadSprite(node));
    Index(node, inDefs || element == "defs");
  }
}

const Sprite* Sheet::FindSprite(std::string_view id) const {
  for (const Sheet* sheet : scope_) {
    const auto found = std::ranges::find(sheet->sprites_, id, &Sprite::id);
    if (found != sheet->sprites_.end()) return &*found;
  }
  return nullptr;
}

std::string Sheet::Sources() const {
  std::string sources;
  for (const Sheet* sheet : scope_) sources += sheet->text_;
  return sources;
}

Drawing Sheet::Draw(const Sprite& sprite, double margin) const {
  const Box& box = sprite.box;
  // A margin of 4 turns a box of 0 0 100 50 into -4 -4 108 58.
  Linker linker(*this, {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin});
  linker.Add(sprite.node);
  return linker.Finish();
}

Drawing Sheet::DrawAll(const Box& box) const {
  Linker linker(*this, box);
  for (pugi::xml_node node : document_.document_element().children()) {
    if (std::string_view(node.name()) != "defs") linker.Add(node);
  }
  return linker.Finish();
}

// Parse calls back into this method while the lock is held, so the mutex must be recursive.
// loading_ holds the sheets still being parsed, which reveals a circle of imports.
const Sheet& SvgLibrary::Load(const Path& relative) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = sheets_.find(relative); found != sheets_.end()) return *found->second;
  if (!loading_.insert(relative).second) Fail("{} imports itself", relative.string());
  try {
    // Parse runs before the entry is made, so a failure leaves no empty entry behind for a later
    // call to find.
    sheets_[relative] = Parse(relative.string(), ReadFile(folder_ / relative));
  } catch (const std::exception& error) {
    loading_.erase(relative);
    Fail("{}: {}", relative.string(), error.what());
  }
  loading_.erase(relative);
  return *sheets_[relative];
}

std::unique_ptr<Sheet> SvgLibrary::Parse(std::string name, std::string text) {
  std::unique_ptr<Sheet> sheet(new Sheet(std::move(name), std::move(text)));
  // Without this the palette would import itself.
  if (sheet->name_ == kPalette) return sheet;
  const Sheet* palette = &Load(kPalette);
  std::vector<const Sheet*>& scope = sheet->scope_;
  for (const std::string& import :
       Split(sheet->document_.document_element().attribute("data-import").value())) {
    // An import's scope already holds its own imports, so one level is enough here. The palette is
    // held back to the end, where any other sheet's definition comes before it.
    for (const Sheet* seen : Load(import).scope_) {
      if (seen != palette && std::ranges::find(scope, seen) == scope.end()) scope.push_back(seen);
    }
  }
  scope.push_back(palette);
  return sheet;
}

}  // namespace bake
