#pragma once

// The one way the library's readers answer: the value read, or the reason
// the text was refused, in words.

#include <optional>
#include <string>
#include <utility>

namespace chess {

// Why something was refused; converts to a failed result of any type.
struct TFailure {
  std::string Reason;
};

template <class T>
class [[nodiscard]] TResult {
 public:
  TResult(T value) : FValue(std::move(value)) {}
  TResult(TFailure failure) : FReason(std::move(failure.Reason)) {}

  explicit operator bool() const { return FValue.has_value(); }
  // The value; only on success.
  const T& operator*() const& { return *FValue; }
  T& operator*() & { return *FValue; }
  T&& operator*() && { return std::move(*FValue); }
  const T* operator->() const { return &*FValue; }
  T* operator->() { return &*FValue; }
  // Why it failed; the empty text on success.
  const std::string& Error() const { return FReason; }

 private:
  std::optional<T> FValue;
  std::string FReason;
};

// A result that carries no value: done, or refused with a reason.
template <>
class [[nodiscard]] TResult<void> {
 public:
  TResult() = default;
  TResult(TFailure failure) : FReason(std::move(failure.Reason)), FFailed(true) {}

  explicit operator bool() const { return !FFailed; }
  const std::string& Error() const { return FReason; }

 private:
  std::string FReason;
  bool FFailed = false;
};

}  // namespace chess
