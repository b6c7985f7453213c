#include "files/file_bytes.h"

#include <QFile>
#include <QSaveFile>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace marvok {

namespace {

QString Q(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string Text(const QString& s) { return s.toStdString(); }

// The written bytes of an open file, onto the disk.
bool Sync_To_Disk(QFileDevice& file) {
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    return handle < 0 || ::fsync(handle) == 0;
#else
    (void)file;
    return true;
#endif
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
                                                     const std::function<void()>& before_commits) {
    std::vector<std::unique_ptr<QSaveFile>> temporaries;
    for (const File_To_Write& f : files) {
        auto save = std::make_unique<QSaveFile>(Q(f.Path));
        if (!save->open(QIODevice::WriteOnly)) return File_Write_Failure{f.Path, Text(save->errorString())};
        const qint64 written = save->write(f.Bytes.data(), static_cast<qint64>(f.Bytes.size()));
        if (written != static_cast<qint64>(f.Bytes.size()) || save->error() != QFileDevice::NoError)
            return File_Write_Failure{f.Path, Text(save->errorString())};
        // Out of the buffer and onto the disk now, so that committing is no
        // more than the rename: a program stopped between two commits then
        // leaves at most one file new, never one half written.
        if (!save->flush() || !Sync_To_Disk(*save)) return File_Write_Failure{f.Path, Text(save->errorString())};
        temporaries.push_back(std::move(save));
    }
    if (before_commits) before_commits();
    // Every temporary is complete; replace the files. A QSaveFile destroyed
    // without commit removes its temporary.
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (!temporaries[i]->commit()) return File_Write_Failure{files[i].Path, Text(temporaries[i]->errorString())};
    }
    return std::nullopt;
}

}  // namespace marvok
