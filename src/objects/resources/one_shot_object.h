#pragma once

#include <span>

#include "objects/resources/normal_resource_object.h"

// A landmark that is worked once, for a fixed score. Its kinds differ in the steps that end the work.
class OneShotObject : public NormalResourceObject {
 public:
  enum class Step {
    Call,
    Fake,
    Load,
    Node,
    Picture,
    Task,
    Score,
    Event,
    Flag,
    Pin,
    Reset,
    Recheck,
    Dim,
    Remove
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  bool CanBeUsed() const override { return !used_; }

 protected:
  // `pictureField` is what content calls the picture that it has afterwards.
  explicit OneShotObject(std::span<const Step> ending, const char* pictureField = nullptr)
      : ending_(ending), pictureField_(pictureField) {}

 private:
  void Complete(const Handover& callback) override;
  void Take(Step step, const Handover& callback);

  std::span<const Step> ending_;
  const char* pictureField_;
  Sprite usedPicture_;
  Particles* destroyEffect = nullptr;
  // Children that are shown only until it is used, and only from then on.
  SceneObject* before = nullptr;
  SceneObject* after = nullptr;
  bool used_ = false;
};
