/*
 * Fills the tooltip of an action and the list of missing resources, and shows the notice of a
 * blocked path for a moment. The two lists share the row helpers, which hide the rows already
 * there and reuse them before making new ones.
 */
#include "hud/panels/notices.h"

#include "hud/popups.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "platform/ui/layout_group.h"

namespace {

constexpr float kPathNoticeSeconds = 1.4f;

void HideRows(SceneObject& rows) {
  for (SceneObject* row : rows.Children()) row->SetActive(false);
}

// Shows the first hidden row, or a new one.
ResourceElementGUI& NextRow(SceneObject& rows, const Template& rowTemplate) {
  // The row's own flag is asked, so a row in use is not taken for a free one while a parent is
  // hidden.
  const auto hidden = std::ranges::find(rows.Children(), false, &SceneObject::IsActiveSelf);
  SceneObject& row = hidden != rows.Children().end() ? **hidden : rowTemplate.Instantiate(&rows);
  row.SetActive(true);
  return row.Require<ResourceElementGUI>();
}

bool Covered(const std::vector<Resource>& cost) {
  return GameManager::I().RequiredResourcesExistMaxCharacters(cost);
}

void FillBlock(SceneObject& block, const Template& row, const std::vector<Resource>& entries, bool isCost) {
  block.SetActive(!entries.empty());
  SceneObject& rows = *block.Children().at(1);
  // With three rows and two entries, the first two are shown again and the third stays hidden.
  HideRows(rows);
  for (const Resource& entry : entries) NextRow(rows, row).Init(entry, isCost, isCost && Covered({entry}));
}

}  // namespace

void PanelActionInfo::Describe(Fields& fields) { FIELDS(needResources, incomeResources, row_, title); }

void PanelActionInfo::Init(const std::string& actionName, const std::vector<Resource>& needR,
                           const std::vector<Resource>& incomeR, bool recalculate) {
  title->text = actionName;
  // The lists are kept so that ReInit can draw them again without the caller.
  lastNeedR = needR;
  lastIncomeR = incomeR;
  ReInit();
  if (recalculate) CalculateSize();
}

void PanelActionInfo::ReInit() {
  // The label is coloured by the cost as a whole, while FillBlock judges each row alone.
  needResources->Children().at(0)->Require<Text>().color = Covered(lastNeedR) ? kEnoughColor : kShortColor;
  FillBlock(*needResources, row_, lastNeedR, true);
  FillBlock(*incomeResources, row_, lastIncomeR, false);
}

void PanelActionInfo::CalculateSize() { LayoutGroup::RebuildBelow(Object()); }

void PanelNoResources::Init(const std::vector<Resource>& cost) {
  // The loop reads this by the index of cost, so it relies on one entry for each cost, in the same
  // order.
  const auto missing = GameResourceManager::GetDeltaResource(cost, GameResourceManager::I().Resources);
  HideRows(*needResources);
  for (size_t i = 0; i < cost.size(); ++i) {
    if (!Covered({cost[i]})) NextRow(*needResources, row_).Init(missing[i], true, false);
  }
  CalculateSize();
}

void PanelNoResources::CalculateSize() { LayoutGroup::RebuildBelow(Object()); }

void PanelPathBlocked::Open() {
  Object().SetActive(true);
  // Opening it again drops the old countdown, so the notice stays 1.4 seconds from the last call.
  StopRoutines();
  StartRoutine(DelayClose());
}

Routine PanelPathBlocked::DelayClose() {
  co_await Seconds(kPathNoticeSeconds);
  Close();
}
