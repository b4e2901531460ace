#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/text_layout.h"

namespace dovra {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},  {"blue", 0x0000ff},     {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"gray", 0x808080},   {"darkblue", 0x00008b}, {"fuchsia", 0xff00ff},
    {"green", 0x008000},   {"grey", 0x808080},   {"lime", 0x00ff00},     {"lightblue", 0xadd8e6},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},
    {"orange", 0xffa500},  {"pink", 0xffc0cb},   {"purple", 0x800080},   {"red", 0xff0000},
    {"silver", 0xc0c0c0},  {"teal", 0x008080},   {"white", 0xffffff},    {"yellow", 0xffff00}};

// Whether `text` is the lower-case `word`, in any case.
bool Is(std::string_view text, std::string_view word) {
  return std::ranges::equal(text, word, {},
                            [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// The tags that are open, innermost last.
struct OpenTags {
  // Takes what stands between '<' and '>'; false when that is no tag.
  bool Apply(std::string_view tag) {
    if (Is(tag, "/color")) return Close(colors);
    if (Is(tag, "/size")) return Close(sizes);
    const size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquote(tag.substr(equals + 1));
    if (Is(name, "color")) {
      const auto color = ParseColor(value);
      if (color) colors.push_back(color);
      return color.has_value();
    }
    const uint32_t size = ParseNumber(value, 10).value_or(0);
    if (!Is(name, "size") || size < 1 || size > kLargestSize) return false;
    sizes.push_back(static_cast<float>(size));
    return true;
  }

  static bool Close(auto& stack) {
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<std::optional<float>> sizes{std::nullopt};
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (Is(text, name)) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const auto rgba = digits.size() == 8 ? ParseNumber(digits, 16) : std::nullopt;
  if (!rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8, (*rgba & 255) / 255.f);
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  OpenTags open;
  size_t start = 0;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    if (text.substr(at).starts_with(kLessThan)) {
      runs.push_back({text.substr(start, at + 1 - start), open.colors.back(), open.sizes.back()});
      start = at + kLessThan.size();
      continue;
    }
    const size_t length = text.substr(at, kLongestTag).find('>');
    const TextRun before{text.substr(start, at - start), open.colors.back(), open.sizes.back()};
    if (length == text.npos || !open.Apply(text.substr(at + 1, length - 1))) continue;
    if (!before.text.empty()) runs.push_back(before);
    start = at + length + 1;
  }
  if (start < text.size())
    runs.push_back({text.substr(start), open.colors.back(), open.sizes.back()});
  return runs;
}

std::string EscapeTags(std::string_view plain) {
  std::string rich;
  for (const char c : plain) c == '<' ? rich += kLessThan : rich += c;
  return rich;
}

std::string StripTags(std::string_view rich_text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(rich_text)) plain += run.text;
  return plain;
}

}  // namespace dovra
