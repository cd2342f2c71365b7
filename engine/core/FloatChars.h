#pragma once
// Floating-point std::to_chars / std::from_chars where the standard library has them, and the
// same results from snprintf / strtod in the C locale where it does not (the libc++ of clang 14
// that Emscripten 3.1 ships has only the integer forms). Every caller of the floating forms
// goes through here; the integer forms stay std's.
//
// The fallback is always compiled, so that it can be checked against the library's own on a
// library that has both.
#include <charconv>

namespace engine {

namespace fallback {

// The shortest text that reads back as `value`: fixed or scientific, whichever is shorter
// (fixed on a tie), as std::to_chars(first, last, value).
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
// The shortest text in `format` (fixed or scientific) that reads back as `value`.
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format);
// `precision` digits as printf's %f, %e or %g (fixed, scientific, general).
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision);
// As std::from_chars in the general format: no leading space or '+', no hexadecimal; a value
// out of range leaves `value` untouched and answers result_out_of_range.
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

}  // namespace fallback

#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryHasFloatChars = true;
#else
inline constexpr bool kLibraryHasFloatChars = false;
#endif

template <class F>
std::to_chars_result FloatToChars(char* first, char* last, F value) {
    if constexpr (kLibraryHasFloatChars)
        return std::to_chars(first, last, value);
    else
        return fallback::FloatToChars(first, last, value);
}

template <class F>
std::to_chars_result FloatToChars(char* first, char* last, F value, std::chars_format format) {
    if constexpr (kLibraryHasFloatChars)
        return std::to_chars(first, last, value, format);
    else
        return fallback::FloatToChars(first, last, static_cast<double>(value), format);
}

template <class F>
std::to_chars_result FloatToChars(char* first, char* last, F value, std::chars_format format,
                                  int precision) {
    if constexpr (kLibraryHasFloatChars)
        return std::to_chars(first, last, value, format, precision);
    else
        return fallback::FloatToChars(first, last, static_cast<double>(value), format, precision);
}

template <class F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
    if constexpr (kLibraryHasFloatChars)
        return std::from_chars(first, last, value);
    else
        return fallback::FloatFromChars(first, last, value);
}

}  // namespace engine
