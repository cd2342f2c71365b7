#include "engine/core/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
MemoryPreferenceStore& Fallback() {
    static MemoryPreferenceStore store;
    return store;
}
PreferenceStore* g_current = nullptr;

// The file keeps each value's type so that a float 1.0 reads back as a float, not an int.
nlohmann::json ToJson(const std::map<std::string, PreferenceStore::Value>& values) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) ints[key] = *i;
        if (auto* f = std::get_if<float>(&v)) floats[key] = std::isfinite(*f) ? *f : 0.0f;
        if (auto* s = std::get_if<std::string>(&v)) strings[key] = *s;
    }
    return {{"version", 1}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
}

void WriteAll(int fd, const std::string& data, const std::filesystem::path& where) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw PreferenceStoreError("cannot write " + where.string() + ": " + std::strerror(errno));
        }
        done += static_cast<size_t>(n);
    }
}
}  // namespace

PreferenceStore& PreferenceStore::Current() { return g_current ? *g_current : Fallback(); }
void PreferenceStore::SetCurrent(PreferenceStore* store) { g_current = store; }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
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
bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void PreferenceStore::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) != 0; }
void PreferenceStore::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : path_(std::move(file)) {
    Load();
}

FilePreferenceStore::~FilePreferenceStore() {
    if (g_current == this) g_current = nullptr;
}

void FilePreferenceStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    try {
        const nlohmann::json j = nlohmann::json::parse(buffer.str());
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        std::map<std::string, Value> loaded;
        auto section = [&](const char* name) -> const nlohmann::json* {
            auto it = j.find(name);
            if (it == j.end()) return nullptr;
            if (!it->is_object()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
            return &*it;
        };
        if (auto* s = section("ints"))
            for (auto& [k, v] : s->items()) loaded[k] = v.get<int>();
        if (auto* s = section("floats"))
            for (auto& [k, v] : s->items()) loaded[k] = v.get<float>();
        if (auto* s = section("strings"))
            for (auto& [k, v] : s->items()) loaded[k] = v.get<std::string>();
        values_ = std::move(loaded);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    setAside_ = path_;
    setAside_ += ".damaged-" + std::to_string(stamp);
    std::filesystem::rename(path_, setAside_, ec);
    if (ec)
        throw PreferenceStoreError(path_.string() + " is damaged (" + problem +
                                   ") and cannot be set aside: " + ec.message());
    Log::Warning(path_.string() + " is damaged (" + problem + "); kept as " + setAside_.string() +
                 ", starting from defaults");
}

void FilePreferenceStore::Save() {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    const std::string data = ToJson(values_).dump(2) + "\n";
    std::filesystem::path temp = path_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw PreferenceStoreError("cannot write " + temp.string() + ": " + std::strerror(errno));
    try {
        WriteAll(fd, data, temp);
        if (::fsync(fd) != 0)
            throw PreferenceStoreError("cannot flush " + temp.string() + ": " + std::strerror(errno));
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw PreferenceStoreError("cannot replace " + path_.string() + ": " + std::strerror(err));
    }
    // Make the rename itself durable.
    const std::filesystem::path dir = path_.has_parent_path() ? path_.parent_path() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    dirty_ = false;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "gridsiege";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "gridsiege";
    return std::filesystem::current_path() / "gridsiege-data";
}

}  // namespace engine
