/*
 * Checks how script text becomes commands and how a message line becomes display text, with no
 * story running. A small helper parses a script on construction and gives back each command in its
 * normal form, so most cases compare plain strings. Faults in a script come out as a DataError
 * whose whole message is compared.
 */
#include <gmock/gmock.h>

#include "platform/data_error.h"
#include "story/script/message_line.h"
#include "story/script/vn_parser.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Script {
  // Both members are built before this body fills them. A parse error leaves through the
  // constructor, which the test of messages relies on.
  explicit Script(std::string_view text) { VNParser::ParseScript(text, commands, labels); }

  std::vector<std::string> Origins() const {
    std::vector<std::string> origins;
    for (const VNCommand& command : commands) origins.push_back(command.origin());
    return origins;
  }

  std::vector<VNCommand> commands;
  std::map<std::string, int> labels;
};

// The input mixes the three kinds of line ending and opens with a byte order mark. Blank lines
// vanish, blanks and a further # are taken out of a label, and a run of blanks in a message
// becomes one. A // within a line is ordinary text.
TEST(ScenarioParser, RewritesEachKindOfLine) {
  const Script script(
      "\ufeff@char name = a\r\n"
      "\n"
      "# Ma#in\r"
      "　;a; face=1\n"
      ";\n"
      "[bg_show_more time=1]\n"
      "[player]さん[p]\n"
      "a  b // c\n"
      "/\n"
      "#End");
  EXPECT_THAT(
      script.Origins(),
      ElementsAre("define_char name=a", "label name='Main'", "char_name name='a' face=1",
                  "char_name name=''", "bg_show_more time=1", "msg text=\"[player]さん[p]\"",
                  "msg text=\"a b // c\"", "msg text=\"/\"", "label name='End'"));
  // The numbers are places in the command list above, counted from 0. The map sorts by name, so
  // End comes before Main.
  EXPECT_THAT(script.labels, ElementsAre(Pair("End", 8), Pair("Main", 1)));
  EXPECT_EQ(script.commands[4].cmd(), "bg");
  EXPECT_EQ(script.commands[4].subCmd(), "show");
}

TEST(ScenarioParser, CommentsTakeWholeLines) {
  const Script script(
      "// /* opens nothing\n[a]\nx /* y\n[b]\n// */\n[c]\n*/ z\n[d]\n/**/\n*/\n[e]");
  EXPECT_THAT(script.Origins(), ElementsAre("a", "d", "e"));
}

// The last bytes of these kana are also the codes of two blanks.
TEST(ScenarioParser, TrimsByCharacter) {
  EXPECT_EQ(Script("だ ゅ　\n").commands[0].GetParam("text"), "だ ゅ");
  EXPECT_EQ(VNCommand("a k=だ").GetParam("k"), "だ");
}

TEST(ScenarioParser, LexesParameters) {
  // Either quote mark may close a value, and blanks and = inside quotes are kept. Without quotes a
  // full-width blank is dropped but does not end the value, and "bare key" joins into one key.
  const VNCommand command("a  x='1 =　2\" e=\"\" w=あ　い=う bare key=　3 =v dropped=");
  EXPECT_EQ(command.GetParam("x"), "1 =　2");
  EXPECT_EQ(command.GetParam("e"), "");
  EXPECT_EQ(command.GetParam("w"), "あい=う");
  EXPECT_EQ(command.GetParam("barekey"), "3");
  EXPECT_EQ(command.GetParam(""), "v");
  EXPECT_FALSE(command.CheckParam("dropped"));
}

TEST(ScenarioParser, NumbersParseWholeOrGiveZero) {
  const VNCommand command("a i=' +12 ' f=-0.5 px=12px big=9999999999 inf=inf color=#ff000080");
  EXPECT_EQ(command.GetParamInt("i"), 12);
  EXPECT_EQ(command.GetParamFloat("f"), -0.5f);
  // A number must fill the whole value and fit its type: "12px" gives 0 and not 12, and 9999999999
  // is too large for an int.
  for (const char* key : {"f", "px", "big", "absent"})
    EXPECT_EQ(command.GetParamInt(key), 0) << key;
  for (const char* key : {"px", "inf"}) EXPECT_EQ(command.GetParamFloat(key), 0) << key;
  // The last two digits are the alpha: 80 in hex is 128 of 255.
  EXPECT_EQ(command.GetParamColor(), Color::Hex(0xff0000, 128 / 255.f));
  EXPECT_EQ(VNCommand("a color=#12").GetParamColor(), kClear);
}

TEST(ScenarioParser, NamesWhatIsWrong) {
  const std::pair<const char*, const char*> kCases[] = {
      {"[a x=1'2]", "format error. => a x=1'2"},
      {"[a x='1]", "not closed end. => a x='1"},
      {"it's", "only key end. => msg text=\"it's\""},
      {"[a x=1 x=2]", "duplicate key. => a x=1 x=2"},
      {"#A\n#A", "duplicate key. => label name='A'"},
  };
  for (const auto& [text, error] : kCases) {
    // The matcher calls the lambda itself, so the script must be built inside it and not before.
    EXPECT_THAT([&] { Script{text}; },
                testing::ThrowsMessage<DataError>(std::string("script parse error. ") + error));
  }
}

// A full-width blank separates a tag from its text too, and a spare bracket stays. A tag with no
// text, or with a blank in its text, is left as written.
TEST(MessageLine, RewritesTags) {
  const std::pair<const char*, const char*> kCases[] = {
      {"[color:#f00 赤]と[size:30　大]]", "<color='#f00'>赤</color>と<size='30'>大</size>]"},
      {"[color:red two words] [color:red 赤]", "[color:red two words] <color='red'>赤</color>"},
      {"[color: x][size:3]", "[color: x][size:3]"},
      {"[player]", "[player]"},
  };
  for (const auto& [source, text] : kCases) EXPECT_EQ(MessageLine(source, {}).text, text);
}

TEST(MessageLine, MarkersComeFromTheScriptAlone) {
  // The player's name is itself "[p]". It is put in as plain text and must not end the page, while
  // the script's own [i] is taken out of the text and sets the wait.
  const MessageLine line("[player]さん[i]", "[p]");
  EXPECT_EQ(line.text, "[p]さん");
  EXPECT_TRUE(line.waits_for_tap);
  EXPECT_FALSE(line.ends_page);
  EXPECT_TRUE(MessageLine("[p]", {}).ends_page);
  EXPECT_FALSE(MessageLine("a", {}).waits_for_tap);
}

}  // namespace
}  // namespace dovra
