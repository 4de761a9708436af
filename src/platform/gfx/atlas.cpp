/*
 * Turns picture names into sprites through an index that the first Find reads, and releases pages
 * that go undrawn. Sprites on the same page share one texture. ForgetUse and ReleaseUnused bracket
 * a stretch of drawing: a page not used between them is released.
 */
#include "platform/gfx/atlas.h"

#include <algorithm>
#include <array>

#include "platform/io/files.h"
#include "platform/scene/data.h"

Sprite Atlas::Find(std::string_view name) {
  if (!indexRead_) ReadIndex();
  // The name is looked up in lower case, so an index entry is found only if its own name is lower
  // case.
  const auto found = sprites_.find(LowerCase(name));
  return found == sprites_.end() ? Sprite() : found->second;
}

void Atlas::ReadIndex() {
  std::unordered_map<std::string, std::shared_ptr<Texture>> pages;
  for (const auto& [name, entry] : Data::Load("Pictures/index.json").Members()) {
    const std::string path = "Pictures/" + entry["page"].Text();
    // One texture for each path, however many sprites name it, so Watch gets each page once from
    // here.
    auto& page = pages[path];
    if (!page) {
      page = std::make_shared<Texture>(path, [path] { return Files::ReadData(path).value_or(""); });
      Watch(page);
    }
    const auto rect = entry["rect"].As<std::array<int, 4>>();
    const auto border = entry.Find("border");
    sprites_[name] = Sprite({.name = name,
                             .page = page,
                             .area = {rect[0], rect[1], rect[2], rect[3]},
                             .size = entry["size"].As<Vec2>(),
                             .pivot = entry["pivot"].As<Vec2>(),
                             .border = border ? border->As<Border>() : Border()});
  }
  // Set last, so that after a load that throws the next Find tries again.
  indexRead_ = true;
}

void Atlas::Watch(const std::shared_ptr<Texture>& page) {
  std::erase_if(pages_, [](const auto& watched) { return watched.expired(); });
  pages_.push_back(page);
}

void Atlas::ForgetUse() {
  for (const auto& watched : pages_) {
    if (const auto page = watched.lock()) page->TakeUsed();
  }
}

void Atlas::ReleaseUnused() {
  for (const auto& watched : pages_) {
    // TakeUsed also clears the mark, so the next call judges the page by its drawing since this
    // one.
    if (const auto page = watched.lock(); page && !page->TakeUsed()) page->Release();
  }
}

int Atlas::LoadedPageCount() const {
  return static_cast<int>(std::ranges::count_if(pages_, [](const auto& watched) {
    const auto page = watched.lock();
    return page && page->IsLoaded();
  }));
}
