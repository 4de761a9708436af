/*
 * Shows the start-up pictures in two stages and then loads the menu. AdditionalSplashManager shows
 * a portal's logo, if the build has one, and sets isFinished through the callback given to its
 * show. SplashManager loads its own list meanwhile, waits for that flag, hides the first stage and
 * starts its show, whose callback is LoadMenu. The two differ in how they read a picture: from the
 * listed names under Splash, or from the fixed logo paths.
 */
#include "meta/splash/splash_manager.h"

#include "foundation/streaming_assets_loader.h"
#include "platform/host/host.h"
#include "platform/io/files.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

namespace {

constexpr int kLogoSeconds = 4;

void LoadMenu() { Scenes::I().Load(TransitionManager::ID_SCENE_MENU); }

Sprite ReadListedPicture(const std::string& pic) {
  if (pic.empty()) {
    Log::Error("{} lists a picture without a name", SplashesList::kFile);
    return {};
  }
  const std::string path = "Splash/" + pic;
  Sprite picture = Sprite::FromFile(path);
  if (!picture) Log::Error("{} is missing or not a picture, so the menu comes at once", path);
  return picture;
}

// The logo of the last portal whose flag is set; empty for a build that shows none.
std::string PortalLogo(const ProjectSettings& build) {
  // The other two flags do not bring up a logo by themselves; they count only along with one of
  // these three.
  if (Host::IsPhone() || !(build.isTVN_build || build.isVX_build || build.isRNW_build)) return "";
  const std::pair<bool, const char*> portals[] = {{build.isTVN_build, "kvdata/splash2.jpg"},
                                                  {build.isHWD_build, "logo/LarkspurDeck.jpg"},
                                                  {build.isJLK_build, "logo/jlk_logo.jpg"},
                                                  {build.isVX_build, "logo/vx1024.jpg"},
                                                  {build.isRNW_build, "logo/rnw1024.jpg"}};
  std::string logo;
  // Later entries win: with isTVN_build and isJLK_build both set, the result is logo/jlk_logo.jpg.
  // The order of the table is therefore the order of precedence.
  for (const auto& [isSet, picture] : portals) {
    if (isSet) logo = picture;
  }
  return logo;
}

// Only the fixed names above may lead out of the game data folder.
Sprite ReadPortalLogo(const std::string& logo) {
  const char* up = Host::CurrentSystem() == Host::System::MacOs ? "../.." : "..";
  for (const std::filesystem::path& folder : Service<Files::Folders>().data) {
    // The first data folder that yields the file decides; if none does, the caller gets an empty
    // sprite.
    if (auto bytes = Files::ReadFile(folder / up / logo)) return Sprite::FromBytes(std::move(*bytes), logo);
  }
  return {};
}

Routine SettingsApplied() {
  // The build flags are read by PortalLogo only after this wait.
  co_await Until([] { return ProjectSettings::I().isInit; });
}

}  // namespace

SplashManager::SplashManager() : show_(*this, ReadListedPicture, LoadMenu) {}

void SplashManager::Describe(Fields& fields) {
  FIELDS(imageRender);
  ACTION(OnPointer_Down);
}

Routine SplashManager::Starting() {
  if (!ProjectSettings::I().SpashEnabled) {
    LoadMenu();
    co_return;
  }
  if (const std::string list = co_await StreamingAssetsLoader::GetText(SplashesList::kFile); list.empty()) {
    // A missing list is logged but does not end the routine, so the portal's logo still gets its
    // time before the menu.
    Log::Error("{} is missing or empty, so no picture comes before the menu", SplashesList::kFile);
  } else {
    show_.splashesList.Init(list);
  }
  co_await SettingsApplied();
  co_await Until([] { return AdditionalSplashManager::I().isFinished; });
  // Hidden before the second show starts, so the finished logo does not stay on screen with it.
  AdditionalSplashManager::I().Object().SetActive(false);
  show_.Start(*imageRender);
}

void SplashManager::OnPointer_Down() {
  // Only this component registers the press as an action, so it passes presses on while the logo
  // stage runs.
  if (!AdditionalSplashManager::I().isFinished) AdditionalSplashManager::I().OnPointer_Down();
  show_.Press();
}

AdditionalSplashManager::AdditionalSplashManager()
    : show_(*this, ReadPortalLogo, [this] { isFinished = true; }) {}

void AdditionalSplashManager::Describe(Fields& fields) { FIELDS(imageRender); }

Routine AdditionalSplashManager::Starting() {
  co_await SettingsApplied();
  if (const std::string logo = PortalLogo(ProjectSettings::I()); !logo.empty())
    show_.splashesList.splashes = {{.pic = logo, .time = kLogoSeconds, .clickable = 1}};
  // Started even without a logo, because SplashManager waits for isFinished and this show's
  // callback is what sets it.
  show_.Start(*imageRender);
}
