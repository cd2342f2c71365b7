#pragma once
// The marker of a field whose references an injector fills while the scene is edited. At run
// time a marked field is an ordinary field holding what was stored with the scene, and nothing
// reads the marker. C++ keeps no user attributes, so a component carries its markers as data:
//
//   static constexpr std::array InjectedFields = {
//       InjectedField::On("_b", From::Children),
//       InjectedField::On("_bFirstActiveGO", From::Children, true),
//   };
#include <string_view>

#include "toolkit/From.h"

namespace TarnGames::Tools::FieldInjection {

class InjectFieldAttribute {
  public:
    // `Self`, all objects.
    constexpr InjectFieldAttribute() = default;
    constexpr explicit InjectFieldAttribute(From from, bool activeFieldsOnly = false)
        : _from(from), _activeFieldsOnly(activeFieldsOnly) {}

    constexpr From GetFrom() const { return _from; }
    constexpr bool ActiveFieldsOnly() const { return _activeFieldsOnly; }

  private:
    From _from = From::Self;
    bool _activeFieldsOnly = false;
};

// A marker bound to the field it marks.
struct InjectedField {
    std::string_view field;
    InjectFieldAttribute marker;

    static constexpr InjectedField On(std::string_view field) { return {field, {}}; }
    static constexpr InjectedField On(std::string_view field, From from,
                                      bool activeFieldsOnly = false) {
        return {field, InjectFieldAttribute(from, activeFieldsOnly)};
    }
};

}  // namespace TarnGames::Tools::FieldInjection
