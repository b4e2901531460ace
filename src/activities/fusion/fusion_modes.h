#pragma once

#include "core/const_setting.h"

namespace dovra {

// What the fusion screen is doing; Default is its home view.
enum class FusionViewMode { Fusion, TreatmentSerious, TreatmentLight, Default };

// The titles of the three activities, by mode.
inline constexpr ConstSetting::TextTable<3> kModeTitle{{"能力融合", "重傷治療", "軽傷治療"}, ""};

}  // namespace dovra
