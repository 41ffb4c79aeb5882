/*
 * Answers modal windows from a polling timer. Steps queued by Expect are matched in order against
 * the active modal widget every 10 ms, and the first step's action runs when its matcher accepts
 * that widget. A modal widget that no step matches for longer than patienceMs_ is recorded in
 * problems_ using Describe, then rejected or closed so that nothing waits forever. Named and
 * MessageBoxWithText build matchers, and ClickButton, ClickStandard and Close build actions. Stop
 * or destruction ends the polling.
 */
#include "app/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace zv::gui {

ModalDriver::ModalDriver(int patienceMs, QObject* parent) : QObject(parent), patienceMs_(patienceMs) { Arm(); }

ModalDriver::~ModalDriver() { stopped_ = true; }

void ModalDriver::Expect(const QString& what, Match match, Act act)
{
    steps_.push_back(Step{what, std::move(match), std::move(act)});
}

void ModalDriver::Stop() { stopped_ = true; }

QStringList ModalDriver::Pending() const
{
    QStringList list;
    for (const Step& step : steps_) list << step.what;
    return list;
}

void ModalDriver::Arm()
{
    // A fresh single shot each time: it also fires inside the nested loop
    // of a modal window that the previous step opened.
    if (!stopped_) QTimer::singleShot(10, this, &ModalDriver::Poll);
}

void ModalDriver::Poll()
{
    if (stopped_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        waitingOn_.clear();
        Arm();
        return;
    }
    // The timer is re-armed before act runs, because act may open a nested modal loop that returns
    // only much later.
    if (!steps_.empty() && steps_.front().match(modal)) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        waitingOn_.clear();
        Arm();
        step.act(modal);
        return;
    }
    // The patience clock restarts whenever a different modal widget appears. With 2000 ms of
    // patience, the first poll after 2000 ms on the same widget records the problem and dismisses
    // it.
    if (waitingOn_ != modal) {
        waitingOn_ = modal;
        waitingSince_.start();
    } else if (waitingSince_.elapsed() > patienceMs_) {
        problems_ << QStringLiteral("unexpected %1 while waiting for %2")
                         .arg(Describe(modal), steps_.empty() ? QStringLiteral("nothing") : steps_.front().what);
        waitingOn_.clear();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        else modal->close();
    }
    Arm();
}

ModalDriver::Match ModalDriver::Named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

ModalDriver::Match ModalDriver::MessageBoxWithText(const QString& text)
{
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        return box && box->text() == text;
    };
}

ModalDriver::Act ModalDriver::ClickButton(const QString& objectName)
{
    return [objectName](QWidget* w) {
        if (auto* button = w->findChild<QAbstractButton*>(objectName)) button->click();
    };
}

ModalDriver::Act ModalDriver::ClickStandard(QMessageBox::StandardButton which)
{
    return [which](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            if (QAbstractButton* button = box->button(which)) button->click();
    };
}

ModalDriver::Act ModalDriver::Close()
{
    return [](QWidget* w) { w->close(); };
}

QString ModalDriver::Describe(QWidget* widget)
{
    QString text = QStringLiteral("%1 \"%2\" titled \"%3\"")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                            widget->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) text += QStringLiteral(" saying \"%1\"").arg(box->text());
    return text;
}

}  // namespace zv::gui
