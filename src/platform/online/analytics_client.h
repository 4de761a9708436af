#pragma once

#include <string>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/service.h"

// Sends named events to the publisher's analytics server. While collection is off it neither sends nor keeps
// anything, and it never writes an event to disk.
class AnalyticsClient : public Owner {
 public:
  using Parameters = std::vector<std::pair<std::string, int>>;

  static AnalyticsClient& I() { return Service<AnalyticsClient>(); }

  bool IsCollecting() const { return collecting_; }
  void StartDataCollection() { collecting_ = true; }
  // Also forgets what has not been sent yet.
  void StopDataCollection();

  void RecordEvent(std::string name, Parameters parameters = {});
  // Sends what is recorded, over the next frames. What the server does not take waits for the next flush.
  void Flush();

 private:
  struct Entry {
    std::string name;
    Parameters parameters;
  };

  Routine Send();
  std::string Batch() const;

  std::vector<Entry> unsent_;
  RoutineHandle sending_;
  bool collecting_ = false;
};
