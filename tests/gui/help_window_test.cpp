// The help window as a reader uses it: the contents list and its links, the
// keys that scroll the text wherever the focus is, and the search.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "dialogs/help_window.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// The help window with the real document, shown and active.
struct OpenHelp {
    HelpWindow window;
    OpenHelp()
    {
        window.loadDocument(QStringLiteral(ZV_HELP_FILE));
        window.resize(500, 400);
        ShowActive(window);
    }
    QTextBrowser& Text() { return Child<QTextBrowser>(window, QStringLiteral("Helpik")); }
    QScrollBar& Bar() { return *Text().verticalScrollBar(); }
    // Top of the paragraph starting with text, in the viewport's pixels.
    int TopOf(const QString& text)
    {
        for (QTextBlock block = Text().document()->firstBlock(); block.isValid(); block = block.next())
            if (block.text().startsWith(text) && block.begin().fragment().charFormat().anchorHref().isEmpty())
                return Text().cursorRect(QTextCursor(block)).top();
        return -1;
    }
};

// The contents' links, in order, as (text, target).
QList<QPair<QString, QString>> Links(const QTextDocument& document)
{
    QList<QPair<QString, QString>> links;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().anchorHref().isEmpty())
                links.append({it.fragment().text(), it.fragment().charFormat().anchorHref()});
    return links;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void contentsLinkToEverySection();
    void keysScrollWhereverTheFocusIs();
    void searchHighlightsEachMatchAndGoesRound();
};

void HelpWindowTest::contentsLinkToEverySection()
{
    OpenHelp help;
    QTextDocument& document = *help.Text().document();
    // Right after the title: "Obsah" and a link to each heading.
    QCOMPARE(document.firstBlock().next().next().text(), QStringLiteral("Obsah"));
    const auto links = Links(document);
    QCOMPARE(links.size(), 13);  // eleven sections, two worked examples inside the ninth
    QCOMPARE(links.first().first, QStringLiteral("1. Zadávání vzorců"));
    QCOMPARE(links.last().first,
             QStringLiteral("11. Reakce v nejmenších celých číslech a exponenty jako zlomky"));
    QVERIFY(links[9].first.startsWith(QStringLiteral("Příklad:")));

    // A click on a link brings its section to the top.
    const QString target = QStringLiteral("7. Řešený příklad: vznik vody");
    QTextCursor link = document.find(target);  // the first occurrence is the link
    QVERIFY(link.charFormat().isAnchor() && !link.charFormat().anchorHref().isEmpty());
    QCOMPARE(help.Bar().value(), 0);
    QTextCursor inside(&document);
    inside.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(help.Text().viewport(), Qt::LeftButton, {}, help.Text().cursorRect(inside).center());
    QTRY_VERIFY(help.Bar().value() > 0);
    QVERIFY2(qAbs(help.TopOf(target)) <= 4, qPrintable(QString::number(help.TopOf(target))));
}

void HelpWindowTest::keysScrollWhereverTheFocusIs()
{
    OpenHelp help;
    QScrollBar& bar = help.Bar();
    QVERIFY(bar.maximum() > bar.pageStep());
    for (QWidget* focus : {static_cast<QWidget*>(&help.Text()),
                           static_cast<QWidget*>(&Child<QLineEdit>(help.window, QStringLiteral("HledatText")))}) {
        if (!focus->isVisible()) QTest::keySequence(&help.window, QKeySequence::Find);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_PageDown);
        QCOMPARE(bar.value(), bar.pageStep());
        QTest::keyClick(focus, Qt::Key_PageDown);
        QCOMPARE(bar.value(), 2 * bar.pageStep());
        QTest::keyClick(focus, Qt::Key_PageUp);
        QCOMPARE(bar.value(), bar.pageStep());
        QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar.value(), bar.maximum());
        QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar.value(), 0);
    }
}

void HelpWindowTest::searchHighlightsEachMatchAndGoesRound()
{
    OpenHelp help;
    QTextBrowser& text = help.Text();
    auto& field = Child<QLineEdit>(help.window, QStringLiteral("HledatText"));
    auto& status = Child<QLabel>(help.window, QStringLiteral("HledaniStav"));
    QVERIFY(!field.isVisible());
    QTest::keySequence(&help.window, QKeySequence::Find);
    QVERIFY(field.isVisible());
    QVERIFY(field.hasFocus());
    QCOMPARE(Child<QPushButton>(help.window, QStringLiteral("HledatDal")).text(), QStringLiteral("Hledat dál"));

    // Typing finds the first match, whatever its case, and marks it.
    QTest::keyClicks(&field, QStringLiteral("POLYNOMU"));
    int matches = 0;
    for (QTextCursor c = text.document()->find(field.text()); !c.isNull(); c = text.document()->find(field.text(), c))
        ++matches;
    QVERIFY(matches >= 3);
    QCOMPARE(text.extraSelections().size(), 1);
    const QTextCursor first = text.extraSelections().first().cursor;
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("polynomu"));
    QVERIFY(text.extraSelections().first().format.background() != Qt::NoBrush);

    // F3 (and Enter, and the button) go on to the next, round the end to the first.
    QList<int> positions{first.selectionStart()};
    for (int i = 1; i < matches; ++i) {
        if (i % 3 == 0) QTest::keyClick(&field, Qt::Key_F3);
        else if (i % 3 == 1) QTest::keyClick(&field, Qt::Key_Return);
        else Child<QPushButton>(help.window, QStringLiteral("HledatDal")).click();
        positions << text.extraSelections().first().cursor.selectionStart();
        QVERIFY(positions.last() > positions[positions.size() - 2]);
        QVERIFY(status.text().isEmpty());
    }
    QTest::keyClick(&field, Qt::Key_F3);
    QCOMPARE(text.extraSelections().first().cursor.selectionStart(), positions.first());
    QCOMPARE(status.text(), QStringLiteral("Hledání pokračuje od začátku"));
    // The match is scrolled into view.
    QVERIFY(text.viewport()->rect().contains(text.cursorRect(text.extraSelections().first().cursor)));
    // Shift+F3 goes back.
    QTest::keyClick(&field, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(text.extraSelections().first().cursor.selectionStart(), positions.last());

    // Nothing found: said so, nothing marked.
    field.clear();
    QTest::keyClicks(&field, QStringLiteral("xyzzy"));
    QCOMPARE(status.text(), QStringLiteral("Text nebyl nalezen"));
    QVERIFY(text.extraSelections().isEmpty());

    // Esc closes the search and then the window.
    QTest::keyClick(&field, Qt::Key_Escape);
    QVERIFY(!field.isVisible());
    QVERIFY(help.window.isVisible());
    QTest::keyClick(&text, Qt::Key_Escape);
    QVERIFY(!help.window.isVisible());
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
