// A scripted session of the desktop program: the main window with the real
// help document, a driver that answers its modal windows, and queued answers
// for its file dialogs.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/document_files.h"
#include "app/equation_view.h"
#include "app/main_window.h"
#include "app/results_view.h"
#include "app/settings_store.h"
#include "modal_driver/modal_driver.h"

namespace zv::gui::testing {

// The child of parent with that object name, as a user finds a widget by what
// it is rather than by the C++ member that holds it; stops the test with the
// name when there is none.
template <class T>
T& Child(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child) qFatal("no %s named \"%s\" in %s", T::staticMetaObject.className(), qPrintable(name),
                       qPrintable(parent.objectName()));
    return *child;
}

inline QAction& Action(const QObject& window, const QString& name) { return Child<QAction>(window, name); }
inline void Trigger(const QObject& window, const QString& name) { Action(window, name).trigger(); }
inline QDialog& Dialog(const QObject& window, const QString& name) { return Child<QDialog>(window, name); }
// Compound field k, 1 … 20.
inline QLineEdit& CompoundField(const QObject& window, int k)
{
    return Child<QLineEdit>(window, QStringLiteral("Slouc%1").arg(k));
}
inline EquationView& EquationViewOf(const QObject& window)
{
    return Child<EquationView>(window, QStringLiteral("Editace"));
}
inline ResultsView& ResultsViewOf(const QObject& window) { return Child<ResultsView>(window, QStringLiteral("Vystup")); }

// Shows window as the active one, so that its shortcuts answer keys.
inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The offscreen platform does not always tell the widgets; shortcuts look there.
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

// What a message box showed, for assertions after it was answered.
struct SeenBox {
    QString objectName;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;
};

inline ModalDriver::Act Record(SeenBox& seen, ModalDriver::Act then)
{
    return [&seen, then](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen.objectName = box->objectName();
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
        }
        seen.seen = true;
        then(w);
    };
}

// The title as the window stores it: the document's file name, Qt's
// placeholder for the modified marker, then the application title.
inline QString TitleFor(const QString& fileName)
{
    return fileName + QStringLiteral("[*] - Zirivorividerad evarivo");
}

// A file dialog answer that takes the name the dialog came up with.
inline QString SuggestedName() { return QStringLiteral("<as suggested>"); }

class Session {
public:
    explicit Session(const QString& helpDocument = QStringLiteral(ZV_HELP_FILE))
        : driver(std::make_unique<ModalDriver>(2000))
    {
        IsolateSettings();
        MakeWindow(helpDocument);
    }

    // The program ends (its window closes and goes) and starts again with
    // the same settings, as the next start of the program would.
    void Restart()
    {
        window->close();
        window.reset();
        MakeWindow(QStringLiteral(ZV_HELP_FILE));
    }

    MainWindow& Window() { return *window; }
    ModalDriver& Driver() { return *driver; }

    void Fill(const QStringList& formulas)
    {
        for (int k = 0; k < 20; ++k) CompoundField(*window, k + 1).setText(k < formulas.size() ? formulas[k] : QString());
    }

    QStringList Fields() const
    {
        QStringList texts;
        for (int k = 1; k <= 20; ++k) texts << CompoundField(*window, k).text();
        return texts;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The program's settings of this session live in its own folder, never
    // in the user's: a window made later in the same session reads them back.
    void IsolateSettings() const { SetSettingsFilePath(dir.filePath(QStringLiteral("settings/zirivorividerad.conf"))); }

    // Every scripted window came and nothing else did.
    bool ScriptDone(QString& why) const
    {
        QStringList problems = driver->problems();
        for (const QString& step : driver->pending()) problems << QStringLiteral("never came: ") + step;
        why = problems.join(QStringLiteral("; "));
        return problems.isEmpty();
    }

    // The full name a file dialog shows ready in its name field, "" for none.
    static QString SuggestionOf(const QFileDialog& dialog)
    {
        const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || name->text().isEmpty()) return QString();
        return dialog.directory().filePath(name->text());
    }

    QTemporaryDir dir;
    QStringList fileDialogs;  // names of the file dialogs shown, in order
    QStringList suggestions;  // the name each of them came up with
    QStringList fileAnswers;  // what the user picks in them, "" = cancel

private:
    void MakeWindow(const QString& helpDocument)
    {
        window = std::make_unique<MainWindow>(helpDocument);
        window->documents().fileDialogRunner = [this](QFileDialog& dialog) {
            fileDialogs << dialog.objectName();
            const QString suggested = SuggestionOf(dialog);
            suggestions << suggested;
            const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
            return answer == SuggestedName() ? suggested : answer;
        };
    }

    std::unique_ptr<ModalDriver> driver;
    std::unique_ptr<MainWindow> window;
};

#define ZV_VERIFY_SCRIPT(session)                 \
    do {                                          \
        QString why_;                             \
        const bool done_ = (session).ScriptDone(why_); \
        QVERIFY2(done_, qPrintable(why_));        \
    } while (false)

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A value the program keeps in its settings file, as its next start reads it.
inline QVariant StoredSetting(const QString& key)
{
    return QSettings(SettingsFilePath(), QSettings::IniFormat).value(key);
}

// The captions of the visible recent-file entries of the "Soubor" menu.
inline QStringList RecentEntries(const MainWindow& w)
{
    QStringList entries;
    for (QAction* action : Child<QMenu>(w, QStringLiteral("File1")).actions())
        if (action->objectName().startsWith(QStringLiteral("Nedavny")) && action->isVisible())
            entries << action->text();
    return entries;
}

}  // namespace zv::gui::testing
