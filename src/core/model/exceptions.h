#pragma once

#include <exception>

namespace quillet {

// The base of the program's own exceptions: it carries a fixed text that what() returns.
class CTextException : public std::exception {
 public:
  explicit CTextException(const char* text) noexcept : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

// Storage for a growing buffer (the ego position list, the generators' texts) ran out.
class CMallocFailedException : public CTextException {
 public:
  CMallocFailedException() noexcept : CTextException("memory allocation failed") {}
};

// The system clipboard could not be opened for the source text.
class COpenClipboardFailedException : public CTextException {
 public:
  COpenClipboardFailedException() noexcept : CTextException("could not open clipboard") {}
};

// An index outside the stored items was passed to the ego position list.
class CArrayIndexOutOfBoundsException : public CTextException {
 public:
  CArrayIndexOutOfBoundsException() noexcept : CTextException("array index out of bounds") {}
};

// The saved settings' key path could not be opened at start-up.
class CPersistentDataLoadFailureException : public CTextException {
 public:
  CPersistentDataLoadFailureException() noexcept : CTextException("could not load settings") {}
};

}  // namespace quillet
