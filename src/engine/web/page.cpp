/*
 * Turns HTML into a laid-out litehtml document and answers questions about its height, picture and
 * links. The constructor repairs the text, turns away intricate pages and parses the rest with the
 * default styles. Every later question that takes a width goes through LayOut first, so questions
 * at one width share a layout, and the picture is recorded only when it is first wanted.
 */
#include "engine/web/page.h"

#include <gumbo.h>

#include <utility>

#include "engine/web/page_container.h"
#include "platform/data_error.h"
#include "platform/unicode.h"

namespace dovra::web {
namespace {

constexpr int kMaxTags = 10'000;
constexpr int kMaxDepth = 64;

constexpr char kDefaultStyles[] = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form,
address, article, aside, figure, footer, header, main, nav, section { display: block }
head, link, meta, script, style, template, title, input { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote { margin-top: 1em; margin-bottom: 1em }
h1, h2, h3, h4, h5, h6 { margin-top: 0.7em; margin-bottom: 0.7em; font-weight: bold }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.17em }
b, strong, th { font-weight: bold }
small { font-size: 0.83em }
center, th { text-align: center }
pre { white-space: pre }
a { color: #0645ad }
a, u { text-decoration: underline }
hr { margin: 0.5em 0; border-top: 1px solid #888 }
br, img { display: inline-block }
ul, ol { padding-left: 40px }
dd, blockquote { margin-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// Counts `levels` down on the way, so its own recursion stops at the limit too. With 64 it is true
// once an element lies 64 levels below the root; text and comments do not count.
bool IsDeeperThan(const GumboNode& node, int levels) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return false;
  const GumboVector& children = node.v.element.children;
  return levels == 0 ||
         std::any_of(children.data, children.data + children.length, [&](void* child) {
           return IsDeeperThan(*static_cast<GumboNode*>(child), levels - 1);
         });
}

// litehtml recurses through the tree without a limit of its own, so its parser looks first.
bool IsTooIntricate(const std::string& html) {
  // Closing tags count as well: 5,000 pairs just pass. This cheap test comes before any parsing.
  if (std::ranges::count(html, '<') > kMaxTags) return true;
  GumboOutput* const tree = gumbo_parse(html.c_str());
  const bool too_deep = IsDeeperThan(*tree->root, kMaxDepth);
  gumbo_destroy_output(&kGumboDefaultOptions, tree);
  return too_deep;
}

}  // namespace

struct Page::Impl {
  void LayOut(int wanted_width) {
    // A width that was already laid out costs nothing; -1 at the start lets the first real width
    // through. The picture belongs to the old layout and has to go with it.
    if (std::exchange(width, wanted_width) == wanted_width) return;
    document->render(width);
    picture.reset();
  }

  // The document points to the container and the context, so it is declared after them and thus
  // destroyed before them.
  PageContainer container;
  litehtml::context context;
  litehtml::document::ptr document;
  int width = -1;
  std::optional<PagePicture> picture;
};

Page::Page(const std::string& url, std::string_view html, const PageFiles& files)
    : impl_(new Impl{PageContainer(url, files)}) {
  // The byte order mark takes three bytes in UTF-8.
  const std::string text = RepairUtf8(html.starts_with("\uFEFF") ? html.substr(3) : html);
  if (IsTooIntricate(text)) throw DataError("the page has too many or too deeply nested elements");
  impl_->context.load_master_stylesheet(kDefaultStyles);
  impl_->document =
      litehtml::document::createFromUTF8(text.c_str(), &impl_->container, &impl_->context);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Page::~Page() = default;

const std::vector<std::string>& Page::missing_files() const {
  return impl_->container.missing_files();
}

float Page::Height(float width) {
  impl_->LayOut(static_cast<int>(width));
  return static_cast<float>(impl_->document->height());
}

// The reference holds until a call with another whole width drops the picture. Widths lose their
// fraction, so 320.2 and 320.7 share one.
const PagePicture& Page::Picture(float width) {
  impl_->LayOut(static_cast<int>(width));
  if (!impl_->picture) impl_->picture = impl_->container.Record(*impl_->document);
  return *impl_->picture;
}

std::string Page::LinkAt(float width, Vec2 point) {
  impl_->LayOut(static_cast<int>(width));
  const int x = static_cast<int>(point.x);
  // The picture's y goes up from 0 at the top edge and the page's goes down, so -50 becomes 50.
  const int y = static_cast<int>(-point.y);
  auto element = impl_->document->root()->get_element_by_point(x, y, x, y);
  // The element that was hit may lie inside the link, as bold text in an anchor does, so its
  // ancestors are asked in turn. Targets within the page, such as "#top", are passed over.
  for (; element; element = element->parent()) {
    const char* const target = element->get_attr("href");
    if (target && *target && *target != '#') return impl_->container.Resolve(target);
  }
  return {};
}

}  // namespace dovra::web
