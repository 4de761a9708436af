#pragma once

#include "objects/trade/credence_type.h"
#include "platform/scene/component.h"

// The state and look of a building that stands idle while its shrine is cold.
class ShrineLock {
 public:
  void Describe(Fields& fields) { FIELDS(iconBlock, blockEffect); }

  bool IsSet() const { return isBlock_; }
  void Set(bool isBlock) {
    isBlock_ = isBlock;
    iconBlock->SetActive(isBlock);
    blockEffect->SetActive(isBlock);
  }
  // Whether the level has such a shrine, and it does not burn.
  static bool IsCold(CredenceKind kind);

 private:
  SceneObject* iconBlock = nullptr;
  SceneObject* blockEffect = nullptr;
  bool isBlock_ = false;
};
