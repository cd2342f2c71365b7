/*
 * Rewrites an integer preference as text that holds the same number as a double.
 */
#include "toolkit/PreferenceUtils.h"

#include "engine/core/PreferenceStore.h"
#include "toolkit/NumberUtils.h"

namespace TarnGames::Tools {

void PreferenceUtils::ConvertIntToDoubleString(const std::string& oldKey,
                                               const std::string& newKey) {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const int value = store.GetInt(oldKey, -1);
    if (value == -1) return;
    // Deletion comes before the write, so equal keys keep the new text.
    store.DeleteKey(oldKey);
    store.SetString(newKey, Extensions::NumberUtils::DToStr(static_cast<double>(value)));
}

}  // namespace TarnGames::Tools
