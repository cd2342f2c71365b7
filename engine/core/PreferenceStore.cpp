#include "engine/core/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {

namespace {
// Built on first use, so Current works even before the application has set a store. Values written
// here stay here: SetCurrent does not copy them into the store it installs.
MemoryPreferenceStore& Fallback() {
    static MemoryPreferenceStore store;
    return store;
}
// Not owned. Whoever calls SetCurrent keeps the store alive while it is set.
PreferenceStore* g_current = nullptr;

// The layout this game writes. A file of a later one comes from a newer game, which may keep
// there what this one cannot read back.
constexpr int kFileVersion = 1;
// Far above any real store (a few hundred bytes): a bound, not a budget.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The file keeps each value's type so that a float 1.0 reads back as a float, not an int.
nlohmann::json ToJson(const std::map<std::string, PreferenceStore::Value>& values) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) ints[key] = *i;
        if (auto* f = std::get_if<float>(&v)) floats[key] = std::isfinite(*f) ? *f : 0.0f;
        if (auto* s = std::get_if<std::string>(&v)) strings[key] = *s;
    }
    return {{"version", kFileVersion}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
}

}  // namespace

PreferenceStore& PreferenceStore::Current() {
    return g_current ? *g_current : Fallback();
}
void PreferenceStore::SetCurrent(PreferenceStore* store) {
    g_current = store;
}
PreferenceStore* PreferenceStore::installed() {
    return g_current;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type, so HasKey can be true while this still
    // returns the default. GetFloat and GetString work the same way, with no conversion between
    // int and float.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}
bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}
void PreferenceStore::DeleteKey(const std::string& key) {
    dirty_ |= values_.erase(key) != 0;
}
void PreferenceStore::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : path_(std::move(file)) {
    Load();
}

// Nothing is saved here, so changes made since the last Save are dropped. Clearing g_current keeps
// Current from returning a destroyed store.
FilePreferenceStore::~FilePreferenceStore() {
    if (g_current == this) g_current = nullptr;
}

namespace {
// One stored value, checked against the type of its section. A value of the wrong type or out
// of the type's range is refused (with a warning naming it) rather than bent into something
// else: the key then reads as its default and the other keys still load.
std::optional<PreferenceStore::Value> Checked(const std::string& section, const std::string& key,
                                              const nlohmann::json& v) {
    auto refuse = [&](const char* why) -> std::optional<PreferenceStore::Value> {
        WarnCoercedPreference(key, v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                              why, "using its default");
        return std::nullopt;
    };
    if (section == "ints") {
        if (!v.is_number_integer()) return refuse("not a whole number");
        if (v.is_number_unsigned()
                ? v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                : v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                      v.get<std::int64_t>() > std::numeric_limits<int>::max())
            return refuse("beyond the range of a stored integer");
        return PreferenceStore::Value(static_cast<int>(v.get<std::int64_t>()));
    }
    if (section == "floats") {
        if (!v.is_number()) return refuse("not a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max()))
            return refuse("beyond the range of a stored number");
        return PreferenceStore::Value(static_cast<float>(d));
    }
    if (!v.is_string()) return refuse("not a text");
    return PreferenceStore::Value(v.get<std::string>());
}

// link() fails so on a file system that has no hard links (FAT, the browser's in-memory one).
bool NoHardLinks(int error) {
    // These codes send SetAside to its rename route. Other codes, apart from EEXIST, end it with
    // an error.
    return error == EMLINK || error == EPERM || error == ENOTSUP || error == ENOSYS;
}

// Renames `path` to the first free "<path>.damaged-<seconds>[-N]": an earlier set-aside file is
// never replaced, even when two are set aside within one second. link() refuses an existing
// name, which a check-then-rename could not promise; where there are no hard links, the check
// and the rename are all there is.
std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& ec) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = path.string() + ".damaged-" + std::to_string(stamp);
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            ec.clear();
            return candidate;
        }
        if (errno == EEXIST) continue;
        if (NoHardLinks(errno)) {
            struct stat taken;
            if (::lstat(candidate.c_str(), &taken) == 0) continue;
            if (::rename(path.c_str(), candidate.c_str()) == 0) {
                ec.clear();
                return candidate;
            }
        }
        ec = std::error_code(errno, std::generic_category());
        return {};
    }
}

// The layout the file says it has: 1 when it does not say (the first files did not), none when
// it says something that is no version.
std::optional<long long> FileVersion(const nlohmann::json& j) {
    const auto it = j.find("version");
    if (it == j.end()) return 1;
    if (!it->is_number_integer()) return std::nullopt;
    return it->is_number_unsigned()
               ? static_cast<long long>(std::min<std::uint64_t>(
                     it->get<std::uint64_t>(), std::numeric_limits<long long>::max()))
               : it->get<long long>();
}
}  // namespace

void FilePreferenceStore::Load() {
    RemoveAbandonedTemporaries(path_);
    const FileRead file = ReadRegularFile(path_, kMaxFileBytes);
    if (file.status == FileRead::Status::Missing) return;
    // A file that cannot be read is not damaged: it is left alone and the refusal says why.
    if (file.status == FileRead::Status::Refused)
        throw PreferenceStoreError("cannot read " + path_.string() + ": " + file.reason);
    std::string problem;
    try {
        const nlohmann::json j = nlohmann::json::parse(file.bytes);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        const std::optional<long long> version = FileVersion(j);
        if (!version || *version < 1) throw std::runtime_error("\"version\" is not a version");
        if (*version > kFileVersion) {
            keptAsItIs_ = true;
            Log::Warning(path_.string() + " was written by a newer game (version " +
                         std::to_string(*version) + "; this one knows " +
                         std::to_string(kFileVersion) +
                         "); it is left as it is, and this run starts from defaults and keeps "
                         "nothing");
            return;
        }
        std::map<std::string, Value> loaded;
        for (const char* name : {"ints", "floats", "strings"}) {
            auto it = j.find(name);
            if (it == j.end()) continue;
            if (!it->is_object())
                throw std::runtime_error(std::string("\"") + name + "\" is not an object");
            for (auto& [k, v] : it->items())
                if (auto value = Checked(name, k, v)) loaded[k] = std::move(*value);
        }
        values_ = std::move(loaded);
        known_ = file.bytes;
        knownStamp_ = file.stamp;
        knowsFile_ = true;
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    std::error_code ec;
    setAside_ = SetAside(path_, ec);
    if (ec)
        throw PreferenceStoreError(path_.string() + " is damaged (" + problem +
                                   ") and cannot be set aside: " + ec.message());
    Log::Warning(path_.string() + " is damaged (" + problem + "); kept as " + setAside_.string() +
                 ", starting from defaults");
}

void FilePreferenceStore::Save() {
    if (keptAsItIs_) return;
    std::string text = ToJson(values_).dump(2) + "\n";
    // The file holds these bytes already, untouched since: a write would only flush the disk
    // twice (the game saves on every switch it sets up and again on quitting).
    FileStamp now;
    if (knowsFile_ && text == known_ && StampOf(path_, now) && now == knownStamp_) {
        dirty_ = false;
        return;
    }
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::string error;
    if (!WriteFileAtomically(path_, text, error, &knownStamp_)) {
        knowsFile_ = false;
        throw PreferenceStoreError("cannot write " + path_.string() + ": " + error);
    }
    known_ = std::move(text);
    knowsFile_ = true;
    dirty_ = false;
}

void WarnCoercedPreference(const std::string& key, const std::string& stored,
                           const std::string& why, const std::string& instead) {
    Log::Warning("preference \"" + key + "\" holds " + stored + ", " + why + "; " + instead);
}

}  // namespace engine
