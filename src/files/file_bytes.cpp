#include "files/file_bytes.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marvok {

namespace {

QString Q(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string Text(const QString& s) { return s.toStdString(); }

std::string System_Error(int error) { return Text(QString::fromLocal8Bit(std::strerror(error))); }

// The folder part of a path ("." for a bare name).
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Six letters or digits, for the name of a temporary.
std::string Random_Suffix() {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, 'x');
    for (char& c : suffix) c = Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))];
    return suffix;
}

// A temporary beside its file, written, flushed and synced whole.
class Temporary_File {
public:
    Temporary_File() = default;
    Temporary_File(const Temporary_File&) = delete;
    Temporary_File& operator=(const Temporary_File&) = delete;
    // Removed unless it was renamed over its file.
    ~Temporary_File() {
        if (handle_ >= 0) ::close(handle_);
        if (!path_.empty() && !renamed_) ::unlink(path_.c_str());
    }

    // Empty on success, else why not.
    std::string Write(const std::string& target, const std::string& bytes) {
        // A rename over a folder, or over a file that may not be written,
        // would fail only after another file of the save had been replaced.
        struct stat old {};
        const bool exists = ::stat(target.c_str(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode)) return System_Error(EISDIR);
        if (exists && ::access(target.c_str(), W_OK) != 0) return System_Error(errno);
        // Created as a new file is (0666 less the umask); a file already
        // there passes its own mode on.
        for (int attempt = 0; handle_ < 0; ++attempt) {
            std::string name = target + "." + Random_Suffix();
            handle_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle_ >= 0) path_ = std::move(name);
            else if (errno != EEXIST || attempt == 100) return System_Error(errno);
        }
        if (exists && ::fchmod(handle_, old.st_mode & 07777) != 0) return System_Error(errno);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(handle_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return System_Error(n < 0 ? errno : ENOSPC);
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(handle_) != 0) return System_Error(errno);
        const int handle = handle_;
        handle_ = -1;
        if (::close(handle) != 0) return System_Error(errno);
        return {};
    }

    const std::string& Path() const { return path_; }
    void Renamed() { renamed_ = true; }

private:
    std::string path_;
    int handle_ = -1;
    bool renamed_ = false;
};

// A link is written through: its file is the one replaced, the link stays.
std::string Written_Path(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

// A rename is lasting only once its folder is on the disk.
void Sync_Folder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

File_Bytes_Result Read_File_Bytes(const std::string& path) {
    File_Bytes_Result result;
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = Text(file.errorString());
        return result;
    }
    if (file.size() > Max_Read_File_Bytes) {
        result.Error = "ﾌｧｲﾙが大きすぎる";
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.Error = Text(file.errorString());
        return result;
    }
    result.Bytes = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return result;
}

std::optional<File_Write_Failure> Write_Files_Safely(const std::vector<File_To_Write>& files,
                                                     const std::function<void()>& before_commits,
                                                     const std::function<void()>& between_renames) {
    std::vector<std::unique_ptr<Temporary_File>> temporaries;
    std::vector<std::string> targets;
    for (const File_To_Write& f : files) {
        targets.push_back(Written_Path(f.Path));
        auto temporary = std::make_unique<Temporary_File>();
        const std::string error = temporary->Write(targets.back(), f.Bytes);
        if (!error.empty()) return File_Write_Failure{f.Path, error};
        temporaries.push_back(std::move(temporary));
    }
    if (before_commits) before_commits();
    // Every temporary is complete and on the disk: the renames follow one
    // another, so that a program stopped now almost never finds the files
    // of one save mixed with those of the last.
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (::rename(temporaries[i]->Path().c_str(), targets[i].c_str()) != 0)
            return File_Write_Failure{files[i].Path, System_Error(errno)};
        temporaries[i]->Renamed();
        if (between_renames && i + 1 < temporaries.size()) between_renames();
    }
    std::vector<std::string> folders;
    for (const std::string& target : targets) {
        const std::string folder = Folder_Of(target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) Sync_Folder(folder);
    return std::nullopt;
}

}  // namespace marvok
