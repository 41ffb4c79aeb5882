// The results view over documents far larger than any text widget holds:
// only the visible lines are fetched, both scroll directions reach the ends,
// and whole lines are selected and copied.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <atomic>

#include "app/results_view.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// count lines "line <i>", every 1000th line much longer; counts what is fetched.
class CountingBlock : public zv::ResultsBlock {
public:
    CountingBlock(std::int64_t count, int longWidth) : count_(count), longWidth_(longWidth) {}
    std::int64_t LineCount() const override { return count_; }
    std::string Line(std::int64_t i) const override
    {
        ++fetched;
        std::string line = "line " + std::to_string(i);
        if (i % 1000 == 999) line += std::string(std::size_t(longWidth_), '=') + "|";
        return line;
    }
    // Mutable and atomic because Line is const; it counts every call, never reset, so limits in
    // the tests cover all fetches since the view was made.
    mutable std::atomic<std::int64_t> fetched{0};

private:
    std::int64_t count_;
    int longWidth_;
};

// Lines of a hundred million characters: character c of every line is the
// digit c % 10. Only windows can be had; asking for a whole line fails.
class EndlessLinesBlock : public zv::ResultsBlock {
public:
    // The full length reported for every line, passed with each slice so the view learns the width
    // without the line itself.
    static constexpr std::int64_t kLength = 100'000'000;
    std::int64_t LineCount() const override { return 1000; }
    std::string Line(std::int64_t) const override
    {
        // Counted so the test can show that the view never asks for a whole line here.
        ++wholeLines;
        return {};
    }
    void LineSlices(std::int64_t, std::int64_t count, std::int64_t column, std::int64_t width,
                    const zv::LineSliceSink& out) const override
    {
        std::string slice;
        // Builds only the requested window, clipped at kLength: column 8 with width 4 gives
        // "8901"; the line index is ignored because all lines are alike.
        for (std::int64_t c = column; c < std::min(kLength, column + width); ++c) slice += char('0' + c % 10);
        // The same slice is handed out once for each of the count lines asked for.
        for (std::int64_t i = 0; i < count; ++i) out(slice, kLength);
    }
    mutable int wholeLines = 0;
};

// One CountingBlock document in a shown 400x300 view; the block pointer stays so tests can read
// its fetched count.
struct View {
    explicit View(std::int64_t lines, int longWidth = 50)
    {
        auto doc = std::make_shared<zv::ResultsDocument>();
        block = std::make_shared<CountingBlock>(lines, longWidth);
        doc->AddBlock(block);
        view.resize(400, 300);
        view.setDocument(doc);
        view.show();
        // Kept in a field so a test can check it with QVERIFY.
        exposed = QTest::qWaitForWindowExposed(&view);
        view.setFocus();
        QApplication::processEvents();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    int RowY(std::int64_t line) const
    {
        const int height = QFontMetrics(view.font()).lineSpacing();
        return int(line - view.topLine()) * height + height / 2;
    }
    bool exposed = false;
    std::shared_ptr<CountingBlock> block;
    ResultsView view;
};

}  // namespace

class ResultsViewTest : public QObject {
    Q_OBJECT

private slots:
    void hugeDocumentFetchesOnlyWhatIsVisible();
    void scrollBarReachesEveryLineOfAScaledRange();
    void keyboardMovesTheCursorAndTheView();
    void horizontalExtentGrowsWithTheLinesSeen();
    void mouseAndShiftSelectLinesAndCopyCopiesThem();
    void enormousSelectionIsNotCopied();
    void sameDocumentAgainKeepsThePosition();
    void wideLinesAreShownThroughWindows();
};

void ResultsViewTest::hugeDocumentFetchesOnlyWhatIsVisible()
{
    View v(100'000'000);
    QVERIFY(v.exposed);
    QCOMPARE(v.view.lineCount(), qint64(100'000'000));
    // Opening a hundred million lines fetches under 200 of them, only about one screenful.
    QVERIFY(v.block->fetched < 200);
    v.Key(Qt::Key_End, Qt::ControlModifier);
    // Rendering paints the new position, so lines drawn there are counted before the checks.
    v.view.grab();
    QCOMPARE(v.view.currentLine(), qint64(99'999'999));
    // Ctrl+End puts the last line at the bottom: top is the line count minus the visible lines.
    QCOMPARE(v.view.topLine(), qint64(100'000'000) - v.view.visibleLineCount());
    QCOMPARE(v.view.verticalScrollBar()->value(), v.view.verticalScrollBar()->maximum());
    v.Key(Qt::Key_Home, Qt::ControlModifier);
    v.view.grab();
    QCOMPARE(v.view.topLine(), qint64(0));
    // Both ends together stay under 400 fetches, about two screenfuls.
    QVERIFY(v.block->fetched < 400);
}

void ResultsViewTest::scrollBarReachesEveryLineOfAScaledRange()
{
    // More lines than a scroll bar's int can count one by one.
    const std::int64_t lines = 5'000'000'000LL;
    View v(lines);
    QScrollBar* bar = v.view.verticalScrollBar();
    // Five billion is above the int range of a scroll bar, so its range is capped and each step
    // covers many lines.
    QVERIFY(bar->maximum() <= ResultsView::kScrollBarRange);
    const std::int64_t maxTop = lines - v.view.visibleLineCount();
    bar->setValue(bar->maximum());
    QCOMPARE(v.view.topLine(), maxTop);
    bar->setValue(bar->maximum() / 2);
    // Halfway on the bar is halfway through the lines, give or take one step's worth of lines plus
    // one for rounding.
    QVERIFY(qAbs(v.view.topLine() - maxTop / 2) <= maxTop / bar->maximum() + 1);
    // A line step still moves one line, wherever the bar is.
    const std::int64_t top = v.view.topLine();
    // Scrolling by line must move exactly one line although one bar step spans many.
    v.view.scrollToLine(top + 1);
    QCOMPARE(v.view.topLine(), top + 1);
    v.view.grab();
    QVERIFY(v.block->fetched < 400);
}

void ResultsViewTest::keyboardMovesTheCursorAndTheView()
{
    View v(1000);
    const int visible = v.view.visibleLineCount();
    QVERIFY(visible > 3);
    v.Key(Qt::Key_Down);
    v.Key(Qt::Key_Down);
    QCOMPARE(v.view.currentLine(), qint64(2));
    QVERIFY(!v.view.hasSelection());
    v.Key(Qt::Key_PageDown);
    // PageDown moves the cursor by visible - 1 lines: from 2 to 2 + visible - 1.
    QCOMPARE(v.view.currentLine(), qint64(2 + visible - 1));
    QVERIFY(v.view.topLine() > 0);  // the cursor stays in sight
    QVERIFY(v.view.currentLine() < v.view.topLine() + visible);
    v.Key(Qt::Key_PageUp);
    v.Key(Qt::Key_Up);
    // PageUp returns to 2, then Up to 1.
    QCOMPARE(v.view.currentLine(), qint64(1));
    v.Key(Qt::Key_Up);
    v.Key(Qt::Key_Up);  // stops at the first line
    QCOMPARE(v.view.currentLine(), qint64(0));
    QCOMPARE(v.view.topLine(), qint64(0));
    // Shift extends a selection from where the cursor was.
    v.Key(Qt::Key_Down, Qt::ShiftModifier);
    v.Key(Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(v.view.hasSelection());
    QCOMPARE(v.view.selectionFirst(), qint64(0));
    QCOMPARE(v.view.selectionLast(), qint64(2));
    v.Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(v.view.selectionLast(), qint64(999));
    QCOMPARE(v.view.topLine(), qint64(1000 - visible));
    // A move without Shift drops the selection.
    v.Key(Qt::Key_Down);
    QVERIFY(!v.view.hasSelection());
}

void ResultsViewTest::horizontalExtentGrowsWithTheLinesSeen()
{
    View v(5000, 3000);
    QScrollBar* bar = v.view.horizontalScrollBar();
    v.view.grab();
    QApplication::processEvents();
    QVERIFY(v.view.knownWidth() < 100);  // no long line seen yet
    v.view.scrollToLine(990);  // line 999 comes into sight
    v.view.grab();
    QApplication::processEvents();
    QVERIFY(v.view.knownWidth() > 3000);
    // With a known width of 3009 and 50 visible columns the bar maximum would be 2960.
    QCOMPARE(bar->maximum(), v.view.knownWidth() - v.view.visibleColumnCount() + 1);
    // End, Left and Home without Ctrl move the columns, not the lines.
    v.Key(Qt::Key_End);
    QCOMPARE(v.view.firstColumn(), bar->maximum());
    v.Key(Qt::Key_Left);
    QCOMPARE(v.view.firstColumn(), bar->maximum() - 1);
    v.Key(Qt::Key_Home);
    QCOMPARE(v.view.firstColumn(), 0);
    // Both directions at once: the vertical position is kept.
    const std::int64_t top = v.view.topLine();
    // Moving the horizontal bar changes only the first column.
    bar->setValue(1234);
    QCOMPARE(v.view.firstColumn(), 1234);
    QCOMPARE(v.view.topLine(), top);
}

void ResultsViewTest::mouseAndShiftSelectLinesAndCopyCopiesThem()
{
    View v(100);
    QWidget* port = v.view.viewport();
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(20, v.RowY(2)));
    QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, v.RowY(4)));
    QCOMPARE(v.view.selectionFirst(), qint64(2));
    QCOMPARE(v.view.selectionLast(), qint64(4));
    // Cleared so the check sees only what Ctrl+C placed there.
    QApplication::clipboard()->clear();
    v.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line 2\nline 3\nline 4"));

    // Dragging upwards selects from the press to the release.
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(20, v.RowY(6)));
    // A move sent by hand with the left button held, so the view sees a drag from row 6 to row 3.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, v.RowY(3)), port->mapToGlobal(QPointF(20, v.RowY(3))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(20, v.RowY(3)));
    // The drag went upwards, yet first is the smaller line.
    QCOMPARE(v.view.selectionFirst(), qint64(3));
    QCOMPARE(v.view.selectionLast(), qint64(6));

    v.Key(Qt::Key_A, Qt::ControlModifier);
    v.Key(Qt::Key_C, Qt::ControlModifier);
    const QString all = QApplication::clipboard()->text();
    // Ctrl+A selects all 100 lines; 99 newlines means no trailing one.
    QCOMPARE(all.count(u'\n'), 99);
    QVERIFY(all.startsWith(QStringLiteral("line 0\nline 1\n")));
    QVERIFY(all.endsWith(QStringLiteral("line 99")));
}

void ResultsViewTest::enormousSelectionIsNotCopied()
{
    View v(100'000'000);
    // Set beforehand to show that a refused copy leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    v.view.selectAll();
    QString text;
    QVERIFY(!v.view.selectedText(text));
    // selectedText refuses the hundred million lines and stops long before reading them all.
    QVERIFY(v.block->fetched < 100'000);  // gave up early
    ModalDriver driver(2000);
    SeenBox box;
    // Expects a box named SelectionTooBig, records it into box and clicks OK.
    driver.expect(QStringLiteral("too big"), ModalDriver::named(QStringLiteral("SelectionTooBig")),
                  Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    v.Key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(driver.allDone() && driver.problems().isEmpty());
    QCOMPARE(box.caption, QStringLiteral("Zirivorividerad evarivo"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Under the limit the same lines are copied.
    v.view.setCopyLimit(1000);
    v.view.selectLines(10, 12);
    QVERIFY(v.view.selectedText(text));
    QCOMPARE(text, QStringLiteral("line 10\nline 11\nline 12"));
}

void ResultsViewTest::sameDocumentAgainKeepsThePosition()
{
    auto doc = std::make_shared<zv::ResultsDocument>();
    for (int i = 0; i < 500; ++i) doc->AddLine("first " + std::to_string(i));
    ResultsView view;
    view.resize(300, 200);
    view.setDocument(doc);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scrollToLine(100);
    doc->AddLine("grown");
    view.setDocument(doc);  // extended: stays where it was
    QCOMPARE(view.topLine(), qint64(100));
    QCOMPARE(view.lineCount(), qint64(501));
    auto other = std::make_shared<zv::ResultsDocument>();
    other->AddLine("new");
    // Another document object resets to the top.
    view.setDocument(other);  // replaced: back to the top
    QCOMPARE(view.topLine(), qint64(0));
    QCOMPARE(view.lineCount(), qint64(1));
}

void ResultsViewTest::wideLinesAreShownThroughWindows()
{
    auto doc = std::make_shared<zv::ResultsDocument>();
    doc->AddLine("Matice L12:");
    auto block = std::make_shared<EndlessLinesBlock>();
    // One short line first, then 1000 endless lines from the block.
    doc->AddBlock(block);
    ResultsView view;
    view.resize(400, 300);
    view.setDocument(doc);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    // The width comes from the length passed with each slice, without any whole line.
    QCOMPARE(view.knownWidth(), int(EndlessLinesBlock::kLength));
    QCOMPARE(view.horizontalScrollBar()->maximum(), view.knownWidth() - view.visibleColumnCount() + 1);

    // Three positions: 0, 123456789 % 100000000 = 23456789, and the bar maximum.
    for (const int left : {0, 123'456'789 % int(EndlessLinesBlock::kLength), view.horizontalScrollBar()->maximum()}) {
        view.horizontalScrollBar()->setValue(left);
        const QStringList shown = view.visibleText();
        QCOMPARE(shown.size(), view.visibleLineCount());
        // Row 0 shows the 11-character line from column left on, or nothing once left reaches 11.
        QCOMPARE(shown[0], left < 11 ? QStringLiteral("Matice L12:").mid(left) : QString());
        QString expected;
        // Columns left to left + visibleColumnCount, clipped at kLength; at the maximum left =
        // kLength - visible + 1 that leaves visible - 1 digits.
        for (int c = left; c < std::min<qint64>(EndlessLinesBlock::kLength, left + view.visibleColumnCount() + 1); ++c)
            expected += QChar(u'0' + c % 10);
        QCOMPARE(shown[1], expected);
        view.grab();
    }
    // Every line was drawn through windows; Line was never called.
    QCOMPARE(block->wholeLines, 0);
}

QTEST_MAIN(ResultsViewTest)
#include "results_view_test.moc"
