#pragma once
// The persistent key-value store: integers, floats and strings under string keys. A key holds
// one value of one type; reading it as another type gives the default.
//
// FilePreferenceStore keeps the values in a JSON file in the data folder and writes it
// atomically (temporary file, flush, fsync, rename), so a crash or a kill mid-save leaves the
// old or the new content, never a mix. A file that cannot be read is renamed aside with a
// warning and the store starts empty; if it cannot even be renamed, the constructor throws
// PreferenceStoreError and nothing is written over it.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~PreferenceStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the values now (a no-op for the in-memory store). Throws PreferenceStoreError
    // when the file cannot be written; the previous file is then untouched.
    virtual void Save() {}

    const std::map<std::string, Value>& values() const { return values_; }
    bool dirty() const { return dirty_; }

    // The store game code reads and writes; an in-memory store until the application sets one.
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);

protected:
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

class MemoryPreferenceStore : public PreferenceStore {};

class FilePreferenceStore : public PreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path file);
    ~FilePreferenceStore() override;
    void Save() override;
    const std::filesystem::path& path() const { return path_; }
    // Where the damaged file went, when the constructor had to set one aside.
    const std::filesystem::path& setAside() const { return setAside_; }

private:
    void Load();
    std::filesystem::path path_;
    std::filesystem::path setAside_;
};

}  // namespace engine
