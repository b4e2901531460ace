/*
 * Turns scenario text into a list of commands and a map from label names to places in that list.
 * ParseScript normalises the whole text, then takes it line by line: blank and comment lines drop
 * out, and CommandText rewrites the shorthand lines into the one syntax that VNCommand reads.
 */
#include "story/script/vn_parser.h"

#include "engine/bundle/bundle.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "story/script/replace_all.h"

namespace dovra::VNParser {
namespace {

std::string Normalize(std::string_view script) {
  // The order matters: "\r\n" goes before "\r", or one line end would become two. "a = 1" becomes
  // "a= 1" and then "a=1". Each step is a single pass, so four spaces shrink to two, not one.
  constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
      {"\r\n", "\n"}, {"\r", "\n"}, {"  ", " "}, {" =", "="}, {"= ", "="}};
  std::string text = RepairUtf8(script);
  for (const auto& [from, to] : kSteps) text = ReplaceAll(text, from, to);
  return text;
}

// The line without any of the character that it begins with.
std::string WithoutMark(std::string_view line) {
  return std::string(TrimScriptText(ReplaceAll(line, line.substr(0, 1), "")));
}

// The first character picks the form: "@img name=x" becomes "define_img name=x", and ";hero
// face=2" becomes "char_name name='hero' face=2". The line must not be empty.
std::string CommandText(std::string_view line) {
  if (line.starts_with('@')) return "define_" + WithoutMark(line);
  if (line.starts_with('#')) return Format("label name='{0}'", WithoutMark(line));
  if (line.starts_with(';')) {
    const std::string rest = WithoutMark(line);
    const size_t space = std::min(rest.find(' '), rest.size());
    return Format("char_name name='{0}'{1}", rest.substr(0, space), rest.substr(space));
  }
  // The last "[" must also be the first character, so a line with a second bracket, such as
  // "[size:30 Oh] no[p]", stays a message.
  if (line.rfind('[') == 0 && line.ends_with(']')) {
    return std::string(line.substr(1, line.size() - 2));
  }
  return Format("msg text=\"{0}\"", line);
}

}  // namespace

std::optional<std::string> LoadScenario(Bundle& ab, const std::string& file_name) {
  const auto text = ab.Load<std::string>(file_name);
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> LoadScenario(const std::string& file_name) {
  const std::string path = platform::ShareFolder() + "/packed/VNLog/" + file_name + ".txt";
  if (platform::FileExists(path)) return platform::ReadFile(path);
  LogError("ファイル「{0}」が見つかりませんでした。", file_name);
  return std::nullopt;
}

void ParseScript(std::string_view script_text, std::vector<VNCommand>& line_objects,
                 std::map<std::string, int>& labels) {
  line_objects.clear();
  labels.clear();
  const std::string text = Normalize(script_text);
  bool in_block = false;
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find('\n', begin), text.size());
    const std::string_view line = TrimScriptText(std::string_view(text).substr(begin, end - begin));
    if (line.empty() || line.starts_with("//")) continue;

    const bool closes = line.find("*/") != line.npos;
    if (in_block || closes || line.find("/*") != line.npos) {
      // A line that holds either mark is dropped whole. One with both opens no block, since the
      // closing mark decides.
      in_block = !closes;
      continue;
    }

    VNCommand command(CommandText(line));
    // The label is entered before its command is pushed, so the size is that command's index: 2
    // for the third command.
    if (line.starts_with('#') && !labels.emplace(WithoutMark(line), line_objects.size()).second) {
      throw DataError("script parse error. duplicate key. => " + command.origin());
    }
    line_objects.push_back(std::move(command));
  }
  Log("parse finish!");
}

}  // namespace dovra::VNParser
