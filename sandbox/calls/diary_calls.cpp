#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {

// The friends' deeds are brought up to now first.
Json DiaryGetData(const Call& call) {
  return {{"diary_data", Diary(Social(call), call.arguments.Int("diary_date"))}};
}

}  // namespace sandbox
