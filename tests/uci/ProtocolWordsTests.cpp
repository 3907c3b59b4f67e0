// The UCI words both sides of the protocol share: lines split into words,
// names matched without case, option lines and setoption commands written
// and read back, and the values check and spin options take.

#include "uci/Options.h"
#include "uci/Words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(ProtocolWords, LinesSplitAtAnyWhiteSpace) {
  const struct {
    std::string_view Line;
    std::vector<std::string_view> Words;
    std::string_view RestAfterFirst;
  } cases[] = {
      {"", {}, ""},
      {" \t\r\n\v\f", {}, ""},
      {"isready", {"isready"}, ""},
      {"  go   depth 3 \r", {"go", "depth", "3"}, "depth 3"},
      {"id\tname  Deep\vBlue\f ", {"id", "name", "Deep", "Blue"}, "name  Deep\vBlue"},
      {"position\x01 startpos", {"position\x01", "startpos"}, "startpos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    uci::TWords words(c.Line);
    std::vector<std::string_view> all;
    for (uci::TWords each(c.Line); const auto word = each.Next();) all.push_back(*word);
    EXPECT_EQ(all, c.Words);
    const auto peeked = words.Peek();
    EXPECT_EQ(words.Next(), peeked);
    EXPECT_EQ(words.Rest(), c.RestAfterFirst);
  }
}

TEST(ProtocolWords, NamesMatchWithoutCaseOfAsciiLettersAlone) {
  const struct {
    std::string_view A, B;
    bool Same;
  } cases[] = {
      {"UCI_Elo", "uci_elo", true},
      {"Clear Hash", "CLEAR HASH", true},
      {"", "", true},
      {"Level", "Leve", false},
      {"Level", "Level ", false},
      {"\xC3\x89", "\xC3\xA9", false},
      {"[", "{", false},
      {"Hash", "Hash", true},
  };
  for (const auto& c : cases) EXPECT_EQ(uci::SameWithoutCase(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

// What the engine offers, a GUI reads as it was offered.
TEST(ProtocolWords, OptionLinesAreReadAsWritten) {
  const struct {
    uci::TOption Option;
    std::string Line;
  } cases[] = {
      {{"Level", "spin", "2", 0, 8}, "option name Level type spin default 2 min 0 max 8"},
      {{"UCI_Elo", "spin", "1720", -264, 1720},
       "option name UCI_Elo type spin default 1720 min -264 max 1720"},
      {{"UCI_LimitStrength", "check", "false"}, "option name UCI_LimitStrength type check default false"},
      {{"Debug Log File", "string", "my games.log"},
       "option name Debug Log File type string default my games.log"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uci::OptionLine(c.Option), c.Line);
    EXPECT_EQ(uci::ReadOptionLine(c.Line), c.Option) << c.Line;
  }
  const struct {
    std::string_view Line;
    std::optional<uci::TOption> Option;
  } read[] = {
      {"option name Clear Hash type button", uci::TOption{"Clear Hash", "button", ""}},
      {" option\tname  Hash type spin default 16 min one max 33554432 ",
       uci::TOption{"Hash", "spin", "16", 0, 33554432}},
      {"option name Style type combo default Solid var Solid var Risky",
       uci::TOption{"Style", "combo", "Solid"}},
      {"option type spin default 1", std::nullopt},
      {"id name option", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : read) EXPECT_EQ(uci::ReadOptionLine(c.Line), c.Option) << c.Line;
}

TEST(ProtocolWords, ChecksTakeTrueOrFalseAndSpinsAnIntegerWithinBounds) {
  const uci::TOption check{"Ponder", "check", "false"};
  const uci::TOption spin{"Level", "spin", "2", 0, 8};
  const uci::TOption text{"Book", "string", ""};
  const struct {
    const uci::TOption& Option;
    std::string_view Text;
    std::optional<int> Value;
  } cases[] = {
      {check, "true", 1},
      {check, "FALSE", 0},
      {check, "1", std::nullopt},
      {check, "", std::nullopt},
      {spin, "0", 0},
      {spin, "8", 8},
      {spin, "9", std::nullopt},
      {spin, "-1", std::nullopt},
      {spin, "+3", std::nullopt},
      {spin, "3x", std::nullopt},
      {spin, "", std::nullopt},
      {spin, "99999999999", std::nullopt},
      {text, "3", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(uci::ReadValue(c.Option, c.Text), c.Value) << c.Option.Name << " " << c.Text;
}

// What a GUI sets, the engine reads as it was set.
TEST(ProtocolWords, SetOptionCommandsAreReadAsWritten) {
  for (const uci::TSetOption& setting :
       {uci::TSetOption{"UCI_Elo", "1350"}, uci::TSetOption{"Clear Hash", ""},
        uci::TSetOption{"Debug Log File", "my games.log"}}) {
    const std::string command = uci::SetOptionCommand(setting);
    uci::TWords words(command);
    ASSERT_EQ(words.Next(), "setoption");
    EXPECT_EQ(uci::ReadSetOption(words.Rest()), setting) << command;
  }
  const struct {
    std::string_view Words;
    std::optional<uci::TSetOption> Setting;
  } read[] = {
      {"name  Clear\tHash ", uci::TSetOption{"Clear Hash", ""}},
      {"name Book value a value b", uci::TSetOption{"Book", "a value b"}},
      {"name value 3", uci::TSetOption{"", "3"}},
      {"Level value 3", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : read) EXPECT_EQ(uci::ReadSetOption(c.Words), c.Setting) << c.Words;
}

}  // namespace
