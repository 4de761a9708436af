/*
 * Writes the stock and the score into their counters and draws the eye to changes and shortages.
 * PanelResources finds the block of each kind through BlockOf, and the block compares the new
 * count with its last one to tell a gain from a loss.
 */
#include "hud/panels/counters.h"

#include "foundation/scaller.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "platform/ui/text.h"

void RedFade::StartPing() {
  StopRoutines();
  StartRoutine(Ping());
}

Routine RedFade::Ping() {
  float& alpha = Object().Require<Image>().color.a;
  for (int step = 0; step < countPing; ++step) {
    // Even steps fade in and odd ones fade out, so a countPing of 4 gives two flashes.
    const float target = step % 2 == 0 ? 1 : 0;
    // The exact comparison relies on MoveTowards landing on the target, and speedFade must be
    // above zero for the loop to end.
    while (alpha != target) {
      alpha = MoveTowards(alpha, target, speedFade * Time::Delta());
      co_await NextFrame();
    }
  }
  // An odd countPing ends on a fade in, so the image is cleared here.
  alpha = 0;
}

void ResourceBlock::Describe(Fields& fields) { FIELDS(text, RedImage); }

void ResourceBlock::Show(int count) {
  text->text = std::to_string(count);
  if (count > count_) PlayScale();
  count_ = count;
}

void ResourceBlock::PlayScale() { text->Object().Require<Scaller>().Play(); }

void PanelResources::UpdateData(const std::vector<Resource>& resources) {
  using enum Resource::Types;
  // A kind listed here needs a case in BlockOf, whose result is used without a null test.
  for (const Resource::Types type : {Food, Wood, Stone, Gold, Gem}) {
    BlockOf(type)->Show(GameResourceManager::GetCountResource(type, resources));
  }
}

void PanelResources::CheckExistResource(const std::vector<Resource>& cost) {
  for (const Resource& entry : cost) {
    ResourceBlock* block = BlockOf(entry.Type);
    // Each entry is asked about alone, so one short kind does not make the others flash.
    if (block && !GameManager::I().RequiredResourcesExist({entry})) block->Ping();
  }
}

ResourceBlock* PanelResources::BlockOf(Resource::Types type) const {
  switch (type) {
    case Resource::Types::Food:
      return foodBlock;
    case Resource::Types::Wood:
      return woodBlock;
    case Resource::Types::Stone:
      return stoneBlock;
    case Resource::Types::Gold:
      return sideGoldBlock;
    case Resource::Types::Gem:
      return gemBlock;
    default:
      return nullptr;
  }
}

void PanelScore::Describe(Fields& fields) { FIELDS(scoreText); }

void PanelScore::UpdateScores(int newScore) {
  scoreText->text = std::to_string(newScore);
  scoreText->Object().Require<Scaller>().Play();
}
