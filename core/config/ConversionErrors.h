#pragma once
// Errors of the cell conversions. A cell whose text does not read as its
// type raises FormatError; the registry turns every other failure inside a
// converter (too few parts, an overflow, ...) into a FormatError with the
// same message that carries the original as its nested cause.

#include <stdexcept>

namespace TOLVE {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A type for which no converter is registered and no general text conversion
// exists.
class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace TOLVE
