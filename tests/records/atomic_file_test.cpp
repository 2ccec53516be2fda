// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/atomic_file.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_folder.h"

namespace kirvos {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The names in a folder, the hidden ones included.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted to make comparisons
    // with the expected vectors stable, for example {"a-folder", "locked.ws1"}.
    std::sort(names.begin(), names.end());
    return names;
}

// The 07777 mask keeps the permission bits and the setuid, setgid and sticky bits and drops the
// file type bits, so a regular file made 0640 compares equal to 0640u. The result of stat is not
// checked: a missing file leaves info zeroed and gives 0.
unsigned Mode(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

std::string Folder(const std::string& file) { return fs::path(file).parent_path().string(); }

// Runs body in a child process and returns its exit code (what the body returns); a body that
// cannot set up its conditions returns 77.
template <class Body>
int InChild(Body body) {
    // The child leaves with _exit and the body's result, so it skips exit handlers and never
    // returns into the test framework's own flow. The parent maps a death by signal to 128 plus
    // the signal number, so a crash can never read as a success code 0. Only the low 8 bits of the
    // body's result survive.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneWholeLeavingNoTemporary) {
    TempFolder folder;
    const std::string target = folder.File("out.json");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(target, "first", error)) << error;
    EXPECT_EQ(TempFolder::Read(target), "first");
    ASSERT_TRUE(WriteLinesWhole(target, {"a", "b"}, error)) << error;
    EXPECT_EQ(TempFolder::Read(target), "a\nb\n");
    EXPECT_EQ(Names(Folder(target)), std::vector<std::string>{"out.json"});
    EXPECT_TRUE(error.empty());
}

TEST(AtomicFile, KeepsTheTargetsPermissionsAndGivesANewFileTheUmasks) {
    TempFolder folder;
    const std::string target = folder.File("p.ws1");
    std::string error;
    // The list includes 0200, which the owner cannot read, and 0755 with its execute bits. Each
    // replacement must carry the old mode across to the new content.
    for (const unsigned mode : {0600u, 0640u, 0664u, 0755u, 0200u}) {
        folder.Write("p.ws1", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileWhole(target, "new", error)) << error;
        EXPECT_EQ(Mode(target), mode) << std::oct << mode;
        EXPECT_EQ(TempFolder::Read(target), "new");
    }
    // With umask 027 a new file gets 0666 & ~027 = 0640. The old umask is put back before the
    // ASSERT, so a failure cannot leave the changed mask for later tests.
    const mode_t old = ::umask(027);
    const bool written = WriteFileWhole(folder.File("fresh.txt"), "x", error);
    ::umask(old);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(Mode(folder.File("fresh.txt")), 0640u);
}

TEST(AtomicFile, RefusesWhatItMayNotReplaceAndChangesNothing) {
    TempFolder folder;
    const std::string locked = folder.Write("locked.ws1", "kept");
    ::chmod(locked.c_str(), 0444);
    fs::create_directory(folder.File("a-folder"));
    struct Case {
        std::string target;
        AtomicFile::Failure why;
        std::string says;
    } cases[] = {
        {locked, AtomicFile::Failure::WriteProtected, "write-protected"},
        {folder.File("a-folder"), AtomicFile::Failure::IsFolder, "is a folder"},
        {folder.File("no-such/out.pdf"), AtomicFile::Failure::NoFolder, "does not exist"},
        {"", AtomicFile::Failure::NoName, "no file name"},
    };
    // Every refusal gives a Failure value and a phrase, and names the target except when the name
    // is empty. Path stays empty because no temporary was made. The listing below shows that none
    // was left behind.
    for (const Case& c : cases) {
        AtomicFile file(c.target);
        EXPECT_FALSE(file.Open()) << c.target;
        EXPECT_EQ(file.Why(), c.why) << c.target;
        EXPECT_NE(file.Error().find(c.says), std::string::npos) << file.Error();
        if (!c.target.empty()) {
            EXPECT_NE(file.Error().find(c.target), std::string::npos) << file.Error();
        }
        EXPECT_TRUE(file.Path().empty());
    }
    EXPECT_EQ(TempFolder::Read(locked), "kept");
    EXPECT_EQ(Mode(locked), 0444u);
    EXPECT_EQ(Names(folder.File("")), (std::vector<std::string>{"a-folder", "locked.ws1"}));

    // Write-protected after the temporary was made: the commit refuses as well.
    const std::string later = folder.Write("later.ws1", "kept");
    // Open and Write succeed while the file is still writable. The chmod to 0444 comes just before
    // Commit, so the check at commit time is the one under test, and the failed commit must also
    // remove its temporary.
    AtomicFile file(later);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("new"));
    ::chmod(later.c_str(), 0444);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Why(), AtomicFile::Failure::WriteProtected);
    EXPECT_EQ(TempFolder::Read(later), "kept");
    EXPECT_FALSE(fs::exists(file.Path()));
}

TEST(AtomicFile, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    const std::string real = folder.Write("real/p.ws1", "old");
    fs::create_symlink("real/p.ws1", folder.File("link.ws1"));
    fs::create_symlink("real/new.ws1", folder.File("dangling.ws1"));
    std::string error;
    // The write goes through the link to real/p.ws1 and keeps the link itself. The dangling link
    // makes its missing file real/new.ws1, and the listing of real shows no temporary left there.
    ASSERT_TRUE(WriteFileWhole(folder.File("link.ws1"), "new", error)) << error;
    ASSERT_TRUE(WriteFileWhole(folder.File("dangling.ws1"), "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.File("link.ws1")));
    EXPECT_TRUE(fs::is_symlink(folder.File("dangling.ws1")));
    EXPECT_EQ(TempFolder::Read(real), "new");
    EXPECT_EQ(TempFolder::Read(folder.File("real/new.ws1")), "made");
    EXPECT_EQ(Names(folder.File("real")), (std::vector<std::string>{"new.ws1", "p.ws1"}));
}

TEST(AtomicFile, AWriterOfItsOwnWritesThePathThenCommitsOrDiscards) {
    TempFolder folder;
    const std::string target = folder.Write("picture.svg", "old");
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.Open()) << file.Error();
        // The temporary sits in the target's own folder under a name IsWholeWriteTemporary
        // accepts. Writing it with a plain ofstream leaves the target untouched until Commit.
        EXPECT_NE(file.Path(), target);
        EXPECT_EQ(Folder(file.Path()), Folder(target));
        EXPECT_TRUE(IsWholeWriteTemporary(file.Path()));
        std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << "<svg/>";
        EXPECT_EQ(TempFolder::Read(target), "old");
        ASSERT_TRUE(file.Commit()) << file.Error();
    }
    EXPECT_EQ(TempFolder::Read(target), "<svg/>");
    std::string temporary;
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.Open());
        temporary = file.Path();
        std::ofstream(file.Path()) << "half";
        // Discard removes the temporary. A later Commit then has nothing to commit and reports
        // NotOpen rather than writing the target.
        file.Discard();
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Why(), AtomicFile::Failure::NotOpen);
    }
    {
        AtomicFile abandoned(target);  // neither committed nor discarded: gone with the object
        ASSERT_TRUE(abandoned.Open());
        temporary = abandoned.Path();
    }
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(TempFolder::Read(target), "<svg/>");
}

TEST(AtomicFile, TwoWritesAtOnceUseTwoTemporaries) {
    TempFolder folder;
    const std::string target = folder.File("p.ws1");
    // Two writers of one target open different temporaries, and each Commit replaces the target
    // whole, so the last commit wins: 10000 'a' bytes, then 10000 'b' bytes.
    AtomicFile first(target), second(target);
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(second.Open());
    EXPECT_NE(first.Path(), second.Path());
    ASSERT_TRUE(first.Write(std::string(10000, 'a')));
    ASSERT_TRUE(second.Write(std::string(10000, 'b')));
    ASSERT_TRUE(first.Commit()) << first.Error();
    EXPECT_EQ(TempFolder::Read(target), std::string(10000, 'a'));
    ASSERT_TRUE(second.Commit()) << second.Error();
    EXPECT_EQ(TempFolder::Read(target), std::string(10000, 'b'));
    EXPECT_EQ(Names(folder.File("")), std::vector<std::string>{"p.ws1"});
}

// A write that the file system stops part way (a file size limit here, a full disk below) leaves
// the old content whole and no temporary behind.
TEST(AtomicFile, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    TempFolder folder;
    const std::string target = folder.Write("out.json", "old output");
    // The limit and the ignored signal are set in a child so the test process keeps its own. With
    // SIGXFSZ ignored, a write past 4096 bytes fails with EFBIG, whose text is "File too large",
    // instead of killing the child. Codes 1 and 2 tell a wrong success from a wrong message.
    const int result = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 77;
        std::string error;
        if (WriteFileWhole(target, std::string(100000, 'x'), error)) return 1;
        return error.find(target) != std::string::npos && error.find("File too large") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TempFolder::Read(target), "old output");
    EXPECT_EQ(Names(folder.File("")), std::vector<std::string>{"out.json"});
}

TEST(AtomicFile, AFullFileSystemLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string mount = folder.File("small");
    fs::create_directory(mount);
    const int result = InChild([&] {
        // A file system of 64 KiB of its own, in a mount namespace of this process alone.
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        // The first 20000 bytes fit in 64 KiB, but the 200000-byte replacement cannot. The old
        // file must then stay whole and alone, with return codes 3, 1, 2, 4 and 5 each naming the
        // failed step.
        if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
        const std::string target = mount + "/out.json";
        std::string error;
        if (!WriteFileWhole(target, std::string(20000, 'o'), error)) return 3;
        if (WriteFileWhole(target, std::string(200000, 'n'), error)) return 1;
        if (error.find("No space left on device") == std::string::npos) return 2;
        if (TempFolder::Read(target) != std::string(20000, 'o')) return 4;
        return Names(mount) == std::vector<std::string>{"out.json"} ? 0 : 5;
    });
    // Code 77 means the child could not build its file system, so the test is skipped rather than
    // failed.
    if (result == 77) GTEST_SKIP() << "no mount namespace for a small file system here";
    EXPECT_EQ(result, 0);
}

TEST(AtomicFile, TheNextWriteRemovesTheTemporariesOfAnEndedProcess) {
    TempFolder folder;
    const std::string target = folder.Write("p.ws1", "old");
    // A child that exits at once and is reaped gives a process id known to have ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string ofEnded = ".p.ws1.kirvos-" + std::to_string(ended) + "-0123456789abcdef.tmp";
    const std::string ofRunning = ".p.ws1.kirvos-" + std::to_string(::getppid()) + "-0123456789abcdef.tmp";
    const std::string ofThisNotHeld = ".p.ws1.kirvos-" + std::to_string(::getpid()) + "-00000000000000aa.tmp";
    const std::string ofOther = ".q.ws1.kirvos-" + std::to_string(ended) + "-0123456789abcdef.tmp";
    for (const std::string& name : {ofEnded, ofRunning, ofThisNotHeld, ofOther}) folder.Write(name, "part");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(target, "new", error)) << error;
    // Only temporaries of this target whose process has ended, or of this process but not held
    // open, are removed. The parent process is still running, so its temporary stays, and the
    // temporary for q.ws1 stays because it belongs to another target.
    std::vector<std::string> kept{ofOther, ofRunning, "p.ws1"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder.File("")), kept);
}

TEST(AtomicFile, KnowsItsTemporariesByName) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".p.ws1.kirvos-123-0123456789abcdef.tmp", true},
        {"/a/b/.x.kirvos-y.pdf.kirvos-9-ab.tmp", true},
        {"p.ws1.kirvos-123-0123456789abcdef.tmp", false},  // not hidden: not one of ours
        {".p.ws1.kirvos-123-0123456789abcdef", false},
        {".p.ws1.kirvos--ab.tmp", false},
        {".p.ws1.kirvos-12x-ab.tmp", false},
        {".p.ws1.kirvos-12-XY.tmp", false},
        {"p.ws1", false},
        {"p.ws1.saving", false},
    };
    // A temporary is hidden and ends with ".kirvos-", a decimal process id, "-", hex digits and
    // ".tmp". The second case shows that the folder part is ignored and that the target's own name
    // may contain ".kirvos-".
    for (const auto& c : cases) EXPECT_EQ(IsWholeWriteTemporary(c.name), c.temporary) << c.name;
}

TEST(AtomicFile, WritesADeviceOrAPipeDirectly) {
    std::string error;
    // A character device is written in place and is not replaced by a renamed regular file, so
    // /dev/null stays a device.
    EXPECT_TRUE(WriteFileWhole("/dev/null", "anything", error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));

    // A pipe that nobody reads is refused at once instead of waiting for a reader.
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(WriteFileWhole(pipe, "x", error));
    EXPECT_NE(error.find(pipe), std::string::npos) << error;
    // Refusing the pipe leaves no temporary beside it in the folder.
    EXPECT_EQ(Names(folder.File("")), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace kirvos
