#pragma once

#include <memory>
#include <string>

#include "engine/signal.h"
#include "engine/task.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

class PageView;
class ScrollView;

// Shows a web page, which scrolls by drag and wheel: Make<ui::WebView>().Fill(). It starts hidden
// and loads while hidden, but its node must be active. It fetches only over http and https and runs
// no scripts; a page speaks to the game through links of the form "message:TEXT".
class WebView : public Graphic {
 public:
  Widget Layout();

  // Gives up a load that is under way. The page that is shown stays until the new one is ready.
  void LoadUrl(std::string url);
  void StopLoading() { StopAllTasks(); }

  bool visible() const;
  void SetVisible(bool visible);

  void Draw(const Painter& painter, const Rect& rect) override;

  Signal<const std::string&> on_loaded;  // the address
  Signal<const std::string&> on_error;   // the reason
  Signal<const std::string&> on_message;

 private:
  Task Load(std::string url);
  void Follow(const std::string& link);

  Ref<ScrollView> scroll_;
  Ref<PageView> page_view_;
};

}  // namespace dovra::ui
