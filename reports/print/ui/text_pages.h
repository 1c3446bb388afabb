// A rich-text document laid out on the pages of a printer, so the page
// preview shows exactly the pages that print: the text area of the report's
// page (CorpoPagina), lines wrapped at its width, the page count, one page drawn
// at any scale, and the print of a range of pages.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

namespace bralvo {

class PagineTesto {
public:
    // Lays out a copy of the document on the printer's current page.
    PagineTesto(const QTextDocument& documento, QPrinter& stampante);
    ~PagineTesto();
    PagineTesto(const PagineTesto&) = delete;
    PagineTesto& operator=(const PagineTesto&) = delete;

    int Pagine() const;
    // The sheet and the text area on it, in printer pixels.
    QSizeF Foglio() const { return m_foglio; }
    QRectF Corpo() const { return m_corpo; }
    // Draws page `indice` (from 0) with the sheet's top-left corner at the
    // painter's origin, `scala` target pixels for a printer pixel.
    void Disegna(QPainter& painter, int indice, double scala) const;
    // Prints pages `da` to `a` (from 1) with the title as document name.
    bool Stampa(QPrinter& stampante, int da, int a, const QString& titolo) const;

private:
    std::unique_ptr<QTextDocument> m_documento;
    QSizeF m_foglio;
    QRectF m_corpo;
};

} // namespace bralvo
