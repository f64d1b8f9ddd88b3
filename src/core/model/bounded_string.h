#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace quillet {

// A text that never holds more than MaxChars characters. Every text of the room description,
// the options and the define names enters its record through Assign, which is where the limit is
// enforced: a longer text keeps its first MaxChars characters, and a NUL ends it, exactly as a
// fixed C character array of MaxChars + 1 bytes would.
template <std::size_t MaxChars>
class BoundedString {
 public:
  static constexpr std::size_t kMaxChars = MaxChars;

  BoundedString() = default;
  BoundedString(std::string_view text) { Assign(text); }  // NOLINT(google-explicit-constructor)
  BoundedString(const char* text) : BoundedString(std::string_view(text)) {}  // NOLINT

  void Assign(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
      text = text.substr(0, nul);
    }
    // A fresh string, moved in: assigning a view in place makes GCC 12 at -O3 warn that the copy
    // may overlap the string itself (-Wrestrict), which libstdc++ handles and which cannot
    // happen here anyway.
    text_ = std::string(text.substr(0, MaxChars));
  }
  BoundedString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  BoundedString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }

  friend bool operator==(const BoundedString& a, const BoundedString& b) = default;
  friend bool operator==(const BoundedString& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const BoundedString& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const BoundedString& a, const std::string& b) { return a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const BoundedString& text) {
    return out << '"' << text.text_ << '"';
  }

 private:
  std::string text_;
};

}  // namespace quillet
