#pragma once

#include <vector>

#include "data/resource.h"
#include "foundation/singleton.h"

class BaseCharacter;

// What the player owns in this level: the stock, the workers and the heroes. Changes that others should hear
// of go through GameManager.
class GameResourceManager : public LocalSingletonBehaviour<GameResourceManager> {
 public:
  void AddResources(const std::vector<Resource>& resources);
  // Takes no more than there is.
  void TakeResources(const std::vector<Resource>& resources);
  void SetResources(Resource::Types type, int count);

  // Whether the cost can be met right now, with idle characters.
  bool RequiredResourcesExist(const std::vector<Resource>& resources) const;
  // Whether it can be met once the characters are free.
  bool RequiredResourcesExistMaxCharacters(const std::vector<Resource>& resources) const;
  bool RequiredResourceExistMaxCharacters(Resource resource) const;
  // The same for the characters alone.
  bool RequiredCharactersExits(const std::vector<Resource>& resources) const;

  static int GetCountResource(Resource::Types type, const std::vector<Resource>& resources);
  // How far each entry of `source` is from what `dest` holds of its kind.
  static std::vector<Resource> GetDeltaResource(std::vector<Resource> source,
                                                const std::vector<Resource>& dest);
  static std::vector<Resource> ChangeSign(std::vector<Resource> source);

  // Places in the camp beyond its own: for stranded workers who have joined, and from the worker bonus.
  int UnblockedCharacters = 0;
  int AdditionalCharacters = 0;
  BaseCharacter* Jason = nullptr;
  BaseCharacter* Vozer = nullptr;
  // The workers who are out of the camp, and those who still wait for a road to it.
  std::vector<BaseCharacter*> Characters;
  std::vector<BaseCharacter*> BlockedCharacters;
  // One entry for each kind; a hero's is 1 while he is idle.
  std::vector<Resource> Resources;
};
