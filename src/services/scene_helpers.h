#pragma once

#include "platform/anim/tween_components.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"

// Shows an object that is made from a template at the first click, and kept.
class OpenTemplateService : public Component {
 public:
  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(_button, _template);
    ACTION(OnClick);
  }
  void OnCreate() override {
    if (_button) _button->onClick.Subscribe(this, &OpenTemplateService::OnClick);
  }

  void OnClick() {
    if (!_spawned) {
      _spawned = &_template.InstantiateInactive();
      _spawned->SetScale(1);
    }
    _spawned->SetActive(true);
  }

 private:
  Button* _button = nullptr;
  Template _template;
  SceneObject* _spawned = nullptr;
};

// Gives a tween the way it takes in the collector's edition.
class TweenEdition : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_tweener, _collectorsFromPosition, _collectorsToPosition); }
  void OnCreate() override {
    _tweener->from = _collectorsFromPosition;
    _tweener->to = _collectorsToPosition;
  }

 private:
  TweenPosition* _tweener = nullptr;
  Vec2 _collectorsFromPosition{0};
  Vec2 _collectorsToPosition{0};
};

// Lets a button hide a panel that is no window.
class Hideable : public Component {
 public:
  void Describe(Fields& fields) override { ACTION(Hide); }
  void Hide() { Object().SetActive(false); }
};
