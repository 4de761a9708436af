/*
 * Keeps a list of weakly held observers for each notification name. Posting first sweeps the dead
 * ones from that name's list, then sends the action to the object of each one left.
 */
#include "foundation/notification_center.h"

NotificationCenter& NotificationCenter::DefaultCenter() {
  // The slot is weak, so a destroyed center reads as empty and the next call makes another.
  Weak<NotificationCenter>& defaultCenter = Service<Weak<NotificationCenter>>();
  if (!defaultCenter) {
    SceneObject& object = SceneObject::Create("Default Notification Center");
    object.KeepAcrossScenes();
    defaultCenter = &object.Add<NotificationCenter>();
  }
  return *defaultCenter;
}

void NotificationCenter::AddObserver(Component* observer, const std::string& name, const Component*) {
  if (name.empty()) return Log::Warning("Null name specified for notification in AddObserver.");
  auto& observers = notifications[name];
  // Adding the same observer twice leaves one entry, so it is told once per post.
  if (std::ranges::count(observers, observer, &Weak<Component>::Get) == 0) observers.emplace_back(observer);
}

void NotificationCenter::RemoveObserver(const Component* observer, const std::string& name) {
  const auto entry = notifications.find(name);
  if (entry == notifications.end()) return;
  std::erase_if(entry->second, [observer](const auto& listed) { return listed.Get() == observer; });
  if (entry->second.empty()) notifications.erase(entry);
}

void NotificationCenter::PostNotification(Component* sender, std::string name, std::any data) {
  PostNotification({sender, std::move(name), std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
  if (notification.name.empty()) return Log::Warning("Null name sent to PostNotification.");
  const auto entry = notifications.find(notification.name);
  if (entry == notifications.end()) return;
  std::erase_if(entry->second, [](const auto& observer) { return !observer; });
  // Observers may come and go while they are told.
  const std::vector<Weak<Component>> snapshot = entry->second;
  // Each is tested again, since one observer may destroy a later one. One that is removed during
  // the post is still told, because the copy lists it.
  for (const Weak<Component>& observer : snapshot) {
    if (observer) observer->Object().Send(notification.name, notification);
  }
}
