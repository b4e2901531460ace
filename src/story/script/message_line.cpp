#include "story/script/message_line.h"

#include "engine/text/rich_text.h"
#include "platform/format.h"
#include "platform/unicode.h"
#include "story/script/replace_all.h"

namespace dovra {
namespace {

// Takes the characters before the first white space, and that white space, off the text.
std::string_view TakeWord(std::string_view& text) {
  size_t length = 0;
  size_t offset = 0;
  while (offset < text.size() && !IsWhiteSpace(NextCharacter(text, offset))) length = offset;
  const std::string_view word = text.substr(0, length);
  text.remove_prefix(offset);
  return word;
}

// [tag:VALUE WORD] becomes <tag='VALUE'>WORD</tag>. Neither part is empty or holds white space.
std::string RewriteTags(std::string_view text, const std::string& tag) {
  const std::string opening = "[" + tag + ":";
  std::string result;
  for (size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
    std::string_view rest = text.substr(at + opening.size());
    const std::string_view value = TakeWord(rest);
    const std::string_view body = rest;
    const size_t end = TakeWord(rest).find(']', 1);
    result += text.substr(0, at);
    if (value.empty() || end == text.npos) {
      result += opening;
      text.remove_prefix(at + opening.size());
    } else {
      result += Format("<{0}='{1}'>{2}</{0}>", tag, value, body.substr(0, end));
      text = body.substr(end + 1);
    }
  }
  return result.append(text);
}

}  // namespace

MessageLine::MessageLine(std::string_view source, const std::optional<std::string>& player_name)
    : text(RewriteTags(RewriteTags(source, "color"), "size")) {
  ends_page = text.find("[p]") != text.npos;
  waits_for_tap = ends_page || text.find("[i]") != text.npos;
  text = ReplaceAll(ReplaceAll(text, "[i]", ""), "[p]", "");
  // Last, so that nothing in a name is taken for a marker.
  if (player_name) text = ReplaceAll(text, "[player]", EscapeTags(*player_name));
}

}  // namespace dovra
