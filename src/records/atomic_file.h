// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole. The new content goes to a temporary file of its own beside the target, is
// flushed to the disk and then renamed over the target, so the target holds its old content or the
// new one and never a part of either, whatever stops the write (a full disk, a kill, a power cut).
// Every program output goes through here: projects, settings, JSON, reports, pictures, tables.
//
// A writer that holds the bytes:
//     std::string why;
//     if (!WriteFileWhole("out.json", text, why)) ... why names the file and the reason
// A writer that must open a file name itself (a PDF or SVG writer, an image's save) writes to the
// temporary's path, then commits or discards:
//     AtomicFile file("report.pdf");
//     if (!file.Open()) return Fail(file.Error());
//     bool painted = PaintTo(file.Path());
//     if (!painted) file.Discard(); else if (!file.Commit()) return Fail(file.Error());
//
// The promises:
// - The temporary is named ".NAME.kirvos-PID-RANDOM.tmp" in the target's folder (hidden, and not
//   NAME's extension, so no reader or file dialog takes it for the file); two writes at once never
//   share one. Temporaries that a killed program left of the same target are removed by the next
//   write of it.
// - A link is followed: the file it names is replaced and the link stays. An existing target keeps
//   its permission bits (and its owner and group where the system allows it); a new file gets the
//   usual permissions of the user's umask. A hard link to the target is not kept: the name gets the
//   new file, the other names keep the old content.
// - A target without any write permission (write-protected) is refused and left as it was; so is a
//   folder and anything that is neither a regular file nor a character device or pipe. A character
//   device or pipe (/dev/stdout, /dev/null, a pipe of the shell) is written directly, there being
//   nothing to replace.
// - On any failure the temporary is removed and Error() says which file and why.

#include <string>
#include <string_view>
#include <vector>

namespace kirvos {

class AtomicFile {
public:
    // Why a write failed; the system's error number, where there is one, is SystemError().
    enum class Failure {
        None,
        NoName,             // an empty file name
        IsFolder,           // the target is a folder
        NotAFile,           // the target is a block device, a socket or another thing that is no file
        WriteProtected,     // the target may not be written (no write permission)
        NoFolder,           // the folder of the target does not exist
        FolderNotWritable,  // no file can be created in the target's folder
        WriteFailed,        // writing, flushing or renaming failed (a full disk, a quota, an I/O error)
        NotOpen,            // Write or Commit without a successful Open, or after Commit or Discard
    };

    explicit AtomicFile(std::string target);
    ~AtomicFile();  // discards an uncommitted temporary
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary beside it (empty). false with Error() when the
    // target is refused or no temporary can be made; nothing is changed on the disk then.
    bool Open();
    // The file to write to: the temporary (the target itself for a device or a pipe). Empty before
    // Open.
    const std::string& Path() const { return path_; }
    // Appends bytes to the temporary. false with Error() on a failure (the temporary is removed).
    bool Write(std::string_view bytes);
    // Flushes the temporary to the disk, gives it the target's permissions and renames it over the
    // target (the target's folder flushed too). false with Error() on a failure: the temporary is
    // removed and the target is as it was.
    bool Commit();
    // Removes the temporary; the target stays as it was. Nothing when already committed or discarded.
    void Discard();

    // The target as given, and the file actually replaced (a link followed).
    const std::string& Target() const { return target_; }
    const std::string& ResolvedTarget() const { return resolved_; }
    Failure Why() const { return failure_; }
    int SystemError() const { return systemError_; }
    // One line naming the file and the reason: "cannot write /a/out.json: No space left on device".
    const std::string& Error() const { return error_; }

private:
    bool Fail(Failure failure, int systemError, const std::string& reason);
    bool ResolveTarget();
    bool CreateTemporary();
    void CloseDescriptor();

    std::string target_;
    std::string resolved_;
    std::string path_;
    int descriptor_ = -1;
    bool direct_ = false;      // a device or a pipe, written in place
    bool existed_ = false;     // the target existed at Open
    unsigned int mode_ = 0;    // the target's permission bits when it existed
    unsigned int owner_ = 0;   // its owner and group
    unsigned int group_ = 0;
    bool open_ = false;        // a temporary is held and neither committed nor discarded
    Failure failure_ = Failure::None;
    int systemError_ = 0;
    std::string error_;
};

// Writes content as the whole of target through an AtomicFile. false with the reason in `error`
// (the target as it was).
bool WriteFileWhole(const std::string& target, std::string_view content, std::string& error);
// The same for text lines, each followed by LF.
bool WriteLinesWhole(const std::string& target, const std::vector<std::string>& lines, std::string& error);

// Whether a file name is one of the temporaries above (".NAME.kirvos-PID-RANDOM.tmp"), which
// every reader of a folder passes over.
bool IsWholeWriteTemporary(std::string_view fileName);

}  // namespace kirvos
