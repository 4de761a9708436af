#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/sprite.h"

// The index of baked pictures, and the keeper of the pages they lie on.
class Atlas {
 public:
  Sprite Find(std::string_view name);

  // Puts a page that is not in the index under the care of ReleaseUnused.
  void Watch(const std::shared_ptr<Texture>& page);
  // ReleaseUnused frees the pages that have not been drawn since ForgetUse.
  void ForgetUse();
  void ReleaseUnused();
  int LoadedPageCount() const;

 private:
  void ReadIndex();

  bool indexRead_ = false;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<std::weak_ptr<Texture>> pages_;
};
