#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/loose_record.h"
#include "platform/gfx/sprite.h"

// One page of a picture guide.
struct GuideItem {
  // What the page says, given the text of each key.
  std::string Words(const std::function<std::string(std::string_view key)>& textOf) const;

  std::string PictureName;
  std::string VideoName;
  std::string VideoUrl;
  // A key of the text table, or a line with such keys in braces.
  std::string Text;
  Sprite Image;
};

// "Guide/LevelNN/Level.txt"
struct GuideRoot {
  // Throws a DataError when the text is damaged.
  static GuideRoot Parse(std::string_view json, std::string file);

  std::vector<GuideItem> GuideItems;
};

// "Config.json" of the video guides.
struct VideoGuideConfig {
  static VideoGuideConfig From(const LooseRecord& record);
  std::string ToJson() const;

  // Stands in for the usual address of the walkthrough pages, unless it is empty.
  std::string DefaultVideoUrl;
  bool UseYoutubeUrls = false;
  bool UseLocalVideo = false;
};

// "Guides.json" of a level's video guide.
struct VideoGuide {
  static VideoGuide From(const LooseRecord& record) { return {record.Text("VideoUrl")}; }
  std::string ToJson() const;

  std::string VideoUrl;
};

// The folder of a level's picture guide.
std::string GuideFolder(int levelNumber);
// The path of the first file of a folder that has that extension, in any letter case; empty for none.
std::string FirstFileWith(std::string_view extension, const std::string& folder);
// The web page about a level.
std::string WalkthroughPage(std::string_view base, int levelNumber);
