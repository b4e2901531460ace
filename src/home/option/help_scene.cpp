/*
 * Shows the help text page by page in a window over the screen. Start loads the text, ReadPages
 * cuts it into pages, and ShowPage is the one place that changes the page, so the texts and the
 * paging buttons stay in step with page_.
 */
#include "home/option/help_scene.h"

#include <algorithm>

#include "content/asset_bundle_manager.h"
#include "core/dialog/ask.h"
#include "core/scene_load_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget HelpScene::Layout() {
  Widget pager =
      Row(SmallButton("前へ", Bind(this, &HelpScene::OnClick_Prev)).Into(FIELD(prevButton_)),
          CenteredLabel("", kCaption).Into(FIELD(pageText_)).Width(100),
          SmallButton("次へ", Bind(this, &HelpScene::OnClick_Next)).Into(FIELD(nextButton_)));
  // The close button carries a fixed name, by which the options panel finds it from outside this
  // scene.
  Widget window =
      Window("ヘルプ",
             Column(Label("", kHeading).Into(FIELD(titleText_)),
                    Inset(Scroll(Paragraph().Into(FIELD(bodyText_)), 300)).Padding(16, 10),
                    std::move(pager))
                 .Width(760))
          .Holding(CloseButton(&HelpScene::OnClick_Close).Named(kCloseButton));
  return Screen(Layer::Story, Area(Wash(kInk.WithAlpha(0.6f)).Blocking().Fill(),
                                   std::move(window).At(kCenter, 0, -10))
                                  .Fill());
}

// For example, "A", "x", "y", "---", "B" on separate lines give page A with the body "x\ny" and
// page B with an empty body. Blank lines are dropped at both ends of a page and kept inside it.
std::vector<HelpScene::Page> HelpScene::ReadPages(const std::string& text) {
  std::vector<Page> pages;
  std::vector<std::string> lines;
  // Ends the page collected so far. With no lines there is no page, so separators in a row or at
  // the end add nothing.
  const auto finish = [&] {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) return;
    Page page{lines.front(), ""};
    for (size_t i = 1; i < lines.size(); ++i) page.body += (i > 1 ? "\n" : "") + lines[i];
    pages.push_back(std::move(page));
    lines.clear();
  };
  size_t start = 0;
  // The last line needs no line break: its end is the text's size, which puts start past the size
  // and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Without this a "---" from a file with CRLF line ends would not match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "---") {
      finish();
    } else if (!line.empty() || !lines.empty()) {
      lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  finish();
  return pages;
}

void HelpScene::Start() {
  if (const BundlePtr bundle = AssetBundleManager::instance()->GetHelpAsset()) {
    if (const auto text = bundle->Load<std::string>("Help")) pages_ = ReadPages(*text);
  }
  // ShowPage needs at least one page, so a missing bundle, a missing text or an empty one becomes
  // a page with an error message.
  if (pages_.empty()) pages_ = {{"ヘルプ", "ヘルプを読み込めませんでした。"}};
  ShowPage(0);
}

void HelpScene::ShowPage(int page) {
  // Clamping makes a step past either end stay on the same page.
  page_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
  titleText_->SetText(pages_[page_].title);
  bodyText_->SetText(pages_[page_].body);
  pageText_->SetText(Format("{0} / {1}", page_ + 1, pages_.size()));
  prevButton_->SetInteractable(page_ > 0);
  nextButton_->SetInteractable(page_ + 1 < static_cast<int>(pages_.size()));
}

void HelpScene::OnClick_Close() { StartAction(SceneLoadManager::UnLoadHelpScene()); }

}  // namespace dovra
