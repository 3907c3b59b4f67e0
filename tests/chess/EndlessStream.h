#pragma once

// A stream that never ends, as /dev/zero never does: a text, then a unit
// repeated without end.

#include <streambuf>
#include <string>
#include <utility>

class TEndlessBuffer : public std::streambuf {
 public:
  // With no unit, the stream ends after the text.
  TEndlessBuffer(std::string text, const std::string& unit) : FText(std::move(text)) {
    while (!unit.empty() && FRepeated.size() < 4096) FRepeated += unit;
    setg(FText.data(), FText.data(), FText.data() + FText.size());
  }

 private:
  int_type underflow() override {
    if (FRepeated.empty()) return traits_type::eof();
    setg(FRepeated.data(), FRepeated.data(), FRepeated.data() + FRepeated.size());
    return traits_type::to_int_type(FRepeated[0]);
  }

  std::string FText;
  std::string FRepeated;  // whole units, so that each refill goes on where the last ended
};
