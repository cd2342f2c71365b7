#pragma once
// The states of one serializable component: field name to value text, in the order the
// component listed them (that order is the order of the stored text). Names are unique; a value
// may be absent, which is stored as "Nil". Small by nature, so lookups are linear.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TarnGames::Serialization {

class StatesDictionary {
  public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    // FormatError when `name` is already present: two states cannot share a name.
    void Add(std::string name, std::optional<std::string> text);
    bool ContainsKey(std::string_view name) const { return Find(name) != nullptr; }
    // The entry's text (itself possibly absent), or nullptr when the name is missing.
    const std::optional<std::string>* Find(std::string_view name) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    friend bool operator==(const StatesDictionary&, const StatesDictionary&) = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace TarnGames::Serialization
