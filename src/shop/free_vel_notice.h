#pragma once

namespace dovra {

// Said in red under a question that spends VEL: what the game gave goes before what was bought.
inline constexpr char kFreeVelNotice[] = "<color=red>VELはFreeVELが優先的に消費されます。</color>";

}  // namespace dovra
