/*
 * Builds a reel from four symbols one pitch apart and turns it by moving each symbol down and
 * wrapping it, so SetUp must run before the first step.
 */
#include "meta/slots/slot_item.h"

#include "meta/slots/slot_prize.h"

namespace {

constexpr int kSymbolsEachWay = 2;

float HeightOf(const SlotPrize* symbol) { return symbol->Object().Position().y; }

}  // namespace

void SlotItem::SetUp(const Template& symbol) {
  SetActiveWinBack(false);
  const float pitch = itemSize + spacing;
  topPoint = kSymbolsEachWay * pitch;
  bottomPoint = -topPoint;
  // Places 2, 1, 0 and -1 fill the strip, since place -2 is where a symbol wraps round to place 2.
  for (int place = kSymbolsEachWay; place > -kSymbolsEachWay; --place) {
    auto& made = symbol.Make<SlotPrize>(content);
    made.Object().SetPosition({0, static_cast<float>(place) * pitch});
    made.UpdatePrizeType(SlotPrize::RandomType());
    symbols_.push_back(&made);
  }
}

void SlotItem::DoSpinStep(float offset) {
  for (SlotPrize* symbol : symbols_) {
    float y = HeightOf(symbol) - offset;
    if (y <= bottomPoint) {
      // The overshoot is kept so that the spacing holds in long frames too: with a pitch of 200, a
      // symbol at -450 comes back at 350, not at 400.
      y = topPoint - std::fmod(bottomPoint - y, topPoint - bottomPoint);
      symbol->UpdatePrizeType(SlotPrize::RandomType());
    }
    symbol->Object().SetPosition({0, y});
  }
}

SlotPrize* SlotItem::GetEndItem() const { return std::ranges::max(symbols_, {}, HeightOf); }

void SlotItem::CorrectItemSlots(float offset) {
  for (SlotPrize* symbol : symbols_)
    symbol->Object().SetPosition({0, std::nearbyint(HeightOf(symbol) + offset)});
}

bool SlotItem::ItemPassed(const SlotPrize* item) { return HeightOf(item) <= 0; }
