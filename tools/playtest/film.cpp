#include <SDL_image.h>

#include <fstream>

#include "guides/guide_files.h"
#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "playtest/commands.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"

namespace fs = std::filesystem;

namespace {

// The film runs at this many pictures a second, and a picture is taken every this many frames of play.
constexpr int kPicturesPerSecond = 12;
constexpr int kFramesPerPicture = 60 / kPicturesPerSecond;
// Around a tap the film keeps the game's pace; while the crew walks and works it runs this much faster, and
// faster still while everyone waits for something to grow or charge.
constexpr int kBusySpeed = 4, kIdleSpeed = 12;
constexpr float kCloseUp = 1.2f;
// A ring spreads from each tap for this long, up to this radius, in view units.
constexpr float kRingTime = 0.6f, kRingRadius = 90, kRingWidth = 10;
constexpr float kAfterTheWin = 2.5f;

struct Rgb {
  uint8_t r, g, b;
};

void Blend(SDL_Surface& frame, int x, int y, Rgb colour, float share) {
  if (x < 0 || y < 0 || x >= frame.w || y >= frame.h || share <= 0) return;
  auto* pixel = static_cast<uint8_t*>(frame.pixels) + y * frame.pitch + x * 3;
  for (const uint8_t channel : {colour.r, colour.g, colour.b}) {
    *pixel = static_cast<uint8_t>(std::lround(*pixel + (channel - *pixel) * std::min(share, 1.0f)));
    ++pixel;
  }
}

// A pale ring with a dark rim, `age` seconds after the tap at `centre`.
void DrawRing(SDL_Surface& frame, Vec2 centre, float age, float pixelsPerUnit) {
  const float share = age / kRingTime;
  const float radius = (20 + (kRingRadius - 20) * share) * pixelsPerUnit;
  const float width = kRingWidth * pixelsPerUnit, opacity = 1 - share * share;
  const float reach = radius + width * 2;
  for (int y = static_cast<int>(centre.y - reach); y <= static_cast<int>(centre.y + reach); ++y) {
    for (int x = static_cast<int>(centre.x - reach); x <= static_cast<int>(centre.x + reach); ++x) {
      const float off = std::abs(glm::distance(Vec2(x, y), centre) - radius);
      Blend(frame, x, y, {74, 41, 20}, opacity * 0.6f * std::clamp(width - off + 2, 0.0f, 1.0f));
      Blend(frame, x, y, {255, 250, 234}, opacity * std::clamp(width / 2 - off + 0.5f, 0.0f, 1.0f));
    }
  }
}

// Two pale arrows right of the time bar while the film runs faster than the game.
void DrawFastForward(SDL_Surface& frame, float pixelsPerUnit) {
  const float size = 64 * pixelsPerUnit;
  const Vec2 corner(static_cast<float>(frame.w) / 2 + 540 * pixelsPerUnit, 36 * pixelsPerUnit);
  for (int arrow = 0; arrow < 2; ++arrow) {
    const float left = corner.x + static_cast<float>(arrow) * size;
    for (int y = static_cast<int>(corner.y); y <= static_cast<int>(corner.y + size); ++y) {
      const float half = size / 2 - std::abs(static_cast<float>(y) - corner.y - size / 2);
      for (int x = static_cast<int>(left); x <= static_cast<int>(left + half); ++x) {
        Blend(frame, x + 2, y + 2, {74, 41, 20}, 0.5f);
        Blend(frame, x, y, {255, 250, 234}, 0.9f);
      }
    }
  }
}

class Camera {
 public:
  explicit Camera(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  void Tapped(Vec2 screen) {
    taps_.push_back({screen, 0});
    sinceTap_ = 0;
  }

  // Called after each frame of play.
  void Frame() {
    sinceTap_ += Player::kStep;
    for (Tap& tap : taps_) tap.age += Player::kStep;
    std::erase_if(taps_, [](const Tap& tap) { return tap.age > kRingTime; });
    // The win is seen at the game's pace too.
    const bool close = sinceTap_ < kCloseUp || LevelPlayer::Finished();
    const int speed = close ? 1 : LevelPlayer::AllIdle() ? kIdleSpeed : kBusySpeed;
    if (++framesSincePicture_ < kFramesPerPicture * speed) return;
    framesSincePicture_ = 0;
    Shoot(speed > 1);
  }

 private:
  struct Tap {
    Vec2 screen;
    float age;
  };

  void Shoot(bool fast) {
    const Surface drawn = Stage::I().Capture();
    const Surface frame(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!frame) throw PlaytestFailure(std::string("cannot capture the screen: ") + SDL_GetError());
    const Display& display = Service<Display>();
    for (const Tap& tap : taps_)
      DrawRing(*frame, display.ScreenToPixel(tap.screen), tap.age, display.PixelsPerUnit());
    if (fast) DrawFastForward(*frame, display.PixelsPerUnit());
    const fs::path file = folder_ / fmt::format("{}.jpg", pictures_++);
    constexpr int kQuality = 90;
    if (IMG_SaveJPG(frame.get(), file.c_str(), kQuality) != 0)
      throw PlaytestFailure(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }

  fs::path folder_;
  std::vector<Tap> taps_;
  float sinceTap_ = 0;
  int framesSincePicture_ = 0;
  int pictures_ = 0;
};

}  // namespace

void FilmWalkthrough(EngineOptions options, int number, const fs::path& folder) {
  // The level reads its guide, which may not be made yet.
  const TemporaryFolder overlay;
  if (const fs::path guide = GuideFolder(number);
      !fs::exists(options.dataFolders.back() / guide / "Level.txt")) {
    fs::create_directories(overlay.path / guide);
    std::ofstream(overlay.path / guide / "Level.txt") << "{}";
    options.dataFolders.insert(options.dataFolders.begin(), overlay.path);
  }
  const levels::Source source = levels::Load(LevelSources().at(number));
  Player player(options);
  LevelPlayer level(player, number);
  Camera camera(folder);
  player.onTap = [&](Vec2 screen) { camera.Tapped(screen); };
  player.afterFrame = [&] { camera.Frame(); };
  level.Follow(source.walkthrough);
  player.Pass(kAfterTheWin);
  player.afterFrame = nullptr;
  player.onTap = nullptr;
  player.ExpectCleanLog();
}
