#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/singleton.h"
#include "platform/audio/audio.h"
#include "platform/gfx/atlas.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/template.h"

// The run's cache of packaged assets. A path is looked up once, even when that finds nothing.
class VResources {
 public:
  template <class T>
  static T Load(const std::string& path) {
    auto& resourceCache = Service<Cache<T>>().assets;
    const auto cached = resourceCache.find(path);
    if (cached != resourceCache.end()) return cached->second;
    return resourceCache.emplace(path, T::Find(path)).first->second;
  }

 private:
  template <class T>
  struct Cache {
    std::unordered_map<std::string, T> assets;
  };
};

// Finds assets by name, each kind in its own folder. The result is empty when there is no such asset.
class ResourceManager : public GlobalSingletonBehaviour<ResourceManager> {
 public:
  // These ignore letter case.
  Template GetObjectPrefab(std::string_view name) const { return Cached<Template>("Objects/", name); }
  Template GetTutorial(std::string_view name) const { return Cached<Template>("Tutorials/", name); }
  Sprite GetResourceSprite(std::string_view name) const { return Cached<Sprite>("Resources/", name); }
  Sprite GetTaskIconSprite(std::string_view name) const { return Cached<Sprite>("Tasks_Icons/", name); }
  Sprite GetAwardIcon(std::string_view name) const { return Cached<Sprite>("Awards/", name); }
  // Frees the pictures that the scene has not drawn. They come back when they are needed.
  void DoInit() const { Service<Atlas>().ReleaseUnused(); }
  Material GetOverlayObjectMaterial() const { return Material::Additive; }

  static AudioClip GetMusic(std::string_view name) { return AudioClip::Find("Music/" + std::string(name)); }
  static AudioClip GetSfx(std::string_view name) { return AudioClip::Find("Sfx/" + std::string(name)); }

 private:
  template <class T>
  static T Cached(const char* folder, std::string_view name) {
    return VResources::Load<T>(folder + LowerCase(name));
  }
};
