/*
 * Parses JSON with simdjson and reads it through light handles. JsonDocument owns the parsed
 * document; each JsonView is a Place, the bits of a simdjson element, together with the key to
 * name in errors. The cursors keep simdjson iterators in the same form and hand out views as they
 * move. Conversions and cursors check the type before they take a value unchecked, and a mismatch
 * ends in Fail, which throws.
 */
#include "platform/json_view.h"

#include <simdjson.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace dovra {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using Member = simdjson::dom::object::iterator;
using Item = simdjson::dom::array::iterator;

constexpr size_t kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bit_cast compiles only while Place and simdjson's handle have the same size and are
// trivially copyable. TextOf below does not check the type, so the value must be known to be a
// text.
element Element(auto place) { return std::bit_cast<element>(place); }
std::string_view TextOf(auto place) { return Element(place).get_string().value_unsafe(); }

// Keys are short, and a call to memcmp would cost more than comparing them here.
bool SameKey(const Member& member, std::string_view key) {
  if (member.key_length() != key.size()) return false;
  const char* text = member.key_c_str();
  size_t at = 0;
  // An 11-byte key takes one step of 8 and then 3 single bytes. The memcpy allows for text at any
  // alignment.
  for (; at + 8 <= key.size(); at += 8) {
    uint64_t a, b;
    std::memcpy(&a, text + at, 8);
    std::memcpy(&b, key.data() + at, 8);
    if (a != b) return false;
  }
  for (; at < key.size(); ++at) {
    if (text[at] != key[at]) return false;
  }
  return true;
}

// Refuses an empty text, a leading space or plus sign, and anything left over: "12" passes, "12a"
// does not.
bool ParseWhole(std::string_view text, auto& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// Callers vouch for kJsonPadding bytes, so that must cover whatever simdjson reads past the end.
static_assert(kJsonPadding >= simdjson::SIMDJSON_PADDING);

JsonDocument::JsonDocument(std::string_view text, size_t readable_after) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) throw DataError("JSON: the text is empty");

  auto document = std::make_shared<simdjson::dom::document>();
  simdjson::dom::parser parser;
  element root;
  auto error = parser.allocate(text.size(), kMaxDepth);
  const bool padded = readable_after >= kJsonPadding;
  if (!error) {
    // The last argument asks for a padded copy. Strings are unpacked into the document's own
    // buffer, so neither the text nor the parser is needed after this.
    error = parser.parse_into_document(*document, text.data(), text.size(), !padded).get(root);
  }
  if (error) throw DataError(std::string("JSON: ") + simdjson::error_message(error));
  // Views point into this document. Copies of a JsonDocument share it, so their roots stay valid,
  // and the shared_ptr<void> still destroys it by its real type.
  storage_ = std::move(document);
  root_ = JsonView(std::bit_cast<JsonView::Place>(root), nullptr);
}

// Elements of a list carry the list's key, so a bad element is reported under that key. Only a
// value without a key is called "the text".
void JsonView::Fail(std::string_view expected) const {
  const std::string name = key_ ? '"' + std::string(key_) + '"' : "the text";
  throw DataError("JSON: expected " + std::string(expected) + " in " + name);
}

JsonView::Type JsonView::type() const {
  // A default view, as for a missing member, has no document to ask.
  if (!place_.document) return Type::kNull;
  switch (Element(place_).type()) {
    case element_type::NULL_VALUE:
      return Type::kNull;
    case element_type::BOOL:
      return Type::kBool;
    case element_type::STRING:
      return Type::kText;
    case element_type::ARRAY:
      return Type::kList;
    case element_type::OBJECT:
      return Type::kObject;
    default:
      return Type::kNumber;
  }
}

// Apart from the two words, a text must be a number: "0" is false, "2" is true and "yes" throws.
// An empty text gives the fallback.
bool JsonView::AsBool(bool fallback) const {
  if (type() == Type::kText) {
    if (TextOf(place_) == "true") return true;
    if (TextOf(place_) == "false") return false;
  }
  return AsDouble(fallback) != 0;
}

int JsonView::AsInt(int fallback) const {
  return static_cast<int>(AsInteger(fallback, INT_MIN, INT_MAX));
}

int64_t JsonView::AsInteger(int64_t fallback, int64_t min, int64_t max) const {
  if (!place_.document) return fallback;
  int64_t number = 0;
  // Whole numbers are read without passing through a double, which would turn the text
  // "9007199254740993" into 9007199254740992.
  const bool exact = Element(place_).get(number) == simdjson::SUCCESS ||
                     (type() == Type::kText && ParseWhole(TextOf(place_), number));
  if (!exact) {
    // NAN serves as a mark for null or an empty text. Flags come this way too, as 0 or 1.
    const double real = AsDouble(NAN);
    if (std::isnan(real)) return fallback;
    // From 2^63 on, the cast below would be undefined. Smaller reals lose their fraction: 2.7
    // gives 2 and -2.7 gives -2.
    if (std::abs(real) >= 0x1p63) Fail("a smaller number");
    number = static_cast<int64_t>(real);
  }
  if (number < min || number > max) Fail("a number in range");
  return number;
}

float JsonView::AsFloat(float fallback) const {
  // Returns before the check below, so a null may give an infinite fallback.
  if (is_null()) return fallback;
  const auto number = static_cast<float>(AsDouble(fallback));
  // 1e39 fits a double but not a float.
  if (std::isinf(number)) Fail("a smaller number");
  return number;
}

double JsonView::AsDouble(double fallback) const {
  switch (type()) {
    case Type::kNull:
      return fallback;
    case Type::kBool:
      return Element(place_).get_bool().value_unsafe();
    case Type::kNumber:
      return Element(place_).get_double().value_unsafe();
    case Type::kText:
      if (TextOf(place_).empty()) return fallback;
      // from_chars also accepts "inf" and "nan", which are refused here like any other word.
      if (double number = 0; ParseWhole(TextOf(place_), number) && std::isfinite(number)) {
        return number;
      }
      [[fallthrough]];
    default:
      Fail("a number");
  }
}

std::string JsonView::AsText(std::string_view fallback) const {
  switch (type()) {
    case Type::kNull:
      return std::string(fallback);
    case Type::kText:
      return std::string(TextOf(place_));
    case Type::kBool:
    case Type::kNumber:
      // Gives the scalar as JSON writes it: true becomes "true" and 12 becomes "12".
      return simdjson::minify(Element(place_));
    default:
      Fail("a text");
  }
}

std::vector<JsonView> JsonView::Elements() const {
  JsonListCursor list(*this);
  std::vector<JsonView> elements;
  elements.reserve(list.size());
  for (JsonView element; list.Next(element);) elements.push_back(element);
  return elements;
}

// Elements comes back here only for an object, and this calls it only for a list, so the two
// cannot call each other without end.
std::vector<std::pair<std::string_view, JsonView>> JsonView::Members() const {
  std::vector<std::pair<std::string_view, JsonView>> members;
  if (type() == Type::kObject) {
    const auto object = Element(place_).get_object().value_unsafe();
    for (const auto [key, value] : object) {
      // simdjson ends its strings with a zero byte, so the key can be kept as a plain pointer.
      members.emplace_back(key, JsonView(std::bit_cast<Place>(value), key.data()));
    }
  } else if (!is_null() && (type() != Type::kList || !Elements().empty())) {
    Fail("an object");
  }
  return members;
}

// Starts from the first member at every call; for many members of one object, a single
// JsonObjectCursor is cheaper.
JsonView JsonView::operator[](std::string_view key) const {
  JsonView value;
  JsonObjectCursor(*this).Find(key, value);
  return value;
}

JsonObjectCursor::JsonObjectCursor(const JsonView& object) {
  if (object.type() != JsonView::Type::kObject) {
    // On return the three places stay equal, so every Find ends after one step with false.
    object.Members();  // throws unless the value may stand for an empty object
    return;
  }
  const auto members = Element(object.place_).get_object().value_unsafe();
  // Each from the value itself: copying `next_` back out of memory right after its two halves were
  // stored would stall the processor on every record.
  const auto first = std::bit_cast<JsonView::Place>(members.begin());
  begin_ = first;
  next_ = first;
  end_ = std::bit_cast<JsonView::Place>(members.end());
}

// In {a, b, c}, after a was found, a search for c starts at b; a search for b then starts at the
// end, wraps to a and finds b. A miss leaves next_ where it was. Of members with the same key, the
// first one met counts.
bool JsonObjectCursor::Find(std::string_view key, JsonView& value) {
  // Once round the object, from where the last search ended.
  const auto start = std::bit_cast<Member>(next_);
  const auto end = std::bit_cast<Member>(end_);
  auto member = start;
  do {
    if (member == end) {
      member = std::bit_cast<Member>(begin_);
    } else if (SameKey(member, key)) {
      const element found = member.value();
      value = JsonView(std::bit_cast<JsonView::Place>(found), member.key_c_str());
      // Moves on even past a null member, so the next key in order is still found at once.
      next_ = std::bit_cast<JsonView::Place>(++member);
      return !found.is_null();
    } else {
      ++member;
    }
  } while (member != start);
  return false;
}

JsonListCursor::JsonListCursor(const JsonView& list) : key_(list.key_) {
  if (list.type() != JsonView::Type::kList) {
    if (!list.is_null() && (list.type() != JsonView::Type::kObject || !list.Members().empty())) {
      list.Fail("a list");
    }
    return;
  }
  const auto elements = Element(list.place_).get_array().value_unsafe();
  next_ = std::bit_cast<JsonView::Place>(elements.begin());
  end_ = std::bit_cast<JsonView::Place>(elements.end());
  // simdjson stops counting at 0xFFFFFF, so the size serves to reserve space, while Next goes by
  // end_.
  size_ = elements.size();
}

bool JsonListCursor::Next(JsonView& element) {
  auto item = std::bit_cast<Item>(next_);
  // For null or an empty object both places are still at their defaults, so the first call already
  // ends the walk.
  if (item == std::bit_cast<Item>(end_)) return false;
  element = JsonView(std::bit_cast<JsonView::Place>(*item), key_);
  next_ = std::bit_cast<JsonView::Place>(++item);
  return true;
}

}  // namespace dovra
