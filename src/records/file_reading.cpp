// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/file_reading.h"

#include <fcntl.h>     // open, O_NONBLOCK
#include <sys/stat.h>  // fstat, S_ISREG
#include <unistd.h>    // read, close

#include <cerrno>
#include <cstring>  // std::strerror

namespace kirvos {

namespace {

// Builds the one-line message "cannot read <name>: <reason>" into why, records the kind when a
// failure pointer is given, and returns false so that every refusal below can return its result
// directly.
bool Refuse(const std::string& fileName, const std::string& reason, ReadFailure kind, std::string& why,
            ReadFailure* failure) {
    why = "cannot read " + fileName + ": " + reason;
    if (failure) *failure = kind;
    return false;
}

// Closes the descriptor however the read ends.
struct Descriptor {
    // Negative when open failed, and the destructor then closes nothing.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool ReadWholeFile(const std::string& fileName, std::string& content, std::string& why, ReadFailure* failure,
                   std::size_t maxBytes) {
    // Both outputs are reset first, so a success leaves failure at None and why empty.
    if (failure) *failure = ReadFailure::None;
    why.clear();
    // An empty name is refused as Missing, and the message shows a pair of quote marks in place of
    // the name.
    if (fileName.empty()) return Refuse("\"\"", "no file name", ReadFailure::Missing, why, failure);
    // Looked at before it is opened: opening a pipe for reading waits for a writer.
    struct stat info {};
    // stat follows a symbolic link, so a link to a regular file passes the checks below.
    if (::stat(fileName.c_str(), &info) != 0) {
        const int error = errno;
        // ENOENT and ENOTDIR both mean the path leads nowhere; any other error, such as EACCES,
        // becomes Unreadable with the system's message.
        if (error == ENOENT || error == ENOTDIR) return Refuse(fileName, "no such file", ReadFailure::Missing, why, failure);
        return Refuse(fileName, std::strerror(error), ReadFailure::Unreadable, why, failure);
    }
    if (S_ISDIR(info.st_mode)) return Refuse(fileName, "it is a folder, not a file", ReadFailure::Folder, why, failure);
    if (!S_ISREG(info.st_mode)) {
        // Character and block devices get the same message; a socket falls through to the last
        // one.
        const char* what = S_ISFIFO(info.st_mode)  ? "it is a named pipe, not a file"
                           : S_ISCHR(info.st_mode) ? "it is a device, not a file"
                           : S_ISBLK(info.st_mode) ? "it is a device, not a file"
                                                   : "it is not a regular file";
        return Refuse(fileName, what, ReadFailure::NotAFile, why, failure);
    }
    // Non-blocking, and checked again once open: the name may have been replaced in between.
    Descriptor file{::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) return Refuse(fileName, std::strerror(errno), ReadFailure::Unreadable, why, failure);
    // The type is checked on the opened descriptor because that is what will be read; a failing
    // fstat is also reported as NotAFile.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return Refuse(fileName, "it is not a regular file", ReadFailure::NotAFile, why, failure);
    }
    // The limit is shown in whole megabytes by integer division: the default 52428800 / 1048576
    // gives "50 MB", and a limit under 1 MB would show "0 MB".
    const auto tooLarge = [&] {
        return Refuse(fileName,
                      "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB, more than any project or "
                      "data file holds",
                      ReadFailure::TooLarge, why, failure);
    };
    // A file already over the limit is refused from its stat size without reading a byte.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
    std::string bytes;
    // Reserving the reported size lets a file that does not grow fill the string without
    // reallocating.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        // A read returning 0 marks the end of the file.
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            return Refuse(fileName, std::strerror(errno), ReadFailure::Unreadable, why, failure);
        }
        // A file that grows while it is read is held to the same size.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // content is assigned only here, so every refusal leaves the caller's content as it was.
    content = std::move(bytes);
    return true;
}

}  // namespace kirvos
