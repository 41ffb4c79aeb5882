// A scripted session of the desktop program: the main window with the real
// help document, a driver that answers its modal windows, and queued answers
// for its file dialogs.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/app_texts.h"
#include "app/equation_view.h"
#include "app/main_window.h"
#include "app/modal_driver.h"
#include "app/results_view.h"

namespace zv::gui::testing {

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

class Session {
public:
    explicit Session(const QString& helpDocument = QStringLiteral(ZV_HELP_FILE))
        : driver(std::make_unique<ModalDriver>(2000)),
          window(std::make_unique<TAplikace>(helpDocument))
    {
        window->fileDialogRunner = [this](QFileDialog& dialog) {
            fileDialogs << dialog.objectName();
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        };
    }

    TAplikace& Window() { return *window; }
    ModalDriver& Driver() { return *driver; }

    void Fill(const QStringList& formulas)
    {
        for (int k = 0; k < 20; ++k) window->Slouc[std::size_t(k)]->setText(k < formulas.size() ? formulas[k] : QString());
    }

    QStringList Fields() const
    {
        QStringList texts;
        for (QLineEdit* field : window->Slouc) texts << field->text();
        return texts;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Every scripted window came and nothing else did.
    bool ScriptDone(QString& why) const
    {
        QStringList problems = driver->Problems();
        for (const QString& step : driver->Pending()) problems << QStringLiteral("never came: ") + step;
        why = problems.join(QStringLiteral("; "));
        return problems.isEmpty();
    }

    QTemporaryDir dir;
    QStringList fileDialogs;  // names of the file dialogs shown, in order
    QStringList fileAnswers;  // what the user picks in them, "" = cancel

private:
    std::unique_ptr<ModalDriver> driver;
    std::unique_ptr<TAplikace> window;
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

}  // namespace zv::gui::testing
