#include "core/communication_loading.h"

#include "skin/kit.h"
#include "util/component_utility.h"

namespace dovra {

using namespace skin;

Widget CommunicationLoading::Layout() {
  return Screen(Layer::Indicator, Plate(Row(Art("art/spinner").Size(40, 40).Into(FIELD(spinner_)),
                                            Label("通信中", kLightStrong)))
                                      .At(kBottomRight, -20, 20))
      .Blocking()
      .Hidden();
}

void CommunicationLoading::SetCommunicationLoading(bool view) { SetActiveSafe(node(), view); }

void CommunicationLoading::Update() {
  constexpr double kDegreesPerSecond = 300;
  SetRotationZ(spinner_, static_cast<float>(std::fmod(-FrameTime() * kDegreesPerSecond, 360)));
}

}  // namespace dovra
