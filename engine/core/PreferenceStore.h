#pragma once
// The persistent key-value store: integers, floats and strings under string keys. A key holds
// one value of one type; reading it as another type gives the default.
//
// FilePreferenceStore keeps the values in a JSON file in the data folder and writes it
// atomically (see RegularFile.h), so a crash or a kill mid-save, in any number of games on one
// folder, leaves the old or the new content, never an empty file or a mix. A file that cannot
// be parsed is renamed aside with a warning and the store starts empty; if it cannot even be
// renamed, the constructor throws PreferenceStoreError and nothing is written over it. Anything
// that is not a readable regular file of sensible size (a link, a FIFO, a device, a huge file)
// is refused the same way, untouched. A file of a newer layout than this game knows is left as
// it is: the store starts empty and writes nothing.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/RegularFile.h"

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
    static PreferenceStore* installed();  // the store SetCurrent set, or none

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
    // Whether the file is of a newer layout, and so neither loaded nor written.
    bool keptAsItIs() const { return keptAsItIs_; }

  private:
    void Load();
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    bool keptAsItIs_ = false;
    // What the file held when this store last read or wrote it, and its stamp then.
    std::string known_;
    FileStamp knownStamp_;
    bool knowsFile_ = false;
};

// The one warning for a stored value that is not used as it stands: `key` holds `stored`, which
// is `why`; `instead` says what is used.
void WarnCoercedPreference(const std::string& key, const std::string& stored,
                           const std::string& why, const std::string& instead);

}  // namespace engine
