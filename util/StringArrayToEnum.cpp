#include "util/StringArrayToEnum.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = "generated";
    return folder;
}

bool IsIdentifier(std::string_view name) {
    if (name.empty()) return false;
    auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (!letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    static const std::set<std::string_view> keywords = {"alignas",
                                                        "alignof",
                                                        "and",
                                                        "asm",
                                                        "auto",
                                                        "bool",
                                                        "break",
                                                        "case",
                                                        "catch",
                                                        "char",
                                                        "class",
                                                        "concept",
                                                        "const",
                                                        "consteval",
                                                        "constexpr",
                                                        "constinit",
                                                        "const_cast",
                                                        "continue",
                                                        "co_await",
                                                        "co_return",
                                                        "co_yield",
                                                        "decltype",
                                                        "default",
                                                        "delete",
                                                        "do",
                                                        "double",
                                                        "dynamic_cast",
                                                        "else",
                                                        "enum",
                                                        "explicit",
                                                        "export",
                                                        "extern",
                                                        "false",
                                                        "float",
                                                        "for",
                                                        "friend",
                                                        "goto",
                                                        "if",
                                                        "inline",
                                                        "int",
                                                        "long",
                                                        "mutable",
                                                        "namespace",
                                                        "new",
                                                        "noexcept",
                                                        "not",
                                                        "nullptr",
                                                        "operator",
                                                        "or",
                                                        "private",
                                                        "protected",
                                                        "public",
                                                        "register",
                                                        "reinterpret_cast",
                                                        "requires",
                                                        "return",
                                                        "short",
                                                        "signed",
                                                        "sizeof",
                                                        "static",
                                                        "static_assert",
                                                        "static_cast",
                                                        "struct",
                                                        "switch",
                                                        "template",
                                                        "this",
                                                        "thread_local",
                                                        "throw",
                                                        "true",
                                                        "try",
                                                        "typedef",
                                                        "typeid",
                                                        "typename",
                                                        "union",
                                                        "unsigned",
                                                        "using",
                                                        "virtual",
                                                        "void",
                                                        "volatile",
                                                        "wchar_t",
                                                        "while",
                                                        "xor"};
    return !keywords.contains(name);
}

void Validate(std::string_view enumName, std::span<const std::string> entries) {
    if (!IsIdentifier(enumName))
        throw std::invalid_argument("Enumeration name '" + std::string(enumName) +
                                    "' is not a C++ identifier");
    std::set<std::string_view> seen;
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        if (!IsIdentifier(entry))
            throw std::invalid_argument("Entry '" + entry + "' of " + std::string(enumName) +
                                        " is not a C++ identifier");
        if (!seen.insert(entry).second)
            throw std::invalid_argument("Entry '" + entry + "' appears twice in " +
                                        std::string(enumName));
    }
}

}  // namespace

const std::filesystem::path& StringArrayToEnum::ScriptsFolder() {
    return Folder();
}

void StringArrayToEnum::SetScriptsFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::string StringArrayToEnum::Source(std::string_view enumName,
                                      std::span<const std::string> enumEntries) {
    Validate(enumName, enumEntries);
    std::string text =
        "#pragma once\n// Generated by StringArrayToEnum: regenerate, do not edit.\n\n";
    text += "enum class " + std::string(enumName) + " {\n";
    for (size_t i = 0; i < enumEntries.size(); ++i) {
        if (enumEntries[i].empty()) continue;
        text += "    " + enumEntries[i] + " = " + std::to_string(i) + ",\n";
    }
    text += "};\n";
    return text;
}

std::filesystem::path StringArrayToEnum::Generate(std::string_view enumName,
                                                  std::span<const std::string> enumEntries,
                                                  std::string_view subfolderName) {
    std::string source = Source(enumName, enumEntries);
    std::filesystem::path folder = ScriptsFolder();
    if (!subfolderName.empty()) {
        std::filesystem::path sub = std::filesystem::path(subfolderName).lexically_normal();
        if (sub.is_absolute() || sub.empty() || *sub.begin() == "..")
            throw std::invalid_argument("Subfolder '" + std::string(subfolderName) +
                                        "' is outside the scripts folder");
        folder /= sub;
    }
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / (std::string(enumName) + ".h");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) throw std::runtime_error("Could not write " + file.string());
    return file;
}

std::filesystem::path StringArrayToEnum::Test() {
    const std::vector<std::string> entries = {"Foo", "Goo", "Hoo"};
    return Generate("MyEnum", entries);
}
