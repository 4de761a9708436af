#pragma once

#include <string>
#include <vector>

#include "data/resource.h"
#include "platform/scene/template.h"

class Text;

// The tooltip of a level object: what the work is called, what it needs and what it gives.
class PanelActionInfo : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& actionName, const std::vector<Resource>& needR,
            const std::vector<Resource>& incomeR, bool recalculate);
  // Colours the needs anew, after a change of the stock.
  void ReInit();
  void CalculateSize();

 private:
  // The first child of each is its label, and the second holds its rows.
  SceneObject* needResources = nullptr;
  SceneObject* incomeResources = nullptr;
  Template row_;
  Text* title = nullptr;
  std::vector<Resource> lastNeedR, lastIncomeR;
};

// Lists what the player lacks for an order.
class PanelNoResources : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(needResources, row_); }
  void Init(const std::vector<Resource>& cost);
  void CalculateSize();

 private:
  SceneObject* needResources = nullptr;
  Template row_;
};

// Says for a moment that no road leads to an object.
class PanelPathBlocked : public Component {
 public:
  void Open();
  void Close() { Object().SetActive(false); }

 private:
  Routine DelayClose();
};
