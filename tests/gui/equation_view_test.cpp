// The equation view lays the runs out itself: lines break between the
// equation's terms only, the text is selected with the mouse and the keys,
// a double click takes one term, and the largest equation shows at once.
#include <algorithm>

#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>

#include "../engine/scripted_host.h"
#include "engine/computation_driver.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

zv::StyledText EngineEquation(std::vector<std::string> formulas, int degree)
{
    zv::testing::ScriptedHost host(std::move(formulas));
    zv::Session session;
    session.polynomialDegree = degree;
    zv::RunComputation(host, session);
    return host.equation.value_or(zv::StyledText{});
}

// A shown view whose text area is width pixels wide.
void Show(EquationView& view, int width, int height = 300)
{
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int attempt = 0; attempt < 3; ++attempt) {
        view.resize(view.size() - view.viewport()->size() + QSize(width, height));
        QApplication::processEvents();
    }
}

// The view's lines in order, with their paragraph breaks.
QStringList Lines(EquationView& view)
{
    QStringList lines;
    for (int i = 0; i < view.lineCount(); ++i) lines << view.lineText(i);
    return lines;
}

// A line of whole terms: a term starts with its sign (or the head "J=") and
// closes every bracket it opens.
bool HoldsWholeTerms(const QString& line)
{
    int depth = 0;
    for (const QChar c : line) {
        if (c == u'(') ++depth;
        if (c == u')' && --depth < 0) return false;
    }
    return depth == 0 && (line.startsWith(u'+') || line.startsWith(u'-') || line.startsWith(QStringLiteral("J=")));
}

}  // namespace

class EquationViewTest : public QObject {
    Q_OBJECT

private slots:
    void linesBreakBetweenTermsOnly_data();
    void linesBreakBetweenTermsOnly();
    void selectionWithTheMouseAndTheKeys();
    void largestEquationShowsAtOnce();
};

void EquationViewTest::linesBreakBetweenTermsOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("degree");
    QTest::addColumn<bool>("wholeTerms");
    QTest::newRow("wide") << 900 << 5 << true;
    QTest::newRow("narrow") << 260 << 5 << true;
    // Names with commas between entries of 10 and more ("k₁₀,₀,₀,₀").
    QTest::newRow("names with commas") << 900 << 11 << true;
    // Narrower than a term: only then a term is broken, between its runs.
    QTest::newRow("narrower than a term") << 60 << 5 << false;
}

void EquationViewTest::linesBreakBetweenTermsOnly()
{
    QFETCH(int, width);
    QFETCH(int, degree);
    QFETCH(bool, wholeTerms);
    EquationView view;
    Show(view, width);
    const zv::StyledText equation = EngineEquation({"H2", "O2", "H2O", "H2O2"}, degree);
    view.setRuns(equation);
    const QStringList lines = Lines(view);
    // Joined again, the lines are the paragraphs: nothing lost, nothing doubled.
    const QStringList paragraphs = view.toPlainText().split(u'\n');
    QCOMPARE(paragraphs.size(), 7);  // J, L1, L2, the legend, its two reaction lines and the closing break
    if (degree > 10) QVERIFY2(paragraphs[0].contains(QStringLiteral("k1,1,0,0(")), qPrintable(paragraphs[0].left(80)));
    QStringList rejoined{QString()};
    int line = 0;
    for (int p = 0; p + 1 < paragraphs.size(); ++p) {
        QString text;
        int count = 0;
        while (line < lines.size() && text.size() < paragraphs[p].size()) {
            text += lines[line++];
            ++count;
        }
        QCOMPARE(text, paragraphs[p]);
        // The equation runs over several lines, each of whole terms.
        if (p == 0) {
            QVERIFY2(count > 3, qPrintable(QString::number(count)));
            for (int i = line - count; i < line && wholeTerms; ++i)
                QVERIFY2(HoldsWholeTerms(lines[i]), qPrintable(lines[i]));
            if (!wholeTerms)
                QVERIFY(std::any_of(lines.begin() + line - count, lines.begin() + line,
                                    [](const QString& text) { return !HoldsWholeTerms(text); }));
        }
    }
    QCOMPARE(line, lines.size());
    // The legend breaks after its commas, never beside an equals sign.
    for (const QString& text : wholeTerms ? lines : QStringList())
        QVERIFY2(!text.startsWith(u'=') && !text.endsWith(QStringLiteral("= ")), qPrintable(text));
}

void EquationViewTest::selectionWithTheMouseAndTheKeys()
{
    EquationView view;
    Show(view, 900);
    view.setRuns(EngineEquation({"H2", "O2", "H2O"}, 3));  // J=k210(a12a2-L12a32), L1=K1-0.25, the legend
    view.setFocus();
    const QString plain = view.toPlainText();

    // A drag over the start of the first line selects from its first character.
    const int lineHeight = int(view.viewport()->height() / 1000.0) + view.fontMetrics().height() / 2;
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(2, 4 + lineHeight / 2));
    QTest::mouseMove(view.viewport(),
                     QPoint(view.fontMetrics().horizontalAdvance(QStringLiteral("J=k210(")) + 4, 4 + lineHeight / 2));
    QTest::mouseRelease(
        view.viewport(), Qt::LeftButton, {},
        QPoint(view.fontMetrics().horizontalAdvance(QStringLiteral("J=k210(")) + 4, 4 + lineHeight / 2));
    QVERIFY(view.hasSelection());
    QCOMPARE(view.selectionStart(), qint64(0));
    QVERIFY(view.selectionEnd() > 2 && view.selectionEnd() < plain.indexOf(u'\n'));

    // Shift+End takes the rest of the line, Shift+Right the paragraph break too.
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view.selectionEnd(), qint64(plain.indexOf(u'\n')));
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(view.selectionEnd(), qint64(plain.indexOf(u'\n') + 1));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("J = k₂₁₀(a₁²a₂ − L₁²a₃²)"));
    // An arrow without Shift ends the selection; Shift+Down reaches into the next line.
    QTest::keyClick(&view, Qt::Key_Home);
    QVERIFY(!view.hasSelection());
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view.selectionStart(), qint64(plain.indexOf(u'\n') + 1));
    QCOMPARE(view.selectionEnd(), qint64(plain.indexOf(u'\n', plain.indexOf(u'\n') + 1) + 1));

    // Ctrl+A selects everything.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.selectionStart(), qint64(0));
    QCOMPARE(view.selectionEnd(), qint64(plain.size()));

    // A double click on a term selects that term; on the legend, one item.
    view.setRuns(EngineEquation({"H2", "O2", "H2O", "H2O2"}, 2));
    const QString two = view.toPlainText();
    const QString second = view.lineText(0).mid(view.lineText(0).indexOf(u'+', 1));
    QVERIFY2(second.startsWith(u'+'), qPrintable(view.lineText(0)));
    const int secondTermX =
        4 + view.fontMetrics().horizontalAdvance(view.lineText(0).left(view.lineText(0).indexOf(u'+', 1))) + 20;
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(secondTermX, 4 + lineHeight / 2));
    const QString selected = two.mid(int(view.selectionStart()), int(view.selectionEnd() - view.selectionStart()));
    QVERIFY2(selected.startsWith(u'+') && HoldsWholeTerms(selected) && selected.count(u'+') == 1, qPrintable(selected));
}

void EquationViewTest::largestEquationShowsAtOnce()
{
    // Four compounds at degree 27, the largest equation the program accepts,
    // computed as the user does: "Automaticky" in both dialogs.
    Session s;
    MainWindow& w = s.Window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O"), QStringLiteral("H2O2")});
    w.session().polynomialDegree = 27;
    QElapsedTimer sinceLastDialog;
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    s.Driver().expect(QStringLiteral("class 1"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget* d) {
        sinceLastDialog.start();
        ModalDriver::clickButton(QStringLiteral("Storno"))(d);
    });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    EquationView& view = EquationViewOf(w);
    view.viewport()->repaint();
    // A timing for the log, not an assertion: the machine may be shared.
    qInfo("the largest equation (%zu runs, %d lines) shown %lld ms after the last dialog closed", view.runs().size(),
          view.lineCount(), sinceLastDialog.elapsed());
    QVERIFY(view.runs().size() > 500000);
    QVERIFY(view.lineText(0).startsWith(QStringLiteral("J=k")));
    // The legend ends in the degree, then each constant's reaction follows.
    QStringList lastLines;
    for (int i = std::max(0, view.lineCount() - 6); i < view.lineCount(); ++i) lastLines << view.lineText(i);
    QVERIFY2(std::any_of(lastLines.begin(), lastLines.end(),
                         [](const QString& line) { return line.endsWith(QStringLiteral("p\u00A0=\u00A027")); }),
             qPrintable(lastLines.join(u'|')));
    QVERIFY2(lastLines.join(u' ').contains(QStringLiteral("⇌")), qPrintable(lastLines.join(u'|')));
    // Its end paints as quickly as its start.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QElapsedTimer clock;
    clock.start();
    view.viewport()->repaint();
    qInfo("its last screen painted in %lld ms", clock.elapsed());
}

QTEST_MAIN(EquationViewTest)
#include "equation_view_test.moc"
