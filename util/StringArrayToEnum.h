#pragma once
// Development tool: turns a list of names into a C++ header declaring an enumeration, one
// member per non-empty entry, valued by the entry's index in the list (an empty entry is
// skipped but still uses up its index).
//
// The header is written to <ScriptsFolder()>/<subfolder>/<enumName>.h. The scripts folder is
// "generated" below the working directory unless SetScriptsFolder chose another.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class StringArrayToEnum {
  public:
    // Returns the path written. std::invalid_argument, with nothing written, when the name or an
    // entry is not a C++ identifier, when two entries repeat a name, or when the subfolder
    // would leave the scripts folder; std::runtime_error when the file cannot be written.
    static std::filesystem::path Generate(std::string_view enumName,
                                          std::span<const std::string> enumEntries,
                                          std::string_view subfolderName = {});
    // The header text alone.
    static std::string Source(std::string_view enumName, std::span<const std::string> enumEntries);
    // The editor button: "MyEnum" with Foo, Goo and Hoo.
    static std::filesystem::path Test();

    static const std::filesystem::path& ScriptsFolder();
    static void SetScriptsFolder(std::filesystem::path folder);

    StringArrayToEnum() = delete;
};
