// Helpers for widget tests: act on a modal window once it is open (closing it
// and failing the test when it is left open, so a fault never waits for a
// person), find a named child, and click buttons the way a user does.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace bralvo::test {

// Runs `act` on the modal window of type W as soon as it is open. Should
// `act` leave it open, it is closed after five seconds and the test fails.
template <typename W>
void whenOpen(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = dynamic_cast<W*>(modal);
        if (!window) {
            ADD_FAILURE() << "the expected window is not open";
            if (modal)
                modal->close();
            return;
        }
        act(*window);
        QTimer::singleShot(5000, window, [window] {
            ADD_FAILURE() << "the window was left open";
            window->close();
        });
    });
}

// Runs `act` on the modal window of type W once it is the active one,
// however many windows open and close before it (a window that shows again
// after a run, say). Fails the test when none comes within ten seconds, or
// when `act` leaves it open for five.
template <typename W>
void whenActive(std::function<void(W&)> act)
{
    auto* timer = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, act] {
        auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!window && ++*polls < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (!window) {
            ADD_FAILURE() << "the expected window did not open";
            return;
        }
        act(*window);
        QTimer::singleShot(5000, window, [window] {
            ADD_FAILURE() << "the window was left open";
            window->close();
        });
    });
    timer->start(20);
}

template <typename T>
T* child(QWidget& form, const char* name)
{
    auto* c = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// A tool button by name: one built by hand, or the button a tool bar shows
// for its action of that name.
inline QToolButton* toolButton(QWidget& form, const char* name)
{
    if (auto* b = form.findChild<QToolButton*>(QString::fromLatin1(name)))
        return b;
    for (QToolBar* bar : form.findChildren<QToolBar*>())
        if (auto* a = bar->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                return b;
    ADD_FAILURE() << "no tool button " << name;
    return nullptr;
}

// Where a person's mouse reaches a box: the area of a text box or a table,
// the line of a spin or combo box, else the box itself.
inline QWidget* SottoIlMouse(QWidget& campo)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&campo))
        return area->viewport();
    if (auto* scelta = qobject_cast<QComboBox*>(&campo))
        return scelta->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(&campo))
        return campo.findChild<QLineEdit*>();
    return &campo;
}

inline void click(QWidget& form, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton);
}

// Saves a picture of the window as name.png when BRALVO_SCREENSHOTS names a
// folder, for a person to look at.
inline void saveScreenshot(QWidget& form, const char* name)
{
    const QString folder = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!folder.isEmpty())
        form.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Radio buttons and check boxes are hit on their indicator, at the left end.
inline void clickBox(QWidget& form, const char* name)
{
    auto* box = child<QAbstractButton>(form, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The buttons of a window that show no picture of the program's set: every
// tool button (Qt's own overflow and tab-scrolling arrows aside, and buttons
// made to show their caption only), and the named hint-only buttons, which
// show a picture and no caption.
inline QStringList buttonsWithoutPicture(QWidget& form, std::initializer_list<const char*> hintOnly = {})
{
    QStringList without;
    for (QToolButton* b : form.findChildren<QToolButton*>()) {
        if (b->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar*>(b->parentWidget())
            || b->toolButtonStyle() == Qt::ToolButtonTextOnly)
            continue;
        if (b->icon().isNull())
            without << (b->defaultAction() ? b->defaultAction()->objectName() : b->objectName()) + u' ' + b->text();
    }
    for (const char* name : hintOnly) {
        auto* b = child<QAbstractButton>(form, name);
        if (b && (b->icon().isNull() || !b->text().isEmpty()))
            without << QString::fromLatin1(name) + u' ' + b->text();
    }
    return without;
}

} // namespace bralvo::test
