#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/data.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"
#include "platform/service.h"

// Values that the publisher's configuration server hands to every copy of the game. The two requests throw
// when the server cannot be reached or answers with something else than it should.
class RemoteConfig {
 public:
  using Attributes = std::map<std::string, std::string>;

  static RemoteConfig& I() { return Service<RemoteConfig>(); }

  bool IsSignedIn() const { return !token_.empty(); }
  Routine SignInAnonymously();
  Routine Fetch(Attributes user, Attributes app);

  // The fallback also serves when the value is of another kind.
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetText(std::string_view key, std::string fallback) const;

  // The server's two answers. They throw a DataError.
  void TakeSignInAnswer(std::string_view json);
  void TakeFetchAnswer(std::string_view json);

  Event<> OnFetchCompleted;

 private:
  std::optional<Data> Find(std::string_view key) const { return values_ ? values_->Find(key) : std::nullopt; }

  std::string token_;
  std::optional<Data> values_;
};
