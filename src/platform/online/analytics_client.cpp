/*
 * Queues events in memory and posts them to the analytics server as JSON batches. Flush() starts
 * Send(), which goes on until the queue is empty or a request fails. A posted batch leaves the
 * queue only once the server has taken it.
 */
#include "platform/online/analytics_client.h"

#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/io/web.h"
#include "platform/log.h"
#include "platform/online/services_core.h"

namespace {

constexpr size_t kMostUnsent = 200;

}  // namespace

void AnalyticsClient::StopDataCollection() {
  collecting_ = false;
  // Send() has to stop before the queue is cleared, or it would later erase events that are gone.
  sending_.Stop();
  unsent_.clear();
}

void AnalyticsClient::RecordEvent(std::string name, Parameters parameters) {
  // With 200 events waiting, new ones are dropped and the older ones kept.
  if (collecting_ && unsent_.size() < kMostUnsent)
    unsent_.push_back({std::move(name), std::move(parameters)});
}

void AnalyticsClient::Flush() {
  if (sending_.IsRunning() || ServicesCore::I().Current().analytics.empty()) return;
  sending_ = Service<RoutineScheduler>().Start(*this, Send());
}

Routine AnalyticsClient::Send() {
  while (!unsent_.empty()) {
    // Events recorded during the wait join the end. With 3 posted and 2 added meanwhile, the first
    // 3 are erased and the next round posts the 2.
    const auto count = std::ssize(unsent_);
    const Web::Response response =
        co_await Web::PostJson(ServicesCore::I().Current().analytics, Batch(), ServicesCore::kRequestTimeout);
    if (!response.Ok()) {
      Log::Warning("The analytics server did not take the events: {}", response.Problem());
      co_return;
    }
    unsent_.erase(unsent_.begin(), unsent_.begin() + count);
  }
}

std::string AnalyticsClient::Batch() const {
  using Json = nlohmann::ordered_json;
  Json events = Json::array();
  for (const Entry& entry : unsent_) {
    Json& event = events.emplace_back(Json{{"name", entry.name}});
    for (const auto& [name, value] : entry.parameters) event["parameters"][name] = value;
  }
  return Json{{"application", ServicesCore::I().Current().application},
              {"device", Host::I().DeviceId()},
              {"events", events}}
      .dump();
}
