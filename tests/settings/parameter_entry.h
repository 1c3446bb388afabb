// One control of the parameters dialog entered as a user would: ticking a
// box, choosing an item of a list or radio group, typing a number or a text.
// Shared by the tests of the program-parameter pages and the general pages.
#pragma once

#include "settings/ui/parameters_window.h"
#include "widget_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo::test {

// `value`: "tick", "item N" (a list position or the Nth radio button of a
// group), or the text typed (then Return).
inline void EntraNelControllo(TFormDatSys& w, int page, const char* name, const char* value)
{
    ASSERT_TRUE(w.MostraPagina(page)) << name;
    const QString v = QString::fromUtf8(value);
    QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(c, nullptr) << name;
    ASSERT_FALSE(c->isHidden()) << name;
    if (v == QLatin1String("tick")) {
        clickBox(w, name);
    } else if (v.startsWith(QLatin1String("item "))) {
        const int i = v.mid(5).toInt();
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            combo->setCurrentIndex(i);
        } else {
            clickBox(w, (QByteArray(name) + '_' + QByteArray::number(i)).constData());
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(c)) {
        spin->selectAll();
        QTest::keyClicks(spin, v);
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        edit->selectAll();
        QTest::keyClicks(edit, v);
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (qobject_cast<QRadioButton*>(c)) {
        clickBox(w, name);
    }
}

} // namespace bralvo::test
