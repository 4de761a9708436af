/*
 * Loads text or a picture for a routine that awaits it, and hands back an empty string or sprite
 * on failure. An empty file and a failed read therefore give the same text.
 */
#include "foundation/streaming_assets_loader.h"

#include "foundation/strings.h"
#include "platform/io/files.h"
#include "platform/log.h"

RoutineOf<std::string> StreamingAssetsLoader::GetText(std::string path) {
  const std::optional<std::string> bytes = co_await Files::ReadDataLater(std::move(path));
  co_return bytes ? std::string(Strings::WithoutByteOrderMark(*bytes)) : std::string();
}

RoutineOf<Sprite> StreamingAssetsLoader::GetSprite(std::string path) {
  // FromFile returns its sprite directly, so this wait alone moves the result to a later frame.
  co_await NextFrame();
  Sprite sprite = Sprite::FromFile(path);
  if (sprite) {
    Log::Info("{}, loaded texture file.", path);
  } else {
    Log::Error("StreamingAssetsLoader - connection error: {} is missing or no picture", path);
  }
  co_return sprite;
}
