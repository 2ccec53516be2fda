// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/data_path.h"

#include <cstdlib>  // std::getenv
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace kirvos {

// The folder is everything before the last slash or backslash. For example, "/opt/k/bin/kirvos"
// gives "/opt/k/bin". A path without a separator gives false and leaves folder as it was.
bool ProgramFolder(std::string_view programPath, std::string& folder) {
    const std::size_t last = programPath.find_last_of("/\\");
    if (last == std::string_view::npos) return false;
    folder.assign(programPath.substr(0, last));
    return true;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The three-character view includes the NUL, so an embedded NUL is refused along with both
    // separators.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string DataFilePath(std::string_view programPath, std::string_view name) {
    std::string path;
    if (!ProgramFolder(programPath, path)) return {};
    // Every part must be a bare name, so the result never leaves the program folder.
    std::size_t start = 0;
    // Each separated part is checked and joined with '/'. For example, program "/opt/k/kirvos"
    // with name "profiles/a.dat" gives "/opt/k/profiles/a.dat", while "../x" or a trailing
    // separator, whose last part is empty, gives "".
    while (true) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string_view part =
            end == std::string_view::npos ? name.substr(start) : name.substr(start, end - start);
        if (!IsPlainFileName(part)) return {};
        path += '/';
        path += part;
        if (end == std::string_view::npos) return path;
        start = end + 1;
    }
}

std::string DataProgramPath(const std::string& executablePath, std::string_view installedData) {
    // An executable that has languages.dat beside it is used as it is. Otherwise the path is moved
    // into the installed data folder so that DataFilePath resolves there. For example,
    // "/usr/bin/kirvos" with "../share/kirvos" gives "/usr/share/kirvos/kirvos".
    if (DataFileExists(DataFilePath(executablePath, "languages.dat"))) return executablePath;
    std::string folder;
    if (installedData.empty() || !ProgramFolder(executablePath, folder)) return executablePath;
    const std::filesystem::path executable(executablePath);
    const std::filesystem::path installed =
        (std::filesystem::path(folder) / std::filesystem::path(installedData)).lexically_normal();
    const std::string candidate = (installed / executable.filename()).string();
    return DataFileExists(DataFilePath(candidate, "languages.dat")) ? candidate : executablePath;
}

bool DataFileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // The error_code overload turns a filesystem error into false instead of an exception. A
    // directory also gives false.
    return std::filesystem::is_regular_file(path, ec);
}

std::string UserConfigFolder() {
    // Only absolute values of the variables are used. A relative one falls through to the next
    // choice, and with neither set the result is "".
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/kirvos";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/kirvos";
    return {};
}

std::string UserProfileFolderByXdg() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return std::string(data) + "/kirvos/profiles";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/kirvos/profiles";
    return {};
}

namespace {

// Function-local statics are set up on first use. They stay empty until the matching Use call sets
// them.
std::string& SettingsFolder() {
    static std::string folder;
    return folder;
}

std::string& ProfileFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void UseUserProfileFolder(std::string folder) {
    ProfileFolder() = std::move(folder);
}

const std::string& UserProfileFolder() {
    return ProfileFolder();
}

void UseUserSettingsFolder(std::string folder) {
    SettingsFolder() = std::move(folder);
}

const std::string& UserSettingsFolder() {
    return SettingsFolder();
}

std::string SettingsFilePath(const std::string& programPath, const std::string& userFolder, std::string_view name,
                             bool forWriting) {
    const std::string shipped = DataFilePath(programPath, name);
    // A name with separators never uses the user folder. When writing, the shipped file is
    // returned only if it exists and can be written.
    if (userFolder.empty() || !IsPlainFileName(name)) {
        return forWriting && !DataFileWritable(shipped) ? std::string() : shipped;
    }
    const std::string own = userFolder + "/" + std::string(name);
    if (forWriting) {
        std::error_code error;
        // The user folder is created when writing. If that fails, no path is returned.
        std::filesystem::create_directories(userFolder, error);
        return error ? std::string() : own;
    }
    return DataFileExists(own) ? own : shipped;
}

bool DataFileWritable(const std::string& path) {
    if (!DataFileExists(path)) return false;
    // Append mode opens the file without truncating it, so the probe tests write access and leaves
    // the content unchanged.
    std::ofstream probe(path, std::ios::out | std::ios::app);
    return probe.is_open();
}

}  // namespace kirvos
