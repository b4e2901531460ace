#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/local_mono_manager.h"
#include "util/list_manager.h"

namespace dovra {

struct LogLine;
namespace ui {
class ScrollView;
class Text;
}  // namespace ui

// An overlay with the last lines of the debug log, the build number and the game clock. It starts
// hidden; a thin strip at the middle of the top edge toggles it.
class Debuger : public LocalMonoManager<Debuger> {
 public:
  static constexpr size_t MaxLog = 30;

  Widget Layout();

  static std::string GetBuildNumber();

 private:
  struct List {
    Widget Layout(const char* name);
    void Show();

    std::deque<std::string> lines;
    ListManager<ui::Text> rows;
    Ref<ui::ScrollView> scroll;
  };

  void Initialize() override;
  void Update() override;
  void LogCallback(const LogLine& line);
  void ViewLog();
  void OnClick_TogleView();

  Ref<Node> dview_;
  Ref<ui::Text> gameTime_;
  Ref<ui::Text> buildText_;
  List log_;
  List errors_;
  bool stale_ = true;
  std::shared_ptr<void> subscription_;
};

}  // namespace dovra
