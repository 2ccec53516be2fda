// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kirvos {

namespace {

constexpr std::string_view kMarker = ".kirvos-";
constexpr std::string_view kSuffix = ".tmp";
// The part of the target's name kept in a temporary's name, so that the name stays within the
// file system's 255 bytes.
constexpr std::size_t kNameKept = 200;
// A temporary of a process that still runs is taken for a leftover only when it is this old: a
// process number may have been given to a new process since the crash.
constexpr std::time_t kLeftoverAge = 12 * 60 * 60;
// Links followed at most (the system's own limit is 40).
constexpr int kLinkHops = 40;

// The temporaries this process writes at the moment, so that a write never takes another one of
// the same process for a leftover.
std::mutex activeMutex;
std::set<std::string>& ActiveTemporaries() {
    static std::set<std::string> active;
    return active;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".NAME.kirvos-": the beginning of every temporary of the file NAME.
std::string TemporaryPrefix(const std::string& name) {
    return "." + name.substr(0, std::min(name.size(), kNameKept)) + std::string(kMarker);
}

// The process number in a temporary's name after its prefix ("PID-RANDOM.tmp"); -1 when the rest
// is not of that form.
long TemporaryProcess(std::string_view rest) {
    if (rest.size() <= kSuffix.size() || rest.substr(rest.size() - kSuffix.size()) != kSuffix) return -1;
    rest.remove_suffix(kSuffix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || dash + 1 == rest.size()) return -1;
    long process = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return -1;
        process = process * 10 + (rest[i] - '0');
    }
    for (std::size_t i = dash + 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return -1;
    }
    return process;
}

// Removes the temporaries of the file `name` in `folder` that no running write holds: those of a
// process that has ended, those of this process that it does not hold, and any older than
// kLeftoverAge. What cannot be removed stays (it is never read as the file).
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return;
    const long self = static_cast<long>(::getpid());
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view file(entry->d_name);
        if (file.compare(0, prefix.size(), prefix) != 0) continue;
        const long process = TemporaryProcess(file.substr(prefix.size()));
        if (process <= 0) continue;
        const std::string path = folder + "/" + std::string(file);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        bool stale = now - info.st_mtime > kLeftoverAge;
        if (process == self) {
            const std::lock_guard<std::mutex> lock(activeMutex);
            stale = stale || ActiveTemporaries().count(path) == 0;
        } else if (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH) {
            stale = true;
        }
        if (stale) leftovers.push_back(path);
    }
    ::closedir(directory);
    for (const std::string& path : leftovers) ::unlink(path.c_str());
}

std::string RandomPart() {
    static std::atomic<unsigned long long> serial{0};
    thread_local std::mt19937_64 generator{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
    const unsigned long long value = generator() ^ (serial.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", value);
    return text;
}

bool WriteAll(int descriptor, std::string_view bytes, int& systemError) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            systemError = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void FlushFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);  // not every file system flushes a folder; the rename is done either way
    ::close(descriptor);
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(Failure failure, int systemError, const std::string& reason) {
    failure_ = failure;
    systemError_ = systemError;
    error_ = "cannot write " + (target_.empty() ? std::string("a file without a name") : target_) + ": " + reason;
    return false;
}

bool AtomicFile::ResolveTarget() {
    resolved_ = target_;
    for (int hop = 0;; ++hop) {
        struct stat link {};
        if (::lstat(resolved_.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
        if (hop == kLinkHops) return Fail(Failure::NotAFile, ELOOP, std::strerror(ELOOP));
        std::vector<char> buffer(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 255) + 1);
        const ssize_t length = ::readlink(resolved_.c_str(), buffer.data(), buffer.size());
        if (length < 0) return Fail(Failure::NotAFile, errno, std::strerror(errno));
        std::string next(buffer.data(), static_cast<std::size_t>(length));
        if (next.empty() || next[0] != '/') next = FolderOf(resolved_) + "/" + next;
        resolved_ = next;
    }

    struct stat info {};
    if (::stat(resolved_.c_str(), &info) == 0) {
        existed_ = true;
        if (S_ISDIR(info.st_mode)) return Fail(Failure::IsFolder, EISDIR, "it is a folder");
        if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
            direct_ = true;
            return true;
        }
        if (!S_ISREG(info.st_mode)) return Fail(Failure::NotAFile, 0, "it is not a regular file");
        // The permission bits decide what a user calls write-protected; access() decides for this
        // user (the owner may have write permission that another user lacks).
        if ((info.st_mode & 0222) == 0 || ::access(resolved_.c_str(), W_OK) != 0) {
            return Fail(Failure::WriteProtected, EACCES, "the file is write-protected");
        }
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
        return true;
    }
    if (errno != ENOENT) return Fail(Failure::NotAFile, errno, std::strerror(errno));
    struct stat folder {};
    const std::string folderName = FolderOf(resolved_);
    if (::stat(folderName.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        return Fail(Failure::NoFolder, ENOENT, "the folder " + folderName + " does not exist");
    }
    return true;
}

bool AtomicFile::CreateTemporary() {
    const std::string folder = FolderOf(resolved_);
    const std::string name = NameOf(resolved_);
    RemoveLeftovers(folder, name);
    const std::string prefix = folder + "/" + TemporaryPrefix(name) + std::to_string(::getpid()) + "-";
    // A new file gets 0666 less the user's umask, as any program's new file; an existing target's
    // bits are set at Commit, and until then the temporary is the owner's alone.
    const mode_t mode = existed_ ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = prefix + RandomPart() + std::string(kSuffix);
        descriptor_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (descriptor_ >= 0) {
            path_ = candidate;
            const std::lock_guard<std::mutex> lock(activeMutex);
            ActiveTemporaries().insert(path_);
            return true;
        }
        if (errno == EEXIST || errno == EINTR) continue;
        const int error = errno;
        return Fail(Failure::FolderNotWritable, error,
                    "no file can be created in the folder " + folder + " (" + std::strerror(error) + ")");
    }
    return Fail(Failure::FolderNotWritable, EEXIST, "no free temporary name in the folder " + folder);
}

bool AtomicFile::Open() {
    Discard();
    failure_ = Failure::None;
    systemError_ = 0;
    error_.clear();
    existed_ = direct_ = false;
    if (target_.empty()) return Fail(Failure::NoName, EINVAL, "no file name");
    if (!ResolveTarget()) return false;
    if (direct_) {
        // A pipe opened without a reader fails at once rather than waiting for one.
        descriptor_ = ::open(resolved_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) return Fail(Failure::WriteFailed, errno, std::strerror(errno));
        ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
        path_ = resolved_;
        open_ = true;
        return true;
    }
    if (!CreateTemporary()) return false;
    open_ = true;
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    if (!open_ || descriptor_ < 0) return Fail(Failure::NotOpen, EBADF, "the file is not open for writing");
    int error = 0;
    if (WriteAll(descriptor_, bytes, error)) return true;
    const bool direct = direct_;
    Discard();
    return Fail(Failure::WriteFailed, error,
                std::string(std::strerror(error)) + (direct ? "" : " (the file was left as it was)"));
}

bool AtomicFile::Commit() {
    if (!open_) return Fail(Failure::NotOpen, EBADF, "the file is not open for writing");
    if (direct_) {
        const int result = ::close(descriptor_);
        const int error = errno;
        descriptor_ = -1;
        open_ = false;
        return result == 0 || error == EINTR || Fail(Failure::WriteFailed, error, std::strerror(error));
    }
    auto failWrite = [this](int error) {
        Discard();
        return Fail(Failure::WriteFailed, error, std::string(std::strerror(error)) + " (the file was left as it was)");
    };
    if (descriptor_ >= 0) {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        if (result != 0 && errno != EINTR) return failWrite(errno);
    }
    // Opened again by name: a writer given the path may have written it through a file of its own.
    const int file = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) return failWrite(errno);
    if (existed_) {
        // The target may have been write-protected since Open; it is kept so.
        struct stat now {};
        if (::stat(resolved_.c_str(), &now) == 0 && S_ISREG(now.st_mode)) {
            if ((now.st_mode & 0222) == 0 || ::access(resolved_.c_str(), W_OK) != 0) {
                ::close(file);
                Discard();
                return Fail(Failure::WriteProtected, EACCES, "the file is write-protected");
            }
            mode_ = now.st_mode & 07777;
            owner_ = now.st_uid;
            group_ = now.st_gid;
        }
        // Owner and group are kept where the system allows it (the owner may give the group of
        // the file only when the user belongs to it; root may give any).
        if (::fchown(file, owner_, group_) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(file, static_cast<uid_t>(-1), group_);
        }
        if (::fchmod(file, static_cast<mode_t>(mode_)) != 0) {
            const int error = errno;
            ::close(file);
            return failWrite(error);
        }
    }
    if (::fsync(file) != 0) {
        const int error = errno;
        ::close(file);
        return failWrite(error);
    }
    ::close(file);
    if (::rename(path_.c_str(), resolved_.c_str()) != 0) return failWrite(errno);
    {
        const std::lock_guard<std::mutex> lock(activeMutex);
        ActiveTemporaries().erase(path_);
    }
    open_ = false;
    FlushFolder(FolderOf(resolved_));
    return true;
}

void AtomicFile::CloseDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

void AtomicFile::Discard() {
    CloseDescriptor();
    if (!open_) return;
    open_ = false;
    if (direct_) return;
    ::unlink(path_.c_str());
    const std::lock_guard<std::mutex> lock(activeMutex);
    ActiveTemporaries().erase(path_);
}

bool WriteFileWhole(const std::string& target, std::string_view content, std::string& error) {
    AtomicFile file(target);
    if (!file.Open() || !file.Write(content) || !file.Commit()) {
        error = file.Error();
        return false;
    }
    error.clear();
    return true;
}

bool WriteLinesWhole(const std::string& target, const std::vector<std::string>& lines, std::string& error) {
    std::string content;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    content.reserve(size);
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }
    return WriteFileWhole(target, content, error);
}

bool IsWholeWriteTemporary(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    if (fileName.empty() || fileName[0] != '.') return false;
    // The marker is searched from the end: the target's own name may hold ".kirvos-".
    std::size_t marker = fileName.rfind(kMarker);
    while (marker != std::string_view::npos && marker > 0) {
        if (TemporaryProcess(fileName.substr(marker + kMarker.size())) > 0) return true;
        marker = fileName.rfind(kMarker, marker - 1);
    }
    return false;
}

}  // namespace kirvos
