// The files the desktop program opens by itself must never block it or fill
// its memory: a recent list, the help document and the settings file that
// are not regular files are refused at once; the settings file is never
// written through a symbolic link; a restored window stays on the screen.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDataStream>
#include <QScreen>
#include <QTextEdit>

#include "app/window_geometry.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// Standard error of the process for as long as it lives goes to a file.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const QString& file) : file_(file)
    {
        // Buffered output written before the redirection is flushed first, so it still reaches the
        // old standard error and not the capture file.
        std::fflush(stderr);
        // A duplicate of the original descriptor is kept in saved_, so Restore can put standard
        // error back after dup2 has replaced it.
        saved_ = ::dup(STDERR_FILENO);
        // O_TRUNC empties the capture file, so each use starts from nothing and Text returns only
        // what this capture saw.
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    // Restoring in the destructor brings standard error back even when a failing QVERIFY leaves
    // the test function early.
    ~CapturedStandardError() { Restore(); }
    // Copies are forbidden because two of them would both restore and close the same saved
    // descriptor.
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // What was written so far; standard error is back where it was.
    QString Text()
    {
        // Restoring first flushes everything written into the file before it is read; later output
        // goes to the real standard error again.
        Restore();
        return QString::fromLocal8Bit(ReadBytes(file_));
    }

private:
    void Restore()
    {
        // A negative saved_ means standard error is already restored, so Text and the destructor
        // can both call Restore and only the first call acts.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        // Marking the descriptor as closed makes a second Restore do nothing.
        saved_ = -1;
    }

    QString file_;
    int saved_ = -1;
};

// Returns true only when mkfifo created the FIFO; it fails on an existing path, so the caller
// removes any file there first.
bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// The data saveGeometry() gives, with every rectangle set to rect.
QByteArray SavedGeometry(const QRect& rect)
{
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    // A fixed stream version keeps the encoding the same whatever the running Qt's default is.
    stream.setVersion(QDataStream::Qt_4_0);
    // Every rectangle field receives rect, here three times; the other fields are fixed values.
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(0) << quint8(0)
           << qint32(800) << rect;
    return saved;
}

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void recentListThatIsNoLongerARegularFileIsRefused();
    void helpDocumentThatIsNoRegularFileOfSensibleSizeIsRefused_data();
    void helpDocumentThatIsNoRegularFileOfSensibleSizeIsRefused();
    void settingsFileIsReadAndWrittenOnlyWhenItIsSafe_data();
    void settingsFileIsReadAndWrittenOnlyWhenItIsSafe();
    void restoredWindowStaysOnTheScreen_data();
    void restoredWindowStaysOnTheScreen();
    void fittingIntoTheScreen();
};

// A list opened once enters the recent list; once it turns into a FIFO, both reopening it from the
// menu and opening it through the dialog must show the refusal and must not block.
void FilesTest::recentListThatIsNoLongerARegularFileIsRefused()
{
    Session s;
    MainWindow& w = s.Window();
    const QString list = s.Path(QStringLiteral("list.txt"));
    WriteBytes(list, "H2\r\n");
    s.fileAnswers << list;
    Trigger(w, "Open1");
    // The entry carries an accelerator number and the file name only, not the full path.
    QCOMPARE(RecentEntries(w), QStringList{QStringLiteral("&1 list.txt")});

    // The list becomes a FIFO that nobody writes: reading it would wait for ever.
    QVERIFY(QFile::remove(list));
    QVERIFY(MakeFifo(list));
    // Separate boxes record the menu's message and the dialog's message, so each can be compared
    // on its own.
    SeenBox fromMenu;
    SeenBox fromDialog;
    s.Driver().expect(QStringLiteral("recent"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(fromMenu, ModalDriver::clickStandard(QMessageBox::Ok)));
    s.Driver().expect(QStringLiteral("dialog"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(fromDialog, ModalDriver::clickStandard(QMessageBox::Ok)));
    // The fields get "O2" first; after both refused loads field 0 still holds it, which shows a
    // refused file changes nothing.
    s.Fill({QStringLiteral("O2")});
    Trigger(w, "Nedavny1");
    s.fileAnswers << list;
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    const QString refused = QStringLiteral("Soubor %1 není obyčejný soubor.").arg(list);
    QCOMPARE(fromMenu.text, refused);
    QCOMPARE(fromDialog.text, refused);
    // A file that was refused is also dropped from the recent list.
    QVERIFY(RecentEntries(w).isEmpty());
    QCOMPARE(s.Fields().value(0), QStringLiteral("O2"));
}

void FilesTest::helpDocumentThatIsNoRegularFileOfSensibleSizeIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("Soubor %1 není obyčejný soubor.");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << QStringLiteral("Soubor %1 není obyčejný soubor.");
    // The file is resized to one byte over the limit: (16 << 20) + 1 = 16777217 bytes.
    QTest::newRow("over 16 MiB") << QStringLiteral("large") << QStringLiteral("Soubor je příliš velký: %1.");
}

void FilesTest::helpDocumentThatIsNoRegularFileOfSensibleSizeIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Pointing the settings at the temporary directory keeps the test away from the user's own
    // settings file.
    SetSettingsFilePath(dir.filePath(QStringLiteral("zirivorividerad.conf")));
    const QString help = dir.filePath(QStringLiteral("STHelp.rtf"));
    if (kind == QStringLiteral("fifo")) QVERIFY(MakeFifo(help));
    // A link to /dev/zero leads to a device that yields bytes without end.
    if (kind == QStringLiteral("zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), help));
    if (kind == QStringLiteral("large")) {
        QFile file(help);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize((qint64(16) << 20) + 1));
    }
    ModalDriver driver(2000);
    SeenBox box;
    driver.expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                  Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    // The window loads the help document while it is constructed, so the driver's expectation has
    // to be in place before this line.
    MainWindow w(help);
    QVERIFY2(driver.allDone(), qPrintable(driver.problems().join(u';')));
    QCOMPARE(box.text, message.arg(help));
    // After a refusal the help dialog's text stays empty.
    QVERIFY(Child<QTextEdit>(Dialog(w, "NapovedaST"), "Helpik").document()->isEmpty());
}

void FilesTest::settingsFileIsReadAndWrittenOnlyWhenItIsSafe_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("line");  // on standard error
    QTest::newRow("regular") << QStringLiteral("regular") << true << QString();
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false
                          << QStringLiteral("není obyčejný soubor; nastavení se nenačte ani neuloží");
    QTest::newRow("over 1 MiB") << QStringLiteral("large") << false
                                << QStringLiteral("je větší než 1 MiB; nastavení se nenačte ani neuloží");
    // A link to a regular file is still read but never written through, so its target keeps its
    // bytes.
    QTest::newRow("link to a file") << QStringLiteral("link") << true
                                    << QStringLiteral("je symbolický odkaz; nastavení se neuloží");
    QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo") << false
                                    << QStringLiteral("není obyčejný soubor; nastavení se nenačte ani neuloží");
}

void FilesTest::settingsFileIsReadAndWrittenOnlyWhenItIsSafe()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("zirivorividerad.conf"));
    const QString other = dir.filePath(QStringLiteral("other.conf"));
    QByteArray content = "[MainWindow]\nextendedNotation=true\n";
    // The padding is a comment line of 1 << 20 = 1048576 characters, which pushes the file over 1
    // MiB.
    if (kind == QStringLiteral("large")) content += "; " + QByteArray(1 << 20, 'x') + "\n";
    // For the link kinds the content goes to other, and settings becomes a link pointing at it.
    const QString file = kind.startsWith(QStringLiteral("link")) ? other : settings;
    if (kind.endsWith(QStringLiteral("fifo"))) QVERIFY(MakeFifo(file));
    else WriteBytes(file, content);
    if (file != settings) QVERIFY(QFile::link(other, settings));
    SetSettingsFilePath(settings);

    // The capture starts before the window exists because the settings warning is printed while
    // the window loads its settings.
    CapturedStandardError errors(dir.filePath(QStringLiteral("stderr")));
    {
        // The window lives in an inner scope, so its closing and destruction, with any settings
        // saving, happen before the capture is read.
        MainWindow w(QStringLiteral(ZV_HELP_FILE));
        // extendedNotation=true gives Extended notation only when the file was read.
        QCOMPARE(w.session().notation == zv::FormulaNotation::Extended, read);
        // Loading a list writes the recent lists.
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        WriteBytes(list, "H2\r\n");
        // The runner returns the list path directly, so Open1 loads it without showing a file
        // dialog.
        w.documents().fileDialogRunner = [&](QFileDialog&) { return list; };
        Trigger(w, "Open1");
        w.close();
    }
    // For example, a FIFO expects "<application name>: soubor nastavení <path> není obyčejný
    // soubor; …" and a newline; a regular file expects no output at all.
    const QString expected = line.isEmpty()
                                 ? QString()
                                 : QCoreApplication::applicationName() + QStringLiteral(": soubor nastavení ") +
                                       settings + u' ' + line + u'\n';
    QCOMPARE(errors.Text(), expected);

    // Saving did not replace the link with a regular file.
    if (file != settings) QVERIFY(QFileInfo(settings).isSymLink());
    if (kind.endsWith(QStringLiteral("fifo"))) {
        QVERIFY(!QFileInfo(file).isFile());  // still the FIFO
    } else if (kind == QStringLiteral("regular")) {
        // Only a regular settings file is rewritten, and then it holds the recent lists.
        QVERIFY(ReadBytes(file).contains("recentFiles"));
    } else {
        // The large file and the link target must stay byte for byte as written.
        QVERIFY(ReadBytes(file) == content);
    }
}

void FilesTest::restoredWindowStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<bool>("restored");
    QTest::newRow("on the screen") << QRect(40, 30, 500, 400) << true;
    // Such a window is still restored, but moved inside the available area.
    QTest::newRow("beyond its corner") << QRect(5000, 4000, 700, 500) << true;
    QTest::newRow("larger than the screen") << QRect(-300, -200, 5000, 4000) << true;
    // The width, right − left + 1, would be 2^31 and does not fit an int, so the restore must
    // fail.
    QTest::newRow("2^31 pixels") << QRect(QPoint(0, 0), QPoint(2147483647, 2147483647)) << false;
    QTest::newRow("at -2^31") << QRect(QPoint(-2147483647 - 1, 0), QSize(600, 400)) << false;
}

void FilesTest::restoredWindowStaysOnTheScreen()
{
    QFETCH(QRect, saved);
    QFETCH(bool, restored);
    QWidget window;
    // The size before the call lets the test check that a refused restore leaves the window
    // untouched.
    const QRect before = window.geometry();
    QCOMPARE(RestoreGeometryOnScreen(window, SavedGeometry(saved)), restored);
    const QRect available = window.screen()->availableGeometry();
    if (restored) {
        QVERIFY2(available.contains(window.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
        // The saved rectangle is kept exactly only when it already fits; otherwise only
        // containment is checked.
        if (available.contains(saved)) QCOMPARE(window.geometry(), saved);
    } else {
        QCOMPARE(window.geometry(), before);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Data that is not a saved geometry must be refused on a shown window as well.
    QCOMPARE(RestoreGeometryOnScreen(window, QByteArray("not a geometry")), false);
}

void FilesTest::fittingIntoTheScreen()
{
    // The screen spans x 0–799 and y 20–599.
    const QRect screen(0, 20, 800, 580);
    QCOMPARE(FittedInto(QRect(10, 30, 200, 100), screen), QRect(10, 30, 200, 100));
    // 700 + 200 = 900 passes 800, so x becomes 800 − 200 = 600; 550 + 100 = 650 passes 600, so y
    // becomes 600 − 100 = 500.
    QCOMPARE(FittedInto(QRect(700, 550, 200, 100), screen), QRect(600, 500, 200, 100));
    // A rectangle left of and above the screen moves to the screen's corner, (0, 20), and keeps
    // its size.
    QCOMPARE(FittedInto(QRect(-50, 0, 200, 100), screen), QRect(0, 20, 200, 100));
    // A rectangle larger than the screen both ways is cut to the screen itself.
    QCOMPARE(FittedInto(QRect(-50, 0, 2000, 1000), screen), screen);
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
