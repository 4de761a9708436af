/*
 * Signs in to the configuration server, fetches its values and answers lookups from the last
 * answer it accepted. Both requests go through Ask(), which posts a JSON question and throws
 * unless the response is Ok(). Fetch() sends the token that SignInAnonymously() stored, so the
 * sign-in has to finish first.
 */
#include "platform/online/remote_config.h"

#include <nlohmann/json.hpp>

#include "platform/io/web.h"
#include "platform/online/services_core.h"

namespace {

RoutineOf<std::string> Ask(std::string path, nlohmann::json question) {
  const ServicesCore::Settings& settings = ServicesCore::I().Current();
  question["application"] = settings.application;
  const std::string address = settings.configuration + path;
  const Web::Response response =
      co_await Web::PostJson(address, question.dump(), ServicesCore::kRequestTimeout);
  if (!response.Ok()) throw std::runtime_error(address + ": " + response.Problem());
  co_return response.body;
}

}  // namespace

Routine RemoteConfig::SignInAnonymously() {
  TakeSignInAnswer(co_await Ask("/sign-in", nlohmann::json::object()));
}

Routine RemoteConfig::Fetch(Attributes user, Attributes app) {
  const nlohmann::json question = {{"token", token_}, {"user", user}, {"app", app}};
  TakeFetchAnswer(co_await Ask("/fetch", question));
  // Not reached when the request or its answer throws.
  OnFetchCompleted();
}

void RemoteConfig::TakeSignInAnswer(std::string_view json) {
  const Data token = Data::Parse(json, "the sign-in answer")["token"];
  // Fail() throws, so an empty token never replaces the one held.
  if (token.Text().empty()) token.Fail("it is empty");
  token_ = token.Text();
}

void RemoteConfig::TakeFetchAnswer(std::string_view json) {
  const Data values = Data::Parse(json, "the configuration")["values"];
  if (!values.IsRecord()) values.Fail("expected a record");
  // Replaced only after the checks: a bad answer leaves the earlier values in use.
  values_ = values;
}

// The fallback also serves before the first fetch, when Find() has nothing to search.
bool RemoteConfig::GetBool(std::string_view key, bool fallback) const {
  const std::optional<Data> value = Find(key);
  return value && value->IsBool() ? value->Bool() : fallback;
}

std::string RemoteConfig::GetText(std::string_view key, std::string fallback) const {
  const std::optional<Data> value = Find(key);
  return value && value->IsText() ? value->Text() : fallback;
}
