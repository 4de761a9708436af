#include "platform/host/host.h"

#include <SDL.h>

#include <filesystem>
#include <random>

#include "platform/engine.h"
#include "platform/io/preferences.h"
#include "platform/io/web.h"
#include "platform/log.h"
#include "platform/names.h"

namespace {

bool HasDesktop() { return Engine::I().Options().screen == EngineOptions::Screen::Window; }

std::string TakeText(char* owned) {
  std::string text = owned ? owned : "";
  SDL_free(owned);
  return text;
}

std::string Environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value ? value : "";
}

}  // namespace

Host::System Host::CurrentSystem() {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return System::Android;
  if (name == "iOS") return System::Ios;
  if (name == "Mac OS X") return System::MacOs;
  return name == "Windows" ? System::Windows : System::Linux;
}

std::string Host::ProgramFolder() { return TakeText(SDL_GetBasePath()); }

std::string Host::DefaultSaveFolder() {
  std::filesystem::path home = Environment("XDG_DATA_HOME");
  if (!home.is_absolute()) home = std::filesystem::path(Environment("HOME")) / ".local/share";
  if (!home.is_absolute()) throw std::runtime_error("there is no home folder for the saves: use --save-dir");
  return home / "hearthroad";
}

bool Host::OpenLink(const std::string& address) {
  if (!Web::IsWebAddress(address) && !LowerCase(address).starts_with("mailto:")) {
    Log::Error("\"{}\" is not an http, https or mailto link", address);
    return false;
  }
  openedLinks_.push_back(address);
  if (!HasDesktop() || SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Error("Cannot open {}: {}", address, SDL_GetError());
  return false;
}

std::string Host::Clipboard() const { return HasDesktop() ? TakeText(SDL_GetClipboardText()) : clipboard_; }

void Host::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Host::DeviceId() {
  const std::string key = "DeviceId";
  if (Preferences::I().GetText(key).empty()) {
    std::random_device random;
    Preferences::I().SetText(key,
                             fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return Preferences::I().GetText(key);
}

std::string Host::Language() const { return LanguageOf(Engine::I().Options().language); }

std::string Host::LanguageOf(std::string given) {
  std::string locale = std::move(given);
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Environment(variable);
  }
  if (locale.empty()) {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language) locale = preferred->language;
    SDL_free(preferred);
  }
  const std::string code = LowerCase(locale.substr(0, locale.find_first_of("_-.:@")));
  return code.size() == 2 ? code : "en";
}

bool Host::ShowMessage(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0;
}
