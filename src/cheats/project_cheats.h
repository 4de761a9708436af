#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One row of the cheats panel.
class ICheat {
 public:
  virtual ~ICheat() = default;
  virtual const std::string& Title() const = 0;
  virtual bool IsExecutable() const = 0;
  virtual void Execute() const = 0;
};

// A cheat that may run anywhere.
class ProjectCheat : public ICheat {
 public:
  ProjectCheat(std::string title, std::function<void()> command)
      : title_(std::move(title)), _command(std::move(command)) {}

  const std::string& Title() const override { return title_; }
  bool IsExecutable() const override { return true; }
  void Execute() const override {
    if (IsExecutable()) _command();
  }

 private:
  std::string title_;
  std::function<void()> _command;
};

// A cheat for the scenes of some names.
class ScenesCheat : public ProjectCheat {
 public:
  ScenesCheat(std::string title, std::vector<std::string> scenes, std::function<void()> command)
      : ProjectCheat(std::move(title), std::move(command)), _availableOnScenesNames(std::move(scenes)) {}

  bool IsExecutable() const override;

 private:
  std::vector<std::string> _availableOnScenesNames;
};

namespace ProjectCheats {

// In the order of the panel. Only testers read the titles, so they are not translated.
std::vector<std::shared_ptr<const ICheat>> GetCheats();

}  // namespace ProjectCheats
