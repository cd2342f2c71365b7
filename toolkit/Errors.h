#pragma once
// The errors the toolkit raises to its callers. Everything else the toolkit refuses is a result
// (false, zero, none); these are the cases where the caller's reading or writing must stop.
#include <stdexcept>
#include <string>

namespace TarnGames {

// A value type the text layer has no form for. Message: "Type '<full name>' is not supported."
class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A text that cannot be read as the asked type: a boolean, character or integer text that does
// not parse, a vector or colour text with too few components, a malformed stored text.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An integer text whose value lies outside the asked type's range.
class OverflowError : public std::range_error {
  public:
    using std::range_error::range_error;
};

// A required argument is absent (an absent collection handed to the writer).
class ArgumentNullError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A scene service the caller depends on is not in the scene.
class MissingComponentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace TarnGames
