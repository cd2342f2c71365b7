#pragma once
// The marker of a persisted member. C++ has no run-time reflection and no user attributes the
// compiler keeps, so a component carries its markers as data: a static table that names each
// marked member, inherited by subclasses with the rest of the class.
//
//   static constexpr std::array PreferenceValues = {
//       PreferenceValueAttribute::On("_floatFiled"),
//       PreferenceValueAttribute::On("_score", "_points"),   // formerly `_points`
//   };
//
// Nothing in the framework reads the table at run time: each component lists its states
// itself (GetSerializableStates). The table lets a test check that the two agree, so that a
// new persisted field cannot be forgotten in one of them.
#include <optional>
#include <string_view>

namespace TarnGames::Serialization {

struct PreferenceValueAttribute {
    std::string_view member;                       // the marked field or property
    std::optional<std::string_view> PreviousName;  // its former name, when it was renamed

    static constexpr PreferenceValueAttribute On(std::string_view memberName) {
        return {memberName, std::nullopt};
    }
    static constexpr PreferenceValueAttribute On(std::string_view memberName,
                                                 std::string_view previousName) {
        return {memberName, previousName};
    }
};

}  // namespace TarnGames::Serialization
