#pragma once

#include <string>
#include <string_view>

#include "platform/scene/routine.h"

// Requests over http and https. They move on a little each frame and never hold one up, and a request ends
// with the routine that awaits it.
namespace Web {

struct Response {
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
  std::string Problem() const { return error.empty() ? "status " + std::to_string(status) : error; }

  // 0 when there was no answer.
  int status = 0;
  std::string body;
  // Why there was no whole answer.
  std::string error;
};

bool IsWebAddress(std::string_view address);

RoutineOf<Response> Get(std::string address, float timeoutSeconds);
RoutineOf<Response> PostJson(std::string address, std::string json, float timeoutSeconds);

}  // namespace Web
