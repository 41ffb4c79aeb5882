#include <QTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "results_view_test.moc"
