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

// Whether path names an existing regular file (an empty path never does).
bool DataFileExists(const std::string& path);

// Whether path names an existing regular file that may be written. The test opens the file for
// appending, which changes nothing in it.
bool DataFileWritable(const std::string& path);

}  // namespace kirvos
