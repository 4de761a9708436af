#pragma once

#include "platform/scene/template.h"

// Makes the level's guide in the form that the video guides' configuration asks for, so that a publisher
// switches by data alone: the picture guide, unless "UseVideoGuides" is set.
class GuideForm : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(pictures, videos, config); }
  void OnCreate() override;

 private:
  bool WantsVideos() const;

  Template pictures, videos;
  std::string config;
};
