// The captions and hints of the main window that name the stock item: they
// are composed from the item words of the mode (or the user's own words,
// with their gender in Italian) and the language in use, for every menu item,
// tool button and option box that carries one.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace bralvo {

struct rTestoComposto {
    QString Didascalia; // empty: the caption is not composed
    QString Suggerimento; // empty: the hint is not composed
    QStringList Voci;   // item list of a radio group or combo box
};

// Component name -> its composed texts, from the current item words
// (ParoleArticolo) and language.
QHash<QString, rTestoComposto> DidascalieComposte();

// "  " and the word with one blank after every character, the last one too.
QString TestoSpaziato(const QString& testo);

} // namespace bralvo
