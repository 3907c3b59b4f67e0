// Texts in messages: what is escaped or dropped, and where a long text is cut.

#include "chess/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using chess::TUnprintable;

// Each case gives a text, what chess::Printable makes of it when it escapes unprintable
// characters, and what it makes of it when it drops them.
TEST(MessageText, UnprintableCharactersAreEscapedOrDropped) {
  // An escaped character becomes one backslash-x sequence of two uppercase hex digits per byte, so
  // a character of two or three bytes becomes two or three such sequences, while printable
  // characters outside ASCII pass unchanged.
  const struct {
    std::string Text;
    std::string Escaped;
    std::string Dropped;
  } cases[] = {
      {"Engine 1.0 \u00e9\u4e2d\U0001F600", "Engine 1.0 \u00e9\u4e2d\U0001F600",
       "Engine 1.0 \u00e9\u4e2d\U0001F600"},
      {"a\0b\x07\x1B[2J\x7F"s, "a\\x00b\\x07\\x1B[2J\\x7F", "ab[2J"},
      {"bad \xFF\xC3 end", "bad \\xFF\\xC3 end", "bad  end"},
      {"C1 \u0085\u009f, not \u00a0", "C1 \\xC2\\x85\\xC2\\x9F, not \u00a0", "C1 , not \u00a0"},
      {"\u202Eevil\u202C", "\\xE2\\x80\\xAEevil\\xE2\\x80\\xAC", "evil"},
      {"\u2066\u2067\u2068\u2069\u200E\u200F\u061C\u202A\u202B\u202D|",
       "\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C"
       "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAD|",
       "|"},
      {"one\u2028two\u2029", "one\\xE2\\x80\\xA8two\\xE2\\x80\\xA9", "onetwo"},
  };
  for (const auto& c : cases) {
    // Called with one argument, Printable is expected to escape.
    EXPECT_EQ(chess::Printable(c.Text), c.Escaped);
    EXPECT_EQ(chess::Printable(c.Text, TUnprintable::Dropped), c.Dropped);
    // Whatever the input, even broken byte sequences, the result of either way must itself be
    // valid UTF-8; the Dropped column is streamed only to name the failing case.
    for (TUnprintable way : {TUnprintable::Escaped, TUnprintable::Dropped})
      EXPECT_TRUE(chess::IsUtf8(chess::Printable(c.Text, way))) << c.Dropped;
  }
}

// The cut counts characters, never splits one, and counts no dropped one.
TEST(MessageText, QuotedTextIsCutAfterItsCharacters) {
  // a64 and e64 both hold kQuotedLength characters, but e64 has twice as many bytes, so passing
  // e64 uncut shows that the cut counts characters, not bytes.
  const std::string a64(chess::kQuotedLength, 'a');
  std::string e64;
  for (std::size_t i = 0; i < chess::kQuotedLength; ++i) e64 += "\u00e9";
  const std::string rlo = "\u202E";
  // In the cut cases each escaped byte counts as one character. With kQuotedLength − 1 letters, a
  // broken byte is the last character kept and the "b" after it becomes "…". With kQuotedLength −
  // 2 letters, the two bytes of a truncated sequence fill the quota exactly and nothing is added.
  // Dropped characters count for nothing, and "…" is added only when a kept character follows the
  // cut, so a text of nothing but dropped characters quotes as "".
  const struct {
    std::string Text;
    TUnprintable Way;
    std::string Quoted;
  } cases[] = {
      {a64, TUnprintable::Escaped, a64},
      {a64 + "b", TUnprintable::Escaped, a64 + "…"},
      {e64, TUnprintable::Escaped, e64},
      {e64 + "\u00e9", TUnprintable::Escaped, e64 + "…"},
      // At the cut: a four-byte character whole, a broken or truncated
      // sequence byte by byte.
      {a64.substr(1) + "\U0001F600" + "b", TUnprintable::Escaped, a64.substr(1) + "\U0001F600…"},
      {a64.substr(1) + "\xC3" + "b", TUnprintable::Escaped, a64.substr(1) + "\\xC3…"},
      {a64.substr(2) + "\xE2\x80", TUnprintable::Escaped, a64.substr(2) + "\\xE2\\x80"},
      {a64.substr(1) + "\xE2\x80", TUnprintable::Escaped, a64.substr(1) + "\\xE2…"},
      {std::string(900 * 1024, 'n'), TUnprintable::Dropped, std::string(chess::kQuotedLength, 'n') + "…"},
      {"\x01" + a64 + "\x01", TUnprintable::Escaped, "\\x01" + a64.substr(1) + "…"},
      {"\x01" + a64 + "\x01" + rlo, TUnprintable::Dropped, a64},
      {rlo + a64 + rlo + "z", TUnprintable::Dropped, a64 + "…"},
      {std::string(1000, '\x02'), TUnprintable::Dropped, ""},
  };
  // The expected text is cut to 80 bytes in the failure message, since one case is nearly a
  // megabyte.
  for (const auto& c : cases) EXPECT_EQ(chess::Quoted(c.Text, c.Way), c.Quoted) << c.Quoted.substr(0, 80);
}

}  // namespace
