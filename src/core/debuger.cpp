/*
 * Collects log lines as they arrive and draws them later. LogCallback formats each line into one
 * of two bounded queues and sets stale_; Update, while the overlay is visible, refreshes the clock
 * and has ViewLog rebuild the rows if the flag is set. Lines logged while it is hidden therefore
 * wait in the queues until it is opened.
 */
#include "core/debuger.h"

#include "core/game_clock.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr int kLongestMessage = 100;
constexpr int kLongestTrace = 200;

}  // namespace

void Debuger::Initialize() {
  subscription_ = SubscribeToLog([this](const LogLine& line) { LogCallback(line); });
  buildText_->SetText(Format("ReleaseConnectBuild : {0}", GetBuildNumber()));
}

std::string Debuger::GetBuildNumber() {
  return std::to_string(platform::device().system().info().app_version_code);
}

// A line can come at any time, even while the tree is being drawn, so the rows wait for Update.
void Debuger::LogCallback(const LogLine& line) {
  const bool plain = line.type == LogType::Log;
  const char* const color = plain ? "white" : line.type == LogType::Warning ? "yellow" : "red";
  std::string_view trace = line.stack_trace;
  // Except for exceptions, the first line of the trace is dropped: "a\nb" leaves "b". Without a
  // line break, npos + 1 is 0 and the trace stays whole.
  if (line.type != LogType::Exception) trace.remove_prefix(trace.find('\n') + 1);

  std::deque<std::string>& lines = plain ? log_.lines : errors_.lines;
  if (lines.size() == MaxLog) lines.pop_front();
  lines.push_back(Format("<color={0}>{1}</color> <color=white>on {2}</color>", color,
                         CutToUtf16Length(line.message, kLongestMessage),
                         CutToUtf16Length(trace, kLongestTrace)));
  stale_ = true;
}

void Debuger::Update() {
  if (!dview_->active()) return;
  gameTime_->SetText(Format("now time : {0}", GameClock::NowTime()));
  // The flag is cleared before drawing, so a line logged during ViewLog sets it again for the next
  // Update.
  if (std::exchange(stale_, false)) ViewLog();
}

void Debuger::ViewLog() {
  if (log_.lines.empty()) return;
  LayoutNow(*dview_);
  log_.Show();
  errors_.Show();
}

void Debuger::List::Show() {
  rows.ReleaseAllLink();
  // Loops over a copy, since a line logged while the rows are filled would change the queue under
  // the loop.
  for (const std::string& line : std::deque(lines)) {
    const Ref<ui::Text> row = rows.GetEmptyChildTail();
    row->SetText(line);
    SetActiveSafe(row, true);
  }
  scroll->SetPosition(1);
}

void Debuger::OnClick_TogleView() { dview_->SetActive(!dview_->active()); }

}  // namespace dovra
