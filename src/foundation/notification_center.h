#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

struct Notification {
  Component* sender = nullptr;
  std::string name;
  std::any data{};
};

// Delivers named notifications to those who asked for them. An observer's object is sent the action of that
// name, with the Notification as its argument: list it with ACTION(OnPortalActivated).
class NotificationCenter : public Component {
 public:
  // The run-long one, made on first use.
  static NotificationCenter& DefaultCenter();

  // An observer hears of every sender, whichever it names here.
  void AddObserver(Component* observer, const std::string& name, const Component* sender = nullptr);
  void RemoveObserver(const Component* observer, const std::string& name);
  void PostNotification(Component* sender, std::string name, std::any data = {});
  void PostNotification(const Notification& notification);

 private:
  std::map<std::string, std::vector<Weak<Component>>> notifications;
};
