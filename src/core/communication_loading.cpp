/*
 * Shows a spinner plate during a server exchange. Switching the node on restarts the clock, and
 * Update derives both the plate's fade and the spinner's angle from it.
 */
#include "core/communication_loading.h"

#include <algorithm>

#include "skin/kit.h"
#include "util/component_utility.h"

namespace dovra {

using namespace skin;

namespace {

// A quick reply comes before the plate shows, so that it does not flash at every tap.
constexpr float kDelaySeconds = 0.15f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kDegreesPerSecond = 300;

}  // namespace

Widget CommunicationLoading::Layout() {
  return Screen(Layer::Indicator, Plate(Row(Art("art/spinner").Size(40, 40).Into(FIELD(spinner_)),
                                            Label("通信中", kLightStrong)))
                                      .With<ui::Group>()
                                      .Into(FIELD(plate_))
                                      .At(kTop, 0, -20))
      .Blocking()
      .Hidden();
}

void CommunicationLoading::SetCommunicationLoading(bool view) { SetActiveSafe(node(), view); }

void CommunicationLoading::OnEnable() {
  // Each showing waits out the delay afresh, and the plate starts invisible instead of flashing at
  // its last alpha.
  seconds_shown_ = 0;
  plate_->SetAlpha(0);
}

void CommunicationLoading::Update() {
  seconds_shown_ += DeltaTime();
  // Below 0 during the delay and clamped; at 0.225 seconds the plate is half visible, from 0.3
  // fully.
  plate_->SetAlpha(std::clamp((seconds_shown_ - kDelaySeconds) / kFadeSeconds, 0.f, 1.f));
  SetRotationZ(spinner_, -seconds_shown_ * kDegreesPerSecond);
}

}  // namespace dovra
