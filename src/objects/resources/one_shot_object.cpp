/*
 * Ends the single job at a landmark by running its list of steps in order. Complete() feeds each
 * step of ending_ to Take(), which does one small action, such as handing over the gain, freeing
 * the node or adding the score. The Flag step sets used_, after which CanBeUsed() refuses further
 * work.
 */
#include "objects/resources/one_shot_object.h"

#include "level/game_manager.h"
#include "objects/buildings/camp_object.h"
#include "platform/anim/particles.h"

namespace {
constexpr int kPoints = 200;
}  // namespace

void OneShotObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  // The name under which the picture is read differs by kind, and null means that the kind has
  // none.
  if (pictureField_) fields.Field(pictureField_, usedPicture_);
  OPTIONAL_FIELDS(destroyEffect, before, after);
}

void OneShotObject::OnCreate() {
  NormalResourceObject::OnCreate();
  if (after) after->SetActive(false);
}

void OneShotObject::Complete(const Handover& callback) {
  for (const Step step : ending_) Take(step, callback);
}

void OneShotObject::Take(Step step, const Handover& callback) {
  switch (step) {
    case Step::Call:
      PlaySound(KeyAction == "act_call_dragon_home01" ? "portal_opened" : "trap02");
      if (destroyEffect) destroyEffect->Play();
      return;
    case Step::Fake:
      return GameManager::I().campObject()->SpawnFakeWorker(Position(), node);
    case Step::Load:
      return callback(Resources);
    case Step::Node:
      node->IsFree = true;
      return;
    case Step::Picture:
      return SetSprite(usedPicture_);
    case Step::Task:
      return ReportTask(KeyAction);
    case Step::Score:
      return AddScore(kPoints);
    case Step::Event:
      return OnDestroyed(node);
    case Step::Flag:
      // From here on CanBeUsed() is false, and the two children trade places. Either of them may
      // be absent.
      used_ = true;
      if (before) before->SetActive(false);
      if (after) after->SetActive(true);
      // A kind with no second picture of its own may bring one along.
      if (after && !pictureField_) SetSprite({});
      return;
    case Step::Pin:
      return DisablePin();
    case Step::Reset:
      return ResetWork();
    case Step::Recheck:
      return CheckShouldPing();
    case Step::Dim:
      StopPing();
      CanPing = false;
      return;
    case Step::Remove:
      return Object().Destroy();
  }
}
