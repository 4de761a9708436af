/*
 * Loads levels by number from the game data and keeps the parsed ones. GetLevel answers from the
 * cache or else awaits the text, parses it and stores the result, while pictures and raw texts go
 * straight through the loader.
 */
#include "data/level/level_parser.h"

#include "foundation/streaming_assets_loader.h"
#include "platform/io/files.h"
#include "platform/log.h"
#include "platform/service.h"

namespace {

struct LevelCache {
  std::map<int, Level> cachedLevels;
};

// The number has at least two digits: 7 gives "Levels/Level07/Level.txt".
std::string LevelPath(int numLevel) { return fmt::format("Levels/Level{:02}/Level.txt", numLevel); }

}  // namespace

bool LevelParser::Exists(int numLevel) { return Files::DataPath(LevelPath(numLevel)).has_value(); }

RoutineOf<const Level*> LevelParser::GetLevel(int numLevel) {
  // The pointers handed out stay valid as further levels are added, because a std::map does not
  // move its elements.
  std::map<int, Level>& cachedLevels = Service<LevelCache>().cachedLevels;
  if (const auto cached = cachedLevels.find(numLevel); cached != cachedLevels.end())
    co_return &cached->second;

  const std::string json = co_await GetJsonLevelAsync(numLevel);
  // Nothing is cached on this path or after a throw from Parse, so the next request reads the file
  // again.
  if (json.empty()) {
    Log::Error("Json level {} is empty: {}", numLevel, LevelPath(numLevel));
    co_return nullptr;
  }
  try {
    // When two requests overlap, the record that was stored first stays.
    co_return &cachedLevels.try_emplace(numLevel, Parse(json)).first->second;
  } catch (const std::runtime_error& error) {
    Log::Error("{} is damaged: {}", LevelPath(numLevel), error.what());
    throw;
  }
}

RoutineOf<Sprite> LevelParser::GetLevelBack(int numLevel) {
  return StreamingAssetsLoader::GetSprite(fmt::format("Levels/Level{:02}/LevelBack.jpg", numLevel));
}

RoutineOf<std::string> LevelParser::GetJsonLevelAsync(int numLevel) {
  return StreamingAssetsLoader::GetText(LevelPath(numLevel));
}
