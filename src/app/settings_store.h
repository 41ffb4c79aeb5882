// The program's settings file (~/.config/zirivorividerad/zirivorividerad.conf)
// and the settings objects on it, made only when the file may be read or
// written (see io/settings_file_access.h); a refusal is one line on
// standard error.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace zv::gui {

QString SettingsFilePath();
// Tests and the screenshot tour keep their settings away from the user's.
void SetSettingsFilePath(const QString& path);

// Null when the file may not be read; then the defaults hold.
std::unique_ptr<QSettings> SettingsForReading();
// Null when the file may not be written.
std::unique_ptr<QSettings> SettingsForWriting();

}  // namespace zv::gui
