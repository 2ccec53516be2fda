// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data files live. Every data file (catalogues, languages, standards, window
// layout, designer details, profile data, snow-load place lists, help documents) lies in one folder,
// the folder of the program path the project model is built with, and every reader builds its path
// through DataFilePath, so no file outside that folder is ever read or written. Which folder that is
// follows one rule (DataProgramPath): beside the executable when the data lie there, else the
// installed data folder.

#include <string>
#include <string_view>

namespace kirvos {

// Folder of the program file: everything before the last "/" or "\" of programPath.
// Returns false (folder untouched) when the path holds no separator: then no data file exists.
bool ProgramFolder(std::string_view programPath, std::string& folder);

// Whether name is a bare file name: not empty, no "/" or "\", no NUL, and not "." or "..".
bool IsPlainFileName(std::string_view name);

// Path of the data file name in the program folder (folder + "/" + name), or an empty string when
// programPath has no separator or name does not stay inside the folder. name is a bare file name,
// or a relative path below the folder (help documents lie in subfolders) whose every part is a bare
// file name; a stored "\" is taken as "/". Absolute names and "." or ".." parts are refused.
//   DataFilePath("/opt/kirvos/bin/kirvos", "languages.dat") == "/opt/kirvos/bin/languages.dat"
//   DataFilePath("/opt/kirvos/bin/kirvos", "help\\en\\index.html") == "/opt/kirvos/bin/help/en/index.html"
//   DataFilePath("/opt/kirvos/bin/kirvos", "../secret") == ""
std::string DataFilePath(std::string_view programPath, std::string_view name);

// The program path to build the project model with: a path whose folder holds the data files.
//   1. languages.dat lies beside the executable (a build tree, or a folder copied as a whole): the
//      executable's own path.
//   2. Otherwise, when languages.dat lies in installedData, a folder named relative to the
//      executable's folder (an installation keeps the executables in <prefix>/bin and the data in
//      <prefix>/share/kirvos, so "../share/kirvos"): a path in that folder with the executable's name.
//   3. Otherwise the executable's own path: the program runs without data files.
// An installed data folder is normally read-only; defaults.dat and user.dat are then never written
// (see DataFileWritable).
//   DataProgramPath("/usr/bin/kirvos", "../share/kirvos") == "/usr/share/kirvos/kirvos"
//   (when /usr/bin/languages.dat does not exist and /usr/share/kirvos/languages.dat does)
std::string DataProgramPath(const std::string& executablePath, std::string_view installedData);

// The user's own settings folder by the XDG base directory rule: $XDG_CONFIG_HOME/kirvos, or
// $HOME/.config/kirvos when XDG_CONFIG_HOME is unset, empty or relative. "" when neither names an
// absolute folder.
std::string UserConfigFolder();

// The per-user settings folder of this process: where the programs keep the designer details
// (user.dat) and the window layout (defaults.dat) of the user, since an installed data folder is
// shared and read-only. Empty (the default): the data folder's own files, as the libraries and
// tests use them. The programs set it once at start, before any project model is made
// (UseUserSettingsFolder(UserConfigFolder())); every project model made afterwards takes it.
void UseUserSettingsFolder(std::string folder);
const std::string& UserSettingsFolder();

// The user's own profile folder by the XDG base directory rule: $XDG_DATA_HOME/kirvos/profiles, or
// $HOME/.local/share/kirvos/profiles when XDG_DATA_HOME is unset, empty or relative. "" when neither
// names an absolute folder.
std::string UserProfileFolderByXdg();

// The folder of the designer's own profile data files for this process (the user catalogue offered
// after the shipped profiles). Empty (the default): no user catalogue, as the libraries and tests
// use them. The programs set it once at start (UserProfileFolderByXdg, or the command line's
// --profile-dir); every project model made afterwards takes it.
void UseUserProfileFolder(std::string folder);
const std::string& UserProfileFolder();

// Path of a settings file (user.dat, defaults.dat) for reading or writing.
//   userFolder empty: the data folder's file; for writing only when it exists and may be written.
//   userFolder set: reading takes the user's file when it exists, else the data folder's (the
//   shipped defaults: the user's copy appears at the first save); writing always the user's (the
//   folder is created when missing).
// "" when there is nothing to read or no place to write.
std::string SettingsFilePath(const std::string& programPath, const std::string& userFolder, std::string_view name,
                             bool forWriting);

// Whether path names an existing regular file (an empty path never does).
bool DataFileExists(const std::string& path);

// Whether path names an existing regular file that may be written. The test opens the file for
// appending, which changes nothing in it.
bool DataFileWritable(const std::string& path);

}  // namespace kirvos
