// The program's folder and whole-file writes, through Qt's file names (UTF-8 on this
// platform), so that a GBK name reaches the file system as the characters it stands for.
#include "runtime/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "runtime/qt_support.h"

namespace rt {

Text ProgramFolder() {
    if (!QCoreApplication::instance()) return Text();
    return internal::FromQString(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

bool WriteFile(std::string_view name, Bytes bytes) {
    if (name.empty()) return false;
    QFile file(internal::ToQString(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    const bool written = file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace rt
