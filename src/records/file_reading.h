// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole input file safely. Only a regular file is read (a link is followed to one): a
// folder, a device such as /dev/zero, a named pipe or a socket is refused before a byte is read,
// since reading one would fail with an exception, never end or wait forever. At most a stated size
// is read, far above any real project or data file, so a huge file is refused in a moment instead of
// filling the memory. Every refusal names the file and the reason in one line.

#include <cstddef>
#include <string>

namespace kirvos {

// Largest input file read: 50 MB, above any project (a project of the largest tables the windows
// hold is below 1 MB) and any data file.
inline constexpr std::size_t kMaxInputFileBytes = 50u * 1024u * 1024u;

enum class ReadFailure {
    None,
    Missing,     // no such file (or a folder of its path is missing)
    Folder,      // a folder
    NotAFile,    // a device, a pipe, a socket
    TooLarge,    // more than the size allowed
    Unreadable,  // no permission, or a read error
};

// Reads the whole file into content. false with `why` ("cannot read /a/b.ws1: it is a folder") and
// failure set; content is untouched then.
bool ReadWholeFile(const std::string& fileName, std::string& content, std::string& why,
                   ReadFailure* failure = nullptr, std::size_t maxBytes = kMaxInputFileBytes);

}  // namespace kirvos
