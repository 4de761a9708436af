#pragma once

#include <httplib.h>

#include <optional>
#include <thread>

// A real web server on this machine, for as long as it lives.
class LoopbackServer {
 public:
  ~LoopbackServer() { Stop(); }

  // A second start takes the same port.
  void Start(const std::function<void(httplib::Server&)>& addRoutes) {
    server_.emplace();
    addRoutes(*server_);
    if (port_ == 0) {
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
      server_->bind_to_port("127.0.0.1", port_);
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }

  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }

  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::optional<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};
