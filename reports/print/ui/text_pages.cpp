// A rich-text document on printer pages.
#include "reports/print/ui/text_pages.h"

#include "reports/text_report.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace bralvo {

// Works on a clone, so the caller's document keeps its own layout and page size.
PagineTesto::PagineTesto(const QTextDocument& documento, QPrinter& stampante)
    : m_documento(documento.clone())
{
    // Measures the fonts at the printer's resolution, which makes layout units equal to the
    // printer pixels of m_corpo.
    m_documento->documentLayout()->setPaintDevice(&stampante);
    const int dpi = stampante.resolution();
    const QPageLayout layout = stampante.pageLayout();
    m_foglio = layout.fullRectPixels(dpi).size();
    m_corpo = CorpoPagina(layout, dpi);
    m_documento->setDocumentMargin(0);
    // a line longer than the page (typed in the editor, or in a larger font)
    // goes on below rather than off the paper
    QTextOption opzioni = m_documento->defaultTextOption();
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_documento->setDefaultTextOption(opzioni);
    // Pages are exactly as tall as the text area; Disegna relies on this to find page n at n times
    // that height.
    m_documento->setPageSize(m_corpo.size());
}

PagineTesto::~PagineTesto() = default;

// Qt counts one page even for an empty document; 0 here makes Stampa refuse it.
int PagineTesto::Pagine() const { return m_documento->isEmpty() ? 0 : m_documento->pageCount(); }

void PagineTesto::Disegna(QPainter& painter, int indice, double scala) const
{
    painter.save();
    painter.scale(scala, scala);
    painter.translate(m_corpo.topLeft());
    const QRectF area(0, 0, m_corpo.width(), m_corpo.height());
    // The clip is set before the shift to the page, so it stays on the text area. With a height of
    // 3000, page index 2 moves the text up by 6000.
    painter.setClipRect(area);
    painter.translate(0, -indice * m_corpo.height());
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.clip = area.translated(0, indice * m_corpo.height());
    // Text without a colour of its own would otherwise take the application palette, which may be
    // light.
    contesto.palette.setColor(QPalette::Text, Qt::black);
    m_documento->documentLayout()->draw(&painter, contesto);
    painter.restore();
}

bool PagineTesto::Stampa(QPrinter& stampante, int da, int a, const QString& titolo) const
{
    const int pagine = Pagine();
    da = std::max(1, da);
    // Of 5 pages, 3 to 99 prints 3 to 5, while 7 to 9 becomes 7 to 5 and starts no job.
    a = std::min(a, pagine);
    if (da > a)
        return false;
    stampante.setDocName(titolo);
    const bool intera = stampante.fullPage();
    // Puts the origin at the sheet's corner, as Disegna expects; otherwise the printer's margins
    // would be added to those of m_corpo.
    stampante.setFullPage(true);
    QPainter painter;
    bool riuscito = painter.begin(&stampante);
    for (int p = da; riuscito && p <= a; ++p) {
        // The job begins on a fresh page, so only later pages ask for one.
        if (p > da)
            riuscito = stampante.newPage();
        if (riuscito)
            Disegna(painter, p - 1, 1.0);
    }
    if (painter.isActive())
        painter.end();
    stampante.setFullPage(intera);
    return riuscito;
}

} // namespace bralvo
