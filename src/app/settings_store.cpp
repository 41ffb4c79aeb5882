#include "app/settings_store.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>
#include <cstdio>

#include "gui_support/text_conversions.h"
#include "io/settings_file_access.h"

namespace zv::gui {
namespace {

QString& PathOverride()
{
    static QString path;
    return path;
}

// Checks the file; each reason is told once a run, not at every save.
SettingsFileAccess Check()
{
    const QString path = SettingsFilePath();
    const SettingsFileAccess access = CheckSettingsFile(ToLocalPath(path));
    static QSet<QString> told;
    const QString line = QStringLiteral("%1: soubor nastavení %2 %3")
                             .arg(QCoreApplication::applicationName(), path, QString::fromStdString(access.reason));
    if (!access.reason.empty() && !told.contains(line)) {
        told.insert(line);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    return access;
}

std::unique_ptr<QSettings> Open() { return std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat); }

}  // namespace

QString SettingsFilePath()
{
    if (!PathOverride().isEmpty()) return PathOverride();
    // Where the settings class keeps them for this organisation and program,
    // without the system-wide files it would read besides.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

void SetSettingsFilePath(const QString& path) { PathOverride() = path; }

std::unique_ptr<QSettings> SettingsForReading() { return Check().read ? Open() : nullptr; }

std::unique_ptr<QSettings> SettingsForWriting() { return Check().write ? Open() : nullptr; }

}  // namespace zv::gui
