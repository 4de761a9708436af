#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/data.h"

// The JSON behind a Data, for the loaders of this folder.
struct DataAccess {
  using Json = nlohmann::ordered_json;

  static const Json& JsonOf(const Data& data) { return *static_cast<const Json*>(data.value_.get()); }
  static const std::string& PlaceOf(const Data& data) { return data.place_; }

  static Data Own(Json json, std::string place) {
    return {std::make_shared<const Json>(std::move(json)), std::move(place), nullptr};
  }
  // A value inside `whole`, which it keeps alive.
  static Data Inside(const Data& whole, const Json& inner, std::string place, SceneObject* holder = nullptr) {
    return {{whole.value_, &inner}, std::move(place), holder ? holder : whole.holder_};
  }
};
